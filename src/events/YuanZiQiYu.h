#pragma once
// The courtyard's adventure NPC screen: one page per kind of NPC the poll brought in
// `appearNpc` (1 a buyer, 2 a seller, 3 a dice game of big or small, 4 a fortune
// teller, 5 a stranger). Every deal is one ForecourtNpc command whose outcome the
// server decides; the page shows it and asks for a poll so that coin and bag follow.
// The screen reads the store's encounter when it opens and keeps that copy until it
// closes. Everything an open starts (listeners, tweens, the two 2-second delays,
// replies) belongs to the open and ends with closeThis().
#include <memory>
#include <string>
#include <vector>

#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"

class YuanZiQiYu : public rt::Sprite {
 public:
  static constexpr int kSlots = 6;            // offer slots shop_mc0 .. shop_mc5
  static constexpr long long kReadingCost = 1000;
  static constexpr double kRevealMs = 2000;  // the bowl lifts, the reading forms

  enum Page { Buyer = 1, Seller = 2, Dice = 3, Fortune = 4, Stranger = 5 };

  static YuanZiQiYu& getInstance();
  // Opens the screen on the page of the stored encounter.
  void show(rt::DisplayObjectContainer& parent);
  // Unwires the screen and takes it off its parent; also run when the NPC has left.
  void closeThis();

  bool isOpen() const { return parent() != nullptr; }
  int page() const;
  // The screen's copy of the offer (buyer and seller), key -> award text with price.
  const rt::Json& offer() const { return offer_; }
  std::shared_ptr<rt::MovieClip> view() const { return mc_; }

  // Two faces whose total falls on the side asked for (big 7..12, small 2..6).
  static std::pair<int, int> throwDice(bool big);
  // What the fortune page writes for a fortune name: the headline and the effect lines.
  static std::pair<std::string, std::string> fortuneTexts(const std::string& name);
  // The stranger's five lines for a gift that was nothing.
  static const std::vector<std::string>& cheatLines();

 private:
  YuanZiQiYu();
  template <class T>
  friend T& rt::instanceOf();

  struct Slot {
    rt::Sprite* mc = nullptr;
    rt::Sprite* item_mc = nullptr;
    rt::TextField* name_txt = nullptr;
    rt::TextField* type_txt = nullptr;
    rt::TextField* coin_txt = nullptr;
  };

  void setupShop();
  void fillSlots();
  void clearSlot(Slot& s);
  void clickSlot(int index);
  void clickTipYes();
  void clickTipClose();
  void ForecourtNpcTrade(const std::string& key);
  void setupDice();
  void clickDice(bool big);
  void ForecourtNpcDice(const rt::Json& data);
  void showDiceResult(long long num);
  void setupFortune();
  void clickSuanGua();
  void ForecourtNpcFortune(const rt::Json& data);
  void setupStranger();
  void clickGive();
  void ForecourtNpcStranger(const rt::Json& data);
  void clickBack();
  void slideTip();
  void sendNpc(rt::Json fields, void (YuanZiQiYu::*handler)(const rt::Json&));
  long long npcId() const;

  std::shared_ptr<rt::MovieClip> mc_;
  rt::TextField* time_txt_ = nullptr;
  rt::Sprite* close_mc_ = nullptr;
  rt::Sprite* back_ = nullptr;
  Slot slots_[kSlots];
  // dice page
  rt::MovieClip* wan_mc_ = nullptr;
  rt::MovieClip* sai_mc1_ = nullptr;
  rt::MovieClip* sai_mc2_ = nullptr;
  rt::TextField* dice_coin_txt_ = nullptr;
  rt::Sprite* da_bt_ = nullptr;
  rt::Sprite* xiao_bt_ = nullptr;
  // fortune page
  rt::MovieClip* dh_mc_ = nullptr;
  rt::TextField* suan_txt_ = nullptr;
  rt::TextField* show_txt_ = nullptr;
  rt::TextField* show_txt2_ = nullptr;
  rt::Sprite* sg_bt_ = nullptr;
  rt::TextField* sg_label_ = nullptr;
  // stranger page
  rt::TextField* stranger_coin_txt_ = nullptr;
  rt::Sprite* give_bt_ = nullptr;
  rt::TextField* no_txt_ = nullptr;
  // the confirmation and result panel
  rt::MovieClip* tip_mc_ = nullptr;
  rt::TextField* tip_title_txt_ = nullptr;
  rt::TextField* tip_type_txt_ = nullptr;
  rt::TextField* tip_num_txt_ = nullptr;
  rt::TextField* tip_txt_ = nullptr;
  rt::MovieClip* win_mc_ = nullptr;
  rt::Sprite* tip_yes_bt_ = nullptr;
  rt::Sprite* tip_no_bt_ = nullptr;
  rt::Sprite* tip_qd_bt_ = nullptr;
  rt::Sprite* tip_close_mc_ = nullptr;
  double tipY_ = 0;

  rt::Json npc_;    // the encounter as read at opening
  rt::Json offer_;  // its offer, less what was traded since
  std::string key_;  // the offer entry being confirmed
  bool big_ = false;
  bool resultPending_ = false;  // a throw whose result panel has not come yet
  int readings_ = 0;

  rt::Scope open_;     // everything of one opening
  rt::Scope buttons_;  // the page buttons that one deal unwires
};
