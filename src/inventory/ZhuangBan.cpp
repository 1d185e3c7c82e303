/*
 * Draws a tab of costumes and a tab of accessories from the shared tables and the account record,
 * and turns presses on them into server commands. The cells are made once in the constructor with
 * handlers held by life_; show() refills them and wires the remaining buttons under open_, which
 * back() clears. A press is judged by the cell's state, may first ask through a popup, and then
 * sends a request whose reply method passes the returned map to storeMap. Since fill() reads that
 * stored map, the next opening shows what the reply said.
 */
#include "inventory/ZhuangBan.h"

#include "Item/DressItem.h"
#include "core/DianJiBangZhu.h"
#include "core/HttpQQ.h"
#include "core/LoadSwf.h"
#include "core/ScreenKit.h"
#include "core/SignedIn.h"
#include "core/TiShi.h"
#include "gdata/Bag.h"
#include "gdata/LocalData.h"
#include "inventory/RenWuXinXi.h"
#include "platform/Fields.h"
#include "platform/Tween.h"
#include "utils/GameGlobals.h"

namespace {

constexpr double kColumn = 150;
constexpr double kRow = 255;
// The amount of each cloth that makeDress demands. The popup text in clickDress spells out "/10"
// by itself, so both have to change together.
constexpr long long kClothNeed = 10;

struct Cloth {
  long long id;
  const char* name;
};
// The order matters twice: it is the order of the lines in the making popup, and makeDress reports
// the first cloth in it that is short. The question in clickRefine names the same five by hand.
constexpr Cloth kCloths[] = {{9001, "素缟"}, {9002, "蓝绸"}, {9003, "紫匹"}, {9004, "云锦"}, {9005, "皇缎"}};

// A read-only view of the account; storeMap takes the writable one from SignedIn::store.
const rt::Json& store() { return SignedIn::record(); }
// The child's key is needed as text because babyFixInfo is keyed by it. An empty key means no
// current child, and storeMap then writes nothing.
std::string curKey() { return rt::jstr(rt::jget(store(), "info"), "curBaby"); }
// The current child's owned map of a kind ("dress" or "emoji"); none reads as an empty value.
const rt::Json& ownedMap(const char* kind) { return rt::jget(rt::jget(rt::jget(store(), "babyFixInfo"), curKey()), kind); }

// A copy of a table row marked with what the child owns, wears and has refined.
rt::Json marked(const rt::Json& row, const char* kind) {
  // A row that is no object still becomes one, so that the marks below have somewhere to go.
  rt::Json out = row.is_object() ? row : rt::Json::object();
  const rt::Json& owned = ownedMap(kind);
  // The conditional yields a temporary, and binding it to a const reference keeps it alive to the
  // end of the function.
  const rt::Json& entry = owned.is_object() ? rt::jget(owned, rt::jstr(row, "id")) : rt::Json();
  // Owning is decided by the presence of the id in the map, not by the flag: a costume that was
  // made but is not worn has flag 0 and still counts. An owned map stored as [] is no object, so
  // nothing is owned then.
  const bool has = owned.is_object() && owned.contains(rt::jstr(row, "id"));
  out["isBuy"] = has;
  out["flag"] = has ? rt::jint(entry, "flag") : 0;
  out["refine"] = has ? rt::jget(entry, "attr") : rt::Json();
  return out;
}

// Takes field 0 of the "_"-separated setting. clickRefine reads it once and hands the number on,
// so that the amount named in the question is also the amount booked.
long long clothPerRefine() { return rt::fieldInt(GameGlobals::getKeyByConf("base", "dress_need"), "_", 0); }

}  // namespace

ZhuangBan& ZhuangBan::getInstance() { return rt::instanceOf<ZhuangBan>(); }

