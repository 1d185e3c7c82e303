#pragma once
// The family's daily tower climb "血战凌云塔": the floor, lives, rerolls and free points the
// server keeps; three guardians of one to three stars to challenge in a team fight; free
// points spent on defence against an element; rerolls and lives bought with premium
// currency; the ranking of families. The server decides every fight and every limit; the
// screen shows the state it is sent, patches it with each reply and announces the awards
// of a won floor once the replay closes.
#include <memory>
#include <string>
#include <vector>

#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"

class ClickBox;

class XueZhanGMD : public rt::Sprite {
 public:
  static XueZhanGMD& getInstance();

  void show(rt::DisplayObjectContainer& parent);
  void close();
  bool isOpen() const { return parent() != nullptr; }

  rt::MovieClip* view() const { return mc_.get(); }
  const rt::Json& state() const { return data_; }
  ClickBox& rankList() const { return *rank_list_; }

 private:
  XueZhanGMD();
  template <class T>
  friend T& rt::instanceOf();

  // Replies.
  void StairInfo(const rt::Json& d);
  void StairRefreshBoss(const rt::Json& d);
  void StairBuy(const rt::Json& d, const std::string& type);
  void StairSetPoint(const rt::Json& d);
  void StairPkBoss(const rt::Json& d);
  void StairRank(const rt::Json& d);

  // Buttons.
  void clickEnter();
  void clickRefresh();
  void clickBuy(const std::string& type);
  void clickPoint(int element);
  void clickChallenge(int star);
  void clickRank();
  void clickHelp(int page);

  void draw();
  void slideGuards(bool in, double delaySeconds);
  // Shows award `i` of the chain, then the next at each OK.
  void announce(size_t i);
  void replayClosed();
  rt::Json& uInfo();

  std::shared_ptr<rt::MovieClip> mc_;
  rt::Sprite* join_mc_ = nullptr;
  rt::Sprite* game_mc_ = nullptr;
  rt::Sprite* rank_mc_ = nullptr;
  std::vector<rt::Sprite*> guards_;  // npc_mc1..3
  std::vector<double> guardX_;
  std::vector<rt::TextField*> defence_;  // gq_mc1..5 num_txt
  std::shared_ptr<ClickBox> rank_list_;
  double joinY_ = 0, rankY_ = 0;
  long long subHurt_ = 0;

  rt::Json data_ = rt::Json::object();
  // The won floor's awards, each with its lead-in, announced after the replay.
  std::vector<std::pair<std::string, rt::Json>> chain_;
  bool won_ = false;
  bool awaitingReplay_ = false;
  rt::Scope open_;
};
