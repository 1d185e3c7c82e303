#pragma once
// The level-up card: the current child with the new level and stats, from the store.
// Its close button dispatches GameEvent CLOSE from the card, which the poll listens
// for to run the level-keyed guides.
#include <memory>

#include "platform/Display.h"
#include "platform/Events.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"

class ShengJi : public rt::EventDispatcher {
 public:
  static ShengJi& getInstance();

  void show(rt::DisplayObjectContainer& mc);

  bool isOpen() const { return root_->parent() != nullptr; }
  std::shared_ptr<rt::MovieClip> view() const { return root_; }

 private:
  ShengJi();
  template <class T>
  friend T& rt::instanceOf();

  void clickClose();

  std::shared_ptr<rt::MovieClip> root_;
  rt::TextField* name_txt_ = nullptr;
  rt::TextField* lv_1_ = nullptr;
  rt::TextField* lv_2_ = nullptr;
  rt::TextField* hp_txt_ = nullptr;
  rt::TextField* str_txt_ = nullptr;
  rt::TextField* dex_txt_ = nullptr;
  rt::TextField* wil_txt_ = nullptr;
  rt::TextField* int_txt_ = nullptr;
  rt::MovieClip* head_mc_ = nullptr;
  rt::MovieClip* man_ = nullptr;
  rt::DisplayObject* faces_[8] = {};
  rt::Sprite* close_mc_ = nullptr;
  rt::Scope open_;
};
