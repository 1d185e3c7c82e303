#pragma once
// The points exchange. This class holds opening it inside a container (a tab of the
// training hub), which fetches the points, and taking it out again; the awards, the
// exchange and the countdown to the next refresh come with the exchange itself.
#include "core/PlaceholderPanel.h"
#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Runtime.h"

class JiFenDuiHuan : public PlaceholderPanel {
 public:
  static JiFenDuiHuan& getInstance();
  void show(rt::DisplayObjectContainer& parent);
  void clickBack(int n = 0);
  // A `PointExchange` reply: its award in the reward popup, which books it. The tabs and
  // their balances come with the exchange itself.
  void pointExchange(const rt::Json& data);

 private:
  JiFenDuiHuan();
  template <class T>
  friend T& rt::instanceOf();
};
