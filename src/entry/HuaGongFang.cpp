/*
 * Drives one fixed screen with three overlays: a chooser, an explanation page and a washing panel
 * that has a help half and a conditions half. build() finds the art once, show() wires it into
 * open_ and close() drops that along with any page drag. The washing path runs from clickEnterX()
 * to the help, through clickHelpSend() to the filled conditions, then clickWash() sends the
 * request and DoubleSkillUp() handles the reply. The conditions are only displayed here; the one
 * thing tested before sending is that the skill has been learned.
 */
#include "entry/HuaGongFang.h"

#include "core/HttpQQ.h"
#include "core/LoadSwf.h"
#include "core/SignedIn.h"
#include "core/ScreenKit.h"
#include "core/TiShi.h"
#include "entry/ChildFigure.h"
#include "gevent/GameEvent.h"
#include "martial/WuGongMc.h"
#include "platform/Tween.h"
#include "platform/Utf8.h"
#include "utils/GameGlobals.h"
#include "platform/Fields.h"

namespace {
constexpr double kSlideSeconds = 0.5;
// Panels slide down to y 0 from these heights.
constexpr double kChooserFromY = -200;
constexpr double kPanelFromY = -20;
// The limits of a page drag: the body's lower edge may rise no higher than kBodyBottom, and its y
// may sink no lower than kBodyTop.
constexpr double kBodyBottom = 645, kBodyTop = 110;
constexpr int kTrainingMode = 2;

// Indexed by page - 1, while the frame in txt_mc_ is the page number itself; the two must keep the
// same order.
const char* const kTitles[HuaGongFang::kPages] = {"了解化功", "了解武功", "了解内功", "人物属性", "了解洗髓"};

// A condition number divided by 10 000, as a plain decimal ("15000" -> "1.5").
std::string tenThousands(const std::string& n) { return rt::numText(rt::jnum(rt::Json(n)) / 10000); }
}  // namespace

std::shared_ptr<HuaGongFang> HuaGongFang::create() {
  auto s = std::shared_ptr<HuaGongFang>(new HuaGongFang());
  s->build();
  return s;
}

HuaGongFang::HuaGongFang() { name = "HuaGongFang"; }

void HuaGongFang::build() {
  mc_ = LoadSwf::Instance().getSwfElement("HGF_MC");
  addChild(mc_);
  room_bt_ = rt::child<rt::Sprite>(mc_.get(), "room_mc/room_bt");
  huaGong_ = rt::child<rt::Sprite>(mc_.get(), "room_mc/huaGong");
  show_mc_ = rt::child<rt::Sprite>(mc_.get(), "show_mc");
  enter_bt_ = rt::child<rt::Sprite>(show_mc_, "enter_bt");
  enter_x_bt_ = rt::child<rt::Sprite>(show_mc_, "enter_x_bt");
  for (int n = 1; n <= kPages; ++n) show_bt_[n - 1] = rt::child<rt::Sprite>(show_mc_, "show_bt" + std::to_string(n));
  show_txt_mc_ = rt::child<rt::Sprite>(show_mc_, "show_txt_mc");
  title_txt_ = rt::child<rt::TextField>(show_txt_mc_, "title_txt");
  txt_mc_ = rt::child<rt::MovieClip>(show_txt_mc_, "txt_mc");
  page_back_ = rt::child<rt::Sprite>(show_txt_mc_, "back");
  tuo_mc_ = rt::child<rt::Sprite>(show_txt_mc_, "tuo_mc");
  xisui_mc_ = rt::child<rt::Sprite>(mc_.get(), "xisui_mc");
  help_mc_ = rt::child<rt::Sprite>(xisui_mc_, "help_mc");
  help_back_ = rt::child<rt::Sprite>(help_mc_, "back");
  help_send_bt_ = rt::child<rt::Sprite>(help_mc_, "send_bt");
  cond_mc_ = rt::child<rt::Sprite>(xisui_mc_, "show_mc");
  cond_back_ = rt::child<rt::Sprite>(cond_mc_, "back");
  cond_send_bt_ = rt::child<rt::Sprite>(cond_mc_, "send_bt");
  next_lv_ = rt::child<rt::TextField>(cond_mc_, "next_lv");
  double_txt_ = rt::child<rt::TextField>(cond_mc_, "double_txt");
  for (int i = 0; i < 3; ++i) {
    need_txt_[i] = rt::child<rt::TextField>(cond_mc_, "need_txt" + std::to_string(i + 1));
    use_txt_[i] = rt::child<rt::TextField>(cond_mc_, "use_txt" + std::to_string(i + 1));
  }
  get_txt1_ = rt::child<rt::TextField>(cond_mc_, "get_txt1");
  // Both panels start hidden and are shown by their own buttons; the chooser is hidden by show()
  // instead.
  show_txt_mc_->visible = false;
  xisui_mc_->visible = false;
}

