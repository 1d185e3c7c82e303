#pragma once
// The martial-arts screen of the current child, over the martial-arts model
// (`SignedIn::martialArts(who)`), and the training previews (damage, effect, step cost,
// refine return).
//
// The screen shows the list in tabs (tiers, then the masters' and the sect arts) with an
// element filter, in view mode (the art's description and damage) or training mode
// (raise, break through or refine for cultivation, the five elements, the refine
// cool-down). Its artwork is made on the first opening; every regroup of the model
// rebuilds the tabs and lists once it exists.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "Item/TabLists.h"
#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"
#include "platform/Timer.h"

class GameEvent;
class QH_bt1;
class WuGongBox;

class WuGongMc : public rt::Sprite {
 public:
  static WuGongMc& getInstance();

  // Training previews, computed in doubles the way the server does.
  static long long getShangHai(long long tier, long long realLv);
  static std::string getEffect(long long type, long long tier, long long state);
  static std::string getUpNum(long long tier, long long layer, long long state);
  static long long getJingNum(long long tier, long long state);
  static std::string getHuaNum(long long tier, long long layer, long long state, bool withBase = true);

  // ----- the screen -----
  static constexpr int kView = 1;
  static constexpr int kTraining = 2;
  // Opens the screen on `parent` in view mode (1) or training mode (2); a child without a
  // `Study` record sees view mode only.
  void show(rt::DisplayObjectContainer& parent, int type = kView);
  void close();
  bool isOpen() const { return parent() != nullptr; }

  int showType = kView;
  int attr_type = 0;  // the element filter, 0 all
  int tabIndex() const { return static_cast<int>(lists_.index()); }
  long long lian_cd = 0;
  long long nowNeedExp = 0;
  bool is_TuPoWuGong = false;
  const rt::Json& openArt() const { return art_; }
  WuGongBox* box(size_t i) const { return lists_.box(i); }
  QH_bt1* tab(size_t i) const { return lists_.tab(i); }

 private:
  WuGongMc();
  template <class T>
  friend T& rt::instanceOf();

  void build();
  void rebuild();
  void clickType(int t);
  void clickArt(const GameEvent& e);
  void openPopup(rt::DisplayObject& popup);
  void clickYes();
  void clickNo();
  void clickHelp();
  void clickSwitch();
  void onTick();
  void showCd();
  void showExp(const rt::Json& w_exp);
  void setFiveAttr(const rt::Json& attrs);
  void sendUserFiveAttr();
  void StudySkill(const rt::Json& d);
  void StudyUpSkill(const rt::Json& d, bool breakthrough);
  void StudyDownSkill(const rt::Json& d);
  void UserFiveAttr(const rt::Json& d);
  std::string stepLine() const;

  std::shared_ptr<rt::MovieClip> mc_;
  rt::MovieClip* logo_ = nullptr;
  rt::Sprite* back_ = nullptr;
  rt::DisplayObject* xiuWei_ = nullptr;
  rt::TextField* xiuWei_txt_ = nullptr;
  rt::DisplayObject* time_mc_ = nullptr;
  rt::TextField* time_txt_ = nullptr;
  rt::Sprite* help_bt_ = nullptr;
  rt::DisplayObject* wugong_tip_ = nullptr;
  rt::MovieClip* wx_10_ = nullptr;
  rt::Sprite* wuXing_mc_ = nullptr;
  rt::TextField* now_attr_txt_ = nullptr;
  std::array<rt::TextField*, 5> attr_txt_{};
  std::array<rt::MovieClip*, 5> type_bt_{};
  rt::Sprite* show_mc_ = nullptr;
  rt::Sprite* show_mc2_ = nullptr;
  rt::Point viewCard_, trainCard_;
  TabLists lists_;
  std::shared_ptr<rt::Timer> timer_;
  rt::Json art_;
  rt::Scope life_;  // for the whole run: the timer's tick
  rt::Scope open_;
};
