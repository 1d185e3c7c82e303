#pragma once
// The battle replay: every fight of the game is decided by the server and arrives as a
// complete record, which this screen plays back. The fighters slide in, a banner
// compares their elements and weapons, the combat log is written one entry a tick
// while the HP bars follow it, the winner is named, and a result panel offers the
// statistics and the full log. It plays a duel (`show`), a team fight of consecutive
// duels (`showTeamPK`) or a fight of two sects (`showSectTeamPK`), in normal or fast mode.
//
// The record is left reading from the local player's side: a bout whose `user1` is not
// the signed-in player has its sides (fighters, weapons, HP and status pairs) exchanged
// in the record itself, which the callers that hand over a shared record read after the
// CLOSE event (GameEvent, dispatched each time the screen is left). The `const Json&`
// entries play a copy, for callers that only show a fight. Sect fights stay as sent.
#include <memory>
#include <string>
#include <vector>

#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"
#include "platform/Timer.h"

// One entry of a bout's play list, made when the bout is prepared.
struct ReplayEntry {
  std::string text;  // HTML, ending in a line break
  bool animated = false;
  // Animated entries only:
  rt::Json actor;        // id of the acting fighter
  bool onActor = false;  // the hit plays on the actor's portrait, else on the other's
  int kind = 0;          // 0: both HPs from the pair; 1: the heal added to the actor's HP
  bool hasHp = false;    // the action carried an HP pair (without one the HPs stay)
  long long hp1 = 0, hp2 = 0;
  long long heal = 0;
  int marker = 0;  // 8, 9 or 10: the target's status marker; 0 none
};

class PiKi : public rt::Sprite {
 public:
  static constexpr double kTickMs = 1000;
  static constexpr double kIntroMs = 2000;     // intro to slide-in
  static constexpr double kFightStartMs = 1000;  // slide-in to the first entry
  static constexpr double kNextBoutMs = 500;   // a bout change to the slide-in
  static constexpr double kMusicStopMs = 1000;  // the end to the music stop
  static constexpr double kResultMs = 2000;    // the end to the result panel (or the close)
  static constexpr double kFastBoutMs = 7000;  // a bout's entries in fast mode
  static constexpr double kBannerOutY = -360;
  static constexpr double kLeftX = 6, kRightX = 340, kLeftOutX = -400, kRightOutX = 800;
  static constexpr double kBarWidth = 240;
  static constexpr int kClipEndFrame = 40;
  static inline const std::string kSeparator = "---------------------";
  static inline const std::string kNoName = "黑衣人";

  static PiKi& getInstance();

  // A duel: `data`'s `info` is the BattleRecord. `isSkip` selects fast mode (no intro,
  // each bout in 7 s, no result panel, the screen closes itself 2 s after the end);
  // `isClickSkip` offers the skip button during normal playback.
  void show(rt::DisplayObjectContainer& parent, std::shared_ptr<rt::Json> data, bool isSkip = false,
            bool isClickSkip = true);
  void show(rt::DisplayObjectContainer& parent, const rt::Json& data, bool isSkip = false, bool isClickSkip = true);
  // A team fight: `data`'s `info` is the TeamBattleRecord (`log`, `num`, `win_teams`).
  void showTeamPK(rt::DisplayObjectContainer& parent, std::shared_ptr<rt::Json> data, bool isSkip = false,
                  bool isClickSkip = true);
  void showTeamPK(rt::DisplayObjectContainer& parent, const rt::Json& data, bool isSkip = false,
                  bool isClickSkip = true);
  // A sect fight: `data` is the sect form (`info` a TeamBattleRecord, `teams1` and
  // `teams2` with the sects' names). Never swapped; the skip button is offered.
  void showSectTeamPK(rt::DisplayObjectContainer& parent, std::shared_ptr<rt::Json> data, bool isSkip = false);
  void showSectTeamPK(rt::DisplayObjectContainer& parent, const rt::Json& data, bool isSkip = false);

  // ----- the rules of a bout, used by the pages too -----
  // "克制" when a restrains b, "被克制" when b restrains a, else "未克制" (also for 0).
  static std::string restraint(long long a, long long b);
  // Exchanges the sides of a bout in place: `user1`/`user2`, their `arms`, and the HP
  // and status pairs of every action.
  static void swapSides(rt::Json& bout);
  // The play list of a (possibly swapped) bout, the left fighter being `user1`.
  static std::vector<ReplayEntry> buildPlayList(const rt::Json& bout);
  // The shown name of a fighter: "黑衣人" for a false or empty name.
  static std::string fighterName(const rt::Json& user);

