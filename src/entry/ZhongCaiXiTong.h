#pragma once
// The herb garden: up to eight plots (three open at first, plots 4 to 8 bought with
// coin), sown from unlocked seed kinds, counting down locally between requests and
// harvested into fruits, sometimes seeds and the magic herb. The same screen shows a
// friend's garden, whose ripe plots may be stolen from, the log of thefts from the own
// garden, the bush search and the breeding panel. All rules live on the server; the
// screen shows what `GardenInit` returns. Opened on the top layer.
#include <memory>
#include <string>
#include <vector>

#include "Item/GardenPlotItem.h"
#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"
#include "platform/Timer.h"

class Box;
class ClickBox;
class GardenSeedPicker;
class GardenBreeding;

class ZhongCaiXiTong : public rt::Sprite {
 public:
  static constexpr int kPlots = 8;
  static constexpr long long kMagicHerb = 5033;  // "神奇草药"

  static ZhongCaiXiTong& getInstance();
  ~ZhongCaiXiTong() override;

  // Opens the own garden ("1") or a friend's, keyed by the friend's uid, "_" and server id.
  void show(rt::DisplayObjectContainer& parent, const std::string& openFirendID = "1",
            const std::string& openFirendName = "");
  // Opens the garden's help page over it.
  void clickHelp();
  bool helpShown() const { return helpShown_; }

  // The `garden_drug` row of herb `id` (row id - 1) and its name.
  static const rt::Json& herbRow(long long id);
  static std::string herbName(long long id);
  // The coin price of the next plot when `open` plots are open ("" when the table has none).
  static std::string plotPrice(long long open);

  bool isMy() const { return isMy_; }
  const std::string& friendKey() const { return friendKey_; }
  // Steals left today; -1 until the own garden has been loaded in this run.
  int stealsLeft() const { return stealsLeft_; }
  int stealCap() const { return stealCap_; }
  GardenPlotItem& plot(int i) { return plots_[i - 1]; }
  GardenSeedPicker& picker() { return *picker_; }
  GardenBreeding& breeding() { return *breeding_; }
  ClickBox& friendList() { return *friendList_; }
  size_t counting() const { return countdown_.size(); }
  bool timerRunning() const { return timer_->running(); }
  std::string title() const { return name_txt_->text(); }
  std::string word() const { return word_txt_->text(); }
  std::string speech() const { return yu_txt_->text(); }
  std::string stealLog() const { return record_txt_->htmlText(); }
  const rt::TextField& stealLogField() const { return *record_txt_; }
  rt::MovieClip* view() const { return mc_.get(); }

 private:
  ZhongCaiXiTong();
  template <class T>
  friend T& rt::instanceOf();

  struct Growing {
    int plot;
    long long secondsLeft;
  };

  void requestInit(const std::string& friendKey);
  void GardenInit(const rt::Json& data, bool own);
  void drawPlots(long long farmland, const rt::Json& sow, bool own);
  void onTick();
  void showSteals();
  void showWord(const std::string& text);
  void setTitle(const std::string& owner);
  std::string masterName() const;

  void clickPlotSow(int i);
  void clickPlotShou(int i);
  void clickPlotLock(int i);
  void GardenOpen(const rt::Json& data);
  void GardenHarvest(const rt::Json& data, int pos);
  void GardenSteal(const rt::Json& data, int pos);
  void sown(int pos);

  void clickBack();
  void clickSeedAll();
  void clickHarvestAll();
  void clickWarehouse();
  void clickCombine();
  void clickCao();
  void GardenFruitTree(const rt::Json& data, bool own);

  void FriendList(const rt::Json& data);
  void drawOwnHead();
  void slideStrip(bool open);
  void clickFriend();
  void clickBackMy();
  void clickAddFriend();
  void clickFriendRow(const rt::Json& row);
  void openFriend(const std::string& key, const std::string& name);

  void clickRecord();
  void hideRecord();

  std::shared_ptr<rt::MovieClip> mc_;
  rt::Sprite* mcc_ = nullptr;
  rt::TextField* name_txt_ = nullptr;
  GardenPlotItem plots_[kPlots];
  rt::Sprite* combine_bt_ = nullptr;
  rt::Sprite* warehouse_bt_ = nullptr;
  rt::MovieClip* cao_ = nullptr;
  rt::Sprite* back_mc_ = nullptr;
  rt::Sprite* back_bt_ = nullptr;
  rt::Sprite* help_bt_ = nullptr;
  rt::Sprite* steal_mc_ = nullptr;
  rt::TextField* steal_num_txt_ = nullptr;
  rt::Sprite* friend_bt_ = nullptr;
  rt::Sprite* one_harvests_bt_ = nullptr;
  rt::Sprite* one_seed_bt_ = nullptr;
  rt::MovieClip* record_bt_ = nullptr;
  rt::Sprite* record_mc_ = nullptr;
  rt::TextField* record_txt_ = nullptr;
  rt::Sprite* record_back_bt_ = nullptr;
  rt::Sprite* record_close_bt_ = nullptr;
  rt::Sprite* friend_mc_ = nullptr;
  rt::MovieClip* friend_head_ = nullptr;
  rt::Sprite* back_my_bt_ = nullptr;
  rt::Sprite* add_haoYou_ = nullptr;
  rt::Sprite* add_bt_ = nullptr;
  rt::Sprite* getCaiBt_ = nullptr;
  rt::MovieClip* word_anim_mc_ = nullptr;
  rt::TextField* word_txt_ = nullptr;
  rt::Sprite* yu_speak_ = nullptr;
  rt::TextField* yu_txt_ = nullptr;
  std::shared_ptr<ClickBox> friendList_;
  std::shared_ptr<Box> recordBox_;
  std::unique_ptr<GardenSeedPicker> picker_;
  std::unique_ptr<GardenBreeding> breeding_;

  // Places computed once from the screen: the strip below the view, the side buttons' x.
  double stripHeight_ = 0;
  double buttonsX_ = 0;
  double recordY_ = 0;

  bool isMy_ = true;
  bool helpShown_ = false;
  bool isClickCao_ = false;
  std::string friendKey_;
  std::string friendName_;
  int stealCap_ = 0;
  int stealsLeft_ = -1;
  rt::Json steal_info_;
  std::vector<Growing> countdown_;
  std::shared_ptr<rt::Timer> timer_;
  unsigned initSeq_ = 0;  // only the latest GardenInit reply draws

  rt::Scope open_;  // one opening: taps and the replies it waits for
  rt::Scope life_;  // the whole run: the countdown timer and the bush search
};
