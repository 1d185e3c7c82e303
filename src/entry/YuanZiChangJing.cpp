/*
 * Draws the courtyard and turns taps on its figures into cards, server requests and scene changes.
 * build() finds the artwork once; show() redraws the tree and the NPC and wires the controls into
 * open_, which close() empties, so those handlers last for one visit. Sweeping coins runs beside
 * that: a press on a coin starts a gesture, the coins touched are booked locally, and the release
 * sends one request whose reply sets the balance. Replies held by scopes other than open_ are
 * still handled after the visit. What is drawn is read afresh from the scene store and
 * GameGlobals::nowVisitor.
 */
#include "entry/YuanZiChangJing.h"

#include <algorithm>
#include <cmath>

#include "core/DianJiBangZhu.h"
#include "core/HttpQQ.h"
#include "core/LoadSwf.h"
#include "core/ScreenKit.h"
#include "core/SignedIn.h"
#include "core/TiShi.h"
#include "adventures/JiuGuan.h"
#include "adventures/WaiChu.h"
#include "entry/ChildFigure.h"
#include "entry/ZhongCaiXiTong.h"
#include "events/ShiJian.h"
#include "events/ShiJianYardCards.h"
#include "events/YuanZiQiYu.h"
#include "gdata/Bag.h"
#include "gdata/LocalData.h"
#include "gdata/Purse.h"
#include "gevent/GameEvent.h"
#include "platform/Tween.h"
#include "utils/GameGlobals.h"
#include "utils/GameSound.h"

namespace {
// Offsets inside bg_, because build() adds the tree there and not to the scene itself.
constexpr double kTreeX = 143, kTreeY = 500;
constexpr double kCueMs = 3000;
constexpr double kAmbientMs = 3000;
constexpr double kAmbientFadeSeconds = 0.6;
constexpr int kGardenLevel = 4;
// Index into the store's isNewPlayers list; clickShop() reads it and marks it through
// setNewPlayer().
constexpr int kCourtyardGuideFlag = 5;
constexpr int kOutingHelpPage = 31;
constexpr int kFirstSpot = 1, kLastSpot = 10;  // the yard's hiding places

const std::vector<std::string>& pondLines() {
  static const std::vector<std::string> lines = {
      "水底好像有什么东西游了过去……",
      "水下隐约可见一个幽暗的洞口。",
      "在水边摸索了半天，什么也没找到。",
      "这池水异常冰冷，不似寻常。",
      "水太深了，不会闭气之术可潜不下去。",
  };
  return lines;
}

const std::vector<std::string>& animalLines() {
  static const std::vector<std::string> lines = {"哞~", "咩~", "喵~", "喔~", "嗷呜~", "嘶~", "呱~"};
  return lines;
}

// The list must not be empty, since size() - 1 would wrap around. With five lines and a random
// value of 0.5, floor(2.5) picks index 2; the min() keeps a value that rounds up to the size on
// the last line.
const std::string& pick(const std::vector<std::string>& lines) {
  size_t i = static_cast<size_t>(std::floor(rt::Runtime::get().random() * lines.size()));
  return lines[std::min(i, lines.size() - 1)];
}

// The record for writing: operator[] creates a missing entry instead of reading it as absent.
rt::Json& playerInfo() { return sceneStore()["playerInfo"]; }

}  // namespace

// The constructor is private so that build() runs only after a shared_ptr owns the scene.
std::shared_ptr<YuanZiChangJing> YuanZiChangJing::create() {
  auto s = std::shared_ptr<YuanZiChangJing>(new YuanZiChangJing());
  s->build();
  return s;
}

YuanZiChangJing::YuanZiChangJing() { name = "YuanZiChangJing"; }

