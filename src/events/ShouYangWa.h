#pragma once
// The adoption screen for an offered child. This class holds opening it on the child
// and the adoption itself (`BabyGet` with act 1: the account is reloaded, the offer
// card goes and the naming dialog opens for the new child); the art, aptitude and
// special-skill panels and the buttons come with the screen itself.
#include <memory>

#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Runtime.h"

class ShouYangWa : public rt::Sprite {
 public:
  static ShouYangWa& getInstance();
  // The offered child's record: `id`, `sex`, `skill_id`, `body_lv`, `sp_skill`.
  void show(rt::DisplayObjectContainer& parent, const rt::Json& child);
  void adopt();
  void close();
  bool isOpen() const { return parent() != nullptr; }
  const rt::Json& child() const { return child_; }

 private:
  ShouYangWa() { name = "ShouYangWa"; }
  template <class T>
  friend T& rt::instanceOf();
  void BabyGet(const rt::Json& data);
  rt::Json child_;
};
