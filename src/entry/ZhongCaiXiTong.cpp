/*
 * Runs the herb garden screen, for the player's own garden and for a friend's. show() wires the
 * controls into open_ and asks the server for a garden; GardenInit() draws its plots and starts
 * the countdown for those still growing. isMy_ and friendKey_ say whose garden is open, and decide
 * whether a tap on a ripe plot harvests or steals. Sowing, unlocking and harvesting everything end
 * in requestInit(), so the server's state is drawn again, while a single harvest or theft updates
 * its plot directly. The timer and the bush belong to life_ and run on after the screen closes.
 */
#include "entry/ZhongCaiXiTong.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "Item/Box.h"
#include "Item/ClickBox.h"
#include "Item/GardenFriendItem.h"
#include "core/DianJiBangZhu.h"
#include "core/HttpQQ.h"
#include "core/LoadSwf.h"
#include "core/ScreenKit.h"
#include "core/SignedIn.h"
#include "core/TiShi.h"
#include "entry/GardenBreeding.h"
#include "entry/GardenSeedPicker.h"
#include "entry/RenWuTouXiang.h"
#include "gdata/Bag.h"
#include "gdata/LocalData.h"
#include "gdata/Purse.h"
#include "gevent/GameEvent.h"
#include "inventory/CangKu.h"
#include "inventory/HuoDeWuPing.h"
#include "social/HaoYou.h"
#include "utils/GameGlobals.h"

namespace {

constexpr double kButtonsOut = 665;  // right of the 640-wide view
constexpr int kHelpPage = 23;

// What the bush gives when nothing is found: twelve lines for any garden, five more
// for the own garden and five for a friend's.
const std::vector<std::string> kBushCommon = {
    "灌木丛里窜出一条小蛇，吓了我一跳！",   "一只癞蛤蟆蹦了出来，呱呱叫着跑远了。",
    "好像有个白影一闪而过……是我眼花了吗？", "这里的果子还是青的，再等等吧。",
    "找到几颗烂果子，一股怪味。",           "地上有一串脚印，好像有人在这里躲过。",
    "草丛被压倒了一片，有人刚在这里蹲过。", "翻了半天，只找到一堆枯叶。",
    "一只野猫从脚边溜走了。",               "树枝上挂着一块碎布，不知是谁留下的。",
    "几只麻雀扑棱棱地飞走了。",             "灌木丛里什么也没有，只有蚊子嗡嗡叫。"};
// Added to the common lines when the bush was tapped in the own garden.
const std::vector<std::string> kBushOwn = {
    "隔壁的村民被我吓了一跳，骂骂咧咧地走了。", "放牛的小娃以为我是偷药贼，撒腿就跑。",
    "路过的大婶被我吓得丢了篮子。",             "是哪个偷药贼把我的药材藏起来了？让他出门踩狗屎！",
    "偷我药材的人，保佑他天天喝凉水都塞牙！"};
// Added instead when the bush was tapped in a friend's garden.
const std::vector<std::string> kBushFriend = {
    "园子的主人是不是躲在灌木丛里偷看我？",     "嘘……好像听见主人在灌木丛里打呼噜。",
    "灌木丛里露出一只鞋，该不会是主人藏在这儿吧？", "主人把药材藏得真好，连自己都找不到了吧。",
    "听说这家主人最爱躲在灌木丛里守园子，快溜！"};

// The live data, not a copy: what GardenOpen() and GardenSteal() write through it is what later
// reads find.
rt::Json& store() { return SignedIn::store("ZhongCaiXiTong").data; }
// The object at `key` of `obj`, made when it holds anything else.
rt::Json& mapAt(rt::Json& obj, const std::string& key) {
  // Chained calls build a missing path, so writing below info and garden_info works on an empty
  // store. A value of another type at that place is replaced, not kept.
  if (!obj.is_object()) obj = rt::Json::object();
  rt::Json& v = obj[key];
  if (!v.is_object()) v = rt::Json::object();
  return v;
}
// The entries of a map the server keys by number; a list of them reads the same.
template <class F>
void forEachEntry(const rt::Json& m, F fn) {
  // Any other type, such as the null of an absent field, yields no entries.
  if (m.is_object()) {
    for (const auto& [k, v] : m.items()) fn(v);
  } else if (m.is_array()) {
    for (const auto& v : m) fn(v);
  }
}
std::string n(long long v) { return std::to_string(v); }

}  // namespace

