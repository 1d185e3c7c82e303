/*
 * Drives three tabs from one set of controls that the constructor looks up once and show wires
 * anew at every opening. An action runs from a tap, through a confirmation for swaps, combining
 * and melting, to an HttpQQ request, and the reply method of the same name then updates the stored
 * record, purse or bag and redraws. Three scopes divide the callbacks: open_ holds those of the
 * open screen, picker_ those of the bag while it serves as a picker, and replies_ those of the
 * server, which close leaves alone.
 */
#include "social/ShiJi.h"

#include <algorithm>

#include "Item/ShopItem.h"
#include "core/DianJiBangZhu.h"
#include "core/HttpQQ.h"
#include "core/LoadSwf.h"
#include "core/ScreenKit.h"
#include "core/SignedIn.h"
#include "core/TiShi.h"
#include "events/ShiJianCraftCards.h"
#include "gdata/Bag.h"
#include "gdata/LocalData.h"
#include "gdata/Purse.h"
#include "gevent/GameEvent.h"
#include "inventory/CangKu.h"
#include "inventory/HuoDeWuPing.h"
#include "inventory/ShiYongDaoJu.h"
#include "platform/Fields.h"
#include "platform/Tween.h"
#include "social/ShangCheng.h"
#include "utils/GameGlobals.h"
#include "utils/GameSound.h"

using rt::Json;

namespace {
constexpr int kHelpPage = 34;
constexpr double kColumnPitch = 140;
constexpr double kRowPitch = 185;
// The frame of a slot with nothing in it. The frames below it show a kind or a grade, so this is
// also the upper bound meltChosen tests a grade against.
constexpr int kEmptySlot = 5;
// The bag's categories the pickers open on.
constexpr int kInnerBooks = 9;
constexpr int kTreasures = 10;
constexpr int kMeridianBooks = 14;
constexpr int kMeltReport = 2;

const Json& record(const char* key) { return rt::jget(SignedIn::record(), key); }
long long storedCoin() { return rt::jint(record("playerInfo"), "coin"); }
// The first entry with this id gives the count; goods missing from the record count as 0.
long long owned(long long id) {
  for (const Json& s : rt::jarr(record("items")))
    if (rt::jint(s, "id") == id) return rt::jint(s, "num");
  return 0;
}
void sound(const char* name, double volume = 0.5) { GameSound::playOnceSound(name, volume); }
void ask(const std::string& text, std::function<void()> ok) { TiShi::getInstance().show(text, true, true, std::move(ok)); }
// A price in ten-thousands, as the prompts say it ("5", "2.5").
std::string tenThousands(long long coin) { return rt::numText(static_cast<double>(coin) / 10000.0); }
}  // namespace

ShiJi& ShiJi::getInstance() { return rt::instanceOf<ShiJi>(); }

ShiJi::~ShiJi() = default;

rt::Sprite* ShiJi::sprite(rt::DisplayObject* root, const std::string& path) const {
  return rt::child<rt::Sprite>(root, path);
}
rt::TextField* ShiJi::text(rt::DisplayObject* root, const std::string& path) const {
  return rt::child<rt::TextField>(root, path);
}
rt::MovieClip* ShiJi::clip(rt::DisplayObject* root, const std::string& path) const {
  return rt::child<rt::MovieClip>(root, path);
}

