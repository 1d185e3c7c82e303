// The attribute sheet behind the character card's detail button: totals and their
// sources, life, the worn pieces, aptitude, the special skill with its claim and wash,
// the personality label, and the weapon classes with their rotating hints.
#include <cmath>
#include <cstdio>
#include <functional>

#include "core/DianJiBangZhu.h"
#include "core/HttpQQ.h"
#include "core/ScreenKit.h"
#include "core/SignedIn.h"
#include "core/TiShi.h"
#include "gdata/Bag.h"
#include "gdata/LocalData.h"
#include "inventory/HuoDeWuPing.h"
#include "inventory/RenWuXinXi.h"
#include "inventory/ZhuangBei.h"
#include "martial/BaiShi.h"
#include "platform/Fields.h"
#include "platform/Tween.h"
#include "utils/GameGlobals.h"

namespace {

// The item id used on both sides of a wash: clickWash sends it with a count of 1, and UseSundries
// takes one piece with the same id out of the local bag.
constexpr long long kWashPill = 5011;
constexpr double kHintMs = 10000;
constexpr double kSheetRise = 10;
constexpr double kPopupRise = 20;

// These keys serve twice, as field names in the AttrDetail reply and as parts of the text field
// names on the sheet, such as "max_hp_txt" and "e_hp", so a changed key must match both.
const char* const kAttrKeys[RenWuXinXi::kAttrs] = {"hp", "str", "int", "dex", "wil"};
// The eleven source maps of an AttrDetail reply, each attribute -> amount.
const char* const kSources[] = {"e", "i", "t", "s", "m", "a", "sb", "p", "mc", "em", "d"};

struct Weapon {
  const char* title;
  const char* desc;
};
// Row order is the class number: class n sits at index n - 1, and the same n picks the button
// "tech_bt" + n, the field "exp_" + n and the store keys "1" to "5".
constexpr Weapon kWeaponRows[RenWuXinXi::kWeapons] = {
    {"掌指", "掌指乃百兵之始，宁挨十伤，不挨一掌，威力惊人---克制奇门"},
    {"剑类", "剑乃百兵之首，有君王之风，古有天子，以五岳山川，天下万民为剑---克制长兵"},
    {"刀类", "刀乃百兵之胆 刀锋势大力沉，善于劈斩，有敌无我，王者避让----克制剑"},
    {"长兵", "长兵乃百兵之贼，一寸长，一寸强，收缩无定，上下无常----克制掌"},
    {"奇门", "奇门乃百兵之魂，来去无踪，伤敌无形，不击则已，一击致命----克制刀"},
};

const char* const kHintTexts[RenWuXinXi::kHints] = {
    "梦入江湖，可提升你对武器的领悟，每小时能增涨3点经验。",
    "江湖传言，有一口神秘的箱子，它能变幻成各种武器，若能有幸遇到，或许能让我一尝夙愿！",
    "这个江湖，不存在最厉害的武器，相生相克，才是昭昭天理！被克制方减少10%武学伤害。",
    "临阵对敌，合适的武器，能与之心意相通，才能让自己立于不败之地！",
    "熟能生巧，使用称心的武器，往往会有意想不到的效果！每层额外提升0.3点伤害。",
};

// Read-only access to the signed-in record; the reply handlers below make their changes through
// SignedIn::store and then call saveData.
const rt::Json& store() { return SignedIn::record(); }
const rt::Json& info() { return rt::jget(store(), "info"); }
const rt::Json& player() { return rt::jget(store(), "playerInfo"); }
std::string curKey() { return rt::jstr(info(), "curBaby"); }
const rt::Json& curBaby() { return rt::jget(rt::jget(info(), "babysInfo"), curKey()); }

// The weapon points of class n (1..5), as the store keeps them by class.
long long weaponPoints(const char* list, int n) { return rt::jint(rt::jget(store(), list), std::to_string(n)); }

}  // namespace

