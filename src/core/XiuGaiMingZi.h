#pragma once
// The naming dialog for a child (type 1), the family (2) or a pet (3). It only
// collects the name: OK with a non-empty name dispatches GameEvent MODIFY_NAME with
// the text as `data` and stays open; the caller sends its own command and calls
// clickClose() once the server has accepted the name. The close button, where armed
// (never in a first naming), dispatches GameEvent CLOSE and closes.
#include <memory>
#include <string>

#include "platform/Display.h"
#include "platform/Events.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"

class XiuGaiMingZi : public rt::EventDispatcher {
 public:
  static XiuGaiMingZi& getInstance();

  // Opens the dialog on `mc`; a type other than 1, 2 or 3 is refused (false).
  bool show(rt::DisplayObjectContainer& mc, int type, bool isFrist, int sex = 1);
  // Closes without an event.
  void clickClose();

  bool isOpen() const { return root_->parent() != nullptr; }
  std::string name() const;
  std::shared_ptr<rt::MovieClip> view() const { return root_; }

 private:
  XiuGaiMingZi();
  template <class T>
  friend T& rt::instanceOf();

  void clickQd();
  void clickRandom();
  void clickCloseButton();
  // Price `index` (0: a child, 1: the family) of the `reset_name_coin` key.
  static long long price(size_t index);

  std::shared_ptr<rt::MovieClip> root_;
  rt::TextField* tip_txt_ = nullptr;
  rt::TextField* show_txt_ = nullptr;
  rt::TextField* xh_txt_ = nullptr;
  rt::TextField* txt_ = nullptr;
  rt::Sprite* qd_ = nullptr;
  rt::Sprite* rn_bt_ = nullptr;
  rt::Sprite* close_mc_ = nullptr;

  int type_ = 1;
  bool isFrist_ = false;
  int sex_ = 1;
  rt::Scope open_;
};