ZhuangBan::ZhuangBan() {
  name = "ZhuangBan";
  mc_ = LoadSwf::Instance().getSwfElement("FZJM_MC");
  addChild(mc_);
  ScreenKit::stretchTall(*rt::child<rt::DisplayObject>(mc_.get(), "bg"));
  bt_bg1_ = rt::child<rt::MovieClip>(mc_.get(), "bt_bg1");
  bt_bg2_ = rt::child<rt::MovieClip>(mc_.get(), "bt_bg2");
  title_txt_ = rt::child<rt::TextField>(mc_.get(), "title_txt");
  page_txt_ = rt::child<rt::TextField>(mc_.get(), "page_txt");
  fuzhuang_mc_ = rt::child<rt::DisplayObject>(mc_.get(), "fuzhuang_mc");
  shiJian_mc_ = rt::child<rt::DisplayObject>(mc_.get(), "shiJian_mc");
  auto* fz = rt::child<rt::Sprite>(mc_.get(), "fuzhuang_mc");
  auto* sj = rt::child<rt::Sprite>(mc_.get(), "shiJian_mc");
  // These handlers belong to life_, since show() clears open_ at every opening and the cells are
  // wired only here. The raw cell pointer they capture stays valid because dress_ holds the cell.
  for (int i = 0; i < kDressCells; ++i) {
    auto cell = std::make_shared<DressItem>();
    // Three cells to a row: cell 4 lands in column 1 and row 1, at x 150 and y 255.
    cell->x = (i % 3) * kColumn;
    cell->y = (i / 3) * kRow;
    fz->addChild(cell);
    ScreenKit::wireSilent(life_, cell->stateButton(), [this, c = cell.get()] { clickDress(*c); });
    ScreenKit::wireSilent(life_, cell->refineButton(), [this, c = cell.get()] { clickRefine(*c); });
    dress_[static_cast<size_t>(i)] = cell;
  }
  // The accessories sit on a strip that slides by pages behind a window of one page.
  auto window = std::make_shared<rt::Shape>();
  window->mouseEnabled = false;
  window->graphics.beginFill(0xffffff);
  // The window runs from x -10 to 470, so the second page, which starts at x 480, stays hidden
  // until the strip slides. Its height of 520 covers both rows.
  window->graphics.drawRect(-10, -10, kPageWidth, 2 * kRow + 10);
  window->graphics.endFill();
  // The window is a child of the tab and not of the strip; otherwise it would travel along with
  // the strip it masks.
  sj->addChild(window);
  strip_ = std::make_shared<rt::Sprite>();
  strip_->name = "strip";
  sj->addChild(strip_);
  strip_->mask = window;
  const rt::Json& rows = rt::jarr(rt::jget(GameGlobals::config, "emoji"));
  // Accessories past the two pages have no place on the screen.
  for (size_t k = 0; k < rows.size() && k < static_cast<size_t>(kFaceCells); ++k) {
    auto cell = std::make_shared<DressItem>();
    // Six cells fill a page, then the next page starts one page width further right. Cell 10 gets
    // x 150 + 480 = 630, and with 10 % 6 = 4 it falls in the second row, y 255.
    cell->x = static_cast<double>(k % 3) * kColumn + static_cast<double>(k / 6) * kPageWidth;
    cell->y = static_cast<double>((k % 6) / 3) * kRow;
    strip_->addChild(cell);
    ScreenKit::wireSilent(life_, cell->stateButton(), [this, c = cell.get()] { clickFace(*c); });
    faces_.push_back(cell);
  }
  // The resting height is noted while the screen has not yet slid; each opening slides to it.
  restY_ = y;
}

void ZhuangBan::show(rt::DisplayObjectContainer& parent) {
  // Drops the handlers of an earlier opening, so that a second show() without back() does not wire
  // the buttons twice.
  open_.clear();
  // Pauses the event poll; back() sets the flag again, so every way out of the screen has to pass
  // through back().
  GameGlobals::isString = false;
  parent.addChild(ptr());
  ScreenKit::slideIn(open_, *this, restY_);
  fill();
  selectTab(false);
  ScreenKit::wireSilent(open_, *rt::child<rt::DisplayObject>(mc_.get(), "fz_bt"), [this] { selectTab(false); });
  ScreenKit::wireSilent(open_, *rt::child<rt::DisplayObject>(mc_.get(), "sj_bt"), [this] { selectTab(true); });
  ScreenKit::wireClick(open_, *rt::child<rt::DisplayObject>(mc_.get(), "right_bt"), [this] { turnPage(1); });
  ScreenKit::wireClick(open_, *rt::child<rt::DisplayObject>(mc_.get(), "left_bt"), [this] { turnPage(-1); });
  ScreenKit::wireClick(open_, *rt::child<rt::DisplayObject>(mc_.get(), "help_bt"),
                       [] { DianJiBangZhu::getInstance().show(*GameGlobals::top, 46); });
  ScreenKit::wireSilent(open_, *rt::child<rt::DisplayObject>(mc_.get(), "back"), [this] { back(); });
}

void ZhuangBan::back() {
  open_.clear();
  removeFromParent();
  GameGlobals::isString = true;
}

void ZhuangBan::closeAll() {
  back();
  RenWuXinXi::getInstance().clickBack();
}

