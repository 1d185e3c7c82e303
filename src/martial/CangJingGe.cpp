/*
 * Lists the fragment scrolls held in the signed-in record and books newly gained ones into it.
 * build() makes the artwork once; until then setData() returns at once and the store alone holds
 * the scrolls. show() wires the controls into open_, which close() clears. A tapped scroll goes to
 * clickRow(), which either reports it to the listener of a picker or opens a card about it. A
 * change of keeper goes from clickSwitch() to the server, and BabySet() writes the reply to the
 * store before showKeeper() redraws the names from there.
 */
#include "martial/CangJingGe.h"

#include "Item/BoxItem.h"
#include "Item/ClickBox.h"
#include "core/DianJiBangZhu.h"
#include "core/HttpQQ.h"
#include "core/LoadSwf.h"
#include "core/ScreenKit.h"
#include "core/SignedIn.h"
#include "gdata/LocalData.h"
#include "gevent/GameEvent.h"
#include "martial/DuoBaoQiBing.h"
#include "martial/HuoDeCanJuan.h"
#include "platform/Tween.h"
#include "utils/GameGlobals.h"
#include "utils/GameSound.h"

namespace {

using rt::Json;

// Places 1 to 10 lie in the yard and 11 to 20 in the rooms; the place number is also the frame
// shown on `sp`.
constexpr int kYardFirst = 1, kYardLast = 10, kRoomFirst = 11, kRoomLast = 20;

rt::TextField* text(rt::DisplayObject* root, const std::string& path) { return rt::child<rt::TextField>(root, path); }

const Json& info() { return rt::jget(SignedIn::record(), "info"); }

long long keeper() { return rt::jint(info(), "keeperBaby"); }

std::string nickname(long long child) {
  return rt::jstr(rt::jget(rt::jget(info(), "babysInfo"), std::to_string(child)), "nickname");
}

// The children are keyed 1 and 2. A keeper value other than 1 gives 1.
long long otherChild() { return keeper() == 1 ? 2 : 1; }

}  // namespace

CangJingGe& CangJingGe::getInstance() { return rt::instanceOf<CangJingGe>(); }

void CangJingGe::getFragment(const Json& fragment) {
  const Json& f = rt::jobj(fragment);
  if (rt::jint(f, "id") < 1 || rt::jint(f, "num") < 1) return;
  // The popup needs the top layer but the booking does not: with no top layer the scroll is still
  // counted.
  if (GameGlobals::top) HuoDeCanJuan::getInstance().show(*GameGlobals::top, rt::jint(f, "id"));
  Json& list = SignedIn::store("CangJingGe::getFragment").data["fragments"];
  if (!list.is_array()) list = Json::array();
  bool found = false;
  // Only the first entry of the grade takes the count: {id 3, num 4} plus a find of {id 3, num 2}
  // becomes num 6.
  for (auto& row : list) {
    if (row.is_object() && rt::looseEquals(rt::jget(row, "id"), rt::jget(f, "id"))) {
      row["num"] = rt::jint(row, "num") + rt::jint(f, "num");
      found = true;
      break;
    }
  }
  if (!found) list.push_back(f);
  // This may create the screen, but setData() does nothing until build() has made the artwork.
  getInstance().setData();
}

void CangJingGe::build() {
  if (mc_) return;
  mc_ = LoadSwf::Instance().getSwfElement("CJG_MC");
  addChild(mc_);
  rt::MovieClip* root = mc_.get();
  kong_ = rt::child<rt::DisplayObject>(root, "kong");
  show_mc_ = rt::child<rt::Sprite>(root, "show_mc");
  cangbaotu_ = rt::child<rt::Sprite>(root, "cangbaotu");
  sfz_mc_ = rt::child<rt::Sprite>(root, "sfz_mc");
  select_mc_ = rt::child<rt::Sprite>(root, "select_mc");
  tBox_ = std::make_shared<ClickBox>("BoxItem", kListW, kListH);
  tBox_->name = "list";
  rt::child<rt::Sprite>(root, "mcc")->addChild(tBox_);
  show_mc_->visible = false;
  cangbaotu_->visible = false;
  // Scrolls booked before the first opening reached only the store, so the new list is filled from
  // it here.
  setData();
}

void CangJingGe::setData() {
  if (!mc_) return;
  // Entries that are no scroll record are left out rather than shown as blank cells.
  Json rows = Json::array();
  for (const Json& r : rt::jarr(SignedIn::record(), "fragments"))
    if (r.is_object()) rows.push_back(r);
  kong_->visible = rows.empty();
  // The vertical pitch comes first, so the cell height is passed before the width.
  tBox_->ceartBox(rows, kCellH, kCellW, 2, kColumns);
}

void CangJingGe::show(rt::DisplayObjectContainer& parent, bool pick) {
  build();
  // Handlers of an earlier opening go first, so that a second show() without a close() does not
  // leave controls wired twice.
  open_.clear();
  isGetCanJuan = pick;
  show_mc_->visible = false;
  cangbaotu_->visible = false;
  parent.addChild(ptr());
  ScreenKit::slideIn(open_, *this, 0);
  select_mc_->visible = false;
  rt::MovieClip* root = mc_.get();
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(root, "close_mc"), [this] { close(); });
  open_.on<GameEvent>(*tBox_, GameEvent::CLICK_THIS, [this](GameEvent& e) { clickRow(e); });
  // A picker leaves these controls unwired. It needs no close control for the card either, since
  // clickRow() returns before opening one.
  if (!pick) {
    ScreenKit::wireClick(open_, *rt::child<rt::Sprite>(root, "help_bt"), [] {
      if (GameGlobals::top) DianJiBangZhu::getInstance().show(*GameGlobals::top, kHelpPage);
    });
    ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(root, "showCBT_bt"), [this] { clickCBT(); });
    ScreenKit::wireClick(open_, *rt::child<rt::Sprite>(root, "qd_bt"), [] {
      if (GameGlobals::top) DuoBaoQiBing::getInstance().show(*GameGlobals::top);
    });
    ScreenKit::wireSilent(open_, *sfz_mc_, [this] { clickKeeper(); });
    ScreenKit::wireSilent(open_, *select_mc_, [this] { clickSwitch(); });
    ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(show_mc_, "close_mc"), [this] { show_mc_->visible = false; });
    ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(cangbaotu_, "close_mc"), [this] { cangbaotu_->visible = false; });
  }
  showKeeper();
}

