#pragma once
// The martial arts of the current child: the store's `wuXue` list, the operations through
// which every screen adds, raises, removes and looks up arts, the regrouping into the
// screen's tabs, and the training previews (damage, effect, step cost, refine return).
// The server decides every change; these only mirror its replies on the device.
//
// The screen shows the list in tabs (tiers, then the masters' and the sect arts) with an
// element filter, in view mode (the art's description and damage) or training mode
// (raise, break through or refine for cultivation, the five elements, the refine
// cool-down). Its artwork is made on the first opening; every regroup rebuilds the tabs
// and lists once it exists.
#include <array>
#include <functional>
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
  static constexpr int kMasterGroup = 10;  // second id digit 1
  static constexpr int kSectGroup = 11;    // second id digit 2

  static WuGongMc& getInstance();
  // Re-sorts the store's list (normal arts by id, then masters' and sect arts by id), fills
  // the groups and tabs and hands the masters' arts to the masters.
  void setData();
  // Records a learnt or improved art: a known art gains one layer (and one cumulative layer)
  // when `lv` is 0, else takes `lv`; a layer past 9 carries into the realm; `state` and
  // `real_lv` above 0 replace them. An art not yet known is appended at layer 1, realm 1,
  // cumulative 1 whatever was passed. True when the art was known.
  bool changeItem(long long id, long long lv = 0, long long state = 0, long long real_lv = 0);
  // Removes the first record of art `id` (an art refined away); an absent id changes nothing.
  void delItem(long long id);
  // The stored record of art `id`, or nullptr.
  const rt::Json* getItem(long long id) const;
  // Removes every masters' and sect art (the child leaves its master).
  void delTech();
  // type 2: among the sect arts, type 1: among the masters' arts (as last regrouped);
  // any other type: in the stored list.
  bool isHave(long long id, int type) const;

  // Training previews, computed in doubles the way the server does.
  static long long getShangHai(long long tier, long long realLv);
  static std::string getEffect(long long type, long long tier, long long state);
  static std::string getUpNum(long long tier, long long layer, long long state);
  static long long getJingNum(long long tier, long long state);
  static std::string getHuaNum(long long tier, long long layer, long long state, bool withBase = true);

  // Group of an art id: 1-9 by its first digit, 10 and 11 for masters' and sect arts; 0 when
  // the id names no group (not a number).
  static int groupOf(const rt::Json& id);

  const std::array<std::vector<rt::Json>, 12>& groups() const { return groups_; }
  const std::vector<int>& tabs() const { return tabs_; }

  // ----- the screen -----
  static constexpr int kView = 1;
  static constexpr int kTraining = 2;
  // Opens the screen on `parent` in view mode (1) or training mode (2); a child without a
  // `Study` record sees view mode only.
  void show(rt::DisplayObjectContainer& parent, int type = kView);
  void close();
  bool isOpen() const { return parent() != nullptr; }

  // The result card of training and refining (installed by the shell: the cards apply the
  // reply to the list through changeItem and delItem).
  static std::function<void(const rt::Json&)> showLianHua;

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

  rt::Json& artList(const char* who);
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

  std::array<std::vector<rt::Json>, 12> groups_;
  std::vector<int> tabs_;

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
