#pragma once
// The idle hang screen of the copy maps (挂机), tab 1 of the training hub: the maps in four
// tabs (a locked map opens once its guardian is beaten), the duration picker, the hang
// view with its narration, the other children of the map to spar with or rob, and the
// collect at the end. The hang itself lives at the server; every visit starts with
// HangInit. The screen also holds the hang values every hang screen shares (HangStatics).
#include <array>
#include <functional>
#include <memory>

#include "pets/HangScreen.h"
#include "platform/Runtime.h"

class ClickBox;

class MengRuJiangHu : public HangScreen {
 public:
  static constexpr int kTabs = 4;
  static constexpr double kMapRowSpace = 100;
  static constexpr int kHelpPage = 14;

  static MengRuJiangHu& getInstance();
  ~MengRuJiangHu() override;
  // Puts the screen into the hub's content area (no slide-in) and sends HangInit.
  void show(rt::DisplayObjectContainer& parent);
  // Takes the screen out; the hang goes on at the server.
  void clickBack();

  bool isOpen() const { return parent() != nullptr; }
  int tab() const { return tab_; }
  // Tab n's list (1 to 4), nullptr before the first build.
  ClickBox* mapList(int n) const { return n >= 1 && n <= kTabs ? lists_[n - 1].get() : nullptr; }
  const rt::Json& mapRows(int n) const { return rows_[n - 1]; }
  bool guardianWon() const { return guardianWon_; }

 private:
  MengRuJiangHu();
  template <class T>
  friend T& rt::instanceOf();

  double staminaRate() const override;
  rt::Json startFields(long long seconds) const override;
  void afterStart() override;
  bool heartWritesStatics() const override { return true; }
  void clickPlayer(const rt::Json& entry) override;
  HangLoot::Grid collectGrid() const override { return HangLoot::Grid::Collect; }
  void afterCollect() override;
  void closeCollectPanel() override;
  void redraw(const rt::Json& data) override;

  void HangInit(const rt::Json& data);
  void buildMaps(const rt::Json& open, const rt::Json& unopen);
  void refillMaps();
  void selectTab(int n);
  void clickTab(int n);
  void clickMap(const rt::Json& row);
  void HangBoss(const rt::Json& data);
  void HangRob(const rt::Json& data);
  void robEnded(const rt::Json& reply);
  void clickType();
  void clickStart();
  void clickGoOut();
  void clickHelp();
  void sceneInfo();

  rt::Sprite* map_mc_ = nullptr;
  rt::Sprite* lv_bt_[kTabs] = {};
  rt::MovieClip* lv_mc_ = nullptr;
  rt::Sprite* content_ = nullptr;
  rt::Sprite* showDiTu_ = nullptr;
  rt::Sprite* goOut_ = nullptr;
  rt::Sprite* start_bt_ = nullptr;
  rt::MovieClip* type_mc_ = nullptr;
  rt::Sprite* other_gua_mc_ = nullptr;
  rt::TextField* other_txt_ = nullptr;
  rt::Sprite* help_bt_ = nullptr;

  std::array<std::shared_ptr<ClickBox>, kTabs> lists_;
  std::array<rt::Json, kTabs> rows_;
  int tab_ = 1;
  bool guardianWon_ = false;
  bool tapped_ = false;          // a map was tapped in the list
  long long tappedState_ = 0;    // `state` of the map last tapped
};
