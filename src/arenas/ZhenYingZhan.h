#pragma once
// The camp war: a timed real-time battle of three camps that the server runs and pushes
// over the camp-war socket. This class holds the screen's frame (the rules panel,
// joining and rejoining the war, the reconnection waits, leaving, the switch to the
// other child, the tip strip, the battle news, the end of the war, and the dispatch of
// every message the server sends), the player's own state with the one-second war
// clock, resting and hanging, the holy beast, the player's fights and the people lists.
// The map (CampMap), the barrage (CampBarrage) and the rank panel (CampRankPanel) are
// parts of it. While it is open the event poll pauses and a snapshot reload rejoins the
// socket instead of polling (`initSocket`).
#include <memory>
#include <string>
#include <vector>

#include "Item/CampPeopleBox.h"
#include "arenas/CampBarrage.h"
#include "arenas/CampMap.h"
#include "arenas/CampRankPanel.h"
#include "arenas/SocketQQ.h"
#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"
#include "platform/Timer.h"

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

  // ----- the parts, for the tests -----
  CampMap& map() const { return *map_; }
  CampBarrage& barrage() const { return *barrage_; }
  CampRankPanel& rank() const { return *rank_; }
  CampPeopleBox& people() const { return *people_; }
  CampPeopleBox& roomPeople() const { return *roomPeople_; }
  const std::string& myRoom() const { return myRoom_; }
  bool clockRunning() const { return timer_->running(); }
  size_t fightLines() const { return fights_.size(); }

  // ----- the war clock and the own state (server seconds) -----
  long long s_time = 0;
  long long end_time = 0;
  long long center_start_time = 0;
  long long act_time = 0;
  bool isStart = false;
  bool isTiaoXi = false;
  bool isGuaJi = false;
  long long now_rest_time = 0;
  long long rest_time = 0;
  long long guaJi_time = 0;
  long long guaJi_show_txt_time = 0;
  bool isHaveTiaoXi = false;
  long long move_cd_time = 0;
  long long die_time = 0;
  long long cd_boss_time = 0;
  long long hang_box = 0;
  long long buff_time = 0;
  // ----- fights and lists -----
  bool is_pk_cd = false;
  bool isPKShow = false;
  bool isHadeMyCampPeople = false;
  std::shared_ptr<rt::Json> peopleData = std::make_shared<rt::Json>(rt::Json::array());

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
  void send(const std::string& cmd, const rt::Json& data = rt::Json());

  // The map (its messages, taps, the bubble's buttons and the drag).
  void initInfo(const rt::Json& d);
  void lookRoomInfo(const rt::Json& d);
  void clickRoom(const std::string& name);
  void clickSee();
  void clickMove();
  void pressStage();
  void followPointer();
  void releaseStage();
  void wireStage();
  void endDrag();

  // The clock, the own state, rest, hang and chests.
  void tick();
  void startClock();
  void stopClock();
  void restInfo(const rt::Json& d);
  void hangInfo(const rt::Json& d);
  void alert(const rt::Json& d);
  void clickRecovery();
  void clickGuaJi();
  void clickChest();
  void setStatus(const std::string& text);
  void setRestButton(bool on);
  void setHangButton(bool on);
  void showKill(bool withBox);
  void addFight(const std::string& html);
  void showBoxes();
  void showCapture(const rt::Json& counts);
  std::string nickname() const;

  // The holy beast, fights and people.
  void bInfo(const rt::Json& d);
  void pkBoss(const rt::Json& pk);
  void clickBossInfo();
  void clickBossPk();
  void clickBossBack();
  void queuePk(const rt::Json& d);
  void rUsers(const rt::Json& members);
  void clickNoSee();
  void attack(const std::string& uk);
  void clearPeople();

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
  rt::TextField* type_txt_ = nullptr;
  rt::MovieClip* recovery_bt_ = nullptr;
  rt::MovieClip* guoJi_bt_ = nullptr;
  rt::Sprite* boss_info_mc_ = nullptr;
  rt::Sprite* chest_info_mc_ = nullptr;
  rt::Sprite* boss_mc_ = nullptr;
  rt::TextField* boss_txt_ = nullptr;
  rt::TextField* cut_life_txt_ = nullptr;
  rt::Sprite* room_info_mc_ = nullptr;
  rt::DisplayObject* chen_1_ = nullptr;
  rt::DisplayObject* buff_ = nullptr;

  std::unique_ptr<CampMap> map_;
  std::unique_ptr<CampBarrage> barrage_;
  std::unique_ptr<CampRankPanel> rank_;
  std::shared_ptr<CampPeopleBox> people_;
  std::shared_ptr<CampPeopleBox> roomPeople_;
  std::shared_ptr<rt::Json> roomData_ = std::make_shared<rt::Json>(rt::Json::array());
  std::shared_ptr<rt::Timer> timer_;

  std::shared_ptr<SocketQQ> socket_;
  std::vector<std::string> news_, fights_, hitLog_;
  bool isMap_ = false;
  bool dragged_ = false;
  bool loading_ = false;
  double head2Y_ = 0;
  double startY_ = 0;
  double bossY_ = 0;
  double roomInfoY_ = 0;
  // Configuration, read once.
  long long shieldLength_ = 0;
  long long restLife_ = 0;
  long long hangMax_ = 0;
  // The player's stronghold, the tapped one and the move towards it.
  std::string myRoom_;
  std::string clicked_;
  int moveCode_ = 0;
  bool endReached_ = false;
  // The map drag: the pointer's offset from the layer and the press point.
  double dragDx_ = 0, dragDy_ = 0, pressX_ = 0, pressY_ = 0;
  bool following_ = false;
  rt::TweenId slide_ = 0;
  rt::Scope open_;   // one open of the screen
  rt::Scope link_;   // the current socket's notices and its reconnection wait
  rt::Scope tip_;    // the tip strip's animation
  rt::Scope over_;   // the end panel's buttons
  rt::Scope baby_;   // the second head's slide
  rt::Scope clock_;  // the war clock's ticks
  rt::Scope stage_;  // the map drag's press listener, while on the stage
  rt::Scope drag_;   // one drag gesture
  rt::Scope boss_;   // the holy-beast panel's buttons and slide
  rt::Scope room_;   // the stronghold panel's button and slide
  rt::Scope pk_;     // the replay mark's 10 seconds
  rt::Scope lock_;   // the attack lock's 2 seconds
  // The holy beast's hits are spread over a second and still play after leaving, into
  // the hidden panel; so are their floats.
  rt::Scope hits_;
  rt::Scope float_;
};