ShiJi::ShiJi() {
  name = "ShiJi";
  mc_ = LoadSwf::Instance().getSwfElement("JSJM_MC");
  addChild(mc_);
  rt::MovieClip* m = mc_.get();
  bg_mc_ = clip(m, "bg_mc");
  ScreenKit::stretchTall(*bg_mc_);
  title_txt_ = text(m, "title_txt");
  const char* tabs[] = {"shiji_bt", "taobao_bt", "baBao_bt"};
  for (int i = 0; i < 3; ++i) {
    tab_bt_[i] = sprite(m, tabs[i]);
    tab_bg_[i] = clip(m, "bt_bg" + std::to_string(i + 1));
  }
  back_ = sprite(m, "back");
  close_mc_ = sprite(m, "close_mc");
  help_bt_ = sprite(m, "help_bt");
  shiji_mc_ = sprite(m, "shiji_mc");
  taobao_mc_ = sprite(m, "taobao_mc");
  baBao_mc_ = sprite(m, "baBao_mc");

  mcc_ = sprite(shiji_mc_, "mcc");
  left_bt_ = sprite(shiji_mc_, "left_bt");
  right_bt_ = sprite(shiji_mc_, "right_bt");
  page_txt_ = text(shiji_mc_, "page_txt");
  show_mc_ = sprite(shiji_mc_, "show_mc");
  show_name_txt_ = text(show_mc_, "name_txt");
  intr_txt_ = text(show_mc_, "intr_txt");
  num_txt_ = text(show_mc_, "num_txt");
  buy_bt_ = sprite(show_mc_, "buy_bt");
  buy_bt2_ = sprite(show_mc_, "buy_bt2");
  sell_bt_ = sprite(show_mc_, "sell_bt");

  xinFa_bt_ = clip(taobao_mc_, "xinFa_bt");
  jingMai_bt_ = clip(taobao_mc_, "jingMai_bt");
  shuoMing_mc_ = clip(taobao_mc_, "shuoMing_mc");
  book_bt_ = sprite(taobao_mc_, "book_bt");
  book_mc_ = rt::child<rt::DisplayObject>(taobao_mc_, "book_mc");
  book_name_txt_ = text(taobao_mc_, "name_txt");
  money_txt_ = text(taobao_mc_, "money_txt");
  huan_bt_ = sprite(taobao_mc_, "huan_bt");

  heCheng_bt_ = clip(baBao_mc_, "heCheng_bt");
  rongLian_bt_ = clip(baBao_mc_, "rongLian_bt");
  hc_mc_ = sprite(baBao_mc_, "hc_mc");
  kind_bt_[0] = sprite(hc_mc_, "bt_1");
  kind_bt_[1] = sprite(hc_mc_, "bt_2");
  for (int i = 0; i < 5; ++i) x_[i] = clip(hc_mc_, "x" + std::to_string(i + 1));
  st_mc_ = clip(hc_mc_, "st_mc");
  st_txt_ = text(hc_mc_, "st_txt");
  coin_txt_ = text(hc_mc_, "coin_txt");
  hc_bt_ = sprite(hc_mc_, "hc_bt");
  rl_mc_ = sprite(baBao_mc_, "rl_mc");
  bw_mc_ = clip(rl_mc_, "bw_mc");
  bw_name_txt_ = text(rl_mc_, "name_txt");
  choose_bt_ = sprite(rl_mc_, "hc_bt");
  rl_bt_ = sprite(rl_mc_, "rl_bt");

  buildStrip();
  title_txt_->setText("市场");
  clearBook();
  taobao_mc_->visible = false;
  baBao_mc_->visible = false;
  setMode(false);
  showTab(1);
  // Of the parts between the underscores, bookPrice reads the first, as the flat price of a
  // meridian book swap.
  meridians_book_cg = rt::splitText(GameGlobals::getKeyByConf("base", "meridians_book_cg"), "_");
  // The resting height is taken before any slide has moved the screen; show hands it to slideIn.
  restY_ = y;
}

// Lays the goods on sale on one long strip, pages side by side, each page three columns by two
// rows. Paging then moves the strip, not the cells.
void ShiJi::buildStrip() {
  strip_ = std::make_shared<rt::Sprite>();
  strip_->name = "strip";
  mcc_->addChild(strip_);
  // The symbol shows one page of the strip.
  stripMask_ = std::make_shared<rt::Shape>();
  // The window is 480 by 370, one page. It hangs on mcc_ and not on the strip, so it stays in
  // place while the strip slides beneath it.
  stripMask_->graphics.beginFill(0);
  stripMask_->graphics.drawRect(0, 0, kPageWidth, 2 * kRowPitch);
  stripMask_->graphics.endFill();
  stripMask_->name = "strip_window";
  mcc_->addChildAt(stripMask_, 0);
  strip_->mask = stripMask_;
  int n = 0;
  for (const Json& row : rt::jarr(GameGlobals::itemInfo)) {
    if (rt::jint(row, "sell") != 1) continue;
    auto cell = std::make_shared<ShopItem>();
    cell->setItem(row);
    // The eleventh goods has n = 10: page 10 / 6 = 1 and column 10 % 3 = 1 give x = 480 + 140 =
    // 620, and row (10 % 6) / 3 = 1 gives y = 185. Using n % 3 for the column works because a page
    // holds a multiple of three.
    cell->x = (n / kPerPage) * kPageWidth + (n % 3) * kColumnPitch;
    cell->y = ((n % kPerPage) / 3) * kRowPitch;
    strip_->addChild(cell);
    cells_.push_back(cell);
    ++n;
  }
  // Rounds up, so a part-filled page counts: 13 goods give 18 / 6 = 3 pages, 12 give 2, and none
  // give 0.
  _page = (n + kPerPage - 1) / kPerPage;
  stripX_ = strip_->x;
}

