#pragma once
// The recommended players, opened over the friends screen (and by the herb garden
// through it): fetched anew at every opening (FriendRecommend), each asked for
// friendship on its own or all at once (FriendAdd).
#include <memory>

#include "Item/ClickBox.h"
#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"

class HaoYouTuiJian : public rt::Sprite {
 public:
  static constexpr double kRowPitch = 68;

  static HaoYouTuiJian& getInstance();
  void show(rt::DisplayObjectContainer& parent);
  // The recommendations reply: its `list` fills the dialog.
  void setData(const rt::Json& data);
  void close();
  bool isOpen() const { return parent() != nullptr; }

  ClickBox& players() const { return *list_; }
  rt::MovieClip* view() const { return mc_.get(); }

 private:
  HaoYouTuiJian();
  template <class T>
  friend T& rt::instanceOf();

  void askOne(const rt::Json& row);
  void clickAll();
  void askedAll();

  std::shared_ptr<rt::MovieClip> mc_;
  rt::Sprite* allYes_bt_ = nullptr;
  rt::Sprite* close_mc_ = nullptr;
  std::shared_ptr<ClickBox> list_;
  rt::Json players_ = rt::Json::array();
  rt::Scope open_;
};
