#pragma once
// One line of the hired hunter's results: the catch number, the outcome by the employer's
// requirement, and up to two awards with their icons.
#include <memory>
#include <string>

#include "platform/Display.h"
#include "platform/Json.h"

class SweepItem2 : public rt::Sprite {
 public:
  SweepItem2();
  // Row n (from 1) of the results for requirement `type` (1 to 4).
  void setSweepAward(int n, const rt::Json& row, int type);
  // The outcome line of a requirement and whether it brought its extra.
  static std::string outcome(int type, bool succ);

 private:
  std::shared_ptr<rt::MovieClip> mc_;
  rt::TextField* txt_ = nullptr;
  rt::Sprite* slot_[2] = {};
};
