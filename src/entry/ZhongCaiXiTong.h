#pragma once
// The herb garden. This class holds what the herb-garden guide's jump needs: opening
// the garden and its help page; the plots, seeds and harvests come with the garden.
#include <memory>
#include <string>

#include "platform/Display.h"
#include "platform/Runtime.h"

class ZhongCaiXiTong : public rt::Sprite {
 public:
  static ZhongCaiXiTong& getInstance();
  void show(rt::DisplayObjectContainer& parent, const std::string& openFirendID = "1",
            const std::string& openFirendName = "");
  void clickHelp();
  bool helpShown() const { return helpShown_; }

 private:
  ZhongCaiXiTong() { name = "ZhongCaiXiTong"; }
  template <class T>
  friend T& rt::instanceOf();
  bool helpShown_ = false;
};