void YuanZiChangJing::build() {
  auto& lib = LoadSwf::Instance();
  mc_ = lib.getSwfElement("YZJM_MC");
  addChild(mc_);
  bg_ = rt::child<rt::Sprite>(mc_.get(), "bg");
  room_bt_ = rt::child<rt::MovieClip>(bg_, "room_bt");
  shop_bt_ = rt::child<rt::MovieClip>(bg_, "shop_bt");
  pub_bt_ = rt::child<rt::MovieClip>(bg_, "pub_bt");
  garden_bt_ = rt::child<rt::MovieClip>(bg_, "garden_bt");
  visitor_ = rt::child<rt::MovieClip>(bg_, "visitor");
  visitor_speak_ = rt::child<rt::DisplayObject>(visitor_, "speak");
  visitor_name_txt_ = rt::child<rt::TextField>(visitor_, "name_txt");
  xuyuan_ = rt::child<rt::MovieClip>(bg_, "xuyuan");
  fgcs_ = rt::child<rt::MovieClip>(bg_, "fgcs");
  adv_mc_ = rt::child<rt::MovieClip>(bg_, "adv_mc");
  gou_mc_ = rt::child<rt::MovieClip>(bg_, "gou_mc");
  yu_bt_ = rt::child<rt::MovieClip>(bg_, "yu_bt");
  ma_bt_ = rt::child<rt::MovieClip>(bg_, "ma_bt");
  yuGan_bt_ = rt::child<rt::MovieClip>(bg_, "yuGan_bt");
  yu_speak_ = rt::child<rt::Sprite>(bg_, "yu_speak");
  ma_speak_ = rt::child<rt::Sprite>(bg_, "ma_speak");
  yuGan_speak_ = rt::child<rt::Sprite>(bg_, "yuGan_speak");
  yu_speak_txt_ = rt::child<rt::TextField>(yu_speak_, "txt");
  ma_speak_txt_ = rt::child<rt::TextField>(ma_speak_, "txt");
  zhaoCha_ = rt::child<rt::Sprite>(bg_, "zhaoCha");

  tree_ = lib.getSwfElement("YQS_MC");
  tree_->x = kTreeX;
  tree_->y = kTreeY;
  bg_->addChild(tree_);
  // There are twelve places but at most ten visible coins, so even a full tree leaves two bare,
  // and the shuffle decides which.
  for (int i = 1; i <= kCoinPlaces; ++i)
    coins_.push_back(std::make_unique<TongQian>(rt::child<rt::DisplayObject>(tree_.get(), "coin" + std::to_string(i))));
  shuffleCoins();
  for (auto& c : coins_) c->view()->visible = false;

  adv_mc_->visible = false;
  visitor_->visible = false;
  visitor_speak_->visible = false;
  fgcs_->gotoAndStop(1);
  fgcs_->buttonMode = gou_mc_->buttonMode = adv_mc_->buttonMode = visitor_->buttonMode = true;
  ScreenKit::stretchTall(*bg_);

  drag.attach(*this);
  drag.canDrag = [this](const rt::MouseEvent& e) { return coinAt(dynamic_cast<rt::DisplayObject*>(e.target)) == nullptr; };
  // Tied to alive_ and not to open_: the listener is added once and outlasts the visits, so
  // pressCoin() itself has to turn presses away while dragging is disabled.
  on<rt::MouseEvent>(
      rt::MouseEvent::MOUSE_DOWN, [this](rt::MouseEvent& e) { pressCoin(e); }, alive_);
}

// Each coin is moved once, at random among those not yet moved, to the end of the list.
void YuanZiChangJing::shuffleCoins() {
  // The coins not yet moved are the first `left` of the list. With 12 coins and a random value of
  // 0.5, index 6 goes to the end, and the next round draws from indexes 0 to 10 only.
  for (size_t left = coins_.size(); left > 0; --left) {
    size_t i = std::min(left - 1, static_cast<size_t>(std::floor(rt::Runtime::get().random() * left)));
    auto c = std::move(coins_[i]);
    coins_.erase(coins_.begin() + static_cast<long>(i));
    coins_.push_back(std::move(c));
  }
}

