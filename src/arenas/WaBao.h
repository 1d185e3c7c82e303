#pragma once
// The treasure dig: a map of 16 spots, each dug with one spade to uncover what lies under
// it; digging the map's final reward ends the map and a fresh one is dealt. A compass
// re-deals the current map's treasures. Both tools come as a daily award or are bought for
// premium currency. The server holds the maps, the tools and every limit; the screen shows
// the tool counts and the map and sends the player's actions. The poll pauses while it is open.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"
#include "utils/GameGlobals.h"

class WaBao : public rt::Sprite {
 public:
  static constexpr int kSpots = 16;
  static constexpr int kHelpPage = 39;
  static constexpr double kRevealMs = 500;      // a dig reply to its award
  static constexpr double kFinalNoticeMs = 800;  // the final award to its message
  static constexpr double kIconW = 112, kIconH = 93;
  static inline const std::string kSpade = "5031", kCompass = "5030";

  static WaBao& getInstance();
  void show(rt::DisplayObjectContainer& parent);
  void close();
  bool isOpen() const { return parent() != nullptr; }

  // An award text of this screen: "kind:id_count", or without a colon coin with the count
  // after the first "_", whatever stands before it.
  static AwardRecord digAward(const std::string& text);

  rt::MovieClip* view() const { return mc_.get(); }
  bool digLocked() const { return digLock_; }
  bool dugThisVisit() const { return dug_; }

 private:
  WaBao();
  template <class T>
  friend T& rt::instanceOf();

  struct Spot {
    rt::Sprite* clip = nullptr;
    rt::Sprite* mcc = nullptr;
    rt::DisplayObject* guan = nullptr;
  };
  enum class Goods { Spade, Compass };

  // Replies.
  void DigInit(const rt::Json& d);
  void DigAct(const rt::Json& d, int pos);
  void DigRefresh(const rt::Json& d);
  void DigDayAward();
  void DigBuy(const rt::Json& d, long long count);
  void DigBuyRefresh(long long count);

  // Buttons.
  void clickSpot(int pos);
  void clickChange();
  void clickDayAward();
  void clickShop();
  void clickBuy(Goods goods, long long count);

  void showInfo(bool withSpots);
  void revealDig(const rt::Json& d, int pos);
  void freshMap();
  void clearSpots();
  void addLine(const std::string& line);
  void addCount(rt::TextField& counter, long long n);

  std::shared_ptr<rt::MovieClip> mc_;
  rt::MovieClip* bg_ = nullptr;
  rt::Sprite* back_bt_ = nullptr;
  rt::TextField* compasses_ = nullptr;  // top_mc/num_txt1
  rt::TextField* spades_ = nullptr;     // top_mc/num_txt2
  rt::Sprite* open_bt1_ = nullptr;
  rt::Sprite* open_bt2_ = nullptr;
  rt::Sprite* login_award_bt_ = nullptr;
  rt::TextField* list_txt_ = nullptr;
  rt::TextField* direction_txt_ = nullptr;
  rt::TextField* item_txt_ = nullptr;
  rt::Sprite* change_bt_ = nullptr;
  rt::Sprite* buy_mc_ = nullptr;
  rt::TextField* buy_num_txt_ = nullptr;
  rt::MovieClip* digger_ = nullptr;
  rt::MovieClip* wb_dh_ = nullptr;
  std::array<Spot, kSpots> spots_;
  double buyY_ = 0;

  // "dig_conf", read once when the screen is made.
  std::vector<std::string> hints_;  // the direction hint of each map, from map 1
  std::string spadePrice_, compassPrice_;
  long long spadeCap_ = 0;
  long long awardSpades_ = 0, awardCompasses_ = 0;

  rt::Json data_ = rt::Json::object();  // the kept DigInit reply
  rt::Json info_ = rt::Json::object();  // its map state
  std::vector<std::string> lines_;      // the award list of this map
  bool digLock_ = false;
  bool dug_ = false;
  rt::Scope open_;
};
