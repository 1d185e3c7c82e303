#pragma once
// The pet hang screen of one of the five beast maps: the start panel with its three traps
// and ten baits (the trap picks the variant of the map that is hung), the duration picker
// at the map's own stamina rate, and the hang view of the copy maps told as a hunt. No
// guardian fights and no robbing here. Opened only by the beast map's entrance, with the
// HangInit reply it fetched.
#include "pets/HangScreen.h"
#include "platform/Runtime.h"

class MengRuJiangHuCW : public HangScreen {
 public:
  static constexpr int kTraps = 3;
  static constexpr int kBaits = 10;

  static MengRuJiangHuCW& getInstance();
  ~MengRuJiangHuCW() override;
  void show(rt::DisplayObjectContainer& parent, int map, const rt::Json& hangInit);
  void clickBack();

  bool isOpen() const { return parent() != nullptr; }
  int map() const { return map_; }
  int trap() const { return trap_; }
  int bait() const { return bait_; }
  // The map id of a beast map's variant: 30001 + (map - 1) * 4 + trap.
  static long long variantId(int map, int trap) { return 30001 + (map - 1) * 4 + trap; }

 private:
  MengRuJiangHuCW();
  template <class T>
  friend T& rt::instanceOf();

  double staminaRate() const override { return rt::jnum(pickRow_, "lv"); }
  rt::Json startFields(long long seconds) const override;
  void afterStart() override;
  bool heartWritesStatics() const override { return false; }
  void clickPlayer(const rt::Json& entry) override;
  HangLoot::Grid collectGrid() const override { return HangLoot::Grid::AsSent; }
  void closeCollectPanel() override;
  void redraw(const rt::Json& data) override;

  void resetStart();
  void clickTrap(int n);
  void clickBait(int n);
  void drawPrice();
  void clickSelectTime();

  rt::DisplayObject* bg_ = nullptr;
  rt::MovieClip* title_mc_ = nullptr;
  rt::Sprite* back_bt_ = nullptr;
  rt::Sprite* xj_bt_[kTraps] = {};
  rt::DisplayObject* xj_[kTraps] = {};
  rt::Sprite* rl_bt_[kBaits] = {};
  rt::DisplayObject* rl_[kBaits] = {};
  rt::TextField* money_txt_ = nullptr;
  rt::Sprite* select_time_bt_ = nullptr;

  long long toolPrice_[kTraps + 1] = {};
  long long drugPrice_[kBaits + 1] = {};
  int map_ = 1;
  int trap_ = 0;
  int bait_ = 0;
  rt::Json hangRow_ = rt::Json::object();  // the row of the hang shown
};