ZhongCaiXiTong& ZhongCaiXiTong::getInstance() { return rt::instanceOf<ZhongCaiXiTong>(); }

// Defaulted here, below the includes of the two panels, because destroying a unique_ptr needs the
// complete type.
ZhongCaiXiTong::~ZhongCaiXiTong() = default;

ZhongCaiXiTong::ZhongCaiXiTong() {
  name = "ZhongCaiXiTong";
  mc_ = LoadSwf::Instance().getSwfElement("ZCXT_MC");
  addChild(mc_);
  mcc_ = rt::child<rt::Sprite>(mc_.get(), "mcc");
  name_txt_ = rt::child<rt::TextField>(mcc_, "name_txt");
  // Plots count from 1 in the artwork, in requests and in replies; only the array counts from 0.
  for (int i = 1; i <= kPlots; ++i) plots_[i - 1] = GardenPlotItem(rt::child<rt::Sprite>(mcc_, "food_mc" + n(i)));
  combine_bt_ = rt::child<rt::Sprite>(mcc_, "combine_bt");
  warehouse_bt_ = rt::child<rt::Sprite>(mcc_, "warehouse_bt");
  cao_ = rt::child<rt::MovieClip>(mcc_, "cao");
  back_mc_ = rt::child<rt::Sprite>(mc_.get(), "back_mc");
  back_bt_ = rt::child<rt::Sprite>(back_mc_, "back_bt");
  help_bt_ = rt::child<rt::Sprite>(mc_.get(), "help_bt");
  steal_mc_ = rt::child<rt::Sprite>(mc_.get(), "steal_mc");
  steal_num_txt_ = rt::child<rt::TextField>(steal_mc_, "steal_num_txt");
  friend_bt_ = rt::child<rt::Sprite>(mc_.get(), "friend_bt");
  one_harvests_bt_ = rt::child<rt::Sprite>(mc_.get(), "one_harvests_bt");
  one_seed_bt_ = rt::child<rt::Sprite>(mc_.get(), "one_seed_bt");
  record_bt_ = rt::child<rt::MovieClip>(mc_.get(), "record_bt");
  record_mc_ = rt::child<rt::Sprite>(mc_.get(), "record_mc");
  record_txt_ = rt::child<rt::TextField>(record_mc_, "txt");
  record_back_bt_ = rt::child<rt::Sprite>(record_mc_, "back_bt");
  record_close_bt_ = rt::child<rt::Sprite>(record_mc_, "close_bt");
  friend_mc_ = rt::child<rt::Sprite>(mc_.get(), "friend_mc");
  friend_head_ = rt::child<rt::MovieClip>(friend_mc_, "head_mc");
  back_my_bt_ = rt::child<rt::Sprite>(friend_mc_, "back_my_bt");
  add_haoYou_ = rt::child<rt::Sprite>(friend_mc_, "add_haoYou");
  add_bt_ = rt::child<rt::Sprite>(add_haoYou_, "bt");
  getCaiBt_ = rt::child<rt::Sprite>(mc_.get(), "getCaiBt");
  word_anim_mc_ = rt::child<rt::MovieClip>(mc_.get(), "word_anim_mc");
  word_txt_ = rt::child<rt::TextField>(word_anim_mc_, "word_mc/txt");
  yu_speak_ = rt::child<rt::Sprite>(mc_.get(), "yu_speak");
  yu_txt_ = rt::child<rt::TextField>(yu_speak_, "txt");
  picker_ = std::make_unique<GardenSeedPicker>(rt::child<rt::Sprite>(mc_.get(), "plant_mc"));
  breeding_ = std::make_unique<GardenBreeding>(rt::child<rt::Sprite>(mc_.get(), "combine_mc"));
  // Parked on its last frame until showWord() plays it from the first.
  word_anim_mc_->gotoAndStop(word_anim_mc_->totalFrames());
  word_anim_mc_->x = 290;
  word_anim_mc_->y = 533;

  // The steal log scrolls: its text moves into a drag-scrolled area.
  recordBox_ = std::make_shared<Box>(460, 400);
  recordBox_->x = 20;
  recordBox_->y = 66;
  // Takes the text's place in the stacking order, so the buttons of the log keep their position
  // relative to it.
  record_mc_->addChildAt(recordBox_, record_mc_->getChildIndex(record_txt_));
  // The returned pointer keeps the text alive between its two parents, and record_txt_ stays valid
  // through the move.
  auto txt = record_mc_->removeChild(record_txt_);
  txt->x = 10;
  txt->y = 6;
  // The height has to follow the text, since clickRecord() computes the scroll position from it.
  record_txt_->setAutoSize("left");
  recordBox_->content->addChild(txt);

  friendList_ = std::make_shared<ClickBox>("GardenFriendItem", 400, 87, true, true);
  rt::child<rt::Sprite>(friend_mc_, "mcc")->addChild(friendList_);

  ScreenKit::stretchTall(*mcc_);
  const double topY = GameGlobals::topY, bottomY = GameGlobals::bottomY;
  back_mc_->y = topY + 10;
  help_bt_->y = back_mc_->y + back_mc_->height() + 10;
  steal_mc_->y = help_bt_->y;
  // The lower buttons are stacked upwards from the bottom edge, each placed from the one beneath
  // it, so this order of assignments matters.
  friend_bt_->y = bottomY - friend_bt_->height() - 3;
  one_harvests_bt_->y = friend_bt_->y - (one_harvests_bt_->height() + 5);
  one_seed_bt_->y = one_harvests_bt_->y - (one_seed_bt_->height() + 5);
  recordY_ = bottomY - record_bt_->height() - 20;
  record_bt_->y = recordY_;
  // These rest positions are measured once, before anything slides; show() and slideStrip() return
  // the parts to them.
  stripHeight_ = friend_mc_->height();
  friend_mc_->y = bottomY + 40;
  buttonsX_ = friend_bt_->x;

  std::string steal = GameGlobals::getKeyByConf("base", "garden_steal");
  // The cap is the part before the first underscore, so a setting of "20_3" gives 20; without an
  // underscore the whole text is read.
  stealCap_ = static_cast<int>(rt::jint(rt::Json(steal.substr(0, steal.find('_')))));

  timer_ = rt::Timer::create(1000);
  // Owned by life_ and not open_, so the countdown is not cut off when the screen closes.
  life_.own(timer_);
  life_.listen(*timer_, rt::Event::TIMER, [this](rt::Event&) { onTick(); });
}

