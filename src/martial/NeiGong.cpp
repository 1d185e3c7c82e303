/*
 * Files the record's inner skills by grade into tabbed lists and runs the panel of the chosen
 * skill, where it is raised or dispersed. setData copies the record into groups_ and tabs_ and
 * rebuild hands these to the lists. A click sets openId_ and asks the server for the figures,
 * which InnerSkillInfo draws. A raise is booked in the store and the figures are asked for again.
 * changeItem and delItem touch the store alone, so the lists lag behind until setData runs, which
 * closePanel sees to after a raise and InnerSkillDown after a dispersal.
 */
#include "martial/NeiGong.h"

#include <algorithm>
#include <cmath>

#include "core/DianJiBangZhu.h"
#include "core/HttpQQ.h"
#include "core/LoadSwf.h"
#include "core/ScreenKit.h"
#include "core/Screens.h"
#include "core/SignedIn.h"
#include "core/TiShi.h"
#include "gdata/Bag.h"
#include "gdata/BagCategory.h"
#include "gdata/LocalData.h"
#include "gdata/MartialArts.h"
#include "gevent/GameEvent.h"
#include "martial/WuGongMc.h"
#include "platform/Tween.h"
#include "utils/GameGlobals.h"
#include "utils/ReplyFields.h"

namespace {

using rt::Json;

constexpr double kTabPitch = 60;
constexpr double kListW = 385, kListH = 620;
constexpr int kHelpPage = 21;
constexpr long long kSpecialType = 11;
constexpr int kUpRestFrame = 20;

const char* const kRealms[] = {"一境·初窥门径", "二境·炼精化气", "三境·三花聚顶", "四境·炼气化神", "五境·五气朝元",
                               "六境·炼神还虚", "七境·任督贯通", "八境·炼虚合道", "九境·返朴归真", "十境·破碎虚空"};
const char* const kTypes[] = {"体力",     "力量",     "智力",     "敏捷",     "耐力",    "剑法攻击",
                              "刀法攻击", "长兵攻击", "奇门攻击", "掌法攻击", "属性特技"};
const char* const kSkills[] = {"回春", "破甲", "连击", "闪避", "反震", "暴击", "吸血", "中毒", "魅惑", "眩晕", "属性特技"};
const char* const kGrades[] = {"初   级", "中   级", "高   级"};

// Only for kTypes and kSkills, which hold eleven names each; kRealms and kGrades are shorter. An
// index outside 1 to 11 gives empty text.
std::string named(const char* const* names, long long k) { return k >= 1 && k <= 11 ? names[k - 1] : ""; }

const Json& row(long long id) { return GameGlobals::getObjByConf("inner_skill", "id", Json(id)); }

// Compared as text, with the number written plainly, so an id stored as "07" would not match 7.
bool sameId(const Json& r, long long id) { return rt::jstr(r, "id") == std::to_string(id); }

// The entries of a bonus map (`rule` or `effect`): an object keyed by index, or a list
// whose positions count from 1; anything else has none.
std::vector<std::pair<long long, Json>> entries(const Json& m) {
  std::vector<std::pair<long long, Json>> out;
  if (m.is_object()) {
    for (auto& [k, v] : m.items()) out.emplace_back(rt::jint(Json(k)), v);
  } else if (m.is_array()) {
    // The list [4, 6] gives (1, 4) and (2, 6), the same pairs as the object {"1": 4, "2": 6}.
    for (size_t i = 0; i < m.size(); ++i) out.emplace_back(static_cast<long long>(i + 1), m[i]);
  }
  return out;
}

// Finds a bonus by its index rather than its position, so that the next level's value can be
// matched to the present one. A missing index gives empty text.
std::string entryOf(const Json& m, long long k) {
  for (auto& [key, v] : entries(m))
    if (key == k) return rt::jstr(v);
  return "";
}

rt::TextField* text(rt::DisplayObject* root, const std::string& path) { return rt::child<rt::TextField>(root, path); }

}  // namespace

NeiGong::NeiGong() : lists_(kTabPitch, kListW, kListH, true) { name = "NeiGong"; }

NeiGong& NeiGong::getInstance() { return rt::instanceOf<NeiGong>(); }

