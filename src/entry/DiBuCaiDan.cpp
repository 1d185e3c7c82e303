/*
 * Builds the bottom menu from one clip and turns each button into the opening of a feature.
 * addEvent() ties the clicks to events_; a handler either opens its screen at once or first checks
 * the signed-in record and hands the reason to refuse(). The record is read at each tap, so a
 * level or child gained after wiring counts without wiring again. refuse() and oneChildBelow() are
 * static and need no menu.
 */
#include "entry/DiBuCaiDan.h"

#include "adventures/LiLian.h"
#include "arenas/HuoDong.h"
#include "core/LoadSwf.h"
#include "core/ScreenKit.h"
#include "core/Screens.h"
#include "core/SignedIn.h"
#include "core/TiShi.h"
#include "gdata/LocalData.h"
#include "inventory/CangKu.h"
#include "pets/ChongWu.h"
#include "sects/ShiJia.h"
#include "social/HaoYou.h"
#include "social/LiaoTian.h"
#include "social/MeiRiRenWu.h"
#include "social/ShiJi.h"
#include "utils/GameGlobals.h"

namespace {

const rt::Json& store() { return SignedIn::record(); }
long long level() { return rt::jint(rt::jget(store(), "playerInfo"), "lv"); }
long long babysNum() { return rt::jint(rt::jget(store(), "info"), "babysNum"); }

}  // namespace

std::shared_ptr<DiBuCaiDan> DiBuCaiDan::create() {
  // The constructor is private, which std::make_shared cannot reach, hence the plain new. The
  // button pointers set below are raw and point into mc_, which this object keeps.
  auto m = std::shared_ptr<DiBuCaiDan>(new DiBuCaiDan());
  m->name = "DiBuCaiDan";
  m->mc_ = LoadSwf::Instance().getSwfElement("DBAN_MC");
  m->liaoTian_ = rt::child<rt::Sprite>(m->mc_.get(), "liaoTian");
  m->renWu_ = rt::child<rt::Sprite>(m->mc_.get(), "renWu");
  m->shiJi_ = rt::child<rt::Sprite>(m->mc_.get(), "shiJi");
  m->haoYou_ = rt::child<rt::Sprite>(m->mc_.get(), "haoYou");
  m->cangKu_ = rt::child<rt::Sprite>(m->mc_.get(), "cangKu");
  m->shiJia_ = rt::child<rt::Sprite>(m->mc_.get(), "shiJia");
  m->liLian_ = rt::child<rt::Sprite>(m->mc_.get(), "liLian");
  m->menPai_ = rt::child<rt::Sprite>(m->mc_.get(), "menPai");
  m->huoDong_ = rt::child<rt::Sprite>(m->mc_.get(), "huoDong");
  m->chongWu_ = rt::child<rt::Sprite>(m->mc_.get(), "chongWu");
  m->addChild(m->mc_);
  return m;
}

void DiBuCaiDan::addEvent() {
  // Clearing first keeps a repeated call from wiring every button twice.
  events_.clear();
  ScreenKit::wireClick(events_, *liaoTian_, [this] { clickLiaoTian(); });
  ScreenKit::wireClick(events_, *renWu_, [this] { clickRenWu(); });
  ScreenKit::wireClick(events_, *shiJi_, [this] { clickShiJi(); });
  ScreenKit::wireClick(events_, *haoYou_, [this] { clickHaoYou(); });
  ScreenKit::wireClick(events_, *cangKu_, [this] { clickCangKu(); });
  ScreenKit::wireClick(events_, *shiJia_, [this] { clickShiJia(); });
  ScreenKit::wireClick(events_, *liLian_, [this] { clickLiLian(); });
  ScreenKit::wireClick(events_, *menPai_, [this] { clickMenPai(); });
  ScreenKit::wireClick(events_, *huoDong_, [this] { clickHuoDong(); });
  ScreenKit::wireClick(events_, *chongWu_, [this] { clickChongWu(); });
}

void DiBuCaiDan::refuse(const std::string& txt) {
  // The two empty callbacks leave OK with nothing extra to run; the labelled button is the first
  // of the extra ones, and only it leads to goOut().
  TiShi::getInstance().show(txt, true, false, {}, {}, "前往出游升级", [] {
    SignedIn::shell("DiBuCaiDan::refuse").goOut();
  });
}

// With lv 11, one child at level 10 is held back and at level 11 let through; with two children
// the level does not matter.
bool DiBuCaiDan::oneChildBelow(long long lv) { return babysNum() == 1 && level() < lv; }

void DiBuCaiDan::clickLiaoTian() { LiaoTian::getInstance().show(*GameGlobals::top); }
void DiBuCaiDan::clickRenWu() { MeiRiRenWu::getInstance().show(*GameGlobals::top); }
void DiBuCaiDan::clickShiJi() { ShiJi::getInstance().show(*GameGlobals::top); }
void DiBuCaiDan::clickHaoYou() { HaoYou::getInstance().show(*GameGlobals::top); }
void DiBuCaiDan::clickCangKu() { CangKu::getInstance().show(*GameGlobals::top); }
void DiBuCaiDan::clickChongWu() { ChongWu::getInstance().show(*GameGlobals::top); }

void DiBuCaiDan::clickShiJia() {
  if (babysNum() <= 1) return refuse("请提升至12级并收养二娃成立世家后再来访问");
  ShiJia::getInstance().show(*GameGlobals::top);
}

void DiBuCaiDan::clickLiLian() {
  // Level 2 is refused and level 3 enters, whatever the number of children.
  if (level() < 3) return refuse("江湖凶险，风雨难测\n请少侠先提升至3级!");
  LiLian::getInstance().show(*GameGlobals::top);
}

void DiBuCaiDan::clickMenPai() {
  if (level() < 6) return refuse("6级后才能开启门派功能哦");
  SignedIn::screens("DiBuCaiDan::clickMenPai").open(ScreenId::Sect);
}

void DiBuCaiDan::clickHuoDong() {
  if (oneChildBelow(11)) return refuse("参于活动人数众多，高手云集\n请少侠先提升至11级!");
  HuoDong::getInstance().show(*GameGlobals::top);
}
