/*
 * Builds the HUD's parts once in create(), then attaches and refreshes them in addFace() at each
 * entry to the game. create() wires the taps into wires_, which lives as long as the HUD, so the
 * buttons keep working across entries without new wiring. addFace() works out the dig countdown,
 * the first-purchase button and both badges afresh. In between, the one-second timer runs the
 * countdown down, while setMoney() and removeFirstBt() update single parts.
 */
#include "entry/GameFace.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "arenas/HuoDong.h"
#include "arenas/WaBao.h"
#include "core/LoadSwf.h"
#include "core/ScreenKit.h"
#include "core/SignedIn.h"
#include "entry/DiBuCaiDan.h"
#include "entry/JKTEST.h"
#include "entry/RenWuTouXiang.h"
#include "entry/SheZhi.h"
#include "entry/XinShouRenWu.h"
#include "gdata/LocalData.h"
#include "social/JiangLi.h"
#include "social/ShangCheng.h"
#include "social/ShangChengSouChong.h"
#include "utils/GameGlobals.h"

namespace {

constexpr double kDayMs = 86400000.0;

int confInt(const char* table, const char* key) {
  return static_cast<int>(rt::jint(rt::Json(GameGlobals::getKeyByConf(table, key))));
}

}  // namespace

std::shared_ptr<GameFace> GameFace::create() {
  auto f = std::shared_ptr<GameFace>(new GameFace());
  auto& lib = LoadSwf::Instance();
  const double topY = GameGlobals::topY;
  const double bottomY = GameGlobals::bottomY;

  f->luckSpeed = lib.getSwfElement("YQ_AN");
  rt::child<rt::TextField>(f->luckSpeed.get(), "name_txt")->setText("");
  f->luckSpeed->x = 10;
  f->luckSpeed->y = topY + 90;

  f->renWu = RenWuTouXiang::create();
  f->renWu->x = 494;
  f->renWu->y = bottomY - 175;

  f->goldMc = lib.getSwfElement("GoldMc");
  f->place(f->goldMc, 0, topY + 10, &GameFace::clickGold);

  f->diBuCaiDan_ = DiBuCaiDan::create();
  f->diBuCaiDan_->x = 5;
  // The menu hangs from the bottom edge by its own height, and the task tab below is stacked on
  // it, so the menu has to be placed first. With bottomY 960 and a menu 100 high, the menu sits at
  // 855 and a tab 60 high at 790.
  f->diBuCaiDan_->y = bottomY - f->diBuCaiDan_->height() - 5;
  f->diBuCaiDan_->addEvent();

  f->setBt_ = lib.getSwfElement("CD_AN");
  f->place(f->setBt_, 550, topY, &GameFace::clickSet);
  f->buyBt_ = lib.getSwfElement("BuyBt");
  f->place(f->buyBt_, 475, topY + 3, &GameFace::clickBuy);
  f->firstBt_ = lib.getSwfElement("RechargeFirstBt");
  f->place(f->firstBt_, 385, topY, &GameFace::clickFirst);
  f->weekMc_ = lib.getSwfElement("TopHD_MC");
  f->weekMc_->name = "weekMc";
  f->place(f->weekMc_, 250, topY + 3, &GameFace::clickWeek);
  f->monthMc_ = lib.getSwfElement("TopHD_MC");
  f->monthMc_->name = "monthMc";
  f->place(f->monthMc_, 250, topY + 3, &GameFace::clickMonth);
  f->digBt_ = lib.getSwfElement("WB_Bt");
  f->dig_txt_ = rt::child<rt::TextField>(f->digBt_.get(), "txt");
  f->place(f->digBt_, 390, topY + 3, &GameFace::clickDig);
  f->testBt_ = lib.getSwfElement("YXCS_BT");
  f->place(f->testBt_, 300, topY + 3, &GameFace::clickTest);

  auto tab = XinShouRenWu::create();
  tab->x = 0;
  tab->y = f->diBuCaiDan_->y - tab->height() - 5;
  // The tab is kept by the global and not by a member, so addFace() tests it for null before
  // adding it.
  GameGlobals::guideTask = tab;

  f->jiangLiMc = &JiangLi::getInstance();
  f->jiangLiMc->x = 605;
  f->jiangLiMc->y = topY + 110;

  // An absent or malformed date leaves the window without bounds: the dig button stays hidden.
  f->dig_start_time = localDayStart(GameGlobals::getKeyByConf("dig_conf", "start_time"));
  // The end date counts as a full day: midnight plus 86,399,000 ms is 23:59:59 on that day.
  f->dig_end_time = localDayStart(GameGlobals::getKeyByConf("dig_conf", "end_time"), kDayMs - 1000);
  f->dig_timer = rt::Timer::create(1000);
  f->wires_.own(f->dig_timer);
  // The listener takes a plain pointer because wires_ belongs to the object itself; a shared_ptr
  // captured here would form a cycle and keep the HUD alive.
  f->wires_.listen(*f->dig_timer, rt::Event::TIMER, [p = f.get()](rt::Event&) { p->onDigTick(); });
  f->soulDate = confInt("soul_conf", "week_day");
  f->campDate = confInt("camp_map_conf", "week_day");
  f->sectDate = confInt("sect_arena_conf", "month_day");
  f->serverDate = confInt("server_arena_conf", "month_day");
  return f;
}

