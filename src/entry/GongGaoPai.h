#pragma once
// The notice board: type 1 shows the notice with a gift code (row 2 of `notice_info`)
// and its gift-code button, any other type the general notice (row 3). The main class
// shows the general notice once after a changed `notice_info`; the letters card opens
// either. Either close control removes it.
#include <functional>
#include <memory>
#include <string>

#include "platform/Display.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"

class GongGaoPai : public rt::Sprite {
 public:

  static GongGaoPai& getInstance();
  void show(rt::DisplayObjectContainer& parent, int type);
  void close();

  bool isOpen() const { return parent() != nullptr; }
  std::string title() const;
  std::string text() const;
  bool giftCodeShown() const;

 private:
  GongGaoPai();
  template <class T>
  friend T& rt::instanceOf();
  void clickGiftCode();

  std::shared_ptr<rt::MovieClip> mc_;
  rt::TextField* title_txt_ = nullptr;
  rt::TextField* show_txt_ = nullptr;
  rt::Sprite* lbm_bt_ = nullptr;
  rt::Sprite* back_ = nullptr;
  rt::Sprite* close_ = nullptr;
  rt::Scope open_;
};