// Expects a close() since the previous show(), because open_ is emptied there and not here.
void YuanZiChangJing::show() {
  shown_ = true;
  setState();
  setAVD();
  drag.setEnabled(true);
  // The second callback hands over drag.isTuo, so that letting go after a drag can be told from a
  // tap.
  ScreenKit::wireSilent(open_, *room_bt_, [this] { clickRoom(); }, [this] { return drag.isTuo; });
  ScreenKit::wireSilent(open_, *shop_bt_, [this] { clickShop(); }, [this] { return drag.isTuo; });
  ScreenKit::wireSilent(open_, *pub_bt_, [this] { clickPub(); }, [this] { return drag.isTuo; });
  ScreenKit::wireSilent(open_, *garden_bt_, [this] { clickGarden(); }, [this] { return drag.isTuo; });
  ScreenKit::wireSilent(open_, *visitor_, [this] { clickVisitor(); }, [this] { return drag.isTuo; });
  ScreenKit::wireSilent(open_, *xuyuan_, [this] { clickXuYuan(); }, [this] { return drag.isTuo; });
  ScreenKit::wireSilent(open_, *fgcs_, [this] { clickFgcs(); }, [this] { return drag.isTuo; });
  ScreenKit::wireSilent(open_, *adv_mc_, [this] { clickAdv(); }, [this] { return drag.isTuo; });
  ScreenKit::wireSilent(open_, *gou_mc_, [this] { clickGou(); });
  ScreenKit::wireSilent(open_, *yu_bt_, [this] { clickYu(); }, [this] { return drag.isTuo; });
  ScreenKit::wireSilent(open_, *ma_bt_, [this] { clickMa(); }, [this] { return drag.isTuo; });
  ScreenKit::wireSilent(open_, *yuGan_bt_, [this] { clickYuGan(); }, [this] { return drag.isTuo; });
  // A drag flag left from the last visit would otherwise still be reported to the controls just
  // wired.
  drag.isTuo = false;
  wireZhaoCha();
  // close() cancels the delays that hide these bubbles. One left visible would stay up and also
  // block its spot, as showAmbient() ignores a bubble that is already showing.
  yu_speak_->visible = ma_speak_->visible = yuGan_speak_->visible = false;
}

// reaps_, gift_, visitorWait_, visitorCue_ and letters_ are left alone on purpose: a reap or gift
// already sent must still be booked, and a cue must still be hidden, after the player has left.
void YuanZiChangJing::close() {
  shown_ = false;
  open_.clear();
  coinGesture_.clear();
  isGetCoin = false;
  drag.setEnabled(false);
}

// ----- the money tree -----

int YuanZiChangJing::coinsFor(long long madeCoin) {
  // One coin stands for 100: 99 or a negative amount gives none, 250 gives two, and 1000 or more
  // gives ten. The cap is applied in 64 bits, before the cast to int, so a huge amount cannot
  // overflow.
  if (madeCoin < kCoinValue) return 0;
  return static_cast<int>(std::min<long long>(kMaxCoins, madeCoin / kCoinValue));
}

// Hides the whole tree first, because the amount may have fallen since the last call. The index
// stays in range because coinsFor() never exceeds kMaxCoins, which is below kCoinPlaces.
void YuanZiChangJing::setState() {
  for (auto& c : coins_) c->view()->visible = false;
  int n = coinsFor(rt::jint(rt::jget(sceneStore(), "playerInfo"), "madeCoin"));
  for (int i = 0; i < n; ++i) {
    coins_[i]->view()->visible = true;
    coins_[i]->re();
  }
}

// Climbs from the target towards the scene, since the event may name a part inside a coin's
// picture. A null target, or one outside the coins, gives nullptr.
TongQian* YuanZiChangJing::coinAt(rt::DisplayObject* target) const {
  for (rt::DisplayObject* o = target; o && o != this; o = o->parent())
    for (auto& c : coins_)
      if (c->view() == o) return c.get();
  return nullptr;
}