// Meant for one call per button: wires_ is not emptied between entries, so a second call would add
// a tap handler beside the first.
void GameFace::place(const std::shared_ptr<rt::MovieClip>& mc, double x, double y, void (GameFace::*handler)()) {
  mc->x = x;
  mc->y = y;
  ScreenKit::wireClick(wires_, *mc, [this, handler] { (this->*handler)(); });
}

void GameFace::addFace() {
  auto& layer = *GameGlobals::middle;
  layer.addChild(luckSpeed);
  luckSpeed->visible = false;
  layer.addChild(renWu);
  layer.addChild(goldMc);
  layer.addChild(diBuCaiDan_);
  layer.addChild(setBt_);
  layer.addChild(buyBt_);
  if (GameGlobals::guideTask) layer.addChild(GameGlobals::guideTask);
  layer.addChild(jiangLiMc->ptr());
  layer.addChild(weekMc_);
  layer.addChild(monthMc_);
  if (GameGlobals::isTest) layer.addChild(testBt_);
  layer.addChild(digBt_);
  // The first-purchase button lies nearly where the dig button does: over it, both show
  // (the dig button's countdown strip below the first-purchase button takes its taps).
  bool bought = false;
  for (const char* k : {"first1", "first2", "first3", "first4", "first5"})
    bought = bought || rt::jbool(GameGlobals::payTimes, k);
  if (!bought) layer.addChild(firstBt_);
  else firstBt_->removeFromParent();
  setMoney();

  // The dig window against the server clock of the last account or event reply.
  dig_timer->reset();
  double now = SignedIn::shell("GameFace::addFace").serverNow();
  if (now > dig_start_time && now < dig_end_time) {
    // A window further off than the count can hold counts from the furthest it can.
    end_time_int = static_cast<int>(std::min<double>(std::floor((dig_end_time - now) / 1000), std::numeric_limits<int>::max()));
    // Written at once, since the first tick comes a second later and the label would hold old text
    // until then.
    setDigLabel();
    dig_timer->start();
    digBt_->visible = true;
  } else {
    digBt_->visible = false;
  }

  // The badges follow the device's own calendar and change only here.
  rt::DateParts today = rt::Runtime::get().localNow();
  weekMc_->visible = true;
  // The first match wins: if both weekdays are configured alike, frame 2 is shown and not frame 1.
  if (today.day == soulDate) weekMc_->gotoAndStop(2);
  else if (today.day == campDate) weekMc_->gotoAndStop(1);
  else weekMc_->visible = false;
  monthMc_->visible = true;
  if (today.date == sectDate) monthMc_->gotoAndStop(3);
  else if (today.date == serverDate) monthMc_->gotoAndStop(4);
  else monthMc_->visible = false;
}

void GameFace::removeFirstBt() { firstBt_->removeFromParent(); }

// The two amounts live in different parts of the store, coin under playerInfo and yb_num under
// info. Nothing here watches the store, so code that changes either amount has to call this for
// the HUD to follow.
void GameFace::setMoney() {
  const rt::Json& d = SignedIn::store("GameFace::setMoney").data;
  rt::child<rt::TextField>(goldMc.get(), "num_txt")->setText(rt::jstr(rt::jget(d, "playerInfo"), "coin"));
  rt::child<rt::TextField>(goldMc.get(), "yb_txt")->setText(rt::jstr(rt::jget(d, "info"), "yb_num"));
}

// 90,000 s gives 1 + 90000 / 86400 = 2, the started day counting as a whole one, while exactly
// 86,400 s still takes the clock form.
std::string GameFace::digLabel(long long seconds) {
  if (seconds > 86400) return "剩余" + std::to_string(1 + seconds / 86400) + "天";
  return "剩余" + GameGlobals::returnTime(seconds);
}

void GameFace::setDigLabel() { dig_txt_->setText(digLabel(end_time_int)); }

// The count falls by one per tick without another look at the server clock; the next addFace()
// works it out again.
void GameFace::onDigTick() {
  --end_time_int;
  setDigLabel();
  // The test is not for zero alone: entering with under a second left floors the count to 0, and
  // the first tick makes it -1.
  if (end_time_int <= 0) {
    dig_timer->stop();
    digBt_->visible = false;
  }
}

void GameFace::clickGold() { ShangCheng::getInstance().show(*GameGlobals::top); }
void GameFace::clickSet() { SheZhi::getInstance().show(*GameGlobals::top); }
void GameFace::clickBuy() { ShangCheng::getInstance().show(*GameGlobals::top); }
void GameFace::clickFirst() { ShangChengSouChong::getInstance().show(*GameGlobals::top); }
void GameFace::clickDig() { WaBao::getInstance().show(*GameGlobals::top); }
void GameFace::clickTest() { JKTEST::getInstance().show(*GameGlobals::top); }
void GameFace::clickWeek() { clickActivity(2); }
void GameFace::clickMonth() { clickActivity(3); }

// The weekly badge asks for page 2 and the monthly one for page 3, behind one shared level check;
// a refused tap does not open the activity screen.
void GameFace::clickActivity(int page) {
  if (DiBuCaiDan::oneChildBelow(11)) return DiBuCaiDan::refuse("参于活动人数众多，高手云集\n请少侠先提升至11级!");
  HuoDong::getInstance().show(*GameGlobals::top, page);
}
