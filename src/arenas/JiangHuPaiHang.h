#pragma once
// The equipment and pet rankings. This class holds opening them inside a container (a tab
// of the training hub), sliding in from the left on the equipment ranking, and taking them
// out again; the ranking tabs and lists come with the rankings themselves.
#include "core/PlaceholderPanel.h"
#include "platform/Display.h"
#include "platform/Runtime.h"

class JiangHuPaiHang : public PlaceholderPanel {
 public:
  static JiangHuPaiHang& getInstance();
  void show(rt::DisplayObjectContainer& parent);
  void clickBack() { PlaceholderPanel::close(); }

 private:
  JiangHuPaiHang();
  template <class T>
  friend T& rt::instanceOf();
};
