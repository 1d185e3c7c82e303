#pragma once
// The chat screen: the world, sect and camp channels and the server's notices, one
// list each (LiaoTianBox). While open it fetches what is new every 10 seconds
// (ChatReceive, from the cursor the last reply gave), sends the bar's or the typing
// panel's text into the channel shown (ChatSend), sends red packets into the world
// channel, grabs red packets and boxes, and asks the sender of a message of this server
// for friendship. Nothing of the chat is kept in the store; the event poll runs on
// underneath.
#include <array>
#include <memory>
#include <string>

#include "Item/LiaoTianBox.h"
#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"
#include "platform/Timer.h"

class LiaoTian : public rt::Sprite {
 public:
  static constexpr int kTabs = 4;  // 0 world, 1 sect, 2 camp, 3 notices
  static constexpr double kPollMs = 10000;
  static constexpr size_t kKeptNotices = 50;
  static constexpr double kBarLift = 98;       // the bar sits this far above the bottom
  static constexpr double kListGap = 30;       // the lists end this far above the bar
  static constexpr double kListWidth = 460;
  static constexpr double kPanelDelayMs = 100;  // the typing panel takes the focus after this

  static LiaoTian& getInstance();

  void show(rt::DisplayObjectContainer& parent);
  // As the back button: the poll stops and the screen goes.
  void close();
  bool isOpen() const { return parent() != nullptr; }

  int tab() const { return tab_; }
  const std::string& cursor() const { return last_; }
  LiaoTianBox& list(int tab) const { return *lists_[static_cast<size_t>(tab)]; }
  const rt::Json& keptNotices() const { return notices_; }
  const std::string& pickedSender() const { return picked_; }
  bool polling() const { return timer_->running(); }
  bool fetchPending() const { return fetching_; }
  rt::MovieClip* view() const { return mc_.get(); }
  // The red-packet panel's cost text: the coin a packet costs in units of 10,000, and "w".
  static std::string redPacketText(const std::string& coin);

 private:
  LiaoTian();
  template <class T>
  friend T& rt::instanceOf();

  void fetch();
  void tick();
  void ChatReceive(const rt::Json& data);
  void applyChannel(int tab, const rt::Json& messages);
  void applyNotices(const rt::Json& notices);
  void showList();
  void clickTab(int tab);
  void clickSend();
  void sendText(const std::string& text);
  void ChatSend();
  void openPanel();
  void wirePanel();
  void clickPanelSend();
  void closePanel();
  void clickMoney();
  void wireMoney();
  void clickMoneySend();
  void sendRedPacket();
  void redPacketSent();
  void closeMoney();
  void pickSender(const rt::Json& uid, double place, const rt::Json& sid);
  void clickAddFriend();
  void RedPacketGet(const rt::Json& data);
  void MapArrestRedGet(const rt::Json& data);
  void RechargeRedGet(const rt::Json& data);
  void bookCoin(const rt::Json& coin);
  void clickHelp();

  std::shared_ptr<rt::MovieClip> mc_;
  rt::Sprite* talk_mc_ = nullptr;
  rt::TextField* talk_txt_ = nullptr;
  rt::Sprite* send_bt_ = nullptr;
  rt::Sprite* send_money_bt_ = nullptr;
  rt::Sprite* select_mc_ = nullptr;
  std::array<rt::Sprite*, kTabs> talk_bts_{};
  rt::DisplayObject* move_mc_ = nullptr;
  rt::Sprite* mcc_ = nullptr;
  rt::Sprite* input_mc_ = nullptr;
  rt::TextField* input_txt_ = nullptr;
  rt::Sprite* input_send_bt_ = nullptr;
  rt::Sprite* input_close_mc_ = nullptr;
  rt::Sprite* sendMoney_mc_ = nullptr;
  rt::TextField* money_txt_ = nullptr;
  rt::Sprite* money_send_bt_ = nullptr;
  rt::Sprite* money_close_mc_ = nullptr;
  rt::Sprite* add_friend_bt_ = nullptr;
  rt::Sprite* help_bt_ = nullptr;
  rt::Sprite* back_ = nullptr;
  rt::DisplayObject* logo_ = nullptr;
  rt::DisplayObject* close_bt_ = nullptr;
  double moneyHomeY_ = 0;

  std::array<std::shared_ptr<LiaoTianBox>, kTabs> lists_;
  std::shared_ptr<rt::Timer> timer_;
  int tab_ = 0;
  std::string last_ = "0";
  std::string seenUid_;
  std::string seenBaby_;
  rt::Json notices_ = rt::Json::array();
  std::string picked_ = "0";
  // A fetch is on its way: the ticks wait for it.
  bool fetching_ = false;
  bool again_ = false;

  rt::Scope open_;   // the open: buttons, lists, the poll, replies
  rt::Scope panel_;  // the typing panel's two buttons
  rt::Scope money_;  // the red-packet panel's two buttons
};