rt::TextField* RenWuXinXi::sheetText(const std::string& n) const { return rt::child<rt::TextField>(info_mc_, n); }

// The visible flag alone is not enough, because removing the panel does not reset it; the sheet
// counts as open only while the panel also has a parent.
bool RenWuXinXi::sheetOpen() const { return info_mc_ && info_mc_->visible && isOpen(); }

// Every 100 points make one 境, counted from 1, and the remainder is the 层: 250 points give realm 3
// and "50层". Negative points count as 0, which reads as realm 1 with "0层".
std::string RenWuXinXi::weaponLine(long long points) {
  const long long p = std::max(0LL, points);
  return GameGlobals::returnDX(static_cast<double>(p / 100 + 1)) + "境" + std::to_string(p % 100) + "层";
}

// Each point adds 0.3 damage, shown with one decimal, so 25 points read "7.5". Zero or fewer
// points take the plain "0点" wording, and a class outside 1 to 5 leaves the title empty instead of
// reading past the table.
std::string RenWuXinXi::weaponDamage(int weaponClass, long long points) {
  const std::string title = weaponClass >= 1 && weaponClass <= kWeapons ? kWeaponRows[weaponClass - 1].title : "";
  if (points <= 0) return title + "伤害增加0点";
  char buf[48];
  std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(points) * 0.3);
  return title + "伤害增加" + buf + "点";
}

void RenWuXinXi::fillWeapons() {
  for (int n = 1; n <= kWeapons; ++n)
    sheetText("exp_" + std::to_string(n))->setText(weaponLine(weaponPoints("weapon_lv", n)));
}

// Every handler goes through open_, the scope of one opening, so the wiring belongs to that
// opening and not to the artwork. The helper plays no click sound unless its last argument is
// true.
void RenWuXinXi::wireSheet() {
  auto on = [this](rt::DisplayObject& b, std::function<void()> fn, bool sound = false) {
    if (sound) ScreenKit::wireClick(open_, b, std::move(fn));
    else ScreenKit::wireSilent(open_, b, std::move(fn));
  };
  // The result is dereferenced unchecked, so each path used below has to exist in the artwork.
  auto at = [](rt::DisplayObjectContainer* in, const std::string& path) -> rt::DisplayObject& {
    return *rt::child<rt::DisplayObject>(in, path);
  };
  on(at(info_mc_, "close_mc"), [this] { closeSheet(); });
  on(at(info_mc_, "back"), [this] { closeSheet(); });
  on(at(info_mc_, "label_bt"), [this] { openLabel(); });
  on(at(info_mc_, "zz_mc"), [this] { clickAptitude(); });
  on(at(info_mc_, "show_bt"), [this] { openSheetPopup(*detailMc_); });
  on(at(info_mc_, "info_help_bt"), [this] { openSheetPopup(*infoShowMc_); }, true);
  on(at(info_mc_, "show_bt2"), [this] { openWeapons(); });
  on(*teJi_bt_, [this] { clickClaim(); });
  on(at(info_mc_, "l_teJi_bt"), [this] { clickWash(); });
  on(at(detailMc_, "close_mc"), [this] { detailMc_->visible = false; });
  on(at(infoShowMc_, "close_mc"), [this] { infoShowMc_->visible = false; });
  on(at(labelMc_, "rn_bt"), [this] { clickRandomLabel(); });
  on(at(labelMc_, "yes_bt"), [this] { clickLabelYes(); });
  on(at(labelMc_, "close_mc"), [this] { labelMc_->visible = false; });
  // Leaving the weapon popup has to stop the hint timer as well; hiding the clip alone would leave
  // it turning hints over unseen.
  on(at(detailMc2_, "back"), [this] {
    stopHints();
    detailMc2_->visible = false;
  });
  // The class number is captured by value, so each button keeps its own n after the loop has moved
  // on.
  for (int n = 1; n <= kWeapons; ++n) on(at(detailMc2_, "tech_bt" + std::to_string(n)), [this, n] { openWeaponClass(n); });
  on(at(show_mc_, "close_mc"), [this] { show_mc_->visible = false; });
}

