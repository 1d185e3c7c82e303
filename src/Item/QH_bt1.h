#pragma once
// The tab button of the martial arts, the inner skills and the combos: a label `txt`
// and its tab index `n`; frame 1 normal, frame 2 selected.
#include <memory>
#include <string>

#include "platform/Display.h"

class QH_bt1 : public rt::Sprite {
 public:
  QH_bt1();
  void setLabel(const std::string& label);
  std::string label() const;
  void select(bool on);
  bool selected() const;

  int n = 0;

 private:
  std::shared_ptr<rt::MovieClip> mc_;
  rt::TextField* txt_ = nullptr;
};
