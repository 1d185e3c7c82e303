/*
 * Draws six ranking tabs and the detail panel that a row tap opens, with equipment on tabs 1 to 5
 * and pets on tab 6. Choosing a tab swaps its list into content_ and asks the server; the reply
 * fills that list and, if the tab is still current, becomes rows_, from which the only-mine filter
 * redraws without another request. Three scopes split the wiring: life_ holds what the constructor
 * wires once, open_ what belongs to one opening, and panel_ what belongs to one open detail panel.
 */
#include "arenas/JiangHuPaiHang.h"

#include <cstdio>

#include "Item/JiangHuRankBox.h"
#include "Item/JiangHuRankItem.h"
#include "core/DianJiBangZhu.h"
#include "core/HttpQQ.h"
#include "core/LoadSwf.h"
#include "core/ScreenKit.h"
#include "gevent/GameEvent.h"
#include "platform/Tween.h"
#include "utils/GameGlobals.h"

namespace {

constexpr double kPanelRise = 10;

// Scans the config for the skill with this id. An empty or unknown id gives a static null, so the
// reference returned on a miss stays valid after the call and showPet can test it with is_null.
const rt::Json& skillRow(const rt::Json& id) {
  static const rt::Json none;
  if (rt::isEmptyValue(id)) return none;
  for (const rt::Json& row : rt::jarr(rt::jget(GameGlobals::config, "pet_inner_skill")))
    if (rt::looseEquals(rt::jget(row, "id"), id)) return row;
  return none;
}

}  // namespace

JiangHuPaiHang& JiangHuPaiHang::getInstance() { return rt::instanceOf<JiangHuPaiHang>(); }

JiangHuPaiHang::JiangHuPaiHang() {
  name = "JiangHuPaiHang";
  mc_ = LoadSwf::Instance().getSwfElement("JHPH_MC");
  addChild(mc_);
  content_ = rt::child<rt::Sprite>(mc_.get(), "content");
  help_bt_ = rt::child<rt::Sprite>(mc_.get(), "help_bt");
  see_my_bt_ = rt::child<rt::Sprite>(mc_.get(), "see_my_bt");
  chen_1_ = rt::child<rt::DisplayObject>(mc_.get(), "chen_1");
  equip_info_ = rt::child<rt::Sprite>(mc_.get(), "equip_info");
  pet_info_ = rt::child<rt::Sprite>(mc_.get(), "pet_info");
  // The resting heights are read before openPanel has moved either panel, because each slide ends
  // on them.
  equipY_ = equip_info_->y;
  petY_ = pet_info_->y;
  equip_info_->visible = false;
  pet_info_->visible = false;
  chen_1_->visible = false;
  for (int i = 0; i < kTabs; ++i) {
    const size_t at = static_cast<size_t>(i);
    tabs_[at] = rt::child<rt::MovieClip>(mc_.get(), "x" + std::to_string(i + 1));
    tabs_[at]->gotoAndStop(1);
    // Tabs count from 1 and the arrays from 0, so the clip at index 0 reports tab 1. i is captured
    // by value because the handler outlives the loop.
    ScreenKit::wireSilent(life_, *tabs_[at], [this, i] { clickTab(i + 1); });
    lists_[at] = std::make_shared<JiangHuRankBox>();
    life_.on<GameEvent>(*lists_[at], GameEvent::CLICK_THIS, [this](GameEvent& e) { clickRow(e.data, e.dataI); });
  }
}

void JiangHuPaiHang::show(rt::DisplayObjectContainer& parent) {
  open_.clear();
  ScreenKit::slideInFromLeft(open_, *this, 0);
  parent.addChild(ptr());
  ScreenKit::wireClick(open_, *help_bt_, [] { DianJiBangZhu::getInstance().show(*GameGlobals::top, kHelpPage); });
  ScreenKit::wireClick(open_, *see_my_bt_, [this] { clickSeeMy(); });
  // This goes straight to showTab because clickTab returns early when the tab is already current;
  // a reopening while tab 4 is still set would then skip the fetch.
  showTab(kFirstTab);
}

void JiangHuPaiHang::clickBack() {
  open_.clear();
  panel_.clear();
  // Both panels are hidden so that a detail left open does not reappear at the next opening.
  equip_info_->visible = false;
  pet_info_->visible = false;
  removeFromParent();
}

void JiangHuPaiHang::clickTab(int n) {
  if (n == tab_) return;
  ScreenKit::clickSound();
  showTab(n);
}

void JiangHuPaiHang::showTab(int n) {
  // The old tab goes dark before the new one is lit, so a reopening with n equal to tab_ still
  // ends on frame 2. Before the first opening tab_ is 0 and there is no tab to darken.
  if (tab_ >= 1) tabs_[static_cast<size_t>(tab_ - 1)]->gotoAndStop(1);
  tab_ = n;
  tabs_[static_cast<size_t>(n - 1)]->gotoAndStop(2);
  content_->removeChildren();
  content_->addChild(lists_[static_cast<size_t>(n - 1)]);
  onlyMine_ = false;
  chen_1_->visible = false;
  auto reply = open_.guard([this, n](const rt::Json& d) {
    // A reply that comes after another tab was chosen fills only its own list.
    if (n == tab_) rows_ = rt::jarr(d);
    list(n).ceartEquipRank(rt::jarr(d), false, n == kPetTab ? "pet" : "equip");
  });
  // Pets have a request of their own; tabs 1 to 5 share one and send the tab number as pos.
  if (n == kPetTab) HttpQQ::toRequest(HttpQQ::PetRank, reply);
  else HttpQQ::toRequest(HttpQQ::EquipRank, reply, {{"pos", n}});
}

