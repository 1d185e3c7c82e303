#pragma once
// The market. This class holds opening it on a page, which pauses the poll while it is
// open, whether it is open, and the refresh after a sale; the stalls and trades come
// with the market itself.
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
  // True while the market is open (the bag's study button and the furnace ask).
  bool isShow() const { return isOpen(); }
  // The selected item's owned count again, after a sale made from the market; the
  // market has no stalls yet, so nothing is selected.
  void reShow() {}

 private:
  ShiJi();
  template <class T>
  friend T& rt::instanceOf();

  int page_ = 1;
};