// ----- opening and closing -----

void ShiJi::show(rt::DisplayObjectContainer& parent, int page) {
  // Old handlers go before new ones are wired, so opening an already open market does not make a
  // tap count twice.
  open_.clear();
  picker_.clear();
  GameGlobals::isString = false;
  parent.addChild(ptr());
  ScreenKit::slideIn(open_, *this, restY_);
  // With no goods _page is 0; the inner max keeps the upper bound from falling below 1, which
  // std::clamp requires.
  _nowPage = std::clamp(page, 1, std::max(_page, 1));
  strip_->x = stripX_ - (_nowPage - 1) * kPageWidth;
  show_mc_->visible = false;
  _nowClickItem = nullptr;
  isShow_ = true;
  showTab(1);
  showPageText();

  ScreenKit::wireSilent(open_, *back_, [this] { close(); });
  ScreenKit::wireSilent(open_, *close_mc_, [this] { close(); });
  ScreenKit::wireClick(open_, *help_bt_, [this] { clickHelp(); });
  // The chosen goods' count follows the bag (a sale through the quantity dialog).
  open_.listen(SignedIn::bag("ShiJi::show"), Bag::CHANGE, [this](rt::Event&) { reShow(); });
  ScreenKit::wireSilent(open_, *tab_bt_[0], [this] { clickShiJi(); });
  ScreenKit::wireSilent(open_, *tab_bt_[1], [this] { clickTaoBao(); });
  ScreenKit::wireSilent(open_, *tab_bt_[2], [this] { clickBaBao(); });
  ScreenKit::wireSilent(open_, *left_bt_, [this] { clickLeft(); });
  ScreenKit::wireSilent(open_, *right_bt_, [this] { clickRight(); });
  for (auto& cell : cells_) {
    // The handler may hold a bare pointer because cells_ owns the cells and is not changed after
    // the constructor.
    ShopItem* c = cell.get();
    ScreenKit::wireSilent(open_, *cell, [this, c] { clickItem(*c); });
  }
  ScreenKit::wireSilent(open_, *buy_bt_, [this] { clickBuy(1); });
  ScreenKit::wireSilent(open_, *buy_bt2_, [this] { clickBuy(10); });
  ScreenKit::wireSilent(open_, *sell_bt_, [this] { clickSell(); });
  ScreenKit::wireSilent(open_, *xinFa_bt_, [this] { setMode(false); });
  ScreenKit::wireSilent(open_, *jingMai_bt_, [this] { setMode(true); });
  ScreenKit::wireSilent(open_, *book_bt_, [this] { clickBook(); });
  ScreenKit::wireSilent(open_, *huan_bt_, [this] { clickHuan(); });
  ScreenKit::wireSilent(open_, *heCheng_bt_, [this] { clickHeCheng(); });
  ScreenKit::wireSilent(open_, *rongLian_bt_, [this] { clickRongLian(); });
  ScreenKit::wireSilent(open_, *kind_bt_[0], [this] { chooseKind(1); });
  ScreenKit::wireSilent(open_, *kind_bt_[1], [this] { chooseKind(2); });
  ScreenKit::wireSilent(open_, *hc_bt_, [this] { clickCombine(); });
  ScreenKit::wireSilent(open_, *choose_bt_, [this] { clickMeltChoose(); });
  ScreenKit::wireSilent(open_, *rl_bt_, [this] { clickMelt(); });
}

// Ends the handlers and confirmations of this opening but leaves replies_ alone, so a request
// already sent is still booked. The chosen cell loses its mark while _nowClickItem stays set until
// the next show, which lets a late purchase reply go through reShow.
void ShiJi::close() {
  if (_nowClickItem) _nowClickItem->setXZ(false);
  isShow_ = false;
  open_.clear();
  picker_.clear();
  removeFromParent();
  GameGlobals::isString = true;
}

