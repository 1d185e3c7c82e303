#pragma once
// The friend requests, opened over the friends screen: each request accepted or refused
// on its own (the row and the store change at once, then AgreeAddFriend goes out), or
// all of them at once (the rows change when the server has answered). Closing it
// dispatches GameEvent CLOSE, so that the friends screen counts the requests again.
#include <memory>

#include "Item/ClickBox.h"
#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"

class HaoYouYanZheng : public rt::Sprite {
 public:
  static constexpr double kRowPitch = 68;

  static HaoYouYanZheng& getInstance();
  void show(rt::DisplayObjectContainer& parent);
  // Fills the list from the store's pending requests.
  void setData();
  void close();
  bool isOpen() const { return parent() != nullptr; }

  ClickBox& requests() const { return *list_; }
  rt::MovieClip* view() const { return mc_.get(); }

 private:
  HaoYouYanZheng();
  template <class T>
  friend T& rt::instanceOf();

  void answerOne(const rt::Json& row, bool accept);
  void clickAll(bool accept);
  void answeredAll(bool accept);

  std::shared_ptr<rt::MovieClip> mc_;
  rt::DisplayObject* no_mc_ = nullptr;
  rt::Sprite* allYes_bt_ = nullptr;
  rt::Sprite* allNo_bt_ = nullptr;
  rt::Sprite* close_mc_ = nullptr;
  std::shared_ptr<ClickBox> list_;
  // The requests shown that are still unanswered.
  rt::Json shown_ = rt::Json::array();
  rt::Scope open_;
};
