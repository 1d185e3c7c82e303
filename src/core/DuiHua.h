#pragma once
// The dialogue player: a short scene of speech bubbles with portraits, optionally
// opened by a narration card and closed by a card naming the next step. Each tap
// (once the first element has arrived) moves the scene on; the end callback runs
// exactly once per show, after the backdrop has left.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"

// One line of a scene.
struct DialogueLine {
  std::string direction;  // "left": the left bubble; anything else the right one
  int head = 1;           // portrait frame: who speaks
  int sex = 1;            // frame of the portrait's inner head
  std::string txt;

  // Tolerant read of {direction, head, sex, txt}.
  static DialogueLine fromJson(const rt::Json& v);
};

class DuiHua {
 public:
  static DuiHua& getInstance();

  void show(rt::DisplayObjectContainer& mc, std::vector<DialogueLine> obj,
            std::function<void()> fun = {}, const std::string& overTxt = "", const std::string& pangBai = "");
  // The same with the lines as a list of records.
  void show(rt::DisplayObjectContainer& mc, const rt::Json& obj, std::function<void()> fun = {},
            const std::string& overTxt = "", const std::string& pangBai = "");

  bool isPlaying() const { return root_->parent() != nullptr; }
  size_t linesLeft() const { return lines_.size(); }
  bool acceptsTaps() const { return accept_; }
  std::shared_ptr<rt::MovieClip> view() const { return root_; }

 private:
  DuiHua();
  template <class T>
  friend T& rt::instanceOf();

  void showLine();
  void layoutBubble(rt::MovieClip& bubble, bool isLeft, const DialogueLine& line);
  void clickTap();
  void leave(std::function<void()> then);
  void endStep();
  void finish();

  std::shared_ptr<rt::MovieClip> root_;
  rt::Sprite* bg_ = nullptr;
  rt::MovieClip* left_ = nullptr;
  rt::MovieClip* right_ = nullptr;
  rt::MovieClip* pangBaiMc_ = nullptr;
  rt::MovieClip* overTxtMc_ = nullptr;
  rt::TextField* pangBaiTxt_ = nullptr;
  rt::TextField* overTxt_txt_ = nullptr;

  std::deque<DialogueLine> lines_;
  std::function<void()> fun_;
  std::string overTxt_;
  std::string pangBai_;
  rt::DisplayObject* onScreen_ = nullptr;  // the bubble or card the next tap sends away
  double leaveToY_ = 750;
  std::function<void()> afterLeave_;
  rt::TweenId leaveTween_ = 0;
  bool accept_ = false;
  bool leaving_ = false;
  bool ending_ = false;
  bool overShown_ = false;
  rt::Scope open_;
};