void HuaGongFang::show() {
  shown_ = true;
  // Each visit starts with the chooser closed, whatever slide the last one left behind.
  hideChooser();
  ScreenKit::wireSilent(open_, *room_bt_, [this] { clickRoom(); });
  ScreenKit::wireSilent(open_, *huaGong_, [this] { clickHuaGong(); });
  ScreenKit::wireSilent(open_, *enter_bt_, [this] { clickEnter(); });
  ScreenKit::wireSilent(open_, *enter_x_bt_, [this] { clickEnterX(); });
  for (int n = 1; n <= kPages; ++n) ScreenKit::wireSilent(open_, *show_bt_[n - 1], [this, n] { clickShowPage(n); });
  // The panels' own controls are reachable only while their panel shows.
  ScreenKit::wireSilent(open_, *page_back_, [this] { clickPageBack(); });
  open_.listen(*tuo_mc_, rt::MouseEvent::MOUSE_DOWN, [this](rt::Event&) { pressBody(); });
  ScreenKit::wireSilent(open_, *help_back_, [this] { clickXisuiBack(); });
  ScreenKit::wireSilent(open_, *cond_back_, [this] { clickXisuiBack(); });
  ScreenKit::wireSilent(open_, *help_send_bt_, [this] { clickHelpSend(); });
  ScreenKit::wireSilent(open_, *cond_send_bt_, [this] { clickWash(); });
}

void HuaGongFang::close() {
  shown_ = false;
  // The release listener of a page drag sits in bodyDrag_, not in open_, so it has to be cleared
  // separately and the drag stopped by hand.
  open_.clear();
  bodyDrag_.clear();
  txt_mc_->stopDrag();
}

void HuaGongFang::clickRoom() { dispatchEvent(GameEvent(GameEvent::GO_TO_ROOM)); }

void HuaGongFang::hideChooser() {
  // A slide still running would keep changing alpha and y after the panel is hidden.
  rt::Tween::killTweensOf(show_mc_);
  show_mc_->alpha = 0;
  show_mc_->visible = false;
}

// Puts the panel at its start before the tween is made, so a panel opened again slides from the
// same place. With fade it also starts at alpha 0, which undoes the state hideChooser() leaves;
// the other panels keep their alpha. The tween belongs to open_, like the rest of the visit.
void HuaGongFang::slideIn(rt::DisplayObject* panel, double fromY, bool fade) {
  panel->visible = true;
  panel->y = fromY;
  rt::TweenOptions slide = rt::tween(panel->ptr());
  slide.y(0);
  if (fade) {
    panel->alpha = 0;
    slide.alpha(1);
  }
  slide.ease(rt::Ease::StrongOut).in(open_).over(kSlideSeconds);
}

void HuaGongFang::clickHuaGong() { slideIn(show_mc_, kChooserFromY, true); }

void HuaGongFang::clickEnter() {
  hideChooser();
  WuGongMc::getInstance().show(*this, kTrainingMode);
}

void HuaGongFang::clickEnterX() {
  hideChooser();
  // Exactly one half of the washing panel shows at a time; entering begins at the help even if the
  // conditions were showing when it was last closed.
  help_mc_->visible = true;
  cond_mc_->visible = false;
  slideIn(xisui_mc_, kPanelFromY, false);
}

// ----- explanation pages -----

void HuaGongFang::clickShowPage(int page) {
  slideIn(show_txt_mc_, kPanelFromY, false);
  title_txt_->setText(kTitles[page - 1]);
  txt_mc_->gotoAndStop(page);
  // The body may have been dragged on the page before, so each page starts from the same position.
  txt_mc_->x = kBodyX;
  txt_mc_->y = kBodyY;
}

void HuaGongFang::clickPageBack() {
  bodyDrag_.clear();
  txt_mc_->stopDrag();
  show_txt_mc_->visible = false;
}

void HuaGongFang::pressBody() {
  double h = txt_mc_->height();
  if (h <= kBodyMinHeight) return;
  // The rectangle has width 0, which locks x, and spans the allowed y values. A body 800 high
  // gives top = 645 - 800 = -155 and a height of 110 + 155 = 265, so y runs from -155 to 110; at
  // -155 the lower edge sits exactly at 645.
  double top = kBodyBottom - h;
  txt_mc_->startDrag(false, rt::Rect{kBodyX, top, 0, kBodyTop - top});
  // Clearing first leaves one release listener at most. It is put on the stage because the pointer
  // may have left tuo_mc_ by the time it is released.
  bodyDrag_.clear();
  bodyDrag_.listen(rt::Runtime::get().stage(), rt::MouseEvent::MOUSE_UP, [this](rt::Event&) {
    bodyDrag_.clear();
    txt_mc_->stopDrag();
  });
}

