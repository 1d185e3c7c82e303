/*
 * Plays a scene as a chain of steps moved on by taps. show() resets the state and raises the
 * backdrop, then brings in the narration or the first line. clickTap() sends away what onScreen_
 * points to, and leave() runs the next step once it has gone, either showLine() or endStep(). At
 * the end endStep() lifts the backdrop and finish() runs the caller's callback. The tweens, the
 * delay and the tap handler belong to open_, so clearing it stops the scene.
 */
#include "core/DuiHua.h"

#include "core/LoadSwf.h"
#include "core/ScreenKit.h"
#include "utils/GameSound.h"

namespace {
constexpr double kMaxTextWidth = 380;

// Redraws a bubble's backing as a rounded rectangle of w x h in its own colours.
void drawBacking(rt::DisplayObject& bg, double w, double h) {
  auto* s = dynamic_cast<rt::Sprite*>(&bg);
  auto* sh = dynamic_cast<rt::Shape*>(&bg);
  rt::Graphics* g = s ? &s->graphics : sh ? &sh->graphics : nullptr;
  if (!g) return;
  std::uint32_t fill = 0xffffff, line = 0x7a4a14;
  double lw = 0;
  if (!g->items().empty()) {
    fill = g->items().front().fillColor;
    line = g->items().front().lineColor;
    lw = g->items().front().lineWidth;
  }
  g->clear();
  g->lineStyle(lw, line);
  g->beginFill(fill);
  // Inset by half the stroke, so that the backing measures exactly w x h.
  g->drawRoundRect(lw / 2, lw / 2, w - lw, h - lw, 24);
  g->endFill();
}
}  // namespace

DialogueLine DialogueLine::fromJson(const rt::Json& v) {
  DialogueLine l;
  l.direction = rt::jstr(v, "direction");
  l.head = static_cast<int>(rt::jint(v, "head"));
  l.sex = static_cast<int>(rt::jint(v, "sex"));
  l.txt = rt::jstr(v, "txt");
  return l;
}

DuiHua& DuiHua::getInstance() { return rt::instanceOf<DuiHua>(); }

DuiHua::DuiHua() {
  root_ = LoadSwf::Instance().getSwfElement("DHYD_MC");
  bg_ = rt::child<rt::Sprite>(root_.get(), "bg");
  left_ = rt::child<rt::MovieClip>(root_.get(), "left");
  right_ = rt::child<rt::MovieClip>(root_.get(), "right");
  pangBaiMc_ = rt::child<rt::MovieClip>(root_.get(), "pangBaiMc");
  overTxtMc_ = rt::child<rt::MovieClip>(root_.get(), "overTxtMc");
  pangBaiTxt_ = rt::child<rt::TextField>(pangBaiMc_, "txt");
  overTxt_txt_ = rt::child<rt::TextField>(overTxtMc_, "txt");
  for (auto* b : {left_, right_}) {
    rt::child<rt::TextField>(b, "txt");
    rt::child<rt::DisplayObject>(b, "txtBg");
    rt::child<rt::MovieClip>(b, "head_mc/head");
  }
}

void DuiHua::show(rt::DisplayObjectContainer& mc, const rt::Json& obj, std::function<void()> fun,
                  const std::string& overTxt, const std::string& pangBai) {
  std::vector<DialogueLine> lines;
  for (auto& v : rt::jarr(obj)) lines.push_back(DialogueLine::fromJson(v));
  show(mc, std::move(lines), std::move(fun), overTxt, pangBai);
}

void DuiHua::show(rt::DisplayObjectContainer& mc, std::vector<DialogueLine> obj,
                  std::function<void()> fun, const std::string& overTxt, const std::string& pangBai) {
  // Stops a scene still playing, whose pending tweens and delay would otherwise act on the new
  // one's state.
  open_.clear();
  if (root_->parent()) root_->removeFromParent();
  mc.addChild(root_);
  lines_.assign(obj.begin(), obj.end());
  fun_ = std::move(fun);
  overTxt_ = overTxt;
  pangBai_ = pangBai;
  onScreen_ = nullptr;
  afterLeave_ = nullptr;
  accept_ = leaving_ = ending_ = overShown_ = false;

  bg_->y = 960;
  bg_->alpha = 0;
  pangBaiMc_->visible = false;
  overTxtMc_->visible = false;
  for (auto* b : {left_, right_}) {
    b->y = 960;
    b->alpha = 0;
  }
  ScreenKit::wireSilent(open_, *root_, [this] { clickTap(); });

  if (!pangBai_.empty()) {
    rt::tween(bg_->ptr()).y(0).alpha(1).ease(rt::Ease::StrongOut).in(open_).over(0.5);
    // Waits out the backdrop's 0.5 s rise; taps count only after the card's own 0.5 s, about a
    // second after show().
    open_.delay(500, [this] {
      pangBaiTxt_->setText(pangBai_);
      pangBaiMc_->visible = true;
      pangBaiMc_->y = 400;
      pangBaiMc_->alpha = 0;
      onScreen_ = pangBaiMc_;
      leaveToY_ = 330;
      rt::tween(pangBaiMc_->ptr()).y(370).alpha(1).ease(rt::Ease::StrongOut).then([this] { accept_ = true; }).in(open_).over(0.5);
    });
  } else {
    rt::tween(bg_->ptr()).y(0).alpha(1).ease(rt::Ease::StrongOut).then([this] { showLine(); }).in(open_).over(0.5);
  }
}