// Returns the list inside the store itself, so what callers append, change or erase is booked at
// once. Anything that is not a list is first replaced by an empty one.
Json& NeiGong::skillList(const char* who) {
  Json& list = SignedIn::store(who).data["playerInnerSkills"];
  if (!list.is_array()) list = Json::array();
  return list;
}

// ----- the list -----

bool NeiGong::setData() {
  for (auto& g : groups_) g.clear();
  tabs_.clear();
  for (const Json& r : rt::jarr(SignedIn::record(), "playerInnerSkills")) {
    if (!r.is_object()) continue;
    // A grade of 0 is filed under 1 and a grade of 7 under 3, which keeps both groups_[g] and
    // kGrades[g - 1] in range.
    long long grade = std::clamp<long long>(rt::jint(row(rt::jint(r, "id")), "lv"), 1, 3);
    auto g = static_cast<size_t>(grade);
    // A grade gets its tab when its first skill turns up, so the tabs follow the record's order:
    // grades 3, 1, 3 give the tabs 3 and 1.
    if (groups_[g].empty()) tabs_.push_back(static_cast<int>(grade));
    groups_[g].push_back(r);
  }
  rebuild();
  return !tabs_.empty();
}

// Appends without looking for the id, so the caller must know that the skill is not in the list
// yet.
void NeiGong::addItem(long long id) {
  skillList("NeiGong::addItem").push_back({{"id", id}, {"lv", 0}, {"state", 1}, {"real_lv", 1}});
  setData();
}

// Changes the first entry with this id and does nothing when there is none. The lists are not
// filed again.
void NeiGong::changeItem(long long id, long long lv, long long state, long long real_lv) {
  for (Json& r : skillList("NeiGong::changeItem")) {
    if (!r.is_object() || !sameId(r, id)) continue;
    r["lv"] = lv;
    r["state"] = state;
    r["real_lv"] = real_lv;
    return;
  }
}

// Removes the skill, or with a book takes it back one realm if it has grown beyond the first.
// State 3 then becomes state 2 at kTopLevel, with real_lv at kTopLevel + 100. At or below
// kTopLevel the entry goes even with a book. An unknown id changes nothing.
void NeiGong::delItem(long long id, bool withBook) {
  Json& list = skillList("NeiGong::delItem");
  auto it = std::find_if(list.begin(), list.end(), [&](const Json& r) { return sameId(r, id); });
  if (it == list.end()) return;
  if (withBook && rt::jint(*it, "real_lv") > kTopLevel) {
    long long realm = std::max<long long>(rt::jint(*it, "state") - 1, 1);
    (*it)["state"] = realm;
    (*it)["lv"] = kTopLevel;
    (*it)["real_lv"] = kTopLevel + (realm - 1) * 100;
    return;
  }
  list.erase(it);
}

// Spreads a level over the dots, ten to a dot. Level 37 gives dots 0 to 2 the text "10", dot 3 the
// text "7" on frame 3, and "0" to the rest.
NeiGong::Dot NeiGong::dotOf(long long n, int i) {
  n = std::clamp<long long>(n, 0, kTopLevel);
  long long l = n / 10, m = n % 10;
  Dot d;
  if (i < l) {
    d.text = "10";
    // On an exact ten the last full dot takes the frame of the dot in progress: at level 30 that
    // is dot 2, while dot 3 reads "0" on frame 1.
    d.frame = (m == 0 && i == l - 1) ? 3 : 2;
    d.link = 1;
  } else if (i == l) {
    d.text = std::to_string(m);
    d.frame = m == 0 ? 1 : 3;
  } else {
    d.text = "0";
  }
  return d;
}

std::string NeiGong::layerText(long long level) {
  // Rounds up to tens: levels 1 to 10 are layer 1, and 37 is layer 4. Level 0 is layer 0, which is
  // written as a plain digit.
  long long layer = (std::max<long long>(level, 0) + 9) / 10;
  return (layer == 0 ? std::string("0") : GameGlobals::returnDX(static_cast<double>(layer))) + "层";
}

// Takes the number after the first underscore, so a setting of "60_5" counts 5, and adds the
// treasures' bonus. A setting without an underscore counts 0.
long long NeiGong::gainPerPeriod() {
  std::string base = GameGlobals::getKeyByConf("base", "inner_exp_time");
  size_t cut = base.find('_');
  long long sum = cut == std::string::npos ? 0 : rt::jint(Json(base.substr(cut + 1)));
  return sum + SignedIn::martialArts("NeiGong::gainPerPeriod").treasureBonus();
}

