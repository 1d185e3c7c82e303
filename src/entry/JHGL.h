#pragma once
// The guide panel: the players' QQ group number with a button that copies it, and a
// button that opens the manual in front of the panel.
#include <memory>
#include <string>

#include "platform/Display.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"

class JHGL {
 public:
  static JHGL& getInstance();

  void show(rt::DisplayObjectContainer& mc);

  bool isOpen() const { return root_->parent() != nullptr; }
  std::shared_ptr<rt::MovieClip> view() const { return root_; }

 private:
  JHGL();
  template <class T>
  friend T& rt::instanceOf();

  void clickCopy();
  void clickHelp();
  void clickClose();

  std::shared_ptr<rt::MovieClip> root_;
  rt::TextField* qq_txt_ = nullptr;
  rt::Sprite* copy_qq_bt_ = nullptr;
  rt::Sprite* look_help_bt_ = nullptr;
  rt::Sprite* back_ = nullptr;
  rt::Sprite* close_ = nullptr;
  // The configured group number, kept apart from the field so that the copy never
  // takes anything but the configured text.
  std::string qqGroup_;
  rt::Scope open_;
};