void ZhuangBan::fill() {
  const long long sex = rt::jint(rt::jget(store(), "playerInfo"), "sex");
  // Counts filled cells, not table rows, because rows of the other sex take no cell. If rows 1 and
  // 2 are the first that match, they go to cells 0 and 1.
  size_t next = 0;
  for (const rt::Json& row : rt::jarr(GameGlobals::dress)) {
    if (next >= dress_.size()) break;
    if (rt::jint(row, "sex") != sex) continue;
    dress_[next]->setItem(marked(row, "dress"));
    dress_[next]->visible = true;
    ++next;
  }
  // A table short of six costumes for this sex leaves the other cells empty.
  for (; next < dress_.size(); ++next) dress_[next]->visible = false;
  const rt::Json& rows = rt::jarr(rt::jget(GameGlobals::config, "emoji"));
  // Accessories keep their table position: cell k shows row k. The cells were counted at
  // construction, so the length is checked again in case the table has become shorter.
  for (size_t k = 0; k < faces_.size(); ++k) {
    faces_[k]->visible = k < rows.size();
    if (k < rows.size()) faces_[k]->setFace(marked(rows[k], "emoji"));
  }
}

// ===================== tabs and pages =====================

void ZhuangBan::selectTab(bool faces) {
  // Frame 2 marks the tab in use and frame 1 the other one.
  bt_bg1_->gotoAndStop(faces ? 1 : 2);
  bt_bg2_->gotoAndStop(faces ? 2 : 1);
  title_txt_->setText(faces ? "饰件" : "服装");
  fuzhuang_mc_->visible = !faces;
  shiJian_mc_->visible = faces;
  // The accessory tab has two pages even when the table fills only the first.
  pageCount_ = faces ? 2 : 1;
  page_ = 1;
  // Goes back to the first page at once, without the slide that turnPage uses.
  strip_->x = 0;
  drawPage();
}

void ZhuangBan::turnPage(int by) {
  const int to = page_ + by;
  // Past either end nothing happens; on the costume tab, with its single page, both arrows are
  // therefore idle.
  if (to < 1 || to > pageCount_) return;
  page_ = to;
  // Page 2 gives x = -480, which brings cell 6, laid out at x 480, to the left edge of the window.
  rt::tween(strip_).x(-(page_ - 1) * kPageWidth).in(open_).over(0.5);
  drawPage();
}

void ZhuangBan::drawPage() {
  page_txt_->setText("第" + std::to_string(page_) + "页/" + std::to_string(pageCount_) + "页");
}

// ===================== costumes =====================

void ZhuangBan::clickDress(DressItem& cell) {
  lastId_ = rt::jint(cell.row(), "id");
  switch (cell.state()) {
    case DressItem::kMake: {
      std::string text;
      Bag& bag = SignedIn::bag("ZhuangBan::clickDress");
      for (const Cloth& c : kCloths) {
        if (!text.empty()) text += "\n";
        text += std::string(c.name) + ":  " + std::to_string(bag.count(c.id)) + "/10";
      }
      // Only shows the stock; whether it suffices is decided in makeDress, after the player
      // confirms.
      TiShi::getInstance().show(text, true, true, open_.guard([this, &cell] { makeDress(cell); }));
      return;
    }
    case DressItem::kWear:
      HttpQQ::toRequest(HttpQQ::DressTakeOn, open_.guard([this](const rt::Json& data) { DressTakeOn(data); }),
                        {{"id", rt::jget(cell.row(), "id")}});
      return;
    // In any other state the press is ignored; no command of this screen takes a costume off.
    default: return;
  }
}

void ZhuangBan::makeDress(DressItem& cell) {
  Bag& bag = SignedIn::bag("ZhuangBan::makeDress");
  // Stops at the first short cloth. With 12 of the first and 9 of the second, the popup names the
  // second and offers an outing, and nothing is sent.
  for (const Cloth& c : kCloths) {
    if (bag.count(c.id) >= kClothNeed) continue;
    TiShi::getInstance().show(std::string(c.name) + "不足,请前往出游获得材料", true, false, {}, {}, "立刻出游",
                              open_.guard([this] {
                                // The screen closes before the outing starts, which also lets the
                                // event poll run again.
                                closeAll();
                                SignedIn::shell("ZhuangBan::goOut").goOut();
                              }));
    return;
  }
  HttpQQ::toRequest(HttpQQ::DressBuy, open_.guard([this, &cell](const rt::Json& data) { DressBuy(data, cell); }),
                    {{"id", rt::jget(cell.row(), "id")}});
}

void ZhuangBan::DressBuy(const rt::Json& data, DressItem& cell) {
  TiShi::getInstance().show("恭喜，制作成功，您现在可以使用该套服装了", true, false);
  // The cell's row is copied, marked as owned but not worn, and set again, so the cell changes
  // state without a full fill().
  rt::Json row = cell.row();
  row["isBuy"] = true;
  row["flag"] = 0;
  cell.setItem(row);
  storeMap("dress", data);
  // The cloths spent are not booked here; the account is loaded afresh instead.
  SignedIn::shell("ZhuangBan::DressBuy").loadUserInfo();
}

