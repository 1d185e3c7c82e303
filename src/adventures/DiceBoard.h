#pragma once
// The board both dice games play on (the outing and the bounty hunt): 56 squares named
// "kang0" to "kang55" on a board that scrolls after the child's figure, a die that flies
// and shows the server's face, the hops square by square, the board drag, the 3-2-1
// countdown before a fight and the glide back to the start. Each screen owns one and
// decides what a turn means; the board only animates it.
//
// The roll lock is the screen's guard against a second walk: it is held from the tap on
// the die until the turn ends, or until the walk's request ends without a reply.
#include <functional>
#include <string>
#include <vector>

#include "platform/Display.h"
#include "platform/Scope.h"

class DiceBoard {
 public:
  static constexpr int kLast = 55;  // the last square of a map
  static constexpr double kRestX = 287.2, kRestY = 0;
  static constexpr double kFaceMs = 600;    // the reply to the face
  static constexpr double kHopSeconds = 0.3;
  static constexpr double kTickMs = 1000;   // a step of the countdown
  static constexpr int kCountdown = 3;
  static constexpr double kHoldY = 284;     // where the figure holds on the screen

  // ----- position codes: map × 1000 + square -----
  // A code on maps 1 to 9 and squares 0 to 55.
  static bool validCode(long long code);
  static int mapOf(long long code) { return static_cast<int>(code / 1000); }
  static int squareOf(long long code) { return static_cast<int>(code % 100); }
  static bool isStart(long long code) { return code % 1000 == 0; }
  // The squares a face of n moves from `counter`: never past the last square.
  static int hopsFor(int counter, int face);
  // The board's y that keeps a figure at `figureY` (on the board) in view, g the gap height.
  static double cameraY(double figureY, double gap);
  // Where the bottom bar stands: on the usable area's lower edge (30 units lower on a tall
  // screen), by the bar's own height; the die's hint above the bar is no part of it.
  static double barY(const rt::DisplayObject& bar);

  // `root` is the board symbol: play_mc (with renWu_mc and the squares), bottom_mc with
  // the die shai_mc, its face clip dice_ and the hint zs_mc, and the countdown pkMc.
  explicit DiceBoard(rt::MovieClip& root);

  // Wires the board press (drag) and the countdown button into the open's scope.
  void open(rt::Scope& scope);
  // Ends what a turn left running (per-frame camera, countdown, drag).
  void close();

  rt::MovieClip* square(int n) const { return n >= 0 && n <= kLast ? squares_[static_cast<size_t>(n)] : nullptr; }
  rt::MovieClip& board() const { return *play_; }
  rt::MovieClip& figure() const { return *figure_; }
  rt::MovieClip& pkPanel() const { return *pk_; }

  int counter() const { return counter_; }
  void setCounter(int n) { counter_ = n; }
  // The figure on square n at once; the camera follows and the counter is n.
  void placeOn(int square);
  void camera();

  bool locked() const { return locked_; }
  void lock() { locked_ = true; }
  void unlock() { locked_ = false; }

  // The die at rest: its place, frame 1, the face clip on frame 1, the hint shown.
  void rest();
  // The die flies, shows the face 600 ms later and the figure hops that many squares
  // (capped at the last square); `landed` follows the last hop. A face outside 1 to 6
  // shows none and puts the figure on `square` at once.
  void roll(int face, int square, std::function<void()> landed);
  // The countdown panel with its opponent line; `fight` runs at 0 or on a tap of the
  // button, once.
  void countdown(const std::string& line, std::function<void()> fight);
  void hideCountdown() { pk_->visible = false; }
  int count() const { return count_; }
  // The figure glides to square 0 in 1 s (the counter is set to 0 first).
  void glideHome();

 private:
  void hop();
  void tick(unsigned gen);
  void startFight();
  void press();

  rt::Scope* scope_ = nullptr;
  rt::Scope frames_;  // the per-frame camera during hops and the drag's release
  rt::MovieClip* play_ = nullptr;
  rt::MovieClip* figure_ = nullptr;
  std::vector<rt::MovieClip*> squares_;
  rt::MovieClip* die_ = nullptr;
  rt::MovieClip* face_ = nullptr;
  rt::DisplayObject* hint_ = nullptr;
  rt::MovieClip* pk_ = nullptr;
  rt::Sprite* pk_bt_ = nullptr;
  rt::TextField* time_txt_ = nullptr;
  rt::TextField* name_txt_ = nullptr;

  int counter_ = 0;
  bool locked_ = false;
  std::vector<int> hops_;
  std::function<void()> landed_;
  std::function<void()> fight_;
  int count_ = 0;
  unsigned countGen_ = 0;
};