// ===================== helpers =====================

const rt::Json& ZhongCaiXiTong::herbRow(long long id) {
  // Ids below 1 are passed on as -1 and not as id - 1, which could overflow for the smallest
  // value.
  return rt::jat(GameGlobals::garden_drug, id < 1 ? -1 : id - 1);  // ids count from 1
}
std::string ZhongCaiXiTong::herbName(long long id) { return rt::jstr(herbRow(id), "name"); }

// Finds the price of the next plot when `open` plots are unlocked; the setting begins with the
// price after three. For "4_500,5_800", open = 3 reads the first entry and gives "500", open = 4
// gives "800", and open = 5 runs out of commas and gives an empty text, which callers take as
// nothing to sell.
std::string ZhongCaiXiTong::plotPrice(long long open) {
  std::string need = GameGlobals::getKeyByConf("base", "garden_need");
  long long index = open - 3;
  if (index < 0 || need.empty()) return "";
  size_t from = 0;
  for (long long k = 0; k < index; ++k) {
    from = need.find(',', from);
    if (from == std::string::npos) return "";
    ++from;
  }
  std::string entry = need.substr(from, need.find(',', from) - from);
  size_t us = entry.find('_');
  if (us == std::string::npos) return "";
  // Takes the second field only: an entry "5_800_1" also gives "800", and without a further
  // underscore the rest of the entry is used.
  return entry.substr(us + 1, entry.find('_', us + 1) - us - 1);
}

std::string ZhongCaiXiTong::masterName() const {
  const rt::Json& info = rt::jget(store(), "info");
  return rt::jstr(rt::jget(rt::jget(info, "babysInfo"), rt::jstr(info, "masterBaby")), "nickname");
}

void ZhongCaiXiTong::setTitle(const std::string& owner) { name_txt_->setText(owner + "的农场"); }

// A negative count is shown as blank, while 0 is shown as a number.
void ZhongCaiXiTong::showSteals() { steal_num_txt_->setText(stealsLeft_ < 0 ? "" : n(stealsLeft_)); }

void ZhongCaiXiTong::showWord(const std::string& text) {
  word_txt_->setText(text);
  word_anim_mc_->gotoAndPlay(1);
}

