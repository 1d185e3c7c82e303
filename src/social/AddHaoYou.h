/*
 * One shared sprite holds both the search field and the result card; show attaches and wires it,
 * close unwires and detaches it, and having a parent is what counts as open.
 */
#pragma once
// The friend search, opened over the friends screen: a player found by full name
// (SearchUers) and asked for friendship (FriendAdd).
#include <memory>
#include <string>

#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"

class AddHaoYou : public rt::Sprite {
 public:
  static AddHaoYou& getInstance();
  void show(rt::DisplayObjectContainer& parent);
  void close();
  bool isOpen() const { return parent() != nullptr; }

  const std::string& found() const { return found_; }
  rt::MovieClip* view() const { return mc_.get(); }

 private:
  AddHaoYou();
  template <class T>
  friend T& rt::instanceOf();

  void clickSearch();
  void SearchUers(const rt::Json& data);
  void clickAdd();
  void FriendAdd(const rt::Json& data);

  // Keeps the clip alive; the raw pointers below lead into its children and must not outlive it.
  std::shared_ptr<rt::MovieClip> mc_;
  rt::TextField* sr_txt_ = nullptr;
  rt::Sprite* s_bt_ = nullptr;
  rt::Sprite* close_mc_ = nullptr;
  rt::Sprite* friend_mc_ = nullptr;
  rt::MovieClip* nv_mc_ = nullptr;
  rt::TextField* name_txt_ = nullptr;
  rt::TextField* lv_txt_ = nullptr;
  rt::Sprite* add_bt_ = nullptr;
  rt::DisplayObject* yes_txt_ = nullptr;
  // Id from the last search that found someone; a search without a hit leaves it unchanged.
  std::string found_;
  rt::Scope open_;
};
