#pragma once
// The points exchange, a tab of the training hub: five kinds of points, each spent on
// its own tab. Tabs 1 and 2 offer a fixed catalogue from the configuration; tabs 3 to 5
// offer lists the server draws for the player, renewed at local midnight or drawn again
// for premium currency. An exchange goes through the quantity dialog, which sends it and
// hands the reply back to `pointExchange`. The hub, not this screen, pauses the poll.
#include <memory>
#include <string>

#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"
#include "platform/Timer.h"

class ClickBox;

class JiFenDuiHuan : public rt::Sprite {
 public:
  static constexpr int kTabs = 5;

  static JiFenDuiHuan& getInstance();
  ~JiFenDuiHuan() override;

  // Opens inside the container (the hub's content area) on the tab of the last close.
  void show(rt::DisplayObjectContainer& parent);
  // Closes it; called by the hub.
  void clickBack(int n = 0);
  bool isOpen() const { return parent() != nullptr; }
  // A `PointExchange` reply: its award in the reward popup, which books it, and the
  // current tab's balance and list.
  void pointExchange(const rt::Json& data);

  int currentTab() const { return tab_; }
  long long balance(int tab) const { return balance_[tab - 1]; }
  ClickBox& list(int tab) const { return *lists_[tab - 1]; }
  long long countdown() const { return left_; }

  // How many pieces of an offer at `price` a balance allows: on a catalogue tab as many
  // as it pays for, on a server-list tab one.
  static long long exchangeCount(bool catalogue, long long balance, long long price);

 private:
  JiFenDuiHuan();
  template <class T>
  friend T& rt::instanceOf();

  void clickTab(int n);
  void showBalance(bool afterSwitch);
  void rebuild(int tab, const rt::Json& entries);
  void renew(int tab, const rt::Json& data);
  void clickUse(const rt::Json& entry);
  void clickThis(const rt::Json& entry);
  void clickRefresh();
  void clickHelp();
  void onTick();
  void PointInit(const rt::Json& data);
  void PointListRefresh(int tab, const rt::Json& data);

  std::shared_ptr<rt::MovieClip> mc_;
  rt::Sprite* tab_bt_[kTabs] = {};
  rt::MovieClip* x_mc_ = nullptr;
  rt::MovieClip* type_mc_ = nullptr;
  rt::TextField* num_txt_ = nullptr;
  rt::Sprite* content_ = nullptr;
  rt::Sprite* sx_mc_ = nullptr;
  rt::TextField* time_txt_ = nullptr;
  rt::Sprite* sx_bt_ = nullptr;
  rt::Sprite* help_bt_ = nullptr;
  std::shared_ptr<ClickBox> lists_[kTabs];
  std::shared_ptr<rt::Timer> timer_;
  long long balance_[kTabs] = {};
  int tab_ = 1;
  long long left_ = 0;
  double restY_ = 0;
  rt::Scope made_;  // the tab buttons and rows, wired once
  rt::Scope open_;
};