// ===================== opening and closing =====================

void ZhongCaiXiTong::show(rt::DisplayObjectContainer& parent, const std::string& openFirendID,
                          const std::string& openFirendName) {
  // Showing an open screen again must not wire its controls twice; this also drops replies still
  // due from the earlier opening.
  open_.clear();
  helpShown_ = false;
  parent.addChild(ptr());
  setTitle(masterName());

  for (int i = 1; i <= kPlots; ++i) {
    GardenPlotItem& p = plots_[i - 1];
    // The three areas of a plot are all wired at once, so a redraw need not touch the handlers.
    // The plot number is captured by value.
    ScreenKit::wireClick(open_, *p.zhong_mc(), [this, i] { clickPlotSow(i); });
    ScreenKit::wireClick(open_, *p.shou_mc(), [this, i] { clickPlotShou(i); });
    ScreenKit::wireClick(open_, *p.suo_mc(), [this, i] { clickPlotLock(i); });
  }
  ScreenKit::wireClick(open_, *back_bt_, [this] { clickBack(); });
  ScreenKit::wireSilent(open_, *help_bt_, [this] { clickHelp(); });
  ScreenKit::wireClick(open_, *combine_bt_, [this] { clickCombine(); });
  ScreenKit::wireClick(open_, *warehouse_bt_, [this] { clickWarehouse(); });
  ScreenKit::wireClick(open_, *friend_bt_, [this] { clickFriend(); });
  ScreenKit::wireClick(open_, *one_harvests_bt_, [this] { clickHarvestAll(); });
  ScreenKit::wireClick(open_, *one_seed_bt_, [this] { clickSeedAll(); });
  ScreenKit::wireClick(open_, *record_bt_, [this] { clickRecord(); });
  ScreenKit::wireClick(open_, *record_back_bt_, [this] { hideRecord(); });
  ScreenKit::wireClick(open_, *record_close_bt_, [this] { hideRecord(); });
  ScreenKit::wireClick(open_, *back_my_bt_, [this] { clickBackMy(); });
  ScreenKit::wireClick(open_, *add_bt_, [this] { clickAddFriend(); });
  ScreenKit::wireSilent(open_, *getCaiBt_, [this] { clickCao(); });
  open_.on<GameEvent>(*friendList_, GameEvent::CLICK_THIS, [this](GameEvent& e) { clickFriendRow(e.data); });
  record_bt_->gotoAndStop(1);
  record_mc_->visible = false;
  // Panels left open by an earlier opening do not come back with this one.
  picker_->close();
  breeding_->close();

  HttpQQ::toRequest(HttpQQ::FriendList, open_.guard([this](const rt::Json& d) { FriendList(d); }));
  drawOwnHead();
  // The id "1" stands for the own garden. The strip and the buttons are put in place without a
  // slide, as an earlier opening may have ended with them in the friend position or halfway.
  if (openFirendID == "1") {
    isMy_ = true;
    rt::Tween::killTweensOf(friend_mc_);
    friend_mc_->y = GameGlobals::bottomY + 40;
    record_bt_->y = recordY_;
    for (rt::Sprite* bt : {friend_bt_, one_harvests_bt_, one_seed_bt_}) bt->x = buttonsX_;
    requestInit("");
  } else {
    openFriend(openFirendID, openFirendName);
  }
  yu_speak_->visible = false;
}

void ZhongCaiXiTong::clickHelp() {
  ScreenKit::clickSound();
  DianJiBangZhu::getInstance().show(*GameGlobals::top, kHelpPage);
  helpShown_ = true;
}

// The countdown keeps running after the back button, until its list empties.
void ZhongCaiXiTong::clickBack() {
  // Replies guarded by open_ are dropped here, so a late garden reply does not draw into a closed
  // screen.
  open_.clear();
  picker_->close();
  breeding_->close();
  removeFromParent();
}

// ===================== the plots =====================

void ZhongCaiXiTong::requestInit(const std::string& friendKey) {
  // Only the newest request may draw. If friend A is tapped and then friend B, A's request has
  // number 1 and B's number 2, and a late reply to 1 is ignored, so A's plots cannot appear under
  // B's name.
  unsigned seq = ++initSeq_;
  // Whose garden it is gets fixed with the request and is not read from isMy_ when the reply
  // arrives.
  bool own = friendKey.empty();
  rt::Json fields = own ? rt::Json::object() : rt::Json{{"f_uidk", friendKey}};
  HttpQQ::toRequest(HttpQQ::GardenInit, open_.guard([this, seq, own](const rt::Json& d) {
                      if (seq == initSeq_) GardenInit(d, own);
                    }),
                    fields);
}

