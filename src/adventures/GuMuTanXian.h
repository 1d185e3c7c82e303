#pragma once
// The tomb scene, shown on the middle layer over the HUD. The current child goes down the
// tomb floor by floor, choosing one of three doors per step; the server decides what lies
// behind each door and the scene animates and narrates its reply. A torch limits the steps
// of a floor, spare lives absorb traps, tools clear obstacles, and the token 摸金令 buys
// tries, jumps a floor and names the sweep. While the scene is open the poll pauses; its
// back controls ask for the back mountain with GameEvent::GO_TO_Mountain.
//
// Everything a reply schedules (delayed sounds, narration, the buttons' return, the lose
// panel, fades, the fight countdown) lives in the open's scope, so that leaving the tomb,
// by any road, ends it: nothing acts on a closed or re-entered scene.
#include <memory>
#include <string>

#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Scope.h"
#include "platform/Timer.h"

class GuMuTanXian : public rt::Sprite {
 public:
  static constexpr int kTools = 6;
  static constexpr long long kToken = 5001;  // 摸金令
  static constexpr int kHelpPage = 7;
  static constexpr int kCountdown = 5;
  static constexpr double kStepMs = 1000;      // a step's narration and the buttons' return
  static constexpr double kAdvanceLoseMs = 2500;
  static constexpr double kBlockedLoseMs = 3000;
  static constexpr double kBlockedSoundMs = 500;
  static constexpr double kTrapSoundMs = 1000;

  static std::shared_ptr<GuMuTanXian> create();
  void show();
  void close();
  bool isShown() const { return shown_; }

  // The texts of the scene's own.
  static std::string toolName(long long id);  // "" off the table
  static const char* kStartText;
  static const char* kSurvivedSuffix;
  static const char* kDeathText;
  static const char* kTorchOutText;

  // What the last replies left (for the screen's tests).
  int floor() const { return no_; }
  long long spareLives() const { return life_; }
  int countdown() const { return countdown_; }
  bool isOpen() const { return open_flag_; }

 private:
  GuMuTanXian() = default;
  void build();
  void wire();

  void ExploreInfo(const rt::Json& data);
  void clickStart();
  void clickDoor(int door);
  void clickMoJin();
  void clickSweep();
  void clickBack();
  void ExploreMove(const rt::Json& data);
  void advance(const rt::Json& data, bool known, long long newLeft);
  void blocked(const rt::Json& data, const rt::Json& info, bool known, long long newLeft);
  void trap(const rt::Json& info, bool known, long long newLeft);
  void UseSundries();
  void plunder(const rt::Json& reply);

  void beginFight(const rt::Json& data);
  void tick();
  void startFight();
  void fightClosed();

  void torchBurns();
  void torchOut(double loseMs);
  void showLose(const std::string& text);
  void clickReplay();
  void clickOut();

  enum class Line { None, Start, Empty, Obstacle, Trap, Survived, Cleared };
  // The narration line after the step's delay; an obstacle line after another keeps the
  // earlier text and only slides in again.
  void narrate(Line kind, const std::string& text, long long toolBadge = -1);
  void slideLine();
  void showButtons(bool on);
  void playBg(const int base[3]);
  void writeFloor();
  void writeTools(const rt::Json& tools);
  void writeGoal(long long succ);
  void showPanelAfter();  // the over panel at the last floor, else the continue panel
  void award(const rt::Json& award, bool fight, const std::string& title);

  std::shared_ptr<rt::Sprite> mc_;
  rt::Sprite* startMc_ = nullptr;
  rt::Sprite* continueMc_ = nullptr;
  rt::Sprite* overMc_ = nullptr;
  rt::Sprite* play_ = nullptr;
  rt::Sprite* doors_[3] = {};
  rt::Sprite* moJin_bt_ = nullptr;
  rt::MovieClip* bg_ = nullptr;
  rt::MovieClip* huo_ = nullptr;
  rt::TextField* num_txt_ = nullptr;
  rt::TextField* yes_txt_ = nullptr;
  rt::TextField* life_txt_ = nullptr;
  rt::TextField* no_txt_ = nullptr;
  rt::TextField* too_txt_[kTools] = {};
  rt::Sprite* txtMc_ = nullptr;
  rt::TextField* line_txt_ = nullptr;
  rt::Sprite* gj_ = nullptr;
  rt::TextField* gj_num_txt_ = nullptr;
  rt::MovieClip* gj_clip_ = nullptr;
  rt::MovieClip* get_tool_ = nullptr;
  rt::MovieClip* tool_mc_ = nullptr;
  rt::TextField* tool_txt_ = nullptr;
  rt::Sprite* loseMc_ = nullptr;
  rt::TextField* lose_txt_ = nullptr;
  rt::MovieClip* pkMc_ = nullptr;
  rt::Sprite* pk_bt_ = nullptr;
  rt::TextField* time_txt_ = nullptr;
  double txtY_ = 0, loseY_ = 0;

  rt::Scope open_;
  rt::Scope wait_;  // the replay's close or the sweep dialog's end
  rt::Scope replies_;  // the token's use, which books whether the tomb is open or not
  std::shared_ptr<rt::Timer> fightTimer_;
  int no_ = 1, max_no_ = 0, explore_max_no_ = 0;
  long long left_step_ = 0;
  long long life_ = 0;  // spare lives
  long long num_ = 0;   // tries
  int door_ = 0;        // 0: none chosen since the scene was made
  rt::Json fight_;      // the held fight record
  rt::Json fightAward_;
  bool open_flag_ = false;
  bool runStarted_ = false;
  bool shown_ = false;
  Line last_ = Line::None;
  int countdown_ = 0;
};
