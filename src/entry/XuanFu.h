#pragma once
// The server chooser: area tabs beside the server rows of the chosen area. It is one
// display object for the run, shown by the account screen and by the login form,
// and it moves to whichever container showed it last. A tap on a server dispatches
// GameEvent CLICK_THIS with the server's id in `data`.
//
// The areas and their lists are built once, on first use, from the server list in
// its order: areas are ordered by their first appearance, every server joins its own
// area, and a server id listed twice counts once (where it first appears), because
// the id is what the sign-in sends.
#include <memory>
#include <vector>

#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"

class ServerQuBox;
class ServerFuBox;

class XuanFu : public rt::Sprite {
 public:
  static XuanFu& getInstance();

  // Adds the chooser to `mc`.
  void show(rt::DisplayObjectContainer& mc);

  // Area numbers in tab order.
  std::vector<long long> areas() const;
  // The servers listed under area tab `i` (empty past the end).
  const rt::Json& servers(size_t i) const;
  // The tab whose servers show now.
  int shownArea() const { return shown_; }
  ServerQuBox& quBox() const { return *quBox_; }
  ServerFuBox* fuBox(size_t i) const;

 private:
  XuanFu();
  template <class T>
  friend T& rt::instanceOf();

  struct Group {
    long long area = 0;
    rt::Json rows = rt::Json::array();
    std::shared_ptr<ServerFuBox> box;
  };
  void build();
  void showArea(int i);
  void clickServer(const rt::Json& id);

  std::shared_ptr<rt::MovieClip> mc_;
  rt::Sprite* qu_mcc_ = nullptr;
  rt::Sprite* fu_mcc_ = nullptr;
  rt::TextField* no_txt_ = nullptr;
  std::shared_ptr<ServerQuBox> quBox_;
  std::vector<Group> groups_;
  int shown_ = 0;
  rt::Scope lists_;  // the chooser's own lists, for the whole run
};
