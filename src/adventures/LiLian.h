#pragma once
// The training hub (历练): a full-screen frame with a bar of five tabs at the bottom, each
// of which shows another screen in the hub's content area: 1 the idle hang maps, 2 the
// arena, 3 the story campaign, 4 the rankings, 5 the points exchange. The hub remembers
// the tab used last for the whole run, and pauses the poll while it is open.
#include <memory>

#include "platform/Display.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"

class LiLian : public rt::Sprite {
 public:
  static constexpr int kTabs = 5;

  static LiLian& getInstance();
  // Opens the hub in `parent` on tab `nowPage` (0: the tab used last; tab 1 at first).
  void show(rt::DisplayObjectContainer& parent, int nowPage = 0);
  // Closes the current tab's screen and the hub; the poll runs again.
  void clickBack();
  void close() { clickBack(); }
  // The story campaign hides the tab bar inside a chapter room and shows it again after.
  void showBottom(int = 0);
  void hadeBottom(int = 0);

  bool isOpen() const { return parent() != nullptr; }
  int nowPage() const { return remembered_; }  // the tab used last
  int currentTab() const { return current_; }  // 0 while closed
  rt::DisplayObjectContainer& content() { return *content_mc_; }
  rt::MovieClip* view() const { return mc_.get(); }

 private:
  LiLian();
  template <class T>
  friend T& rt::instanceOf();

  void showTab(int n);
  void closeTab(int n, bool hubCloses);
  void clickTab(int n) { showTab(n); }

  std::shared_ptr<rt::MovieClip> mc_;
  rt::DisplayObject* bg_ = nullptr;
  rt::Sprite* content_mc_ = nullptr;
  rt::Sprite* bottom_mc_ = nullptr;
  rt::Sprite* back_bt_ = nullptr;
  rt::Sprite* sect_bt_[kTabs] = {};
  rt::DisplayObject* hua_[kTabs] = {};

  int current_ = 0;
  int remembered_ = 1;
  bool isFirst_ = false;  // set at every show, cleared when the arena tab shows
  rt::Scope open_;
};