void YuanZiChangJing::pressCoin(const rt::MouseEvent& e) {
  if (!drag.enabled()) return;
  TongQian* coin = coinAt(dynamic_cast<rt::DisplayObject*>(e.target));
  if (!coin) return;
  // Drops the listeners of a gesture whose release never came, so that two sets cannot run at
  // once.
  coinGesture_.clear();
  isGetCoin = true;
  nowGetCoin = 0;
  // The pressed coin is taken at once, so a plain tap collects it without any movement.
  collect(coin);
  coinGesture_.on<rt::MouseEvent>(*this, rt::MouseEvent::MOUSE_MOVE, [this](rt::MouseEvent& m) {
    if (TongQian* c = coinAt(dynamic_cast<rt::DisplayObject*>(m.target))) collect(c);
  });
  // Listens on the stage, because the pointer may be let go outside the scene and the gesture has
  // to end there too.
  coinGesture_.on<rt::MouseEvent>(rt::Runtime::get().stage(), rt::MouseEvent::MOUSE_UP,
                                  [this](rt::MouseEvent&) { releaseCoins(); });
}

// Passing over a coin again must not pay twice, so one already taken or hidden is skipped. The
// purse is raised before the server has answered; nowGetCoin keeps the sum that the release will
// report.
void YuanZiChangJing::collect(TongQian* coin) {
  if (coin->isGet || !coin->view()->visible) return;
  coin->getThis();
  SignedIn::purse("YuanZiChangJing::collect").book(Purse::Currency::Coin, kCoinValue);
  nowGetCoin += kCoinValue;
}

void YuanZiChangJing::releaseCoins() {
  coinGesture_.clear();
  isGetCoin = false;
  // Nothing was collected, so there is nothing to ask for.
  if (nowGetCoin < kCoinValue) return;
  // A poll may have changed madeCoin during the sweep, and no more than it is requested: with 300
  // swept and madeCoin now 250, the request says 250.
  long long amount = std::min(nowGetCoin, rt::jint(rt::jget(sceneStore(), "playerInfo"), "madeCoin"));
  nowGetCoin = 0;
  // Guarded by reaps_ and not open_, because the coins are already in the local purse and the
  // reply must correct it even after close().
  HttpQQ::toRequest(HttpQQ::ReapCoin, reaps_.guard([this](const rt::Json& data) { ReapCoin(data); }),
                    {{"coin", amount}});
}

void YuanZiChangJing::ReapCoin(const rt::Json& data) {
  const rt::Json& reply = rt::jget(data, "playerInfo");
  rt::Json& player = playerInfo();
  // The reply spells the tree's coin "modeCoin".
  rt::jset(player, "madeCoin", rt::jget(reply, "modeCoin"));
  // The change is 0 because collect() has already added the coins; only the balance from the reply
  // is passed on. The tree itself is redrawn at the next setState().
  SignedIn::purse("YuanZiChangJing::ReapCoin").book(Purse::Currency::Coin, 0, rt::jget(reply, "coin"));
}

// ----- the adventure NPC and the dog -----

void YuanZiChangJing::setAVD() {
  const rt::Json& npc = rt::jget(sceneStore(), "appearNpc");
  // Without NPC data both figures keep their present state; after build() that means the NPC is
  // hidden.
  if (!npc.is_object() || npc.empty()) return;
  bool present = rt::jint(npc, "status") == 1;
  adv_mc_->visible = present;
  gou_mc_->visible = !present;
}

void YuanZiChangJing::clickAdv() { YuanZiQiYu::getInstance().show(*GameGlobals::top); }

void YuanZiChangJing::clickGou() { gou_mc_->gotoAndPlay(2); }

// ----- the visitor -----

void YuanZiChangJing::clickVisitor() { showVisitor(true); }