  // ----- what the screen shows, for its pages and the tests -----
  bool isOpen() const { return parent() != nullptr; }
  const rt::Json& record() const { return *bout_; }  // the current bout
  std::string logText() const;                       // the running log as plain text
  const std::string& logHtml() const { return log_; }
  size_t entriesShown() const { return cursor_; }
  size_t entryCount() const { return entries_.size(); }
  int boutNumber() const { return counter_; }
  bool ended() const { return ended_; }
  bool fastMode() const { return isSkip_; }
  // The statistics page's text and the full-log page's HTML (built anew each opening).
  std::string statisticsText() const;
  std::string fullLogHtml() const;

 private:
  PiKi();
  template <class T>
  friend T& rt::instanceOf();

  enum class Form { Single, Team, Sect };
  struct Side {
    rt::DisplayObject* group = nullptr;
    rt::DisplayObject* sect = nullptr;
    rt::TextField* sectName = nullptr;
    rt::TextField* name = nullptr;
    rt::DisplayObject* strip = nullptr;
    rt::TextField* lifeText = nullptr;
    rt::TextField* type = nullptr;
    rt::MovieClip* arms = nullptr;
    rt::MovieClip* head = nullptr;
    rt::MovieClip* hit = nullptr;
    rt::MovieClip* man = nullptr;
    std::vector<rt::DisplayObject*> faces;
    rt::DisplayObject* marker = nullptr;
    rt::TextField* markerText = nullptr;
    long long maxHp = 0, hp = 0;
  };

  void open(rt::DisplayObjectContainer& parent, std::shared_ptr<rt::Json> data, Form form, bool isSkip,
            bool isClickSkip);
  void prepareBout();
  void setPortrait(Side& s, const rt::Json& user, bool right);
  void drawHp(Side& s, bool right);
  void start();
  void slideIn();
  void fightStart();
  void placeFast();
  void dropBanner();
  void startTicks(double ms);
  void onTick();
  void showEntry(const ReplayEntry& e);
  void endBout();
  void nextBout();
  void endFight();
  void clickSkip();
  void close();
  void openPage(rt::Sprite& page, rt::TextField& txt, bool html);
  void appendLog(const std::string& html);
  bool leftWon() const;

  std::shared_ptr<rt::MovieClip> mc_;
  Side sides_[2];
  rt::MovieClip* dh_ = nullptr;
  rt::MovieClip* intro_ = nullptr;
  rt::DisplayObject* pkbg_ = nullptr;
  rt::DisplayObject* ke_mc_ = nullptr;
  rt::TextField* ke_txt_ = nullptr;
  rt::TextField* txt_ = nullptr;
  rt::Sprite* tiaoguo_mc_ = nullptr;
  rt::MovieClip* win_ = nullptr;
  rt::MovieClip* bai_ = nullptr;
  rt::Sprite* over_mc_ = nullptr;
  rt::Sprite* back_bt_ = nullptr;
  rt::Sprite* show_bt_ = nullptr;
  rt::Sprite* jiLu_bt_ = nullptr;
  rt::Sprite* show_mc_ = nullptr;
  rt::TextField* show_txt_ = nullptr;
  rt::Sprite* show_close_ = nullptr;
  rt::Sprite* jiLu_mc_ = nullptr;
  rt::TextField* jiLu_txt_ = nullptr;
  rt::Sprite* jiLu_close_ = nullptr;
  std::shared_ptr<rt::Timer> timer_;

  // The fight being played: the caller's data (shared, or a copy), its bouts in order.
  std::shared_ptr<rt::Json> data_;
  rt::Json empty_ = rt::Json::object();  // stands in for a bout that is no record
  std::vector<rt::Json*> bouts_;          // the bouts the fight plays, in order
  rt::Json* bout_ = &empty_;
  Form form_ = Form::Single;
  bool isSkip_ = false;
  bool isClickSkip_ = true;
  int counter_ = 0;  // bouts taken so far (1 = the first)
  int count_ = 0;    // bouts the fight plays
  bool leftWonSect_ = false;
  bool teamSwapped_ = false;  // a team fight in which the local player's team is the second
  rt::Json leftId_;
  std::vector<ReplayEntry> entries_;
  size_t cursor_ = 0;
  std::vector<std::string> fullLog_;  // the entries of every bout prepared, team and sect
  std::string log_;                   // the running log (HTML)
  std::string winnerLine_;
  bool ended_ = false;
  bool lost_ = false;  // the loss clip was played
  std::string music_;  // the loop to restore at the close
  rt::Scope open_;     // the buttons, for the whole open
  rt::Scope steps_;    // the tick timer, delayed steps and tweens
};
