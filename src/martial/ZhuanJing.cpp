/*
 * Runs the weapon-mastery card around two shared values, the selected tab in type and its level in
 * lv. fill() reads the level from the signed-in record into lv and draws the texts and dots from
 * it. clickUp() prices the step from that lv, asks for a confirm and sends the request;
 * InnerMastery() then books the reply in the bag and the store and calls fill() again. A change of
 * tab or of the stored level must therefore be followed by fill(), or the next price is worked out
 * from an old level.
 */
#include "martial/ZhuanJing.h"

#include <algorithm>

#include "core/DianJiBangZhu.h"
#include "core/HttpQQ.h"
#include "core/LoadSwf.h"
#include "core/ScreenKit.h"
#include "core/SignedIn.h"
#include "core/TiShi.h"
#include "gdata/Bag.h"
#include "gdata/LocalData.h"
#include "martial/NeiGong.h"
#include "platform/Fields.h"
#include "utils/GameGlobals.h"

namespace {

using rt::Json;

constexpr int kHelpPage = 45;
constexpr int kUpRestFrame = 20;

struct Kind {
  const char* weapon;
  int id;
  const char* title;
};
// The row order is the tab order, while the ids are not in sequence: tab 1 is id 10 and tab 2 is
// id 6. kindOf() clamps to kTabs, so the table needs exactly that many rows.
const Kind kKinds[] = {{"掌法", 10, "练气士"}, {"剑法", 6, "剑修"}, {"刀法", 7, "刀师"}, {"长兵", 8, "武夫"}, {"奇门", 9, "奇门"}};

const Kind& kindOf(int tab) { return kKinds[std::clamp(tab, 1, ZhuanJing::kTabs) - 1]; }

const Json& levelRow(long long lv) { return GameGlobals::getObjByConf("inner_mastery", "id", Json(lv)); }

std::string damage(int tab, long long lv) {
  return std::string(kindOf(tab).weapon) + "固定伤害+" + rt::jstr(levelRow(lv), "add_hurt");
}

// Clamped to 0-30, so a stored number outside the range cannot ask for a config row beyond the top
// level.
long long levelOf(int id) {
  const Json& stored = rt::jget(SignedIn::record(), "playerInnerMastery");
  return std::clamp<long long>(rt::jint(stored, std::to_string(id)), 0, ZhuanJing::kTopLevel);
}

rt::TextField* text(rt::DisplayObject* root, const std::string& path) { return rt::child<rt::TextField>(root, path); }

}  // namespace

ZhuanJing& ZhuanJing::getInstance() { return rt::instanceOf<ZhuanJing>(); }

int ZhuanJing::masteryOf(int tab) { return kindOf(tab).id; }

int ZhuanJing::dotFrame(long long lv, int i) {
  lv = std::clamp<long long>(lv, 0, kTopLevel);
  // Level 0 needs its own case: the rule below would give dot 1 frame 3, as it does at level 10.
  if (lv == 0) return 1;
  if (lv == kTopLevel) return 3;
  // The dot being worked on. At level 14 n is 5: dots 1-4 take frame 2, dot 5 frame 3 and dots
  // 6-10 frame 1.
  long long n = lv % 10 + 1;
  return i < n ? 2 : i == n ? 3 : 1;
}

ZhuanJing::Price ZhuanJing::priceOf(int masteryId, long long lv) {
  lv = std::clamp<long long>(lv, 0, kTopLevel);
  Price p;
  // Level 14 of kind 10 costs 14 % 10 + 1 = 5 copies of book 10002, since 14 / 10 + 1 gives grade
  // 2. At level 30 this would name grade 4, so clickUp() stops before asking for a price there.
  p.count = lv % 10 + 1;
  p.book = rt::jint(Json(std::to_string(masteryId) + "00" + std::to_string(lv / 10 + 1)));
  p.tianShu = rt::fieldText(rt::jstr(levelRow(lv), "need_item"), "_", 1);
  return p;
}

