/*
 * Moves a figure along a numbered track by dice and runs the countdown before a fight. A roll
 * throws the die, shows its face, then hops square by square with the camera following, and calls
 * the caller's function on landing. Tweens, delays and taps run in the scope given to open, so
 * open must come before roll or countdown, which do nothing without it.
 */
#include "adventures/DiceBoard.h"

#include <algorithm>

#include "platform/Events.h"
#include "platform/Runtime.h"
#include "platform/Tween.h"
#include "utils/GameGlobals.h"
#include "utils/GameSound.h"

namespace {
constexpr double kBoardTop = 315;       // the board's highest y, less half the gap
constexpr double kBoardBottom = -980;   // its lowest, plus half the gap
constexpr double kFlightSeconds = 0.5;
constexpr double kGlideSeconds = 1;
}  // namespace

// Four digits whose last three name a square: 3012 stands for square 12, and a square past kLast
// is refused.
bool DiceBoard::validCode(long long code) {
  return code >= 1000 && code <= 9999 && code % 1000 <= kLast;
}

// Stops at the last square: two squares short of it, a 5 gives 2 hops. A negative face gives none.
int DiceBoard::hopsFor(int counter, int face) {
  if (face < 0) return 0;
  return std::max(0, std::min(face, kLast - counter));
}

// Keeps the figure at kHoldY until the board's edge would show. With a gap of 100 the board stays
// between -930 and 265.
double DiceBoard::cameraY(double figureY, double gap) {
  return std::clamp(kHoldY - figureY, kBoardBottom + gap / 2, kBoardTop - gap / 2);
}

double DiceBoard::barY(const rt::DisplayObject& bar) {
  const double y = GameGlobals::bottomY - bar.getBounds(&bar).bottom();
  return GameGlobals::myScale > 1.8 ? y + 30 : y;
}

DiceBoard::DiceBoard(rt::MovieClip& root) {
  play_ = rt::child<rt::MovieClip>(&root, "play_mc");
  figure_ = rt::child<rt::MovieClip>(play_, "renWu_mc");
  for (int i = 0; i <= kLast; ++i) squares_.push_back(rt::child<rt::MovieClip>(play_, "kang" + std::to_string(i)));
  die_ = rt::child<rt::MovieClip>(&root, "bottom_mc/shai_mc");
  face_ = rt::child<rt::MovieClip>(die_, "dice_");
  hint_ = rt::child<rt::DisplayObject>(&root, "bottom_mc/zs_mc");
  pk_ = rt::child<rt::MovieClip>(&root, "pkMc");
  pk_bt_ = rt::child<rt::Sprite>(pk_, "pk_bt");
  time_txt_ = rt::child<rt::TextField>(pk_bt_, "time_txt");
  name_txt_ = rt::child<rt::TextField>(pk_, "name_mc/txt");
  // The hint lies over the die: taps fall through to it.
  hint_->mouseEnabled = false;
  if (auto* c = dynamic_cast<rt::DisplayObjectContainer*>(hint_)) c->mouseChildren = false;
  pk_->visible = false;
  rest();
}

void DiceBoard::open(rt::Scope& scope) {
  // Drops whatever an earlier opening left behind. The scope is borrowed, so it must stay alive
  // until close.
  close();
  scope_ = &scope;
  locked_ = false;
  scope.listen(*play_, rt::MouseEvent::MOUSE_DOWN, [this](rt::Event&) { press(); });
  scope.listen(*pk_bt_, rt::MouseEvent::CLICK, [this](rt::Event&) { startFight(); });
}

void DiceBoard::close() {
  frames_.clear();
  play_->stopDrag();
  hops_.clear();
  landed_ = nullptr;
  fight_ = nullptr;
  ++countGen_;
  scope_ = nullptr;
}

void DiceBoard::placeOn(int square) {
  rt::MovieClip* s = this->square(square);
  if (!s) return;
  figure_->x = static_cast<double>(s->x);
  figure_->y = static_cast<double>(s->y);
  counter_ = square;
  camera();
}

void DiceBoard::camera() { play_->y = cameraY(figure_->y, GameGlobals::gapHeight); }

