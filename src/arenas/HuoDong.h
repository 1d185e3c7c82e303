#pragma once
// The activity hub: the scheduled activities on three tabs, daily, weekly and monthly. An
// entry opens its activity on the top layer above the hub, after at most one check of the
// household; each activity asks the server for its own phase. The hub sends nothing and
// remembers its tab between openings.
#include <functional>
#include <memory>

#include "platform/Display.h"
#include "platform/Scope.h"

class HuoDong : public rt::Sprite {
 public:
  static constexpr int kPages = 3;
  static HuoDong& getInstance();
  // Opens on `parent` at tab `page` (1 daily, 2 weekly, 3 monthly), or 0 for the tab shown
  // last (daily at first).
  void show(rt::DisplayObjectContainer& parent, int page = 0);
  void close();
  bool isOpen() const { return parent() != nullptr; }
  // The tab shown: 1 daily, 2 weekly, 3 monthly.
  int page() const { return page_; }
  rt::MovieClip* view() const { return mc_.get(); }

 private:
  HuoDong();
  template <class T>
  friend T& rt::instanceOf();

  void showPage();
  void clickTab(int page);
  void clickEntry(int entry);
  void pressPage(double stageY);

  std::shared_ptr<rt::MovieClip> mc_;
  rt::MovieClip* content_ = nullptr;
  rt::MovieClip* tabs_[kPages] = {};
  double contentY_ = 0;
  int page_ = 1;
  bool dragged_ = false;
  rt::Scope open_;
  rt::Scope page_hooks_;
  rt::Scope drag_;
};