ZhuanJing::ZhuanJing() {
  name = "ZhuanJing";
  mc_ = LoadSwf::Instance().getSwfElement("ZJ_MC");
  addChild(mc_);
  rt::MovieClip* root = mc_.get();
  ScreenKit::stretchTall(*rt::child<rt::DisplayObject>(root, "bg"));
  up_mc_ = rt::child<rt::MovieClip>(root, "up_mc");
  up_mc_->gotoAndStop(kUpRestFrame);
  tabs_.make(*root, kTabs, [](int t) { return std::string(kindOf(t).weapon); });
  show_mc_ = rt::child<rt::Sprite>(root, "show_mc");
}

void ZhuanJing::show(rt::DisplayObjectContainer& parent) {
  // Drops the handlers of an earlier opening, so showing the screen twice does not make one tap
  // act twice.
  open_.clear();
  GameGlobals::isString = false;
  parent.addChild(ptr());
  rt::MovieClip* root = mc_.get();
  // A slide cut short by the last close ends where it was going.
  tabs_.place(type);
  tabs_.wire(open_, [this](int t) { clickTab(t); });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(show_mc_, "up_bt"), [this] { clickUp(); });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(root, "back"), [this] { close(); });
  ScreenKit::wireClick(open_, *rt::child<rt::Sprite>(root, "help_bt"), [] {
    if (GameGlobals::top) DianJiBangZhu::getInstance().show(*GameGlobals::top, kHelpPage);
  });
  fill();
}

void ZhuanJing::close() {
  open_.clear();
  GameGlobals::isString = true;
  SignedIn::shell("ZhuanJing::close").loadUserEvent();
  removeFromParent();
}

void ZhuanJing::clickTab(int t) {
  if (t == type) return;
  // The slide needs the old tab as its start, so it runs before type changes.
  tabs_.slide(open_, type, t);
  type = t;
  fill();
}

void ZhuanJing::fill() {
  show_mc_->visible = true;
  lv = levelOf(masteryOf(type));
  auto set = [this](const char* name, const std::string& t) { text(show_mc_, name)->setText(t); };
  // Both ends of the range avoid a level outside 1-30: level 0 shows only the row of level 1 as
  // the next gain, and level 30 does not look up 31.
  if (lv == 0) {
    set("lv_txt", "0境");
    set("add_txt", "无");
    set("next_add_txt", damage(type, 1));
  } else {
    set("lv_txt", kindOf(type).title + std::to_string(lv) + "境");
    set("add_txt", damage(type, lv));
    set("next_add_txt", lv == kTopLevel ? "已满" : damage(type, lv + 1));
  }
  tabs_.setDots([this](int i) { return dotFrame(lv, i); });
}

void ZhuanJing::clickUp() {
  if (lv >= kTopLevel) {
    TiShi::getInstance().show("当前专精已满，请选择其他专精进行修炼", true, false);
    return;
  }
  const int id = masteryOf(type);
  // Price and id are copied into the confirm, so switching tabs before the answer or the reply
  // changes neither what is sent nor what is booked.
  Price p = priceOf(id, lv);
  std::string book = rt::jstr(GameGlobals::getObjByConf("inner_skill", "id", Json(p.book)), "name");
  TiShi::getInstance().show("提升境界需要消耗《" + book + "》" + std::to_string(p.count) + "本、《无字天书》" + p.tianShu +
                                "本，确定吗？",
                            true, true, open_.guard([this, at = Asked{id, p.book, p.count}] {
                              HttpQQ::toRequest(HttpQQ::InnerMastery,
                                                replies_.guard([this, at](const Json& d) { InnerMastery(d, at); }),
                                                {{"type", at.id}});
                            }));
}

void ZhuanJing::InnerMastery(const Json& d, const Asked& at) {
  SignedIn::bag("ZhuanJing::InnerMastery").changeBook(at.book, -at.count);
  const Json& level = rt::jget(d, std::to_string(at.id));
  // A reply without the sent kind leaves its level as it was.
  if (!level.is_null()) {
    Json& data = SignedIn::store("ZhuanJing::InnerMastery").data;
    rt::jset(data["playerInnerMastery"], std::to_string(at.id), rt::jint(level));
  }
  // The bag and the store are already updated, and only the drawing needs an open screen. fill()
  // reads the level of the tab selected now, which may not be the kind that was trained.
  if (!isOpen()) return;
  fill();
  up_mc_->gotoAndPlay(1);
}
