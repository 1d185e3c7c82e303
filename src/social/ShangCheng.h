#pragma once
// The mall: the packs of the "pay" table bought for premium currency. Its shelf bar
// opens four pack lists (shelves 2 to 5) and the offer panels (ShangChengOffers: month
// card, newcomer pack, recharge-point exchange, cumulative recharge awards). The client
// checks only the balance before a purchase, offering the top-up when it is short; the
// server decides the rest (`Pay`), and the reload after its answer brings the new
// balance, coin, purchase counts and offers.
#include <functional>
#include <memory>
#include <string>

#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"

class ClickBox;
class ShangChengOffers;

class ShangCheng : public rt::Sprite {
 public:
  static constexpr int kFirstShelf = 2;
  static constexpr int kLastShelf = 5;

  static ShangCheng& getInstance();
  ~ShangCheng() override;

  // True once the mall is built; a purchase made in the mall clears it, so that the next
  // opening builds the lists anew from the purchase counts.
  static bool isInit;

  // Reads the month card from GameGlobals::month_card (after every account snapshot).
  void setData();
  // Opens the mall; `isShowVip` also opens the month-card panel, `isShowAd` the pack
  // panel on shelf 3, otherwise `isFourth` on shelf 4. Opened again while open it comes
  // to the front and applies the arguments again.
  void show(rt::DisplayObjectContainer& parent, bool isShowVip = false, bool isShowAd = false, bool isFourth = false);
  void close();
  bool isOpen() const { return parent() != nullptr; }
  // Shows the stored coin and premium balance, as they change while the mall is open.
  void showBalances();

  // The arguments of the last opening.
  bool isShowVip = false;
  bool isShowAd = false;
  bool isFourth = false;
  // A month card is held; today's card reward is claimed.
  bool isVIP = false;
  bool isGetVIP = false;

  ClickBox& list(int shelf) const { return *lists_[shelf - kFirstShelf]; }
  // The list the pack panel shows, or nullptr.
  ClickBox* shownList() const;
  bool packPanelOpen() const { return pay_panel_->visible; }
  ShangChengOffers& offers() const { return *offers_; }

  // Asks `question`; OK buys the pack when the stored balance covers its price and
  // offers the top-up otherwise. The offers' month card and newcomer pack buy here too.
  void askPay(const std::string& id, const std::string& question);
  // Opens a panel of the mall: visible, 20 units above its place, sliding there.
  void openPanel(rt::DisplayObject& panel, double restY);
  rt::Scope& openScope() { return open_; }

  // What a purchase screen does on OK: sends `Pay` for the pack when the stored balance
  // covers its price, else offers the top-up screen.
  static void payOrOffer(const std::string& id, std::function<void(const rt::Json&)> reply);
  // The message of a pack bought: its name, the coin and the awards it brought.
  static std::string boughtText(const rt::Json& data);

 private:
  ShangCheng();
  template <class T>
  friend T& rt::instanceOf();

  void build();
  void openPack(int shelf);
  void clickShelf(int k);
  void clickUse(const rt::Json& row);
  void Pay(const rt::Json& data);

  std::shared_ptr<rt::MovieClip> mc_;
  rt::Sprite* close_mc_ = nullptr;
  rt::Sprite* back_ = nullptr;
  rt::Sprite* buy_bt_[6] = {};
  rt::TextField* coin_txt_ = nullptr;
  rt::TextField* money_txt_ = nullptr;
  rt::Sprite* addCoin_ = nullptr;
  rt::Sprite* addYb_ = nullptr;
  rt::Sprite* pay_panel_ = nullptr;
  rt::Sprite* pay_holder_ = nullptr;
  rt::Sprite* pay_back_ = nullptr;
  double payY_ = 0;
  double restY_ = 0;
  std::shared_ptr<ClickBox> lists_[kLastShelf - kFirstShelf + 1];
  std::unique_ptr<ShangChengOffers> offers_;
  std::string selected_;
  rt::Scope open_;
};
