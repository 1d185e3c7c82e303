#pragma once
// The invitation and phone-binding dialog. This class holds opening it with the
// player's invite code (uid, "a", server id) and, when asked, its notice panel open;
// the binding form and the invite rewards come with the dialog itself.
#include <memory>
#include <string>

#include "core/PlaceholderPanel.h"
#include "platform/Display.h"
#include "platform/Runtime.h"

class YaoQing : public PlaceholderPanel {
 public:
  static YaoQing& getInstance();
  void show(rt::DisplayObjectContainer& parent, bool isShowTip = false);
  std::string inviteCode() const;

 private:
  YaoQing();
  template <class T>
  friend T& rt::instanceOf();
};
