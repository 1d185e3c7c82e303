#pragma once
// The sect choice: NPC sects, player-founded sects, or founding one. This class holds
// opening it, which sends nothing; the three choices come with the screen itself.
#include <memory>
#include <string>

#include "platform/Display.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"

class MenPaiXZ : public rt::Sprite {
 public:
  static MenPaiXZ& getInstance();
  void show(rt::DisplayObjectContainer& parent);
  void close();
  bool isOpen() const { return parent() != nullptr; }
 private:
  MenPaiXZ();
  template <class T>
  friend T& rt::instanceOf();

  std::shared_ptr<rt::MovieClip> mc_;
  rt::Scope open_;
};
