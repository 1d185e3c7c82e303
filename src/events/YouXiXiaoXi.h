#pragma once
// The event history: the logged batches of events, five lines a page, as the server
// keeps them (EventLog, page by page). Each line is one batch, a clause per event by
// the history's own wording, which is not the wording of the result cards. Previous,
// Next and Close; the poll keeps running while it is open.
//
// The page shown moves only when the server has answered for the new page: a refused
// or failed page leaves both the lines and the page number as they were, so the next
// press asks again for the page next to the one on screen.
#include <memory>
#include <string>

#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"

class YouXiXiaoXi : public rt::Sprite {
 public:
  static constexpr int kPageSize = 5;
  static YouXiXiaoXi& getInstance();

  // Opens on `parent` at page 1 and asks for it.
  void show(rt::DisplayObjectContainer& parent);
  void clickPerv();
  void clickNext();
  void clickClose();
  bool isOpen() const { return parent() != nullptr; }
  int page() const { return page_; }
  // The text of line i (0..4).
  std::string line(int i) const;

  // ----- the wording, also for other screens that list awards the same way -----
  // One line: the time of its first event, then one clause per event, "；" between
  // them and "。" after the last. Anything but a list is an empty line.
  static std::string getTxt(const rt::Json& entry);
  // One award record by its kind word.
  static std::string addJiangLi(const rt::Json& award);
  // The same with the red-packet wording (speed, hang stamina).
  static std::string addSpSkill(const rt::Json& award);
  // Every award of a list (or of an object keyed "0", "1", …), then one " ".
  static std::string getListAward(const rt::Json& list);

 private:
  YouXiXiaoXi();
  template <class T>
  friend T& rt::instanceOf();

  void sendQuest(int page);
  void eventLog(const rt::Json& data, int page);

  std::shared_ptr<rt::MovieClip> mc_;
  rt::Sprite* p_bt_ = nullptr;
  rt::Sprite* n_bt_ = nullptr;
  rt::Sprite* close_mc_ = nullptr;
  rt::TextField* t_[kPageSize] = {};
  int page_ = 1;
  rt::Scope open_;
};