// nowVisitor is a list: kind, id, gift flag, and for a visitor who is not an NPC a pair of look
// and name. The picture is refreshed on every call, but the card opens only when no drag is under
// way and no gift has been given yet.
void YuanZiChangJing::showVisitor(bool isClick) {
  const rt::Json& v = GameGlobals::nowVisitor;
  if (!v.is_array() || v.empty()) {
    visitor_->visible = false;
    return;
  }
  int frame;
  std::string name;
  long long id = rt::jint(rt::jat(v, 1));
  if (rt::jint(rt::jat(v, 0)) == 1) {
    // The last digit of the id picks the picture: id 23 shows frame 4, id 10 shows frame 1.
    frame = static_cast<int>(std::llabs(id) % 10) + 1;
  } else {
    const rt::Json& look = rt::jat(v, 3);
    frame = rt::jint(rt::jat(look, 0)) == 1 ? 2 : 1;
    name = rt::jstr(rt::jat(look, 1));
  }
  // An NPC id whose picture the figure lacks shows no visitor at all.
  if (frame < 1 || frame > visitor_->totalFrames()) {
    visitor_->visible = false;
    return;
  }
  visitor_->gotoAndStop(frame);
  // An NPC leaves the name empty, which also wipes the name of the visitor before.
  visitor_name_txt_->setText(name);
  visitor_->visible = true;
  if (drag.isTuo) return;
  // A visitor who already has a gift answers with the speech cue and gets no second card.
  if (rt::jint(rt::jat(v, 2)) == 1) {
    showVisitorCue();
    return;
  }
  visitorCue_.clear();
  visitor_speak_->visible = false;
  if (isClick) ScreenKit::clickSound();
  ShiJian& card = ShiJian::getInstance();
  // The card is a shared instance, so an older wait is dropped first; otherwise one choice would
  // send two requests.
  visitorWait_.clear();
  visitorWait_.on<GameEvent>(card, GameEvent::GIVE_GIFT, [this](GameEvent& e) { giftChosen(e.data); });
  ShiJianYardCards::showVisitor(*GameGlobals::top, id, frame, isClick);
}

// Ending the wait first allows one gift for each card. The id is copied into the callback, since
// the event that carried it is gone when the reply comes.
void YuanZiChangJing::giftChosen(const rt::Json& itemId) {
  visitorWait_.clear();
  HttpQQ::toRequest(HttpQQ::GiveGift,
                    gift_.guard([this, itemId](const rt::Json& data) { GiveGift(data, itemId); }),
                    {{"id", itemId}});
}

void YuanZiChangJing::GiveGift(const rt::Json& data, const rt::Json& itemId) {
  // The item leaves the bag only now, when the server has answered.
  SignedIn::bag("YuanZiChangJing::GiveGift").changeItem(rt::jint(itemId), -1);
  ShiJianYardCards::showFg(*GameGlobals::top, data);
  rt::Json& v = GameGlobals::nowVisitor;
  // Pads a short list up to the flag, so [1, 23] becomes [1, 23, 1], and the next showVisitor()
  // takes the cue branch.
  if (v.is_array()) {
    while (v.size() < 3) v.push_back(0);
    v[2] = 1;
  }
  showVisitorCue();
}

void YuanZiChangJing::showVisitorCue() {
  // A tap while the cue shows does not prolong it.
  if (visitor_speak_->visible) return;
  visitor_speak_->visible = true;
  visitorCue_.clear();
  visitorCue_.delay(kCueMs, [this] { visitor_speak_->visible = false; });
}

// ----- the wish and the letters -----

void YuanZiChangJing::clickXuYuan() {
  GameSound::playOnceSound("sound_xy", 0.2);
  // Held by open_, so a wish answered after the player has left shows no card.
  HttpQQ::toRequest(HttpQQ::MakeWish, open_.guard([this](const rt::Json& data) { MakeWish(data); }));
}

void YuanZiChangJing::MakeWish(const rt::Json& data) { ShiJianYardCards::showXuYuan(*GameGlobals::top, data); }

void YuanZiChangJing::clickFgcs() {
  ScreenKit::clickSound();
  ShiJian& card = ShiJian::getInstance();
  // Keeps a single listener however often the letters are opened; closing the card then empties
  // the stored letter list.
  letters_.clear();
  letters_.listen(card, GameEvent::CLOSE, [this](rt::Event&) {
    letters_.clear();
    rt::jset(sceneStore()["info"], "emailEvents", rt::Json::array());
  });
  ShiJianYardCards::showFGCS(*GameGlobals::top);
}

