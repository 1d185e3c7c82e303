#pragma once
// The children standing in a home scene (the room's two spots, the back mountain's
// two), their speech cue and the scene's one speech bubble.
//
// Each redraw empties the spots, then puts every child whose state the scene places
// on a spot: the figure of the child's sex in the child's costume. The current child
// may get a speech cue (seven times in ten); the next tap on that child's figure
// turns the cue into one line in the bubble, which closes by itself after 20 s.
#include <functional>
#include <memory>
#include <vector>

#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"

// One spot: a figure symbol with frames 1 and 2 for the sex, `man` for the costume
// and `speak` for the cue.
struct ChildFigure {
  ChildFigure(rt::MovieClip* spot, int action, rt::Point bubbleAt);
  rt::MovieClip* mc;
  rt::MovieClip* man;
  rt::MovieClip* speak;
  int action;          // the speech pool the scene uses for this spot
  rt::Point bubbleAt;  // where the bubble goes, in the background's coordinates
  int baby = 0;        // key of the child standing here, 0 when empty
};

class ChildFigures {
 public:
  static constexpr double kSayMs = 20000;
  static constexpr double kCueChance = 0.3;  // a draw above this shows the cue

  // `sayMc` is the scene's bubble with its text field `txt`.
  explicit ChildFigures(rt::MovieClip* sayMc);
  ChildFigures(const ChildFigures&) = delete;
  ChildFigures& operator=(const ChildFigures&) = delete;

  void addSpot(rt::MovieClip* spot, int action, rt::Point bubbleAt);

  // Redraws the spots from the store. `preferred(state)` names the spot a child in that
  // state stands on (-1: not placed here); when it is taken the child takes another.
  void redraw(const std::function<int(long long state)>& preferred);
  // The tap on a spot (the caller has already ruled out drags).
  void tapSpot(size_t index);
  // Hides the bubble and cancels its close.
  void hideSay();
  // Makes the spots take taps until `scope` is cleared; a tap that ended a drag is ignored.
  void wire(rt::Scope& scope, std::function<bool()> isTuo);

  size_t size() const { return spots_.size(); }
  ChildFigure& spot(size_t i) { return spots_.at(i); }
  bool sayShown() const { return say_->visible; }
  std::string sayText() const;

  bool isShowSpeak = false;
  rt::TimerId closeSayInt = 0;

 private:
  void place(ChildFigure& s, int key, const rt::Json& store);
  void cancelClose();

  rt::MovieClip* say_;
  rt::TextField* sayTxt_;
  std::vector<ChildFigure> spots_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

// The store's live record; an empty one when no store has been opened yet, so that a
// scene reads empty values instead of failing.
rt::Json& sceneStore();
