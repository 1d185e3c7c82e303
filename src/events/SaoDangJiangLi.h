#pragma once
// The result list of several trips at once, or of a tomb sweep: one row per trip or
// per floor swept, under a title. Trip records (kind 1) are merged first: a find on the
// way and an achievement join the trip before them. It pauses the poll; its close
// leaves the pause to the screen beneath, which resumes the poll when it closes.
#include <memory>
#include <string>
#include <vector>

#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"

class TravelBox;

class SaoDangJiangLi : public rt::Sprite {
 public:
  static SaoDangJiangLi& getInstance();
  // Kind 1: `records` are the trips' event records, merged into rows; any other kind:
  // tomb-sweep awards, one row each. The list holds exactly `num` rows.
  void show(rt::DisplayObjectContainer& parent, const rt::Json& records, const std::string& title, int num,
            int type = 1);
  void close();
  bool isOpen() const { return parent() != nullptr; }

  // The rows of a multi-trip reply, in trip order: status 1 and 2 records with outcomes
  // start a row; a status-1 find (first entry of type 10) and a status-19 achievement
  // add their first entry to the row before them. Records with no outcomes, finds and
  // achievements with no row before them, and every other status are left out.
  static std::vector<rt::Json> mergeTravel(const rt::Json& records);

  TravelBox& list() const { return *list_; }

 private:
  SaoDangJiangLi();
  template <class T>
  friend T& rt::instanceOf();

  std::shared_ptr<rt::MovieClip> mc_;
  std::shared_ptr<TravelBox> list_;
  rt::TextField* title_txt_ = nullptr;
  rt::Scope open_;
};