void ZhongCaiXiTong::GardenInit(const rt::Json& data, bool own) {
  if (own) {
    // A reply without the coin leaves the mirrored coin as it was.
    SignedIn::purse("ZhongCaiXiTong::GardenInit").book(Purse::Currency::Coin, 0, rt::jget(data, "coin"));
    // In 64 bits, then within an int: both numbers come from outside.
    stealsLeft_ = static_cast<int>(std::clamp<long long>(stealCap_ - rt::jint(data, "steal_num"), INT_MIN, INT_MAX));
    showSteals();
    // Kept for clickRecord(), which makes no request of its own. A friend's reply leaves the log
    // and the steal count as they are.
    steal_info_ = rt::jget(data, "steal_info");
  }
  drawPlots(rt::jint(data, "farmland_num"), rt::jget(data, "sow"), own);
}

void ZhongCaiXiTong::drawPlots(long long farmland, const rt::Json& sow, bool own) {
  // The old list belongs to the garden shown before; left in place, its seconds would tick on the
  // new plots.
  countdown_.clear();
  for (int i = 1; i <= kPlots; ++i) {
    GardenPlotItem& p = plots_[i - 1];
    // With farmland_num 4, plots 1 to 4 are drawn from their records and the rest are locked.
    if (i > farmland) {
      p.showLocked();
      continue;
    }
    const rt::Json& rec = rt::jget(sow, n(i));
    if (rt::isEmptyValue(rec) || !rec.is_object()) {
      p.showEmpty(own);
      continue;
    }
    long long dtime = rt::jint(rec, "dtime");
    // In the own garden the marker is always asked for; in a friend's only when the record's
    // status is 1.
    bool marker = own || rt::jint(rec, "status") == 1;
    if (p.showSown(herbName(rt::jint(rec, "id")), rt::jint(rec, "lv"), dtime, marker)) countdown_.push_back({i, dtime});
  }
  // Reset before the start, so the first second is counted from this drawing; with nothing growing
  // the timer stays off.
  timer_->reset();
  if (!countdown_.empty()) timer_->start();
}

void ZhongCaiXiTong::onTick() {
  // The list is rebuilt and not erased from while it is walked. A plot stays on it as long as
  // tick() returns false, and the timer stops once none is left.
  std::vector<Growing> still;
  for (Growing g : countdown_) {
    --g.secondsLeft;
    if (!plots_[g.plot - 1].tick(g.secondsLeft)) still.push_back(g);
  }
  countdown_ = std::move(still);
  if (countdown_.empty()) timer_->stop();
}

void ZhongCaiXiTong::clickPlotSow(int i) {
  picker_->open(i, [this](int pos) { sown(pos); });
}

void ZhongCaiXiTong::clickSeedAll() {
  // Plot 0 stands for all plots, in the picker as well as in sown().
  picker_->open(0, [this](int pos) { sown(pos); });
}

void ZhongCaiXiTong::sown(int pos) {
  if (pos == 0) TiShi::getInstance().show("批量种植成功，请12小时后再来收获哦", true, false);
  else showWord("种植成功");
  // The picker reports only the position, so the new plants are drawn from a fresh reply.
  requestInit("");
}

// One tap area serves both gardens, and isMy_ picks the request. The plot number travels with the
// callback, because the reply handler needs it to find the entry and the plot.
void ZhongCaiXiTong::clickPlotShou(int i) {
  if (isMy_) {
    HttpQQ::toRequest(HttpQQ::GardenHarvest, open_.guard([this, i](const rt::Json& d) { GardenHarvest(d, i); }),
                      {{"pos", i}});
  } else {
    // The daily cap is the server's to enforce.
    HttpQQ::toRequest(HttpQQ::GardenSteal, open_.guard([this, i](const rt::Json& d) { GardenSteal(d, i); }),
                      {{"f_uidk", friendKey_}, {"pos", i}});
  }
}

