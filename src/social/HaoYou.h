#pragma once
// The friends screen: the player's friends, highest level first, each to spar with (PK,
// watched in the replay, then the gift of the spar), to delete, or whose herb garden to
// visit; the number of friend requests waiting; and the ways to the requests, the search
// and the recommendations, which open over it. The event poll runs on underneath.
#include <memory>
#include <string>

#include "Item/ClickBox.h"
#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"

class HaoYou : public rt::Sprite {
 public:
  static constexpr double kRowPitch = 110;
  static constexpr int kVisitLevel = 4;  // with one child, visiting opens at this level

  static HaoYou& getInstance();
  void show(rt::DisplayObjectContainer& parent);
  void close();
  bool isOpen() const { return parent() != nullptr; }

  // Fetches the friends and redraws the list and the request count.
  void loadFriendList();
  // Opens the recommended players over the friends screen.
  void clickShare();
  bool isShareOpen() const;

  ClickBox& friends() const { return *list_; }
  std::string requestCount() const { return v_num_->text(); }
  std::string title() const { return name_txt_->text(); }
  rt::MovieClip* view() const { return mc_.get(); }

 private:
  HaoYou();
  template <class T>
  friend T& rt::instanceOf();

  void FriendList(const rt::Json& data);
  void showRequestCount();
  void clickUse(const rt::Json& row);
  void PK(const rt::Json& data);
  void giveGift();
  void clickNo(const rt::Json& row);
  void FriendDel();
  void clickBai(const rt::Json& row);
  void clickVe();
  void awaitRequests();
  void clickAdd();

  std::shared_ptr<rt::MovieClip> mc_;
  rt::Sprite* mcc_ = nullptr;
  rt::TextField* name_txt_ = nullptr;
  rt::Sprite* ve_bt_ = nullptr;
  rt::Sprite* add_bt_ = nullptr;
  rt::Sprite* share_mc_ = nullptr;
  rt::TextField* v_num_ = nullptr;
  rt::Sprite* close_ = nullptr;
  rt::Sprite* close_mc_ = nullptr;
  std::shared_ptr<ClickBox> list_;

  std::string chosen_;  // the friend whose row was acted on last
  long long giftItem_ = 0, giftCoin_ = 0;
  rt::Scope open_;
  rt::Scope replay_;  // the wait for the replay's close, for the gift
  rt::Scope ve_;      // the wait for the requests dialog's close
};
