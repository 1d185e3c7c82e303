#pragma once
// The one modal message box: a text with OK, optionally Cancel and up to two extra
// labelled buttons, each with its own callback. A second show while it is open takes
// the new text, buttons and callbacks; the earlier callbacks are never called.
// The box is removed before a button's callback runs, so a callback may open it again.
#include <functional>
#include <memory>
#include <string>

#include "platform/Display.h"
#include "platform/Runtime.h"
#include "platform/Tween.h"

class TiShi {
 public:
  static TiShi& getInstance();

  void show(const std::string& txt, bool isShowTure, bool isShowFalse, std::function<void()> fun = {},
            std::function<void()> cfun = {}, const std::string& zlTxt1 = "", std::function<void()> zlFun1 = {},
            const std::string& zlTxt2 = "", std::function<void()> zlFun2 = {});

  // Whether the box is on the top layer now.
  bool isOpen() const;
  // The text of the message last shown.
  std::string text() const;
  // The box's own display object (for layers that need to keep it in front).
  std::shared_ptr<rt::MovieClip> view() const { return root_; }

 private:
  TiShi();
  template <class T>
  friend T& rt::instanceOf();

  void clickYes();
  void clickNo();
  void clickZl1();
  void clickZl2();
  // Removes the box and disarms its buttons.
  void close();
  void arm(rt::Sprite* bt, rt::ListenerId& id, void (TiShi::*handler)());
  void disarm(rt::Sprite* bt, rt::ListenerId& id);

  std::shared_ptr<rt::MovieClip> root_;
  rt::Sprite* mcc_ = nullptr;
  rt::TextField* show_txt_ = nullptr;
  rt::Sprite* yes_bt_ = nullptr;
  rt::Sprite* no_bt_ = nullptr;
  rt::Sprite* zl_1_ = nullptr;
  rt::Sprite* zl_2_ = nullptr;
  rt::TextField* zl_1_txt_ = nullptr;
  rt::TextField* zl_2_txt_ = nullptr;

  std::function<void()> fun_, cfun_, zl1_, zl2_;
  // Each button is armed once; arming an armed button changes nothing.
  rt::ListenerId yesId_ = 0, noId_ = 0, zl1Id_ = 0, zl2Id_ = 0;
  rt::TweenId slide_ = 0;
  std::string txt_;
};

// The usual two uses of the box: a message with OK (and what OK does), and a question with
// OK and Cancel whose OK runs `yes`.
namespace message_box {
void say(const std::string& txt, std::function<void()> ok = {});
void ask(const std::string& txt, std::function<void()> yes);
}  // namespace message_box