// ----- tabs -----

void ShiJi::showTab(int n) {
  // n runs from 1 to 3 and indexes the titles as n - 1. The market has background frame 1 and the
  // other two tabs share frame 2; the button background of the current tab stands on frame 2.
  nowPage = n;
  bg_mc_->gotoAndStop(n == 1 ? 1 : 2);
  static const char* kTitles[] = {"市场", "淘宝商", "八宝斋"};
  title_txt_->setText(kTitles[n - 1]);
  shiji_mc_->visible = n == 1;
  taobao_mc_->visible = n == 2;
  baBao_mc_->visible = n == 3;
  for (int i = 0; i < 3; ++i) tab_bg_[i]->gotoAndStop(i + 1 == n ? 2 : 1);
}

void ShiJi::clickShiJi() { showTab(1); }

void ShiJi::clickTaoBao() {
  showTab(2);
  setMode(false);
}

void ShiJi::clickBaBao() {
  showTab(3);
  clickHeCheng();
}

void ShiJi::clickHelp() { DianJiBangZhu::getInstance().show(*GameGlobals::top, kHelpPage); }

// ----- the market -----

void ShiJi::clickLeft() {
  sound("sound_dj1");
  if (_nowPage > 1) slideTo(_nowPage - 1);
}

void ShiJi::clickRight() {
  sound("sound_dj1");
  if (_nowPage < _page) slideTo(_nowPage + 1);
}

void ShiJi::slideTo(int page) {
  _nowPage = page;
  // The target is worked out from the page number and not from where the strip is now, so quick
  // taps during a slide add up to no drift. Page 3 lies at stripX_ - 960.
  rt::tween(strip_).x(stripX_ - (page - 1) * kPageWidth).in(open_).over(0.5);
  showPageText();
}

void ShiJi::showPageText() {
  page_txt_->setText("第" + std::to_string(_nowPage) + "页/" + std::to_string(_page) + "页");
}

void ShiJi::clickItem(ShopItem& cell) {
  sound("sound_dj1");
  // The details panel is hidden until the first choice; later choices just move the mark from the
  // old cell to the new one.
  if (_nowClickItem) _nowClickItem->setXZ(false);
  else show_mc_->visible = true;
  cell.setXZ(true);
  // Must be set before reShow, which reads the id of the goods from it.
  _nowClickItem = &cell;
  show_name_txt_->setText(rt::jstr(cell.obj(), "name"));
  intr_txt_->setText(rt::jstr(cell.obj(), "desc"));
  reShow();
  must_gold = rt::jint(cell.obj(), "price");
}

void ShiJi::reShow() {
  if (!_nowClickItem) return;
  const long long num = owned(_nowClickItem->id());
  num_txt_->setText("拥有:" + std::to_string(num));
  sell_bt_->visible = num > 0;
}

// Tests the coin against the price clickItem noted: goods at 300 bought by ten need 3000, and
// exactly 3000 is enough. When it falls short no request is sent. A player with received sign-in
// days is offered the mall, any other is pointed to the daily login reward.
void ShiJi::clickBuy(long long count) {
  if (!_nowClickItem) return;
  buy_num = count;
  if (storedCoin() >= must_gold * count) {
    sound("sound_gm", 0.3);
    HttpQQ::toRequest(HttpQQ::Buy, replies_.guard([this](const Json& d) { Buy(d); }),
                      Json{{"id", _nowClickItem->id()}, {"num", count}});
    return;
  }
  sound("sound_dj1");
  const Json& sign = rt::jget(record("info"), "playerSign");
  if (rt::jint(sign, "received_day_num") > 0) {
    ask("铜钱不足,现在充值有优惠哦", [] { ShangCheng::getInstance().show(*GameGlobals::top); });
  } else {
    TiShi::getInstance().show("铜钱不足,点击右上角的每日登录奖励领取铜钱哦", true, false);
  }
}

void ShiJi::Buy(const Json& data) {
  LocalData& store = SignedIn::store("ShiJi::Buy");
  // What the reply leaves out stays as it was.
  const Json& items = rt::jget(data, "playerItems");
  if (items.is_array()) store.data["items"] = items;
  // The reply carries the coin left, not the amount spent, so the change passed is 0. The swaps do
  // the reverse and pass a negative change through takeCoin.
  SignedIn::purse("ShiJi::Buy").book(Purse::Currency::Coin, 0, rt::jget(rt::jget(data, "playerInfo"), "coin"));
  // Runs after the new items are in the store, so that the bag does not work from the old list.
  SignedIn::bag("ShiJi::Buy").setData();
  reShow();
}