// ----- the screen -----

void NeiGong::build() {
  if (mc_) return;
  mc_ = LoadSwf::Instance().getSwfElement("NGJM_MC");
  addChild(mc_);
  rt::MovieClip* root = mc_.get();
  ScreenKit::stretchTall(*rt::child<rt::DisplayObject>(root, "bg"));
  lists_.attach(*rt::child<rt::Sprite>(root, "mcc/tabs"), *rt::child<rt::Sprite>(root, "mcc/box"));
  inner_ = rt::child<rt::MovieClip>(root, "innerMc");
  sg_mc_ = rt::child<rt::MovieClip>(inner_, "sg_mc");
  up_bt_ = rt::child<rt::MovieClip>(inner_, "up_bt");
  up_mc_ = rt::child<rt::MovieClip>(inner_, "up_mc");
  inner_->visible = false;
  sg_mc_->visible = false;
  rt::child<rt::MovieClip>(root, "wx_10")->gotoAndStop(1);
  up_mc_->gotoAndStop(kUpRestFrame);
  // Draws what setData may have filed while there was no artwork.
  rebuild();
}

void NeiGong::rebuild() {
  if (!mc_) return;
  std::vector<TabLists::Tab> tabs;
  // Each tab gets the address of its group, not a copy, so groups_ must stay in place while the
  // lists use it.
  for (int g : tabs_) tabs.push_back({kGrades[g - 1], &groups_[static_cast<size_t>(g)]});
  lists_.rebuild(tabs);
}

void NeiGong::selectFirst() {
  if (!setData()) return;
  lists_.select(0);
  lists_.showList();
}

void NeiGong::show(rt::DisplayObjectContainer& parent) {
  build();
  open_.clear();
  parent.addChild(ptr());
  lists_.wire(open_, [this](GameEvent& e) { clickSkill(e); });
  // A raise cut off by closing the screen may never reach the reply that frees the button, so each
  // opening frees it.
  isUping = false;
  selectFirst();
  showExp();
  add_exp = gainPerPeriod();
  text(mc_.get(), "add_txt")->setText(std::to_string(add_exp) + "点");

  rt::MovieClip* root = mc_.get();
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(root, "back"), [this] { close(); });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(root, "wx_10"), [this] { clickSwitch(); });
  ScreenKit::wireSilent(open_, *up_bt_, [this] { clickUp(); });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(inner_, "shan_bt"), [this] {
    sg_mc_->visible = true;
    ScreenKit::slideIn(open_, *sg_mc_, sg_mc_->y);
  });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(inner_, "back"), [this] { closePanel(); });
  // The first button disperses with the book that saves part of the skill, the second without it.
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(sg_mc_, "sg_bt1"), [this] { clickDown(1); });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(sg_mc_, "sg_bt2"), [this] { clickDown(0); });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(sg_mc_, "close_mc"), [this] { sg_mc_->visible = false; });
  ScreenKit::wireClick(open_, *rt::child<rt::Sprite>(root, "help_bt"), [] {
    if (GameGlobals::top) DianJiBangZhu::getInstance().show(*GameGlobals::top, kHelpPage);
  });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(root, "openCangKu"), [] {
    SignedIn::screens("NeiGong::openCangKu").open(ScreenId::Bag, ScreenArgs::onPage(BagCategory::kInnerBooks));
  });
}

void NeiGong::close() {
  // show does not hide the two panels, so closing must, or the next opening would start with them
  // up. Their pointers are null if the artwork was never made.
  lists_.close(false);
  if (inner_) inner_->visible = false;
  if (sg_mc_) sg_mc_->visible = false;
  open_.clear();
  removeFromParent();
}

void NeiGong::clickSwitch() {
  close();
  if (GameGlobals::top) WuGongMc::getInstance().show(*GameGlobals::top, WuGongMc::kView);
}

// The same total stands on the screen and on the skill's panel, so both are written together.
void NeiGong::showExp() {
  std::string v = std::to_string(rt::jint(SignedIn::record(), "inner_skill_exp")) + "点";
  text(mc_.get(), "exp_txt")->setText(v);
  text(inner_, "exp_txt")->setText(v);
}