void DuiHua::layoutBubble(rt::MovieClip& bubble, bool isLeft, const DialogueLine& line) {
  auto* txt = rt::child<rt::TextField>(&bubble, "txt");
  auto* txtBg = rt::child<rt::DisplayObject>(&bubble, "txtBg");
  // A short line keeps the bubble short; a long one wraps at the widest bubble.
  txt->setWordWrap(false);
  txt->setAutoSize("left");
  txt->setText(line.txt);
  if (txt->width() > kMaxTextWidth) {
    txt->setWordWrap(true);
    txt->setWidth(kMaxTextWidth);
  }
  double tw = txt->width(), th = txt->height();
  // Text and backing share the centre line y 85: with th = 40 the text starts at 65 and the
  // backing, 60 high, runs from 55 to 115.
  txt->y = 85 - th / 2;
  drawBacking(*txtBg, tw + 60, th + 20);
  txtBg->y = 75 - th / 2;
  if (!isLeft) {
    // The right bubble grows leftwards from a fixed edge at x 570: tw = 200 gives a backing 260
    // wide at 310, with the text at 325.
    txtBg->x = 570 - (tw + 60);
    txt->x = txtBg->x + 15;
  }
  auto* head = rt::child<rt::MovieClip>(&bubble, "head_mc");
  head->gotoAndStop(std::max(1, line.head));
  rt::child<rt::MovieClip>(head, "head")->gotoAndStop(std::max(1, line.sex));
}

void DuiHua::showLine() {
  if (lines_.empty()) {
    // Only a narration may come without lines; without one the scene simply ends.
    endStep();
    return;
  }
  DialogueLine line = std::move(lines_.front());
  lines_.pop_front();
  bool isLeft = line.direction == "left";
  rt::MovieClip& b = isLeft ? *left_ : *right_;
  layoutBubble(b, isLeft, line);
  b.x = isLeft ? -100 : 130;
  b.y = 960;
  b.alpha = 0;
  onScreen_ = &b;
  leaveToY_ = 750;
  rt::tween(b.ptr()).x(isLeft ? 10.0 : 30.0).y(800).alpha(1).ease(rt::Ease::StrongOut).then([this] { accept_ = true; }).in(open_).over(0.5);
}

void DuiHua::clickTap() {
  // Once set, accept_ stays true for the rest of the scene. ending_ blocks taps while the backdrop
  // leaves, so the exit cannot be started twice.
  if (!accept_ || ending_) return;
  GameSound::playOnceSound("sound_dj2", 0.5);
  if (leaving_) {
    leave(afterLeave_);  // from where it is; the line that follows is still the same
    return;
  }
  leaving_ = true;
  if (!lines_.empty()) {
    leave([this] { showLine(); });
  } else {
    // This matters for a narration without lines, whose own target was 330.
    leaveToY_ = 750;
    leave([this] { endStep(); });
  }
}

void DuiHua::leave(std::function<void()> then) {
  afterLeave_ = then;
  // The older tween must die first, or both would run their follow-up and showLine() would take
  // two lines for one step. A repeated tap thus restarts the 0.4 s exit and skips nothing.
  rt::Tween::kill(leaveTween_);
  if (!onScreen_) {
    leaving_ = false;
    if (then) then();
    return;
  }
  leaveTween_ = rt::tween(onScreen_->ptr()).y(leaveToY_).alpha(0).ease(rt::Ease::StrongOut).then([this, then] {
                               leaving_ = false;
                               if (then) then();
                             }).in(open_).over(0.4);
}

void DuiHua::endStep() {
  // With a closing card this step runs twice: the first call shows the card and returns, and the
  // tap that sends it away leads back here, where overShown_ lets the backdrop go.
  if (!overTxt_.empty() && !overShown_) {
    overShown_ = true;
    overTxt_txt_->setText(overTxt_);
    overTxtMc_->visible = true;
    overTxtMc_->y = 950;
    overTxtMc_->alpha = 1;
    onScreen_ = overTxtMc_;
    leaveToY_ = 750;
    rt::tween(overTxtMc_->ptr()).y(880).ease(rt::Ease::StrongOut).in(open_).over(0.5);
    return;
  }
  ending_ = true;
  overTxtMc_->visible = false;
  rt::tween(bg_->ptr()).y(-960).alpha(0).ease(rt::Ease::StrongOut).then([this] { finish(); }).in(open_).over(0.5);
}

void DuiHua::finish() {
  // The callback is taken out first and run last, because it may call show() for another scene,
  // which a later clear or removal would wipe out.
  auto f = std::move(fun_);
  fun_ = nullptr;
  open_.clear();
  root_->removeFromParent();
  if (f) f();
}