void DiceBoard::rest() {
  die_->x = kRestX;
  die_->y = kRestY;
  die_->gotoAndStop(1);
  face_->gotoAndStop(1);
  hint_->visible = true;
}

void DiceBoard::roll(int face, int square, std::function<void()> landed) {
  if (!scope_) return;
  landed_ = std::move(landed);
  hint_->visible = false;
  die_->play();
  face_->play();
  rt::Runtime& r = rt::Runtime::get();
  const double x = 500 * r.random();
  const double y = -10 - 500 * r.random();
  rt::tween(die_->ptr()).x(x).y(y).in(*scope_).over(kFlightSeconds);
  scope_->delay(kFaceMs, [this, face, square] {
    die_->gotoAndStop(1);
    hops_.clear();
    if (face >= 1 && face <= 6) {
      face_->gotoAndStop(10 + face);
      const int n = hopsFor(counter_, face);
      // The path is listed before counter_ moves: from 10 a 3 gives 11, 12, 13. counter_ then
      // holds the destination while the figure is still hopping.
      for (int i = 1; i <= n; ++i) hops_.push_back(counter_ + i);
      counter_ += n;
    } else {
      face_->gotoAndStop(1);
      // A face outside 1 to 6 makes no hops: the figure is put straight on the given square and
      // hop reports the landing at once.
      placeOn(square);
    }
    frames_.listen(*play_, rt::Event::ENTER_FRAME, [this](rt::Event&) { camera(); });
    hop();
  });
}

void DiceBoard::hop() {
  if (hops_.empty()) {
    frames_.clear();
    camera();
    // Moved out before the call, so the callback may start another roll and store its own.
    auto done = std::move(landed_);
    landed_ = nullptr;
    if (done) done();
    return;
  }
  rt::MovieClip* s = square(hops_.front());
  hops_.erase(hops_.begin());
  rt::tween(figure_->ptr()).x(s->x).y(s->y).then([this] { hop(); }).in(*scope_).over(kHopSeconds);
}

void DiceBoard::countdown(const std::string& line, std::function<void()> fight) {
  if (!scope_) return;
  fight_ = std::move(fight);
  GameSound::playOnceSound("sound_dr", 0.5);
  pk_->visible = true;
  pk_->gotoAndPlay(2);
  count_ = kCountdown;
  time_txt_->setText(std::to_string(count_));
  name_txt_->setText(line);
  // Ticks carry the number of their countdown, so those of an earlier one stop when they find it
  // changed.
  const unsigned gen = ++countGen_;
  scope_->delay(kTickMs, [this, gen] { tick(gen); });
}

void DiceBoard::tick(unsigned gen) {
  if (gen != countGen_ || !scope_) return;
  --count_;
  time_txt_->setText(std::to_string(count_));
  if (count_ <= 0) {
    startFight();
    return;
  }
  scope_->delay(kTickMs, [this, gen] { tick(gen); });
}

// Reached by the button or by the count running out. Taking fight_ out first means it runs once,
// whichever comes first.
void DiceBoard::startFight() {
  ++countGen_;  // stops the ticks
  auto fight = std::move(fight_);
  fight_ = nullptr;
  if (fight) fight();
}

void DiceBoard::glideHome() {
  counter_ = 0;
  if (!scope_) return;
  rt::MovieClip* s = square(0);
  rt::tween(figure_->ptr()).x(s->x).y(s->y).in(*scope_).over(kGlideSeconds);
}

void DiceBoard::press() {
  if (locked_) return;
  const double g = GameGlobals::gapHeight;
  // The drag is vertical only and covers cameraY's range: with a gap of 100 it starts at -930 and
  // spans 1195, ending at 265.
  play_->startDrag(false, rt::Rect{0, kBoardBottom + g / 2, 0, (kBoardTop - kBoardBottom) - g});
  // The release is heard on the stage, so letting go outside the board also ends the drag.
  frames_.listen(rt::Runtime::get().stage(), rt::MouseEvent::MOUSE_UP, [this](rt::Event&) {
    play_->stopDrag();
    frames_.clear();
  });
}