// The breakdown, help and label popups share one resting height, popupY_. Setting y back to 20
// units above it before each slide keeps repeated openings from drifting.
void RenWuXinXi::openSheetPopup(rt::DisplayObject& popup) {
  popup.visible = true;
  popup.y = popupY_ - kPopupRise;
  rt::tween(popup.ptr()).y(popupY_).ease(rt::Ease::StrongOut).in(open_).over(0.3);
}

// ===================== opening =====================

void RenWuXinXi::clickDetail() {
  // The sheet is not shown on the click itself; AttrDetail makes it visible once the reply with
  // the attribute numbers is in.
  HttpQQ::toRequest(HttpQQ::AttrDetail, open_.guard([this](const rt::Json& data) { AttrDetail(data); }));
}

void RenWuXinXi::AttrDetail(const rt::Json& data) {
  info_mc_->visible = true;
  info_mc_->y = sheetY_ - kSheetRise;
  rt::tween(info_mc_->ptr()).y(sheetY_).ease(rt::Ease::StrongOut).in(open_).over(0.3);
  // closeSheet leaves these three popups as they were, so they are hidden here to keep one from an
  // earlier visit from reappearing with the sheet.
  detailMc_->visible = false;
  infoShowMc_->visible = false;
  labelMc_->visible = false;

  const rt::Json& baby = curBaby();
  sheetText("name_txt")->setText(rt::jstr(player(), "nickname"));
  rt::child<rt::TextField>(info_mc_, "label_bt/txt")->setText(rt::jstr(info(), "lable"));
  rt::child<rt::TextField>(info_mc_, "zz_mc/txt")
      ->setText(rt::jstr(GameGlobals::getBreakBody(rt::jget(baby, "body_lv")), "name"));

  const rt::Json& b = rt::jget(data, "b");
  // The set bonus shows in the breakdown for every attribute once it gives any 体.
  const bool setBonus = rt::jnum(rt::jget(data, "sb"), "hp") > 0;
  double hpTotal = 0;
  // For each attribute the total is the child's own "real" value plus all eleven sources. With
  // real 100, e 5 and i 3 and the rest zero, the total is 108 and the bonus at the end of the
  // "max_" text is 8.
  for (const char* key : kAttrKeys) {
    const std::string a = key;
    auto from = [&](const char* source) { return rt::jnum(rt::jget(data, source), a); };
    const rt::Json& own = rt::jget(b, a);
    const double real = rt::jnum(own, "real");
    double total = real;
    for (const char* source : kSources) total += from(source);
    if (a == "hp") hpTotal = total;
    const double e = from("e");
    sheetText("e_" + a)->setText(e > 0 ? rt::numText(e) : "");
    sheetText("max_" + a + "_txt")
        ->setText(rt::jstr(own, "self") + "/" + rt::jstr(own, "max") + "/" + rt::numText(total - real));
    std::string parts = rt::numText(real);
    // The breakdown lists nine numbers in a fixed order, starting with the real value. Its fifth
    // place holds either "sb" or "s", and "em" and "d" count in the total without a place here, so
    // the parts need not add up to the total shown.
    for (double v : {from("e"), from("i"), from("t"), setBonus ? from("sb") : from("s"), from("m"), from("a"), from("p"),
                     from("mc")})
      parts += "/" + rt::numText(v);
    rt::child<rt::TextField>(detailMc_, "max_" + a + "_txt")->setText(parts);
    sheetText(a + "_txt")->setText(rt::numText(total));
    rt::child<rt::TextField>(detailMc_, a + "_txt")->setText(rt::numText(total));
  }
  const long long lv = rt::jint(player(), "lv");
  // The fraction of the hp total is dropped before multiplying: a total of 120.7 at level 3 gives
  // 120 * 15 + 2 * 1000 = 3800.
  const double life = std::trunc(hpTotal) * 15 + static_cast<double>(lv - 1) * 1000;
  sheetText("life_txt")->setText(rt::numText(life));

  ZhuangBei& worn = ZhuangBei::getInstance();
  // Slots run from 1 to 5 and index the arrays directly. A worn piece takes the colour of its
  // grade; an empty slot sets both text and colour again, since the field may still show a piece
  // taken off since the last opening.
  for (int slot = 1; slot <= 5; ++slot) {
    rt::TextField* t = sheetText("equip_" + std::to_string(slot));
    const rt::Json& piece = worn.equips[static_cast<size_t>(slot)];
    if (piece.is_object()) {
      t->setText(rt::jstr(worn.equipInfos[static_cast<size_t>(slot)], "name"));
      t->setTextColor(GameGlobals::equipColor(ZhuangBei::gradeOf(rt::jget(piece, "tpl_eid"))));
    } else {
      t->setText("暂无");
      t->setTextColor(GameGlobals::equipColor(0));
    }
  }
  drawSpecialSkill();
}

