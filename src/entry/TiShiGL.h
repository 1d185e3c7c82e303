#pragma once
// The guide tip box: a message with OK and a guide button that opens the strategy
// guide on the tip's topic (the box stays open beneath the guide).
#include <memory>
#include <string>

#include "platform/Display.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"

class TiShiGL {
 public:
  static TiShiGL& getInstance();

  void show(const std::string& txt, int topic = 0, const std::string& chapter = "", const std::string& title = "");

  bool isOpen() const { return root_->parent() != nullptr; }
  int topic() const { return topic_; }
  std::shared_ptr<rt::MovieClip> view() const { return root_; }

 private:
  TiShiGL();
  template <class T>
  friend T& rt::instanceOf();

  void clickYes();
  void clickGuide();

  std::shared_ptr<rt::MovieClip> root_;
  rt::Sprite* mcc_ = nullptr;
  rt::TextField* show_txt_ = nullptr;
  rt::TextField* zhang_txt_ = nullptr;
  rt::TextField* title_txt_ = nullptr;
  rt::Sprite* yes_bt_ = nullptr;
  rt::Sprite* gl_bt_ = nullptr;
  rt::DisplayObject* gl_mc_ = nullptr;
  int topic_ = 0;
  rt::Scope open_;
};