// A lock in a friend's garden is not the player's to buy: only the own garden's locks
// lead to the unlock prompt.
void ZhongCaiXiTong::clickPlotLock(int) {
  // The tapped number is not used: plots are unlocked in order, so with 4 open any lock offers
  // plot 5.
  if (!isMy_) return;
  long long open = rt::jint(rt::jget(rt::jget(store(), "info"), "garden_info"), "farmland_num");
  std::string price = plotPrice(open);
  if (price.empty()) return;
  TiShi::getInstance().show("开通第" + n(open + 1) + "块地需要铜钱" + price + "，确定吗", true, true,
                            open_.guard([this] {
                              // The confirmation and the reply are guarded separately, so leaving
                              // the screen at either point ends the purchase's handling here.
                              HttpQQ::toRequest(HttpQQ::GardenOpen,
                                                open_.guard([this](const rt::Json& d) { GardenOpen(d); }));
                            }));
}

void ZhongCaiXiTong::GardenOpen(const rt::Json&) {
  TiShi::getInstance().show("开通成功", true, false);
  rt::Json& gardenInfo = mapAt(mapAt(store(), "info"), "garden_info");
  // The count is raised by hand because GardenInit() draws from its reply without writing to the
  // store, and the next clickPlotLock() takes its plot number and price from here.
  gardenInfo["farmland_num"] = rt::jint(gardenInfo, "farmland_num") + 1;
  requestInit("");
}

// Handles both harvests: a positive pos is one plot, which is updated directly and reported by the
// floating word; 0 is the whole garden, reported in a dialog and then requested again.
void ZhongCaiXiTong::GardenHarvest(const rt::Json& data, int pos) {
  Bag& bag = SignedIn::bag("ZhongCaiXiTong::GardenHarvest");
  long long m = rt::jint(data, "m");
  if (pos > 0) {
    const rt::Json& e = rt::jget(rt::jget(data, "d"), n(pos));
    plots_[pos - 1].harvested();
    long long id = rt::jint(e, "id"), fruit = rt::jint(e, "fruit_num"), seed = rt::jint(e, "seed_num");
    std::string name = herbName(id);
    std::string text = name + "+" + n(fruit);
    if (m > 0) {
      text += " 神奇草药+" + n(m);
      bag.changeItem(kMagicHerb, m, false);
    }
    if (seed > 0) {
      text += ",恭喜获得" + name + "种子!";
      // The bag is touched only for a valid herb id, so an entry without one changes the message
      // but not the stock.
      if (id > 0) bag.changeSeed(id, seed);
    }
    if (id > 0) bag.changeFruit(id, fruit);
    showWord(text);
    return;
  }
  std::string text = "恭喜收获以下物品:\n";
  // The bag changes in this branch pass false, and one setData() after the loop covers them
  // together.
  forEachEntry(rt::jget(data, "d"), [&](const rt::Json& e) {
    long long id = rt::jint(e, "id");
    text += herbName(id) + "+" + rt::jstr(e, "fruit_num");
    if (id > 0) bag.changeFruit(id, rt::jint(e, "fruit_num"), false);
    if (rt::jint(e, "seed_num") > 0) {
      text += ",种子+1 ";
      if (id > 0) bag.changeSeed(id, 1, false);
    }
  });
  // The magic herb count belongs to the whole reply, not to a plot, so it is added once, outside
  // the loop.
  if (m > 0) {
    text += " 神奇草药+" + n(m);
    bag.changeItem(kMagicHerb, m, false);
  }
  TiShi::getInstance().show(text, true, false);
  bag.setData();
  requestInit("");
}

void ZhongCaiXiTong::clickHarvestAll() {
  // Sent without a pos field, which is how it differs from the request for a single plot.
  HttpQQ::toRequest(HttpQQ::GardenHarvest, open_.guard([this](const rt::Json& d) { GardenHarvest(d, 0); }));
}

// ===================== the friend strip and stealing =====================

void ZhongCaiXiTong::FriendList(const rt::Json& data) {
  // The first row is always the player's fixed friend, whose garden is not visited.
  const rt::Json& rows = rt::jarr(rt::jget(data, "info"), "friendList");
  // The size test matters: for an empty list begin() + 1 would lie beyond the end. No row or one
  // row gives an empty list.
  std::vector<rt::Json> friends(rows.size() > 1 ? rows.begin() + 1 : rows.end(), rows.end());
  // Highest value in column 3 first; the stable sort leaves friends with equal values in the
  // server's order.
  std::stable_sort(friends.begin(), friends.end(), [](const rt::Json& a, const rt::Json& b) {
    return rt::jint(rt::jat(a, 3)) > rt::jint(rt::jat(b, 3));
  });
  friendList_->ceartBox(rt::Json(friends), 0, 80, 3);
  // The invitation takes the place of the list when there is no friend to visit.
  add_haoYou_->visible = friends.empty();
}

