#pragma once
// The friends screen. This class holds opening it (titled with the current child's
// nickname, filled by `FriendList`, whose invitations it keeps in the store) and the
// recommended-players dialog over it. Requests, search and the friend rows come with
// the screen itself.
#include <memory>
#include <string>

#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"

class HaoYou : public rt::Sprite {
 public:
  static HaoYou& getInstance();
  void show(rt::DisplayObjectContainer& parent);
  void close();
  // Opens the recommended-players dialog over the friends screen.
  void clickShare();
  bool isOpen() const { return parent() != nullptr; }
  bool isShareOpen() const { return shareOpen_; }
  std::string title() const;

 private:
  HaoYou();
  template <class T>
  friend T& rt::instanceOf();
  void FriendList(const rt::Json& data);

  std::shared_ptr<rt::MovieClip> mc_;
  rt::Scope open_;
  bool shareOpen_ = false;
};