// Draws the skill from the stored child, not from the reply. A skill id of 0 means none: the four
// texts read "无" and the claim button is hidden.
void RenWuXinXi::drawSpecialSkill() {
  const rt::Json& baby = curBaby();
  const rt::Json& sp = rt::jget(baby, "sp_skill");
  if (rt::jint(sp) == 0) {
    teJi_bt_->visible = false;
    for (const char* n : {"tj_txt", "tj_show_1", "tj_show_2", "tj_show_3"}) sheetText(n)->setText("无");
    return;
  }
  const rt::Json& row = GameGlobals::getSpecialSkill(sp);
  sheetText("tj_txt")->setText(rt::jstr(row, "name"));
  sheetText("tj_show_1")->setText(rt::jstr(row, "award_desc"));
  sheetText("tj_show_2")->setText("???");
  sheetText("tj_show_3")->setText("???");
  teJi_bt_->visible = true;
  const bool claimable = rt::jint(baby, "sp_skill_status") == 0;
  // The button's frame doubles as its state: frame 1 can be claimed, frame 2 is already claimed,
  // and clickClaim reads the frame back before it sends anything.
  teJi_bt_->gotoAndStop(claimable ? 1 : 2);
  teJi_bt_->mouseEnabled = claimable;
}

// The weapon popup lies on the sheet, so its hints are stopped and it is hidden too; the card
// underneath stays open.
void RenWuXinXi::closeSheet() {
  stopHints();
  detailMc2_->visible = false;
  info_mc_->visible = false;
}

// ===================== special skill =====================

void RenWuXinXi::clickClaim() {
  if (teJi_bt_->currentFrame() != 1) return;
  HttpQQ::toRequest(HttpQQ::BabySpskill, open_.guard([this](const rt::Json& data) { BabySpskill(data); }));
}

void RenWuXinXi::BabySpskill(const rt::Json& data) {
  LocalData& s = SignedIn::store("RenWuXinXi::BabySpskill");
  const std::string key = curKey();
  // The status is written only when the current child already has a record, so an unknown key does
  // not gain an entry holding nothing but this field.
  if (rt::jget(rt::jget(info(), "babysInfo"), key).is_object()) s.data["info"]["babysInfo"][key]["sp_skill_status"] = 1;
  s.saveData();
  // A reply without its award (the server's empty list, or none) has nothing to show: the
  // skill is claimed all the same.
  const rt::Json& award = rt::jget(data, "award");
  if (award.is_object() && !award.empty() && GameGlobals::top)
    HuoDeWuPing::getInstance().show(*GameGlobals::top, "恭喜,领取特技奖励成功", AwardRecord::fromJson(award));
  teJi_bt_->gotoAndStop(2);
  teJi_bt_->mouseEnabled = false;
  // A claim closes the whole panel and not only the sheet. The award window is shown on
  // GameGlobals::top, outside the panel.
  clickBack();
}

