#pragma once
// The friends screen. This class holds opening it (titled with the current child's
// nickname, filled by `FriendList`, whose invitations it keeps in the store) and the
// recommended-players dialog over it. Requests, search and the friend rows come with
// the screen itself.
#include <memory>
#include <string>

#include "core/PlaceholderPanel.h"
#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Runtime.h"

class HaoYou : public PlaceholderPanel {
 public:
  static HaoYou& getInstance();
  void show(rt::DisplayObjectContainer& parent);
  void close() override;
  // Opens the recommended-players dialog over the friends screen.
  void clickShare();
  bool isShareOpen() const { return shareOpen_; }

 private:
  HaoYou();
  template <class T>
  friend T& rt::instanceOf();
  void FriendList(const rt::Json& data);

  bool shareOpen_ = false;
};
