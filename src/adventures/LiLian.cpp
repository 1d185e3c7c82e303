/*
 * Runs a frame that shows one of five screens at a time in content_mc_. show wires the back button
 * and the tabs, then opens the tab asked for or the remembered one. showTab closes the current
 * screen before it shows the next, and clickBack closes the last screen together with the hub.
 * current_ is 0 when no tab is open, while remembered_ outlives a closing. The switches in showTab
 * and closeTab have to agree on which number means which screen.
 */
#include "adventures/LiLian.h"

#include <string>

#include "adventures/ChengZhangZhiLu.h"
#include "arenas/JiangHuPaiHang.h"
#include "arenas/JingJiChang.h"
#include "core/LoadSwf.h"
#include "core/ScreenKit.h"
#include "pets/MengRuJiangHu.h"
#include "social/JiFenDuiHuan.h"
#include "utils/GameGlobals.h"

namespace {
constexpr double kTallScale = 1.8;
constexpr double kTallArtHeight = 1138;
}  // namespace

LiLian& LiLian::getInstance() { return rt::instanceOf<LiLian>(); }

LiLian::LiLian() {
  name = "LiLian";
  mc_ = LoadSwf::Instance().getSwfElement("LLJM_MC");
  addChild(mc_);
  bg_ = rt::child<rt::DisplayObject>(mc_.get(), "bg");
  content_mc_ = rt::child<rt::Sprite>(mc_.get(), "content_mc");
  bottom_mc_ = rt::child<rt::Sprite>(mc_.get(), "bottom_mc");
  back_bt_ = rt::child<rt::Sprite>(mc_.get(), "back_bt");
  for (int i = 0; i < kTabs; ++i) {
    sect_bt_[i] = rt::child<rt::Sprite>(bottom_mc_, "sect_bt" + std::to_string(i + 1));
    hua_[i] = rt::child<rt::DisplayObject>(bottom_mc_, "hua_" + std::to_string(i + 1));
  }

  bottom_mc_->y = GameGlobals::bottomY - bottom_mc_->height();
  back_bt_->y = GameGlobals::topY + 10;
  // On tall displays the art is stretched to the full height: a fullHeight of 1707 over 1138 gives
  // a scale of 1.5. With a gapHeight of 200 the background moves up 100 and the content 40.
  if (GameGlobals::myScale > kTallScale) {
    // The content area stretches with the background but keeps most of its place.
    bg_->scaleY = GameGlobals::fullHeight / kTallArtHeight;
    content_mc_->scaleY = GameGlobals::fullHeight / kTallArtHeight;
    bg_->y -= GameGlobals::gapHeight / 2;
    content_mc_->y -= GameGlobals::gapHeight / 5;
  }
}

void LiLian::show(rt::DisplayObjectContainer& parent, int nowPage) {
  open_.clear();
  parent.addChild(ptr());
  ScreenKit::wireSilent(open_, *back_bt_, [this] { clickBack(); });
  for (int i = 0; i < kTabs; ++i) {
    ScreenKit::wireSilent(open_, *sect_bt_[i], [this, i] { clickTab(i + 1); });
    hua_[i]->visible = false;
  }
  // Lets showTab go on even when the tab asked for is still the current one.
  isFirst_ = true;
  GameGlobals::isString = false;
  // A page out of range, 0 included, leaves the remembered tab as it is.
  if (nowPage >= 1 && nowPage <= kTabs) remembered_ = nowPage;
  showTab(remembered_);
}

void LiLian::showTab(int n) {
  if (n < 1 || n > kTabs) return;
  if (n == current_ && !isFirst_) return;
  if (current_ != 0) {
    closeTab(current_, false);
    hua_[current_ - 1]->visible = false;
  }
  current_ = n;
  remembered_ = n;
  rt::DisplayObjectContainer& area = *content_mc_;
  switch (n) {
    case 1: MengRuJiangHu::getInstance().show(area); break;
    case 2:
      // The arena's first show after the hub opens takes the plain call; later ones in the same
      // opening pass two further flags.
      if (isFirst_) {
        isFirst_ = false;
        JingJiChang::getInstance().show(area);
      } else {
        JingJiChang::getInstance().show(area, false, true);
      }
      break;
    case 3: ChengZhangZhiLu::getInstance().show(area); break;
    case 4: JiangHuPaiHang::getInstance().show(area); break;
    default: JiFenDuiHuan::getInstance().show(area); break;
  }
  hua_[n - 1]->visible = true;
}

void LiLian::closeTab(int n, bool hubCloses) {
  switch (n) {
    case 1: MengRuJiangHu::getInstance().clickBack(); break;
    case 2: JingJiChang::getInstance().clickBack(); break;
    case 3:
      // Its back inside a chapter room only returns to the chapter map; the hub's close
      // takes it out from anywhere.
      if (hubCloses) {
        ChengZhangZhiLu::getInstance().close();
      } else {
        ChengZhangZhiLu::getInstance().clickBack();
      }
      break;
    case 4: JiangHuPaiHang::getInstance().clickBack(); break;
    default: JiFenDuiHuan::getInstance().clickBack(); break;
  }
}

void LiLian::clickBack() {
  if (!isOpen()) return;
  GameGlobals::isString = true;
  // The number is set aside because current_ goes to 0 before the screen is closed. remembered_ is
  // not touched, so the next opening finds the same tab.
  const int n = current_;
  current_ = 0;
  if (n != 0) {
    closeTab(n, true);
    hua_[n - 1]->visible = false;
  }
  open_.clear();
  removeFromParent();
}

void LiLian::showBottom(int) { bottom_mc_->visible = true; }
void LiLian::hadeBottom(int) { bottom_mc_->visible = false; }