void NeiGong::clickSkill(const GameEvent& e) {
  isUpOrDown = false;
  // The details, the raise and the dispersal all refer to this id, in their requests as in their
  // bookings.
  openId_ = rt::jint(e.data, "id");
  sendInfo();
}

void NeiGong::sendInfo() {
  HttpQQ::toRequest(HttpQQ::InnerSkillInfo, open_.guard([this](const Json& d) { InnerSkillInfo(d); }),
                    {{"skill_id", openId_}});
}

void NeiGong::InnerSkillInfo(const Json& d) {
  inner_->visible = true;
  // After a successful raise the button is freed only here, when up_exp holds the new cost; a
  // raise sent earlier would be booked at the old one.
  isUping = false;
  const Json& skill = row(openId_);
  long long type = rt::jint(skill, "type");
  const Json& state = rt::jget(d, "state_info");
  long long realm = rt::jint(state, "state"), level = std::clamp<long long>(rt::jint(state, "lv"), 0, kTopLevel);
  text(inner_, "name_txt")->setText(rt::jstr(skill, "name"));
  text(inner_, "dec_txt")->setText(rt::jstr(skill, "desc2"));
  // A realm outside 1 to 10 has no name and leaves the field empty.
  text(inner_, "jing_txt")->setText(realm >= 1 && realm <= 10 ? kRealms[realm - 1] : "");
  text(inner_, "ceng_txt")->setText(layerText(level));
  // Kept because the reply to a raise is booked with this cost.
  up_exp = rt::jint(d, "need_exp");
  text(inner_, "need_exp")->setText(std::to_string(up_exp));

  const Json& add = rt::jget(d, "add");
  const Json& next = rt::jget(d, "next_add");
  std::string addTxt, skillTxt, nextTxt;
  // Each entry overwrites the text of the one before: the panel has one line for each.
  for (auto& [k, v] : entries(rt::jget(add, "rule"))) {
    // For the special type the rule only names the attribute and the amount stands in the effect
    // map under the same index: rule index 2 with effect 8 reads "力量+8%".
    if (type == kSpecialType) {
      addTxt = "属性特技";
      skillTxt = named(kTypes, k) + "+" + entryOf(rt::jget(add, "effect"), k) + "%";
      nextTxt = named(kTypes, k) + "+" + entryOf(rt::jget(next, "effect"), k) + "% ";
    } else {
      addTxt = named(kTypes, k) + "+" + rt::jstr(v) + "%";
      nextTxt = named(kTypes, k) + "+" + entryOf(rt::jget(next, "rule"), k) + "% ";
    }
  }
  if (type < 6) {
    // The rule's part is kept aside so that each effect entry is joined to it and not to the entry
    // before: "体力+6% " and an effect 3 of 4 give "体力+6% 连击+4%".
    std::string base = nextTxt;
    for (auto& [k, v] : entries(rt::jget(add, "effect"))) {
      skillTxt = named(kSkills, k) + "+" + rt::jstr(v) + "%";
      nextTxt = base + named(kSkills, k) + "+" + entryOf(rt::jget(next, "effect"), k) + "%";
    }
  } else if (type != kSpecialType) {
    skillTxt.clear();
  }
  text(inner_, "add_txt")->setText(addTxt);
  text(inner_, "skill_txt")->setText(skillTxt);
  text(inner_, "next_txt")->setText(nextTxt);

  for (int i = 0; i < kDots; ++i) {
    Dot dot = dotOf(level, i);
    auto* mc = rt::child<rt::MovieClip>(inner_, "dian_" + std::to_string(i));
    mc->gotoAndStop(dot.frame);
    text(mc, "txt")->setText(dot.text);
    // The links lie between the dots, so there is one fewer of them.
    if (i < kDots - 1) rt::child<rt::MovieClip>(inner_, "xian_" + std::to_string(i))->gotoAndStop(dot.link);
  }
  // This frame is more than a picture: clickUp and InnerSkillUp read it back, 2 meaning that the
  // next raise is a breakthrough.
  up_bt_->gotoAndStop(level == kTopLevel ? 2 : 1);
}

