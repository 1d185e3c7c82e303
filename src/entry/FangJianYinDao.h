#pragma once
// The room's guide chain for a new player, and the one-time pointer to the fragment
// scrolls that a later visit offers.
//
// The chain runs 7 -> 8 -> (the first task's help text) -> 5 -> 6 -> (message) -> 15 -> 16:
// open the newcomer task, read its help, open the travel bag, fill it with the best
// items, close it, press the hourglass. Each step is the guide overlay on the top layer;
// the room waits for the overlay's close and runs the step's follow-up. While a step
// shows the room does not drag. Tutorial flag 0 is set when step 5 starts, so the chain
// runs at most once per device store.
#include <functional>

#include "platform/Scope.h"

class FangJian;

class FangJianYinDao {
 public:
  explicit FangJianYinDao(FangJian& room) : room_(room) {}
  FangJianYinDao(const FangJianYinDao&) = delete;
  FangJianYinDao& operator=(const FangJianYinDao&) = delete;

  // Step 7, from the room's show.
  void start();
  // Step 5, after the newcomer task's help text.
  void startYindao();
  // The fragment-scroll prompt, from the room's show.
  void prompt();

  // The step the room waits on, 0 when none.
  int waiting() const { return step_; }

 private:
  void showStep(int n);
  void stepClosed(int n);
  void promptAccepted();

  FangJian& room_;
  rt::Scope wait_;  // the listener on the overlay's close and the prompt's slide and delay
  int step_ = 0;
};
