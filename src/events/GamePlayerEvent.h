#pragma once
// Where the two poll replies reach the client's state. setData applies a `UserEvent`
// reply's `info`: it queues the new events as one batch in the store's `playerEvents`,
// copies the current child's coin, stats, level and timers, replaces the item and
// fragment lists when they differ, follows each child's state with a banner, refreshes
// the scenes and the HUD coin, flushes the store and runs the level-up step: the
// level-up card, then the event cards, then the courtyard visitor. setEventData keeps
// the `Event` reply: the courtyard visitor, the back mountain's elder, the hang
// stamina and hatred, and the inner-skill points.
//
// Closing the level-up card leads a household of one child into the features of its
// new level (guide steps, short dialogues, the screens they open), then reloads the
// account. A child's first trip from home brings a tip about travelling.
//
// A section the reply leaves out keeps what the store held; a field of the wrong kind
// reads as its empty value.
#include <functional>
#include <memory>
#include <string>

#include "platform/Json.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"

class GamePlayerEvent {
 public:
  static GamePlayerEvent& getInstance();
  void setData(const rt::Json& info);
  void setEventData(const rt::Json& info);

  // The level-up flag: set by each setData whose reply raised the current child's level.
  bool isUpLevel() const { return upLevel_; }
  // Waits in progress (for the lifetime checks): the level-up card, the event queue's
  // end, a guide step or dialogue of the level-keyed guides, delayed steps.
  bool waitsForLevelCard() const { return cardWait_.handleCount() != 0; }
  bool waitsForEvents() const { return queueWait_.handleCount() != 0; }

  static constexpr double kStateChangeDelayMs = 2000;
  static constexpr double kHintDelayMs = 2000;

 private:
  GamePlayerEvent() = default;
  template <class T>
  friend T& rt::instanceOf();

  // setData's child-state pass; true when at least one child changed state.
  bool childStates(const rt::Json& babys);
  void stateChanged(const std::string& key, long long before, long long now);
  void levelUpStep();
  void eventsOver();

  // level-keyed guides and the first-outing hint (GamePlayerEventGuides.cpp)
  void levelCardClosed();
  void levelGuide(long long lv);
  void firstOuting(bool travelling);
  void showGuideStep(int step, bool half, void (GamePlayerEvent::*then)());
  void afterGuide9();
  void afterGuide10();
  void afterGuide19();
  void afterGuide22();
  void afterGuide23();
  void afterGuide16();
  void seedsGiven();

  bool upLevel_ = false;
  // The delayed level-up steps and hints run only while this instance lives.
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
  rt::Scope cardWait_;   // the level-up card's close
  rt::Scope queueWait_;  // the event queue's end
  rt::Scope guide_;      // the step or dialogue a level-keyed guide waits for
};
