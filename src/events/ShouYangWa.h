#pragma once
// The adoption screen: the child a trip brought home, with its sex, its starting
// martial art and element, its aptitude tier and its special skill. Adopting asks the
// server (BabyGet, act 1); the account is then reloaded, the offer card goes and the
// naming dialog asks for the new child's first name (BabyName). With the name accepted
// the screen closes, with a congratulation that opens the family home when the new
// child is the second.
//
// Once the server has given the child, the adopt button only asks for its name again:
// the same offer is never taken twice.
#include <memory>
#include <string>

#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"

class ShouYangWa : public rt::Sprite {
 public:
  static ShouYangWa& getInstance();
  // The offered child's record: `id`, `sex`, `skill_id`, `body_lv`, `sp_skill`.
  void show(rt::DisplayObjectContainer& parent, const rt::Json& child);
  // The adopt button.
  void adopt();
  // The two closing buttons: nothing is sent, the offer card beneath stays.
  void close();
  bool isOpen() const { return parent() != nullptr; }
  const rt::Json& child() const { return child_; }
  // Whether the server has given the child (the BabyGet reply is kept).
  bool adopted() const { return adopted_; }

 private:
  ShouYangWa();
  template <class T>
  friend T& rt::instanceOf();

  void BabyGet(const rt::Json& data);
  void askName();
  void sendName(const std::string& name);
  void BabyName(const rt::Json& data);

  std::shared_ptr<rt::MovieClip> mc_;
  rt::MovieClip* baby_ = nullptr;
  rt::Sprite* yes_bt_ = nullptr;
  rt::Sprite* no_bt_ = nullptr;
  rt::Sprite* close_mc_ = nullptr;
  rt::Json child_;
  rt::Json got_;  // the BabyGet reply's data
  bool adopted_ = false;
  rt::Scope open_;
  rt::Scope naming_;  // the naming dialog's two events
};
