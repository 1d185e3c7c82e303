#pragma once
// The market. This class holds opening it on a page, which pauses the poll while it is
// open; the stalls and trades come with the market itself.
#include <memory>
#include <string>

#include "core/PlaceholderPanel.h"
#include "platform/Display.h"
#include "platform/Runtime.h"

class ShiJi : public PlaceholderPanel {
 public:
  static ShiJi& getInstance();
  void show(rt::DisplayObjectContainer& parent, int page = 1);
  void close() override;
  int page() const { return page_; }

 private:
  ShiJi();
  template <class T>
  friend T& rt::instanceOf();

  int page_ = 1;
};
