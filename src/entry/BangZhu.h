#pragma once
// The game manual: sixteen chapter tabs beside a long page per chapter that scrolls by
// dragging. It opens on chapter 0, or on one chapter alone with the tabs hidden.
#include <memory>

#include "platform/Display.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"

class BangZhu {
 public:
  static constexpr int kChapters = 16;

  static BangZhu& getInstance();

  void show(rt::DisplayObjectContainer& mc);
  // Opens on chapter `id` with the tabs hidden; an id outside 0..15 is refused (false).
  bool showNoSelct(rt::DisplayObjectContainer& mc, int id);

  bool isOpen() const { return root_->parent() != nullptr; }
  // The chapter shown (the page's frame is chapter + 1).
  int chapter() const { return txt_mc_->currentFrame() - 1; }
  int chosenTab() const { return tab_; }
  std::shared_ptr<rt::MovieClip> view() const { return root_; }

 private:
  BangZhu();
  template <class T>
  friend T& rt::instanceOf();

  void open(rt::DisplayObjectContainer& mc);
  void choose(int k);
  void showPage(int k);
  void clickTab(int k);
  void pressPage(rt::MouseEvent& e);
  void clickBack();

  std::shared_ptr<rt::MovieClip> root_;
  rt::MovieClip* tabs_[kChapters] = {};
  rt::MovieClip* txt_mc_ = nullptr;
  rt::Sprite* back_ = nullptr;
  rt::Sprite* tuo_mc_ = nullptr;
  int tab_ = 0;
  bool isSelect_ = false;
  rt::Scope open_;
  rt::Scope drag_;
};