void ZhongCaiXiTong::drawOwnHead() {
  // The strip's head: the current child's looks, the sex from the player record.
  RenWuTouXiang::drawHead(*friend_head_, rt::jstr(rt::jget(store(), "info"), "curBaby"),
                          rt::jint(rt::jget(store(), "playerInfo"), "sex"));
}

// Moves the strip in or out, and the buttons the opposite way. Each part slides on one axis only,
// so the other coordinate is left out of its tween. With bottomY 1000 and a strip 200 high,
// opening takes the strip to 820 and the record button to 720; closing takes the strip to 1040.
// The slides belong to open_ and end with it.
void ZhongCaiXiTong::slideStrip(bool open) {
  const double bottomY = GameGlobals::bottomY;
  auto slide = [this](rt::DisplayObject* o, std::optional<double> x, std::optional<double> y) {
    rt::TweenOptions move = rt::tween(o->ptr());
    if (x) move.x(*x);
    if (y) move.y(*y);
    move.ease(rt::Ease::StrongOut).in(open_).over(0.5);
  };
  slide(friend_mc_, std::nullopt, open ? bottomY - stripHeight_ + 20 : bottomY + 40);
  slide(record_bt_, std::nullopt, open ? bottomY - stripHeight_ - 80 : recordY_);
  for (rt::Sprite* bt : {friend_bt_, one_harvests_bt_, one_seed_bt_}) slide(bt, open ? kButtonsOut : buttonsX_, std::nullopt);
}

void ZhongCaiXiTong::clickFriend() { slideStrip(true); }

void ZhongCaiXiTong::clickBackMy() {
  slideStrip(false);
  isMy_ = true;
  setTitle(masterName());
  // Besides loading the own garden, this raises initSeq_, so a friend's garden still on its way is
  // not drawn over it.
  requestInit("");
}

void ZhongCaiXiTong::clickAddFriend() {
  HaoYou::getInstance().show(*GameGlobals::top);
  HaoYou::getInstance().clickShare();
}

// The strip is already open when a row is tapped, so nothing slides, unlike in openFriend(). The
// key is stored because each later theft sends it.
void ZhongCaiXiTong::clickFriendRow(const rt::Json& row) {
  friendName_ = rt::jstr(row, "name");
  friendKey_ = rt::jstr(row, "id");
  setTitle(friendName_);
  isMy_ = false;
  requestInit(friendKey_);
}

// The way in for show() when it is given a friend's id; the strip slides open as if the player had
// asked for it.
void ZhongCaiXiTong::openFriend(const std::string& key, const std::string& name) {
  friendName_ = name;
  slideStrip(true);
  friendKey_ = key;
  isMy_ = false;
  requestInit(friendKey_);
  setTitle(friendName_);
}

void ZhongCaiXiTong::GardenSteal(const rt::Json& data, int pos) {
  Bag& bag = SignedIn::bag("ZhongCaiXiTong::GardenSteal");
  const rt::Json& e = rt::jget(rt::jget(data, "d"), n(pos));
  // The plot is changed directly, without asking for the friend's garden again.
  plots_[pos - 1].stolen();
  long long id = rt::jint(e, "id"), fruit = rt::jint(e, "fruit_num"), seed = rt::jint(e, "seed_num");
  long long m = rt::jint(data, "m");
  std::string text = "收获" + herbName(id) + n(fruit) + "个";
  if (seed > 0 && id > 0) {
    text += "种子+" + n(seed);
    bag.changeSeed(id, seed);
    // A stolen seed of a locked herb makes it sowable at once.
    rt::Json& sow = mapAt(mapAt(store(), "info"), "garden_sow");
    // An existing entry is left alone, so an herb already listed keeps its value.
    if (!sow.contains(n(id))) sow[n(id)] = 1;
  }
  if (m > 0) {
    text += " 神奇草药+" + n(m);
    bag.changeItem(kMagicHerb, m, false);
  }
  if (id > 0) bag.changeFruit(id, fruit);
  // Counted down locally and never below 0; the next reply for the own garden replaces the number.
  if (stealsLeft_ > 0) --stealsLeft_;
  showSteals();
  showWord(text);
}

