#pragma once
// The market, three tabs on one screen: the market proper (goods bought with coin, six
// to a page, owned goods sold through the quantity dialog), the book trader (a book from
// the bag swapped for one the server picks) and the treasure workshop (treasures
// combined into a new one, a strengthened treasure melted back to level 0). The client
// compares the coin with the price before a purchase only; the trader and the workshop
// leave every test to the server, and each accepted reply is booked into the store.
#include <memory>
#include <string>
#include <vector>

#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"

class GameEvent;
class ShopItem;

class ShiJi : public rt::Sprite {
 public:
  static constexpr int kPerPage = 6;
  static constexpr double kPageWidth = 480;

  static ShiJi& getInstance();
  ~ShiJi() override;

  // Opens the market tab at goods page `page` (from 1; clamped to the pages there are).
  void show(rt::DisplayObjectContainer& parent, int page = 1);
  void close();
  // The chosen goods' owned count and sell button again, open or not; nothing while no
  // goods is chosen.
  void reShow();

  // True from the opening to the close (the bag's study button and the furnace ask).
  bool isShow() const { return isShow_; }

  // ----- what the tests look at -----
  int pageCount() const { return _page; }
  int shownPage() const { return _nowPage; }
  int tab() const { return nowPage; }
  const std::vector<std::shared_ptr<ShopItem>>& cells() const { return cells_; }
  ShopItem* chosen() const { return _nowClickItem; }
  rt::Sprite& strip() const { return *strip_; }
  long long bookPrice() const;
  int combineKind() const { return now_bw_hc; }
  const rt::Json& meltChosen() const { return now_bw_tid; }

  // The coin of a book swap for an inner-skill book of level `lv`.
  static long long innerBookPrice(long long lv);

 private:
  ShiJi();
  template <class T>
  friend T& rt::instanceOf();

  rt::Sprite* sprite(rt::DisplayObject* root, const std::string& path) const;
  rt::TextField* text(rt::DisplayObject* root, const std::string& path) const;
  rt::MovieClip* clip(rt::DisplayObject* root, const std::string& path) const;
  void buildStrip();

  // tabs
  void showTab(int n);
  void clickShiJi();
  void clickTaoBao();
  void clickBaBao();
  void clickHelp();
  // market
  void clickLeft();
  void clickRight();
  void slideTo(int page);
  void showPageText();
  void clickItem(ShopItem& cell);
  void clickBuy(long long count);
  void clickSell();
  void Buy(const rt::Json& data);
  // book trader
  void setMode(bool meridians);
  void clearBook();
  void clickBook();
  void bookChosen(const rt::Json& book);
  void clickHuan();
  // The book given and its price, as they were when the swap was confirmed.
  struct Swap {
    rt::Json book;
    long long price = 0;
  };
  void ForecourtNpcTb(const rt::Json& data, const Swap& swap);
  void MeridiansCgBook(const rt::Json& data, const Swap& swap);
  void swapped(const Swap& swap);
  void takeCoin(const char* who, long long coin);
  // treasure workshop
  void clickHeCheng();
  void clickRongLian();
  void chooseKind(int kind);
  void emptyCombine();
  void clickCombine();
  void TreasureCombine(const rt::Json& data);
  void clickMeltChoose();
  void meltChosen(GameEvent& e);
  void clickMelt();
  void TreasureSeparate(const rt::Json& data, const rt::Json& tid);
  void emptyMelt();

  std::shared_ptr<rt::MovieClip> mc_;
  rt::TextField* title_txt_ = nullptr;
  rt::MovieClip* bg_mc_ = nullptr;
  rt::Sprite* tab_bt_[3] = {};
  rt::MovieClip* tab_bg_[3] = {};
  rt::Sprite* back_ = nullptr;
  rt::Sprite* close_mc_ = nullptr;
  rt::Sprite* help_bt_ = nullptr;
  rt::Sprite* shiji_mc_ = nullptr;
  rt::Sprite* taobao_mc_ = nullptr;
  rt::Sprite* baBao_mc_ = nullptr;
  // market tab
  rt::Sprite* mcc_ = nullptr;
  std::shared_ptr<rt::Sprite> strip_;
  std::shared_ptr<rt::Shape> stripMask_;
  rt::Sprite* left_bt_ = nullptr;
  rt::Sprite* right_bt_ = nullptr;
  rt::TextField* page_txt_ = nullptr;
  rt::Sprite* show_mc_ = nullptr;
  rt::TextField* show_name_txt_ = nullptr;
  rt::TextField* intr_txt_ = nullptr;
  rt::TextField* num_txt_ = nullptr;
  rt::Sprite* buy_bt_ = nullptr;
  rt::Sprite* buy_bt2_ = nullptr;
  rt::Sprite* sell_bt_ = nullptr;
  // book trader
  rt::MovieClip* xinFa_bt_ = nullptr;
  rt::MovieClip* jingMai_bt_ = nullptr;
  rt::MovieClip* shuoMing_mc_ = nullptr;
  rt::Sprite* book_bt_ = nullptr;
  rt::DisplayObject* book_mc_ = nullptr;
  rt::TextField* book_name_txt_ = nullptr;
  rt::TextField* money_txt_ = nullptr;
  rt::Sprite* huan_bt_ = nullptr;
  // treasure workshop
  rt::MovieClip* heCheng_bt_ = nullptr;
  rt::MovieClip* rongLian_bt_ = nullptr;
  rt::Sprite* hc_mc_ = nullptr;
  rt::Sprite* kind_bt_[2] = {};
  rt::MovieClip* x_[5] = {};
  rt::MovieClip* st_mc_ = nullptr;
  rt::TextField* st_txt_ = nullptr;
  rt::TextField* coin_txt_ = nullptr;
  rt::Sprite* hc_bt_ = nullptr;
  rt::Sprite* rl_mc_ = nullptr;
  rt::MovieClip* bw_mc_ = nullptr;
  rt::TextField* bw_name_txt_ = nullptr;
  rt::Sprite* choose_bt_ = nullptr;
  rt::Sprite* rl_bt_ = nullptr;

  std::vector<std::shared_ptr<ShopItem>> cells_;
  bool isShow_ = false;
  int _page = 0;
  int _nowPage = 1;
  int nowPage = 1;
  ShopItem* _nowClickItem = nullptr;
  long long must_gold = 0;
  long long buy_num = 1;
  bool now_huan_meridians = false;
  rt::Json now_book;
  std::vector<std::string> meridians_book_cg;
  int now_bw_hc = 0;
  rt::Json now_bw_tid = 0;
  double restY_ = 0;
  double stripX_ = 0;
  rt::Scope open_;
  // The purchase, swap, combine and melt replies, which book whether it is open or not;
  // only what they show waits for the market.
  rt::Scope replies_;
  rt::Scope picker_;  // the bag opened as a picker, until it reports or closes
};