// ----- marrow washing -----

void HuaGongFang::clickXisuiBack() { xisui_mc_->visible = false; }

void HuaGongFang::clickHelpSend() {
  // The texts are filled on each opening, so they follow the level held in the store at that
  // moment.
  fillCondition();
  help_mc_->visible = false;
  cond_mc_->visible = true;
}

std::vector<std::string> HuaGongFang::washCondition(const std::string& useCondition, long long lv) {
  std::vector<std::string> entries = rt::splitText(useCondition, ",");
  // Covers a missing text, a negative level and a level past the last entry, so the index below is
  // in range.
  if (useCondition.empty() || lv < 0 || lv >= static_cast<long long>(entries.size())) return {};
  const std::string& entry = entries[static_cast<size_t>(lv)];
  // The prefix is counted in characters but cut off by its size in bytes, as a UTF-8 character can
  // take several. An entry "ab3_20_15000_1_5_20000_2" gives 3, 20, 15000, 1, 5, 20000, 2.
  std::string prefix = rt::utf8::prefix(entry, 2);
  std::vector<std::string> parts = rt::splitText(entry.substr(prefix.size()), "_");
  if (parts.size() > 7) parts.resize(7);
  return parts;
}

// Turns the seven numbers into sentences. Numbers 0 to 2 are the requirements, 3 to 5 the costs
// and 6 the aptitude gained. With 15000 as number 2 the line reads 1.5W.
void HuaGongFang::fillCondition() {
  const rt::Json& doubleSkill = rt::jget(rt::jget(sceneStore(), "info"), "double_skill");
  // A negative level is raised to 0, which reads as not washed yet.
  long long lv = std::max(0LL, rt::jint(doubleSkill, "lv"));
  std::vector<std::string> c = washCondition(GameGlobals::getKeyByConf("base", "use_condition"), lv);
  // A condition the table does not give leaves its line empty; the page stays usable.
  auto at = [&](size_t i) -> const std::string* { return i < c.size() && !c[i].empty() ? &c[i] : nullptr; };
  auto dx = [](const std::string& n) { return GameGlobals::returnDX(rt::Json(n)); };

  next_lv_->setText(std::to_string(lv) + "转");
  // Level 0 has no combo and level lv has lv + 1 steps, so the reward line below names lv + 2: at
  // level 1 the player has two steps and is offered three.
  double_txt_->setText(lv == 0 ? "无连招" : GameGlobals::returnDX(static_cast<double>(lv + 1)) + "连招");
  need_txt_[0]->setText(at(0) ? "八荒六合独尊功修炼至" + dx(*at(0)) + "境;" : "");
  need_txt_[1]->setText(at(1) ? "人物每项属性点高于" + *at(1) + "点;" : "");
  need_txt_[2]->setText(at(2) ? "修为总值高于" + tenThousands(*at(2)) + "W。" : "");
  use_txt_[0]->setText(at(3) ? "损耗每项属性" + dx(*at(3)) + "点;" : "");
  // The second cost line takes number 5 and the third number 4; the order on screen differs from
  // the order in the entry.
  use_txt_[1]->setText(at(5) ? "消耗" + tenThousands(*at(5)) + "W内力值;" : "");
  use_txt_[2]->setText(at(4) ? "消耗人物修为总量的" + *at(4) + "%。" : "");
  get_txt1_->setText(at(6) ? "获得" + *at(6) + "点资质，开通" + GameGlobals::returnDX(static_cast<double>(lv + 2)) +
                                 "连招。"
                           : "");
}

void HuaGongFang::clickWash() {
  bool hasSkill = false;
  for (const rt::Json& s : rt::jarr(rt::jget(sceneStore(), "playerInnerSkills")))
    if (rt::jint(s, "id") == kWashSkill) hasSkill = true;
  if (hasSkill) {
    // The reply is tied to open_, the scope that close() clears, since it works on this screen's
    // panels.
    HttpQQ::toRequest(HttpQQ::DoubleSkillUp, open_.guard([this](const rt::Json& data) { DoubleSkillUp(data); }));
    return;
  }
  TiShi::getInstance().show("请先习得《八荒六合功》神功\n出游可获得此神功哦！", true, false, {}, {}, "立刻出游", [this] {
    xisui_mc_->visible = false;
    SignedIn::shell("HuaGongFang::clickWash").goOut();
  });
}

// Reloads the user's data, since the washing changed it on the server, before reporting success
// and closing the panel.
void HuaGongFang::DoubleSkillUp(const rt::Json&) {
  SignedIn::shell("HuaGongFang::DoubleSkillUp").loadUserInfo();
  TiShi::getInstance().show("恭喜少侠洗髓成功", true, false);
  xisui_mc_->visible = false;
}