void ShiJi::clickSell() {
  if (!_nowClickItem) return;
  ShiYongDaoJu::getInstance().show(*GameGlobals::top, 4, Json(_nowClickItem->id()), owned(_nowClickItem->id()));
}

// ----- the book trader -----

long long ShiJi::innerBookPrice(long long lv) {
  if (lv == 1) return 20000;
  if (lv == 2) return 50000;
  return 100000;
}

// Without a book the price is 0. An inner-skill book is priced by its level, a meridian book by
// the one configured figure whatever its level.
long long ShiJi::bookPrice() const {
  if (now_book.is_null()) return 0;
  if (!now_huan_meridians) return innerBookPrice(rt::jint(now_book, "lv"));
  return meridians_book_cg.empty() ? 0 : rt::jint(Json(meridians_book_cg[0]));
}

// The button of the current mode stands on frame 1 and the other on frame 2, the reverse of the
// tab backgrounds. The chosen book is dropped because bookPrice goes by the mode: kept across a
// switch, it would be priced as the other sort.
void ShiJi::setMode(bool meridians) {
  now_huan_meridians = meridians;
  xinFa_bt_->gotoAndStop(meridians ? 2 : 1);
  jingMai_bt_->gotoAndStop(meridians ? 1 : 2);
  shuoMing_mc_->gotoAndStop(meridians ? 2 : 1);
  clearBook();
}

void ShiJi::clearBook() {
  // Null is the mark for no choice, which bookPrice and clickHuan test.
  now_book = nullptr;
  book_mc_->visible = false;
  book_name_txt_->setText("");
  money_txt_->setText("");
}

void ShiJi::clickBook() {
  GameGlobals::isString = false;
  // Drops the listeners of an earlier pick, the treasure picker's included, so that one report
  // from the shared bag is not handled twice.
  picker_.clear();
  CangKu& bag = CangKu::getInstance();
  bag.showAndNoSelect(*GameGlobals::top, now_huan_meridians ? kMeridianBooks : kInnerBooks);
  picker_.on<GameEvent>(bag, GameEvent::SELECT_BOOK, [this](GameEvent& e) { bookChosen(e.data); });
  picker_.on<GameEvent>(bag, GameEvent::CLOSE, [this](GameEvent&) { picker_.clear(); });
}

void ShiJi::bookChosen(const Json& book) {
  // Copied before the picker and the bag are closed, as the argument is a reference into the
  // event. Data that is not an object becomes an empty object, which still counts as a choice
  // because it is not null.
  now_book = book.is_object() ? book : Json::object();
  // The listeners go before the bag is closed, so this close does not come back through the CLOSE
  // handler.
  picker_.clear();
  CangKu::getInstance().close();
  GameGlobals::isString = true;
  book_mc_->visible = true;
  book_name_txt_->setText(rt::jstr(now_book, "name"));
  // Without the configured meridian price there is no price to show.
  const bool priced = !now_huan_meridians || (!meridians_book_cg.empty() && !meridians_book_cg[0].empty());
  money_txt_->setText(priced ? std::to_string(bookPrice()) : "");
}

void ShiJi::clickHuan() {
  if (now_book.is_null()) return;
  const long long price = bookPrice();
  // The book and price are fixed here, before the question. The player may choose another book
  // while the question or the request is pending, and the reply must still book the one that was
  // handed over.
  const Swap swap{now_book, price};
  const Json id = rt::jget(now_book, "id");
  if (!now_huan_meridians) {
    // Two scopes are at work: the confirmation is tied to open_ and ends with the screen, while
    // the reply is tied to replies_ and is booked even after a close. A level 2 book costs 50000,
    // which the prompt gives as 5 ten-thousands.
    ask("花费" + tenThousands(price) + "万铜板淘换一本技能心法，您可愿意?？", open_.guard([this, id, swap] {
          HttpQQ::toRequest(HttpQQ::ForecourtNpcTb,
                            replies_.guard([this, swap](const Json& d) { ForecourtNpcTb(d, swap); }),
                            Json{{"obj_id", id}});
        }));
    return;
  }
  // A blank price field means no price is configured, so the prompt leaves the number out instead
  // of saying 0.
  const std::string shown = money_txt_->text().empty() ? std::string() : tenThousands(price);
  ask("花费" + shown + "万铜板淘换一本经脉书，您可愿意?？", open_.guard([this, id, swap] {
        HttpQQ::toRequest(HttpQQ::MeridiansCgBook,
                          replies_.guard([this, swap](const Json& d) { MeridiansCgBook(d, swap); }),
                          Json{{"cid", id}, {"hid", 0}});
      }));
}

