#pragma once
// The daily activities: a read-only checklist of the recurring activities, each with
// what is left of today's allowance and a short state, asked afresh (`DayAct`) at every
// opening; a row's button explains where its activity is found, with a way into the
// strategy guide. It awards and claims nothing, and leaves the poll alone.
#include <memory>
#include <string>

#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"

class TaskBox;

class MeiRiRenWu : public rt::Sprite {
 public:
  static MeiRiRenWu& getInstance();
  ~MeiRiRenWu() override;

  void show(rt::DisplayObjectContainer& parent);
  void close();
  bool isOpen() const { return parent() != nullptr; }

  // The guide entry each slot's hint leads to (slots 1 to 18).
  static int guideEntry(int slot);
  // The rows a `DayAct` reply makes, the camp-war row among them, for the local weekday.
  static rt::Json rowsOf(const rt::Json& reply, int weekday);


  TaskBox& list() const { return *box_; }

 private:
  MeiRiRenWu();
  template <class T>
  friend T& rt::instanceOf();

  void DayAct(const rt::Json& data);
  void clickThis(const rt::Json& text, const rt::Json& slot);

  std::shared_ptr<rt::MovieClip> mc_;
  rt::Sprite* mcc_ = nullptr;
  rt::Sprite* back_ = nullptr;
  rt::Sprite* close_mc_ = nullptr;
  std::shared_ptr<TaskBox> box_;
  double restY_ = 0;
  rt::Scope open_;
};