void RenWuXinXi::clickWash() {
  TiShi::getInstance().show("洗髓将会改变当前娃的特技，并消耗一颗洗髓丹，确定使用吗？", true, true,
                            open_.guard([this] {
                              // The request goes out only from the dialog's confirm callback. Both
                              // that callback and the reply handler are bound to open_, the scope
                              // of the current opening.
                              HttpQQ::toRequest(HttpQQ::UseSundries,
                                                open_.guard([this](const rt::Json& data) { UseSundries(data); }),
                                                {{"id", kWashPill}, {"num", 1}});
                            }));
}

void RenWuXinXi::UseSundries(const rt::Json& data) {
  // The pill is taken off before the reply is examined, so the early return below still leaves the
  // bag one lower.
  SignedIn::bag("RenWuXinXi::UseSundries").changeItem(kWashPill, -1);
  const rt::Json& id = rt::jget(data, "sp_skill_id");
  // The pill is spent; a reply that does not name the new skill keeps the one held, as the
  // quantity dialog's use of the pill does.
  if (rt::isEmptyValue(id)) return;
  LocalData& s = SignedIn::store("RenWuXinXi::UseSundries");
  const std::string key = curKey();
  if (rt::jget(rt::jget(info(), "babysInfo"), key).is_object()) s.data["info"]["babysInfo"][key]["sp_skill"] = id;
  s.saveData();
  TiShi::getInstance().show(rt::jstr(player(), "nickname") + "的特技发生了变化，当前特技为：\n" +
                                rt::jstr(GameGlobals::getSpecialSkill(id), "name"),
                            true, false);
  // Read before the button is touched: a hidden button means the child had no skill until now, so
  // the "无" rows and the button need setting up. Otherwise the button keeps its frame, as the
  // claim status is not changed here.
  const bool wasHidden = !teJi_bt_->visible;
  const rt::Json& row = GameGlobals::getSpecialSkill(id);
  sheetText("tj_txt")->setText(rt::jstr(row, "name"));
  sheetText("tj_show_1")->setText(rt::jstr(row, "award_desc"));
  if (wasHidden) {
    sheetText("tj_show_2")->setText("???");
    sheetText("tj_show_3")->setText("???");
    teJi_bt_->visible = true;
    teJi_bt_->gotoAndStop(1);
    teJi_bt_->mouseEnabled = true;
  }
}

// ===================== label =====================

void RenWuXinXi::openLabel() {
  openSheetPopup(*labelMc_);
  label_txt_->setText(rt::jstr(info(), "lable"));
}

// Draws twice, first a group and then one word from that group's text, split at the full-width
// comma. With 4 groups a draw of 0.6 gives index 2 and label id 3. The clamp to the last index
// covers a product that reaches the size.
void RenWuXinXi::clickRandomLabel() {
  const rt::Json& groups = rt::jarr(GameGlobals::speak_label);
  if (groups.empty()) return;
  rt::Runtime& run = rt::Runtime::get();
  const size_t g = std::min(groups.size() - 1, static_cast<size_t>(run.random() * static_cast<double>(groups.size())));
  labelId_ = static_cast<long long>(g) + 1;
  const std::vector<std::string> words = rt::splitText(rt::jstr(groups[g]), "，");
  if (words.empty()) return;
  const size_t w = std::min(words.size() - 1, static_cast<size_t>(run.random() * static_cast<double>(words.size())));
  label_txt_->setText(words[w]);
}

void RenWuXinXi::clickLabelYes() {
  labelMc_->visible = false;
  const std::string text = label_txt_->text();
  // An empty text or the label already held sends no request; the popup closes either way.
  if (text.empty() || text == rt::jstr(info(), "lable")) return;
  // The id is copied for the reply, so another random draw made while the request is under way
  // cannot change which id is stored with this label.
  const long long id = labelId_;
  HttpQQ::toRequest(HttpQQ::BabyLable, open_.guard([this, id](const rt::Json& data) { BabyLable(data, id); }),
                    {{"lable", text}, {"lable_id", id}});
}