void ShiJi::takeCoin(const char* who, long long coin) {
  SignedIn::purse(who).book(Purse::Currency::Coin, -coin);
}

// isShow_ decides how the new book is presented, while the old book and the coin are taken off
// either way. Both come from the swap and not from the current choice.
void ShiJi::ForecourtNpcTb(const Json& data, const Swap& swap) {
  HuoDeWuPing::showOrBook(isShow_, "与淘宝中介交易，获得内功心法", AwardRecord{"book", rt::jstr(data, "id"), 1});
  SignedIn::bag("ShiJi::ForecourtNpcTb").changeBook(rt::jint(swap.book, "id"), -1);
  takeCoin("ShiJi::ForecourtNpcTb", swap.price);
  swapped(swap);
}

void ShiJi::MeridiansCgBook(const Json& data, const Swap& swap) {
  // Here the reply itself is the new book's id, whereas the inner-skill reply carries it in an
  // "id" field.
  HuoDeWuPing::showOrBook(isShow_, "与淘宝中介交易，获得经脉书", AwardRecord{"meridians", rt::jstr(data), 1});
  SignedIn::bag("ShiJi::MeridiansCgBook").changeMeridiansBook(rt::jint(swap.book, "id"), -1);
  takeCoin("ShiJi::MeridiansCgBook", swap.price);
  swapped(swap);
}

// The book given away is no longer the choice; another chosen since stays.
void ShiJi::swapped(const Swap& swap) {
  // The comparison is by content, so choosing an identical book again while the reply is pending
  // is cleared as well.
  if (now_book == swap.book) clearBook();
}

// ----- the treasure workshop -----

void ShiJi::clickHeCheng() {
  hc_mc_->visible = true;
  rl_mc_->visible = false;
  heCheng_bt_->gotoAndStop(1);
  rongLian_bt_->gotoAndStop(2);
  // Kind 0 means none chosen, and clickCombine does nothing until chooseKind sets 1 or 2.
  now_bw_hc = 0;
  emptyCombine();
}

void ShiJi::emptyCombine() {
  for (rt::MovieClip* slot : x_) slot->gotoAndStop(kEmptySlot);
  st_mc_->visible = false;
  st_txt_->setText("");
  coin_txt_->setText("");
}

void ShiJi::clickRongLian() {
  hc_mc_->visible = false;
  rl_mc_->visible = true;
  heCheng_bt_->gotoAndStop(2);
  rongLian_bt_->gotoAndStop(1);
  emptyMelt();
}

void ShiJi::emptyMelt() {
  bw_mc_->gotoAndStop(kEmptySlot);
  bw_name_txt_->setText("");
}

void ShiJi::chooseKind(int kind) {
  now_bw_hc = kind;
  for (rt::MovieClip* slot : x_) slot->gotoAndStop(kind);
  st_mc_->gotoAndStop(kind);
  st_mc_->visible = true;
  // The setting holds one entry per kind, parted by commas, with fields parted by colons; field 1
  // is the number of stones and field 2 the coin. From a made-up "a:10:50000,b:5:80000", kind 2
  // takes the second entry and shows 5 stones and 80000 coin. A missing entry blanks both texts,
  // though the slots still show the kind.
  const std::string entry = rt::fieldText(GameGlobals::getKeyByConf("base", "bw_combine"), ",", kind - 1);
  if (entry.empty()) {
    st_txt_->setText("");
    coin_txt_->setText("");
    return;
  }
  st_txt_->setText(std::string(kind == 1 ? "补天石X" : "补天奇石X") + rt::fieldText(entry, ":", 1));
  coin_txt_->setText("铜钱X" + rt::fieldText(entry, ":", 2));
}

