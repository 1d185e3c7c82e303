#pragma once
// The rate-the-game prompt. It is made anew after each closing: closing dispatches
// GameEvent CLOSE (listeners still reach this instance through getInstance), then
// the prompt leaves and the instance is forgotten; the next getInstance makes a
// fresh prompt with its buttons armed.
#include <memory>

#include "platform/Display.h"
#include "platform/Events.h"
#include "platform/Scope.h"

class PingJia : public rt::EventDispatcher {
 public:
  static PingJia& getInstance();

  void show(rt::DisplayObjectContainer& mc);

  bool isOpen() const { return root_->parent() != nullptr; }
  std::shared_ptr<rt::MovieClip> view() const { return root_; }

  PingJia();
  ~PingJia() override;

 private:
  void clickYes();
  void clickBack();
  void close();

  std::shared_ptr<rt::MovieClip> root_;
  rt::Sprite* yes_bt_ = nullptr;
  rt::Sprite* back_ = nullptr;
  rt::Scope open_;
};
