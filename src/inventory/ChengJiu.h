#pragma once
// The achievements screen: the achievements of the configuration table on twelve tabs,
// each reached or not by the account's snapshot, the reached ones wearable as the
// title, and a panel that explains an achievement's condition and reward, with the
// progress the server keeps for three kinds of condition. There is no claim here: the
// server grants the rewards, which arrive as event cards.
//
// Which achievements are reached is the screen's own (a set of ids taken from the
// snapshot at every opening and after every title change); the shared configuration
// rows are never marked.
#include <memory>
#include <set>
#include <string>

#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"

class ClickBox;

class ChengJiu : public rt::Sprite {
 public:
  static constexpr int kTabs = 12;
  static ChengJiu& getInstance();

  void show(rt::DisplayObjectContainer& parent);
  void clickBack();
  bool isOpen() const { return parent() != nullptr; }

  // The tab shown (0..11) and its list; the condition panel and its step list.
  int tab() const { return tab_; }
  ClickBox& list(int k) const { return *lists_[k]; }
  ClickBox& progressList() const { return *progress_; }
  bool panelOpen() const;
  bool isReached(const rt::Json& id) const;

  // The reward of an award text of the table ("fid:3_2", "coin_500", …); "" for a kind
  // the panel does not word.
  static std::string awardText(const std::string& awardData);

 private:
  ChengJiu();
  template <class T>
  friend T& rt::instanceOf();

  void refresh();
  void selectTab(int k);
  void clickUse(const rt::Json& row);
  void clickRow(const rt::Json& row);
  void AchieveUse(const rt::Json& data);
  // `progress` is the AvtProgress reply, or null for a condition the server is not asked about.
  void openPanel(const rt::Json& row, const rt::Json& progress);
  void closePanel();

  std::shared_ptr<rt::MovieClip> mc_;
  rt::MovieClip* tabs_[kTabs] = {};
  rt::Sprite* content_ = nullptr;
  rt::Sprite* back_ = nullptr;
  rt::Sprite* info_mc_ = nullptr;
  rt::TextField* award_txt_ = nullptr;
  rt::TextField* over_txt_ = nullptr;
  rt::TextField* show_txt_ = nullptr;
  rt::Sprite* mcc_ = nullptr;
  rt::Sprite* close_mc_ = nullptr;
  std::shared_ptr<ClickBox> lists_[kTabs];
  std::shared_ptr<ClickBox> progress_;
  double panelY_ = 0;
  int tab_ = 0;
  std::set<std::string> reached_;
  rt::Scope open_;
  rt::Scope panel_;
};