void NeiGong::clickUp() {
  auto send = [this] {
    // Tested at the moment of sending, not at the click, so the way through the question is
    // covered as well.
    if (isUping) return;
    isUping = true;
    // A refusal lets the button work again: the server has changed nothing.
    HttpQQ::toRequest(HttpQQ::InnerSkillUp, open_.guard([this](const Json& d) { InnerSkillUp(d); }),
                      {{"skill_id", openId_}}, "post", true, false, true, open_.guard([this] { isUping = false; }));
  };
  if (up_bt_->currentFrame() == 2) {
    TiShi::getInstance().show("突破内功境界需消耗<" + rt::jstr(row(openId_), "name") + ">秘籍一本，确定吗？", true, true,
                              open_.guard(send));
    return;
  }
  send();
}

void NeiGong::InnerSkillUp(const Json& d) {
  isUpOrDown = true;
  up_mc_->gotoAndPlay(1);
  Json& data = SignedIn::store("NeiGong::InnerSkillUp").data;
  // The frame still shows the state before the raise, since the new figures have not come yet. An
  // ordinary raise costs experience; a breakthrough costs a book, taken further down.
  if (up_bt_->currentFrame() == 1) data["inner_skill_exp"] = rt::jint(data, "inner_skill_exp") - up_exp;
  showExp();
  // A field the reply leaves out (or sends as no number) keeps the record's value.
  const Json* now = nullptr;
  for (const Json& r : skillList("NeiGong::InnerSkillUp"))
    if (r.is_object() && sameId(r, openId_)) now = &r;
  auto field = [&d, now](const char* key) {
    return replies::carriesNumber(d, key) ? rt::jint(d, key) : now ? rt::jint(*now, key) : 0;
  };
  // The three values are worked out before the call, which matters because now points at the very
  // entry changeItem writes to.
  if (now) changeItem(openId_, field("lv"), field("state"), field("real_lv"));
  // A breakthrough, as the reply tells it, takes the book.
  if (replies::carriesNumber(d, "lv") && rt::jint(d, "lv") == 0 && rt::jint(d, "state") >= 2)
    SignedIn::bag("NeiGong::InnerSkillUp").changeBook(openId_, -1);
  // Fetches the new figures, the next cost and the button's frame.
  sendInfo();
}

// withBook picks the wording of the question and goes out as cg_book. The experience given back is
// not worked out here; InnerSkillDown books what the reply says.
void NeiGong::clickDown(int withBook) {
  use_5021 = withBook;
  std::string ask = withBook == 1
                        ? "消耗一本笑忘书，遗忘此境内功，并返回一本内功心法，确定吗？"
                        : "注意！散功后该内功心法将消失可能影响属性、伤害、特技及武学提升，将返还80%内功修为,确定吗？";
  TiShi::getInstance().show(ask, true, true, open_.guard([this] {
    HttpQQ::toRequest(HttpQQ::InnerSkillDown, open_.guard([this](const Json& d) { InnerSkillDown(d); }),
                      {{"skill_id", openId_}, {"cg_book", use_5021}});
  }));
}

void NeiGong::InnerSkillDown(const Json& d) {
  isUpOrDown = true;
  const Json& back = rt::jget(d, "inner_skill_exp");
  long long exp = rt::jint(back, "exp"), book = rt::jint(back, "book_id");
  Json& data = SignedIn::store("NeiGong::InnerSkillDown").data;
  data["inner_skill_exp"] = rt::jint(data, "inner_skill_exp") + exp;
  showExp();
  std::string msg = "散功完成，获得内功修为\n" + std::to_string(exp);
  // The reply's book decides, not the button pressed: with no book the skill is erased, otherwise
  // delItem may keep it a realm lower and the bag gains the book.
  if (book == 0) {
    delItem(openId_, false);
  } else {
    delItem(openId_, true);
    SignedIn::bag("NeiGong::InnerSkillDown").changeBook(book, 1);
    msg += "\n获得内功心法\n《" + rt::jstr(row(book), "name") + "》";
  }
  TiShi::getInstance().show(msg, true, false);
  sg_mc_->visible = false;
  inner_->visible = false;
  // The last skill may just have gone, and then there is no tab to select.
  if (setData()) {
    lists_.select(0);
    lists_.showList();
  }
}

void NeiGong::closePanel() {
  // Filing again returns to the first tab, so it is done only after a change; otherwise the player
  // stays on the list in view.
  if (isUpOrDown) selectFirst();
  inner_->visible = false;
}