// ===================== the steal log =====================

void ZhongCaiXiTong::clickRecord() {
  std::string html;
  // One line for each theft, and a second one when the thief also got seeds. The thefts are
  // grouped by thief, in the order the entries are walked.
  forEachEntry(steal_info_, [&](const rt::Json& thief) {
    // Other players' names are shown as written, never read as markup.
    std::string who = rt::escapeHtml(rt::jstr(thief, "name"));
    forEachEntry(rt::jget(thief, "data"), [&](const rt::Json& e) {
      std::string herb = "<font color=\"#993300\">[" + rt::escapeHtml(herbName(rt::jint(e, "id"))) + "]</font>";
      html += who + "偷走了<font color=\"#ff0000\">" + n(rt::jint(e, "fruit_num")) + "</font>个" + herb + "<br>";
      if (rt::jint(e, "seed_num") > 0) html += who + "获得了" + n(rt::jint(e, "seed_num")) + "颗" + herb + "种子<br>";
    });
  });
  record_txt_->setHtmlText(html);
  // Opens the log at its end. A text 700 high behind a mask of 400 gives -312, which shows the
  // last lines with a margin of 12; a text 200 high would give 188, and the min() holds it at 0.
  recordBox_->content->y = std::min(0.0, recordBox_->maskHeight() - record_txt_->height() - 12);
  record_mc_->visible = true;
  double restY = record_mc_->y;
  rt::Tween::killTweensOf(record_mc_);
  ScreenKit::slideIn(open_, *record_mc_, restY);
}

void ZhongCaiXiTong::hideRecord() { record_mc_->visible = false; }

// ===================== storehouse, breeding, bush =====================

void ZhongCaiXiTong::clickWarehouse() { CangKu::getInstance().showAndNoSelect(*GameGlobals::top, CangKu::kFruits, 0, true); }

void ZhongCaiXiTong::clickCombine() { breeding_->open(); }

void ZhongCaiXiTong::clickCao() {
  // One search at a time: further taps are ignored until GardenFruitTree() releases the flag.
  if (isClickCao_) return;
  isClickCao_ = true;
  ScreenKit::clickSound();
  cao_->gotoAndPlay(2);
  // Remembered from the tap, since the player may have changed gardens before the reply picks its
  // lines.
  bool own = isMy_;
  // Kept for the run rather than the opening: the lock clears only with this reply.
  life_.delay(600, [this, own] {
    HttpQQ::toRequest(HttpQQ::GardenFruitTree, life_.guard([this, own](const rt::Json& d) { GardenFruitTree(d, own); }));
  });
}

void ZhongCaiXiTong::GardenFruitTree(const rt::Json& data, bool own) {
  auto& runtime = rt::Runtime::get();
  if (rt::jint(data, "id") > 0) {
    AwardRecord award{"fruit", rt::jstr(data, "id"), rt::jint(data, "num")};
    const char* text = runtime.random() < 0.5 ? "找到猫主子藏在灌木丛中的药材：" : "找到狗子藏在灌木丛中的药材：";
    HuoDeWuPing::getInstance().show(*GameGlobals::top, text, award);
    // A find frees the bush at once; an empty search frees it only when the bubble goes.
    isClickCao_ = false;
    return;
  }
  const std::vector<std::string>& extra = own ? kBushOwn : kBushFriend;
  // The two lists are drawn from as one, so all 17 lines are equally likely. A random value of 0.8
  // gives floor(13.6) = 13, past the 12 common lines, and so the second of the extra ones.
  size_t count = kBushCommon.size() + extra.size();
  size_t k = std::min(count - 1, static_cast<size_t>(std::floor(runtime.random() * static_cast<double>(count))));
  yu_txt_->setText(k < kBushCommon.size() ? kBushCommon[k] : extra[k - kBushCommon.size()]);
  yu_speak_->visible = true;
  yu_speak_->alpha = 0;
  rt::tween(yu_speak_->ptr()).alpha(1).in(life_).over(0.6);
  // Held by life_ like the request: were it dropped with the screen, the flag would stay set and
  // the bush would not answer again.
  life_.delay(2000, [this] {
    yu_speak_->visible = false;
    isClickCao_ = false;
  });
}