void CangJingGe::close() {
  open_.clear();
  show_mc_->visible = false;
  cangbaotu_->visible = false;
  removeFromParent();
}

// Starts the panel at half size and transparent, then grows it to full size in 0.3 s. The start
// values are set on each call so that every opening plays the same way.
void CangJingGe::growIn(rt::DisplayObject& panel) {
  panel.scaleX = 0.5;
  panel.scaleY = 0.5;
  panel.alpha = 0;
  rt::tween(panel.ptr()).scale(1).alpha(1).ease(rt::Ease::BackOut).in(open_).over(0.3);
}

void CangJingGe::clickRow(const GameEvent& e) {
  const Json& grade = rt::jget(e.data, "id");
  if (isGetCanJuan) {
    // The event takes its numbers before the screen closes, and it is dispatched after close(), so
    // a listener that opens another screen finds this one already removed.
    GameEvent pick(GameEvent::CLICK_USE, rt::jint(grade), rt::jint(e.data, "num"));
    close();
    dispatchEvent(pick);
    return;
  }
  show_mc_->visible = true;
  rt::DisplayObject* card = rt::child<rt::DisplayObject>(show_mc_, "mcc");
  growIn(*card);
  text(card, "name_txt")->setText(BoxItem::scrollName(grade));
  // The number of scrolls asked for is ten times the grade: grade 3 needs 30.
  const std::string tenN = std::to_string(10 * rt::jint(grade));
  text(card, "intr_txt")->setText("集齐" + tenN + "张可以到后山找天机老人兑换" + GameGlobals::returnDX(grade) + "阶武功哦");
}

// Needs build() to have run, because cangbaotu_ is used without a check.
void CangJingGe::clickCBT() {
  GameSound::playOnceSound("sound_dj1", 0.5);
  cangbaotu_->visible = true;
  rt::DisplayObject* card = rt::child<rt::DisplayObject>(cangbaotu_, "mcc");
  growIn(*card);
  rt::DisplayObject* share = rt::child<rt::DisplayObject>(card, "share");
  auto* sp = rt::child<rt::MovieClip>(share, "sp");
  auto* dt = rt::child<rt::MovieClip>(share, "dt");
  auto* show_txt = text(share, "show_txt");
  long long n = rt::jint(rt::jat(rt::jget(SignedIn::record(), "everydayFind"), 0));
  // Place 0 (or any place out of the maps) names no spot: the map keeps its last look.
  if (n >= kYardFirst && n <= kRoomLast) sp->gotoAndStop(static_cast<int>(n));
  // Place 7 shows frame 7 of `sp` and frame 1 of `dt`; place 14 shows frame 14 and frame 2.
  if (n >= kYardFirst && n <= kYardLast) {
    dt->gotoAndStop(1);
    show_txt->setText("今日残卷藏在了院子里,仔细找找吧");
  } else if (n >= kRoomFirst && n <= kRoomLast) {
    dt->gotoAndStop(2);
    show_txt->setText("今日残卷藏在了房间里,仔细找找吧");
  }
  // Outside 1 to 20 the spot and its frame are hidden, while the map and the text field stay
  // visible.
  bool named = n >= kYardFirst && n <= kRoomLast;
  dt->visible = true;
  show_txt->visible = true;
  rt::child<rt::DisplayObject>(share, "kuang")->visible = named;
  sp->visible = named;
  rt::child<rt::DisplayObject>(card, "wz_1")->visible = false;
  rt::child<rt::DisplayObject>(card, "share_bt")->visible = false;
  sp->scaleX = 1;
  sp->scaleY = 1;
}

void CangJingGe::clickKeeper() {
  // With one child there is nobody to switch to, so the choice stays hidden; otherwise each tap
  // toggles it.
  if (rt::jint(info(), "babysNum") <= 1) return;
  select_mc_->visible = !select_mc_->visible;
}

void CangJingGe::clickSwitch() {
  // The other child is worked out at the moment of the tap. The keeper shown does not change until
  // the reply has been stored.
  HttpQQ::toRequest(HttpQQ::BabySet, open_.guard([this](const Json& d) { BabySet(d); }),
                    {{"type", 2}, {"babyid", otherChild()}});
}

void CangJingGe::BabySet(const Json& d) {
  select_mc_->visible = false;
  Json& record = SignedIn::store("CangJingGe::BabySet").data["info"];
  // The record must be an object before a key is written into it.
  if (!record.is_object()) record = Json::object();
  // A reply without a child key leaves the keeper as it was.
  long long next = rt::jint(d, "keeperBaby");
  if (next == 1 || next == 2) record["keeperBaby"] = next;
  showKeeper();
}

void CangJingGe::showKeeper() {
  text(sfz_mc_, "txt")->setText(nickname(keeper()));
  // The other child's name is left blank when there is just one child.
  text(select_mc_, "txt")->setText(rt::jint(info(), "babysNum") > 1 ? nickname(otherChild()) : "");
}