void ZhuangBan::DressTakeOn(const rt::Json& data) {
  TiShi::getInstance().show("使用服装成功", true, false);
  // The reply replaces the whole map, so the flag of the costume worn before needs no separate
  // change.
  storeMap("dress", data);
  SignedIn::shell("ZhuangBan::DressTakeOn").loadUserInfo();
  closeAll();
}

void ZhuangBan::clickRefine(DressItem& cell) {
  lastId_ = rt::jint(cell.row(), "id");
  const long long need = clothPerRefine();
  TiShi::getInstance().show("精炼衣服可获得随机属性，需要素缟、蓝绸、紫匹、云锦、皇缎各" + std::to_string(need) + "件，确定吗？",
                            true, true, open_.guard([this, &cell, need] {
                              HttpQQ::toRequest(
                                  HttpQQ::DressAttr,
                                  open_.guard([this, &cell, need](const rt::Json& data) { DressAttr(data, cell, need); }),
                                  {{"id", rt::jget(cell.row(), "id")}});
                            }));
}

void ZhuangBan::DressAttr(const rt::Json& data, DressItem& cell, long long need) {
  // The reply is keyed by costume id, and the new attributes sit under "attr" of that entry.
  const rt::Json& attrs = rt::jget(rt::jget(data, rt::jstr(cell.row(), "id")), "attr");
  cell.setRefineLines(attrs);
  storeMap("dress", data);
  std::string text = "精炼完成\n\n";
  // The popup text is read back from the cell, so setRefineLines has to run first. Empty lines are
  // left out.
  for (int n = 1; n <= DressItem::kLines; ++n)
    if (!cell.line(n).empty()) text += cell.line(n) + "\n";
  TiShi::getInstance().show(text, true, false);
  Bag& bag = SignedIn::bag("ZhuangBan::DressAttr");
  // No account reload follows a refinement, so the bag is reduced locally: with a need of 5, each
  // cloth drops by 5.
  for (const Cloth& c : kCloths) bag.changeItem(c.id, -need);
}

// ===================== accessories =====================

void ZhuangBan::clickFace(DressItem& cell) {
  lastId_ = rt::jint(cell.row(), "id");
  switch (cell.state()) {
    case DressItem::kBuy:
      TiShi::getInstance().show("是否花费" + rt::jstr(cell.row(), "money") + "元宝购买该配饰？", true, true,
                                open_.guard([this, &cell] {
                                  HttpQQ::toRequest(HttpQQ::EmojiBuy,
                                                    open_.guard([this, &cell](const rt::Json& data) { EmojiBuy(data, cell); }),
                                                    {{"id", rt::jget(cell.row(), "id")}});
                                }));
      return;
    case DressItem::kWear:
      HttpQQ::toRequest(HttpQQ::EmojiTakeOn,
                        open_.guard([this](const rt::Json& data) { EmojiWorn(data, "使用配饰成功"); }),
                        {{"id", rt::jget(cell.row(), "id")}});
      return;
    // What can be neither bought nor put on is taken off. The command carries no id.
    default:
      HttpQQ::toRequest(HttpQQ::EmojiTakeOff,
                        open_.guard([this](const rt::Json& data) { EmojiWorn(data, "配饰已卸下"); }));
      return;
  }
}

void ZhuangBan::EmojiBuy(const rt::Json& data, DressItem& cell) {
  TiShi::getInstance().show("恭喜，购买成功，您现在可以使用该配饰了", true, false);
  // Same marking as in DressBuy, but through setFace and without an account reload.
  rt::Json row = cell.row();
  row["isBuy"] = true;
  row["flag"] = 0;
  cell.setFace(row);
  storeMap("emoji", data);
}

// Serves both putting on and taking off, which differ only in the message. The map is stored
// before the reload is asked for and the screens close.
void ZhuangBan::EmojiWorn(const rt::Json& data, const char* message) {
  TiShi::getInstance().show(message, true, false);
  storeMap("emoji", data);
  SignedIn::shell("ZhuangBan::EmojiWorn").loadUserInfo();
  closeAll();
}

void ZhuangBan::storeMap(const char* kind, const rt::Json& map) {
  // The server sends an empty map as []; a reply that is no map keeps the stored one.
  const bool isMap = map.is_object() || (map.is_array() && map.empty());
  // An accepted [] is stored as it is; marked() reads it as owning nothing.
  if (!isMap) return;
  LocalData& s = SignedIn::store("ZhuangBan::storeMap");
  const std::string key = curKey();
  if (key.empty()) return;
  // Indexing creates a missing entry as null, so this level and the child's level are each turned
  // into an object before use.
  rt::Json& fix = s.data["babyFixInfo"];
  if (!fix.is_object()) fix = rt::Json::object();
  rt::Json& child = fix[key];
  if (!child.is_object()) child = rt::Json::object();
  // Only the given kind is replaced; the child's other map stays untouched.
  child[kind] = map;
  s.saveData();
}