// ----- doors -----

void YuanZiChangJing::clickRoom() {
  GameSound::playOnceSound("sound_qhcj", 0.5);
  // The scene only announces the wish to leave; the listener of this event does the switching.
  dispatchEvent(GameEvent(GameEvent::GO_TO_ROOM));
}

void YuanZiChangJing::clickShop() {
  ScreenKit::clickSound();
  WaiChu::getInstance().show(*GameGlobals::top);
  bool seen = rt::jbool(rt::jat(rt::jget(sceneStore(), "isNewPlayers"), kCourtyardGuideFlag));
  if (!seen) {
    // The flag is marked as the help page opens, and the page is shown after the outing so that it
    // is added second to the same layer.
    SignedIn::store("YuanZiChangJing::clickShop").setNewPlayer(kCourtyardGuideFlag);
    DianJiBangZhu::getInstance().show(*GameGlobals::top, kOutingHelpPage);
  }
}

void YuanZiChangJing::clickPub() {
  ScreenKit::clickSound();
  JiuGuan::getInstance().show(*GameGlobals::middle);
}

void YuanZiChangJing::clickGarden() {
  const rt::Json& store = sceneStore();
  bool secondChild = rt::jobj(rt::jget(rt::jget(store, "info"), "babysInfo")).contains("2");
  // Either condition opens the gate: a second child at level 3 gets in, a single child at level 3
  // gets the prompt that leads to the outing.
  if (!secondChild && rt::jint(rt::jget(store, "playerInfo"), "lv") < kGardenLevel) {
    TiShi::getInstance().show("菜园子将于4级后开启", true, false, {}, {}, "前往出游升级", [] {
      SignedIn::shell("YuanZiChangJing::clickGarden").goOut();
    });
    return;
  }
  ZhongCaiXiTong::getInstance().show(*GameGlobals::top);
}

// ----- the three spots that answer with a line -----

void YuanZiChangJing::showAmbient(rt::Sprite* bubble, const std::string& text) {
  // A repeated tap neither swaps the line nor restarts the three seconds, which include the
  // fade-in.
  if (bubble->visible) return;
  // An empty text keeps the wording already in the artwork, as clickYuGan() relies on.
  if (!text.empty()) rt::child<rt::TextField>(bubble, "txt")->setText(text);
  bubble->visible = true;
  bubble->alpha = 0;
  rt::tween(bubble->ptr()).alpha(1).in(open_).over(kAmbientFadeSeconds);
  open_.delay(kAmbientMs, [bubble] { bubble->visible = false; });
}

void YuanZiChangJing::clickYu() { showAmbient(yu_speak_, pick(pondLines())); }
void YuanZiChangJing::clickMa() { showAmbient(ma_speak_, pick(animalLines())); }
void YuanZiChangJing::clickYuGan() { showAmbient(yuGan_speak_, ""); }

// ----- today's hidden fragment scroll -----

// Every spot of the yard is wired, and a tap asks the store whether it is today's (see
// the room: the first scene is shown before the snapshot's find is stored).
void YuanZiChangJing::wireZhaoCha() {
  for (int spot = kFirstSpot; spot <= kLastSpot; ++spot) {
    rt::DisplayObject* j = zhaoCha_->getChildByName("j" + std::to_string(spot));
    // Numbers without a picture in the artwork are skipped.
    if (!j) continue;
    ScreenKit::wireSilent(open_, *j, [this, spot] { clickZhaoCha(spot); }, [this] { return drag.isTuo; });
  }
}

void YuanZiChangJing::clickZhaoCha(int spot) {
  const rt::Json& find = rt::jget(sceneStore(), "everydayFind");
  // The entry holds the spot and a flag: [4, 0] lets only spot 4 answer, and [4, 1] lets none.
  if (rt::jint(rt::jat(find, 0)) != spot || rt::jint(rt::jat(find, 1)) != 0) return;
  SignedIn::shell("YuanZiChangJing::clickZhaoCha").zhaoCha();
}