void JiangHuPaiHang::fill() { list(tab_).ceartEquipRank(rows_, onlyMine_, tab_ == kPetTab ? "pet" : "equip"); }

void JiangHuPaiHang::clickSeeMy() {
  onlyMine_ = !onlyMine_;
  chen_1_->visible = onlyMine_;
  fill();
}

void JiangHuPaiHang::clickRow(const rt::Json& entry, const rt::Json& thing) {
  if (tab_ == kPetTab) showPet(entry, thing);
  else showEquip(entry, thing);
}

void JiangHuPaiHang::openPanel(rt::Sprite& panel, double restY) {
  // Clearing first drops the slide and close controls of the panel opened before, so repeated row
  // taps do not stack handlers on the same buttons.
  panel_.clear();
  panel.visible = true;
  panel.y = restY - kPanelRise;
  rt::tween(panel.ptr()).y(restY).ease(rt::Ease::StrongOut).in(panel_).over(ScreenKit::kSlideSeconds);
  for (const char* control : {"close_mc", "back"})
    ScreenKit::wireSilent(panel_, *rt::child<rt::Sprite>(&panel, control), [this, &panel] { closePanel(panel); });
}

void JiangHuPaiHang::closePanel(rt::Sprite& panel) {
  panel.visible = false;
  panel_.clear();
}

void JiangHuPaiHang::showEquip(const rt::Json& entry, const rt::Json& thing) {
  rt::Sprite* p = equip_info_;
  const rt::Json& equip = rt::jget(entry, "equip");
  auto txt = [p](const std::string& n) { return rt::child<rt::TextField>(p, n); };
  txt("name_txt")->setText(rt::jstr(entry, "name"));
  txt("equip_name_txt")->setText(rt::jstr(thing, "name"));
  txt("equip_name_txt")->setTextColor(GameGlobals::equipColor(rt::jget(entry, "slv")));
  txt("show_txt")->setText(GameGlobals::getAttrStr(rt::jget(equip, "attr")));
  // Stars count from 0 and frames from 1: a piece with star_lv 0 shows frame 1, one with 3 shows
  // frame 4.
  rt::child<rt::MovieClip>(p, "xing")->gotoAndStop(static_cast<int>(rt::jint(equip, "star_lv") + 1));
  txt("xing_txt")->setText(GameGlobals::getAttrStr(rt::jget(equip, "star_attr")));
  txt("lian_int")->setText(rt::jstr(equip, "strengthen") + "级");
  txt("lian_txt")->setText(GameGlobals::getAttrStr(rt::jget(equip, "strengthen_attr")));
  txt("ping_txt")->setText(GameGlobals::getQualityTxt(rt::jget(equip, "quality")));
  auto* mcc = rt::child<rt::Sprite>(p, "mcc");
  mcc->removeChildren();
  // The icon is named by the first four characters of the template id, so 12345678 would load
  // T_1234.
  mcc->addChild(GameGlobals::creatBitMap("T_" + rt::jstr(equip, "tpl_eid").substr(0, 4), 50, 42.6));
  const rt::Json& blood = rt::jarr(equip, "blood_attr");
  for (int i = 0; i < kBloodLines; ++i) {
    const size_t at = static_cast<size_t>(i);
    // Lines past the end of blood_attr are written as empty text; otherwise the attributes of the
    // piece shown before would remain.
    txt("ping_" + std::to_string(i))->setText(at < blood.size() ? GameGlobals::getBloodAttr(blood[at]) : "");
  }
  openPanel(*p, equipY_);
}

void JiangHuPaiHang::showPet(const rt::Json& entry, const rt::Json& thing) {
  rt::Sprite* p = pet_info_;
  const rt::Json& info = rt::jget(entry, "info");
  auto txt = [p](const std::string& n) { return rt::child<rt::TextField>(p, n); };
  rt::child<rt::MovieClip>(p, "img_mc")->gotoAndStop(static_cast<int>(rt::jint(thing, "img")));
  txt("myName_txt")->setText(rt::jstr(thing, "name"));
  rt::child<rt::MovieClip>(p, "xing")->gotoAndStop(static_cast<int>(rt::jint(info, "star")));
  txt("lv_txt")->setText(rt::jstr(info, "lv"));
  char body[48];
  // The value arrives in thousandths: 12345 is shown as 12.345.
  std::snprintf(body, sizeof body, "%.3f", rt::jnum(info, "body") / 1000.0);
  txt("point_txt")->setText(body);
  txt("score_txt")->setText(rt::jstr(entry, "score"));
  txt("name_txt")->setText(rt::jstr(entry, "name"));
  const rt::Json& skills = rt::jarr(info, "skills");
  for (int i = 1; i <= kSkillSlots; ++i) {
    auto* slot = rt::child<rt::MovieClip>(p, "j_" + std::to_string(i));
    const size_t at = static_cast<size_t>(i - 1);
    // Slot names count from 1 and skills from 0. A slot past the end of the array looks up a null
    // id, so it takes the same empty path as an unknown skill.
    const rt::Json& row = at < skills.size() ? skillRow(skills[at]) : skillRow(rt::Json());
    auto* name = rt::child<rt::TextField>(slot, "name_txt");
    if (row.is_null()) {
      slot->gotoAndStop(1);
      name->setText("");
      continue;
    }
    slot->gotoAndStop(2);
    rt::child<rt::MovieClip>(slot, "img_mc")->gotoAndStop(static_cast<int>(rt::jint(row, "type")));
    name->setText(rt::jstr(row, "name"));
    name->setTextColor(GameGlobals::equipColor(rt::jint(row, "lv") + 1));
  }
  openPanel(*p, petY_);
}
