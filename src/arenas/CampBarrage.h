#pragma once
// The camp war's barrage: world messages that cross the screen from right to left, one
// more at most per war-clock tick. Texts wait in arrival order; the barrage symbols
// (`ZYZ_dm`) that finished are kept and reused.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/Display.h"
#include "platform/Scope.h"

class CampBarrage {
 public:
  static constexpr double kStartX = 720;
  static constexpr double kTopY = 120, kBottomY = 620;
  static constexpr double kMinSeconds = 8, kMaxSeconds = 13;

  // Barrages fly on `layer`, above the whole screen.
  explicit CampBarrage(rt::DisplayObjectContainer& layer) : layer_(layer) {}

  void queue(const std::string& text) { waiting_.push_back(text); }
  bool empty() const { return waiting_.empty(); }
  size_t waiting() const { return waiting_.size(); }
  // Starts the next text waiting.
  void startNext();
  // Forgets the texts waiting and takes the barrages in flight off the screen.
  void clear();

  size_t flying() const { return flying_.size(); }
  size_t pooled() const { return pool_.size(); }

 private:
  void land(const std::shared_ptr<rt::MovieClip>& mc);

  rt::DisplayObjectContainer& layer_;
  std::deque<std::string> waiting_;
  std::vector<std::shared_ptr<rt::MovieClip>> pool_;
  std::vector<std::shared_ptr<rt::MovieClip>> flying_;
  rt::Scope flights_;
};