void ShiJi::clickCombine() {
  if (now_bw_hc == 0) return;
  // Copied so that choosing another kind while the question is up does not change what gets
  // combined.
  const int kind = now_bw_hc;
  ask("合成将自动从仓库内分解上述五个强化为0级的宝物，该操作不可逆转，确定合成吗？", open_.guard([this, kind] {
        HttpQQ::toRequest(HttpQQ::TreasureCombine, replies_.guard([this](const Json& d) { TreasureCombine(d); }),
                          Json{{"slv", kind}});
      }));
}

void ShiJi::TreasureCombine(const Json& data) {
  if (isShow_) ShiJianCraftCards::showCombineTreasure(*GameGlobals::top, rt::jget(rt::jget(data, "add"), "tpl_tid"));
  // The reply is not booked piece by piece: the user's record is loaded again, whether or not the
  // market is still open to show the new treasure.
  SignedIn::shell("ShiJi::TreasureCombine").loadUserInfo();
  emptyCombine();
}

void ShiJi::clickMeltChoose() {
  // Forgets the earlier treasure at once, so closing the bag without a pick leaves clickMelt
  // nothing to send.
  now_bw_tid = 0;
  picker_.clear();
  CangKu& bag = CangKu::getInstance();
  bag.showAndNoSelect(*GameGlobals::top, kTreasures, 0, true, true, kMeltReport);
  picker_.on<GameEvent>(bag, GameEvent::SELECK_THING, [this](GameEvent& e) { meltChosen(e); });
  picker_.on<GameEvent>(bag, GameEvent::CLOSE, [this](GameEvent&) { picker_.clear(); });
}

// The event brings the treasure's id in dataI, its grade in data, its name in dataII and its level
// in dataIII. All are read before the bag is closed.
void ShiJi::meltChosen(GameEvent& e) {
  now_bw_tid = e.dataI;
  const long long grade = rt::jint(e.data);
  // Grades 1 to 4 have a frame of their own, so grade 3 shows frame 3; any other value, such as 0
  // or 7, falls back to the empty slot.
  bw_mc_->gotoAndStop(grade >= 1 && grade < kEmptySlot ? static_cast<int>(grade) : kEmptySlot);
  bw_name_txt_->setText(rt::jstr(e.dataII) + "(Lv" + rt::jstr(e.dataIII) + ")");
  picker_.clear();
  CangKu::getInstance().close();
}

void ShiJi::clickMelt() {
  // The id is kept as Json just as the bag reported it, so an empty value and a zero are both
  // tested for loosely.
  if (rt::isEmptyValue(now_bw_tid) || rt::looseEquals(now_bw_tid, 0)) return;
  const Json tid = now_bw_tid;
  ask("熔炼后宝物的强化等级将降为0级，并返还升级所需材料的80%，确定熔炼吗？", open_.guard([this, tid] {
        HttpQQ::toRequest(HttpQQ::TreasureSeparate,
                          replies_.guard([this, tid](const Json& d) { TreasureSeparate(d, tid); }),
                          Json{{"tid", tid}, {"act", "smelt"}});
      }));
}

// Finds the melted treasure in the stored list by the id that was sent, sets it to level 0 and
// adds the returned material to the bag. The animation waits for an open market, the booking does
// not. If the list is not an array or has no such treasure, nothing is booked.
void ShiJi::TreasureSeparate(const Json& data, const Json& tid) {
  Json& list = SignedIn::store("ShiJi::TreasureSeparate").data["TreasureList"];
  if (list.is_array()) {
    for (Json& t : list) {
      // Ids are compared loosely, so a number and the same number as text match; entries that are
      // not objects are passed over.
      if (!t.is_object() || !rt::looseEquals(rt::jget(t, "t_id"), tid)) continue;
      const Json& id = rt::jget(data, "item_id");
      const long long num = rt::jint(data, "num");
      if (isShow_) {
        sound("sound_fj");
        ShiJianCraftCards::showMeltingTreasure(*GameGlobals::top, Json{{"id", id}, {"num", num}});
      }
      t["strengthen"] = 0;
      SignedIn::bag("ShiJi::TreasureSeparate").changeItem(rt::jint(id), num);
      // Stopping at the first match keeps the material from being added twice should the id occur
      // again.
      break;
    }
  }
  emptyMelt();
}
