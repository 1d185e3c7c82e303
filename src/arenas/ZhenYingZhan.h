#pragma once
// The camp war: a timed real-time battle of three camps that the server runs and pushes
// over the camp-war socket. This class holds the screen's frame: the rules panel,
// joining and rejoining the war, the reconnection waits, leaving, the switch to the
// other child, the tip strip, the battle news, the end of the war, and the dispatch of
// every message the server sends. While it is open the event poll pauses and a snapshot
// reload rejoins the socket instead of polling (`initSocket`).
#include <memory>
#include <string>
#include <vector>

#include "arenas/SocketQQ.h"
#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"

class ZhenYingZhan : public rt::Sprite {
 public:
  static ZhenYingZhan& getInstance();
  // The player's camp number as text, from every own-state message.
  static std::string my_camp;

  void show(rt::DisplayObjectContainer& parent);
  // Joins or rejoins the war with a new connection; the argument is not used.
  void initSocket(int n = 0);
  bool isOpen() const { return parent() != nullptr; }

  rt::MovieClip* view() const { return mc_.get(); }
  const std::shared_ptr<SocketQQ>& socket() const { return socket_; }
  int reconnection_int = 0;
  bool isFrist = true;
  bool isEnd = false;
  bool isShowBaby = false;
  // Whether the map or the stronghold view shows.
  bool mapShown() const { return isMap_; }

  // Appends one line of rich text to the battle news (names in it escaped by the caller).
  void addNews(const std::string& html);
  // The tip strip: the text before the first "#"; "服务器关闭" leaves instead.
  void showTip(const std::string& msg);

  // Dispatches one message of the server by its `cmd`.
  void onMessage(const rt::Json& msg);
  // Leaves the war and closes the screen (its buttons, the failure boxes and the server's
  // shutdown come here).
  void leave();

 private:
  ZhenYingZhan();
  template <class T>
  friend T& rt::instanceOf();

  // Buttons and notices.
  void clickEnter();
  void clickHelp();
  void clickTalk();
  void clickBack();
  void clickHead1();
  void clickHead2();
  void clickOverBack();
  void onConnect();
  void onClose();
  void onError();
  void BabySet(const rt::Json& data);
  void loading(bool on);

  // Views, heads, the end panel.
  void showMap();
  void showJuDian();
  void showHeads();
  void hideBaby();
  void showEnd(const rt::Json& d);
  void eachQueueEntry(const rt::Json& data, void (ZhenYingZhan::*handler)(const rt::Json&));
  void worldEntry(const rt::Json& entry);
  void roomEntry(const rt::Json& entry);
  void uInfo(const rt::Json& d);
  bool afterDrag() const { return dragged_; }

  std::shared_ptr<rt::MovieClip> mc_;
  rt::Sprite* shuoMing_mc_ = nullptr;
  rt::Sprite* top_mc_ = nullptr;
  rt::MovieClip* head_mc1_ = nullptr;
  rt::MovieClip* head_mc2_ = nullptr;
  rt::Sprite* content_ = nullptr;
  rt::Sprite* caozuo_mc1_ = nullptr;
  rt::Sprite* caozuo_mc2_ = nullptr;
  rt::Sprite* left_mc_ = nullptr;
  rt::Sprite* right_mc_ = nullptr;
  rt::Sprite* bottom_mc_ = nullptr;
  rt::TextField* news_txt_ = nullptr;
  rt::TextField* fight_txt_ = nullptr;
  rt::Sprite* tip_mc_ = nullptr;
  rt::TextField* tip_txt_ = nullptr;
  rt::Sprite* start_mc_ = nullptr;
  rt::Sprite* over_mc_ = nullptr;
  rt::Sprite* win_mc_ = nullptr;
  rt::Sprite* talk_bt_ = nullptr;

  std::shared_ptr<SocketQQ> socket_;
  std::vector<std::string> news_, fights_;
  bool isMap_ = false;
  bool dragged_ = false;
  bool loading_ = false;
  double head2Y_ = 0;
  rt::Scope open_;   // one open of the screen
  rt::Scope link_;   // the current socket's notices and its reconnection wait
  rt::Scope tip_;    // the tip strip's animation
  rt::Scope over_;   // the end panel's buttons
  rt::Scope baby_;   // the second head's slide
};
