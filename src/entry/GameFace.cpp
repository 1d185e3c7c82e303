#include "entry/GameFace.h"

#include "core/LoadSwf.h"
#include "entry/RenWuTouXiang.h"
#include "entry/XinShouRenWu.h"
#include "social/JiangLi.h"
#include "utils/GameGlobals.h"

std::shared_ptr<GameFace> GameFace::create() {
  auto f = std::shared_ptr<GameFace>(new GameFace());
  auto& lib = LoadSwf::Instance();
  f->luckSpeed = lib.getSwfElement("YQ_AN");
  rt::child<rt::TextField>(f->luckSpeed.get(), "name_txt")->setText("");
  f->luckSpeed->x = 10;
  f->luckSpeed->y = GameGlobals::topY + 90;

  f->renWu = RenWuTouXiang::create();
  f->renWu->x = 494;
  f->renWu->y = GameGlobals::bottomY - 175;

  f->goldMc = lib.getSwfElement("GoldMc");
  f->goldMc->x = 0;
  f->goldMc->y = GameGlobals::topY + 10;

  auto tab = XinShouRenWu::create();
  tab->x = 0;
  tab->y = GameGlobals::bottomY - 180;
  GameGlobals::guideTask = tab;

  f->jiangLiMc = &JiangLi::getInstance();
  f->jiangLiMc->x = 605;
  f->jiangLiMc->y = GameGlobals::topY + 110;
  return f;
}

void GameFace::addFace() {
  auto& layer = *GameGlobals::middle;
  layer.addChild(luckSpeed);
  luckSpeed->visible = false;
  layer.addChild(renWu);
  layer.addChild(goldMc);
  if (GameGlobals::guideTask) layer.addChild(GameGlobals::guideTask);
  layer.addChild(jiangLiMc->ptr());
}

void GameFace::removeFirstBt() {}