// The text stored and shown is the one in the reply, while the id is the one sent with the
// request. A missing "info" is first made an object so that both keys have somewhere to go.
void RenWuXinXi::BabyLable(const rt::Json& data, long long labelId) {
  const std::string label = rt::jstr(data, "lable");
  LocalData& s = SignedIn::store("RenWuXinXi::BabyLable");
  if (!s.data["info"].is_object()) s.data["info"] = rt::Json::object();
  s.data["info"]["lable"] = label;
  s.data["info"]["lable_id"] = labelId;
  s.saveData();
  rt::child<rt::TextField>(info_mc_, "label_bt/txt")->setText(label);
}

void RenWuXinXi::clickAptitude() {
  closeSheet();
  BaiShi::getInstance().show(*GameGlobals::top);
}

// ===================== weapons =====================

void RenWuXinXi::openWeapons() {
  detailMc2_->visible = true;
  detailMc2_->y = weaponsY_ - kSheetRise;
  rt::tween(detailMc2_->ptr()).y(weaponsY_).ease(rt::Ease::StrongOut).in(open_).over(0.3);
  show_mc_->visible = false;
  // One timer at a time, whichever way the popup was left the last time.
  stopHints();
  // Starting from 0 makes the direct call below show the first hint at once; the timer's own first
  // tick comes only after ten seconds.
  hint_ = 0;
  nextHint();
  hintTimer_ = rt::Timer::create(kHintMs);
  hints_.own(hintTimer_);
  hints_.listen(*hintTimer_, rt::Event::TIMER, [this](rt::Event&) { nextHint(); });
  hintTimer_->start();
}

void RenWuXinXi::nextHint() {
  // Steps through 1 to 5 and wraps: 0 gives 1, 4 gives 5, and 5 gives 1 again. The text index is
  // therefore one less.
  hint_ = hint_ % kHints + 1;
  hint_txt_->setText(kHintTexts[hint_ - 1]);
  // The slide moves the text field's parent, not the field, and its tween belongs to hints_, so it
  // ends together with the timer.
  rt::DisplayObject& holder = *hint_txt_->parent();
  holder.y = hintY_ + kSheetRise;
  rt::tween(holder.ptr()).y(hintY_).ease(rt::Ease::StrongOut).in(hints_).over(0.3);
}

// The timer, its listener and the hint slide are all registered in hints_, so one clear covers
// them. Resetting the pointer makes hintRunning report false, and a second call does no harm.
void RenWuXinXi::stopHints() {
  hints_.clear();
  hintTimer_.reset();
}

// Expects n from 1 to 5, which the loop in wireSheet provides; the row lookup has no check of its
// own.
void RenWuXinXi::openWeaponClass(int n) {
  const long long points = weaponPoints("weapon_lv", n);
  const Weapon& w = kWeaponRows[n - 1];
  rt::child<rt::TextField>(show_mc_, "title_txt")->setText(w.title);
  rt::child<rt::TextField>(show_mc_, "show_txt")->setText(w.desc);
  rt::child<rt::TextField>(show_mc_, "lv_txt")->setText(weaponLine(points));
  rt::child<rt::TextField>(show_mc_, "add_txt")->setText(weaponDamage(n, points));
  // The experience needed grows by 10 with each 境: 250 points are in the third, so the line ends
  // in "/30".
  const long long need = (std::max(0LL, points) / 100 + 1) * 10;
  rt::child<rt::TextField>(show_mc_, "exp_txt")
      ->setText(std::to_string(weaponPoints("weapon_exp", n)) + "/" + std::to_string(need));
  show_mc_->visible = true;
  // This popup starts 20 units below its place and rises, the opposite of the sheet's other
  // popups, which drop from above.
  show_mc_->y = classY_ + kPopupRise;
  rt::tween(show_mc_->ptr()).y(classY_).ease(rt::Ease::StrongOut).in(open_).over(0.3);
}
