/*
 * Runs the breeding panel from the choice of seeds to the stored result. clickSelect() opens the
 * bag's picker, picked() fills a slot, clickSend() chooses between two requests, and both replies
 * end in bred(), which updates the store and empties the slots. open_ holds the panel's own wiring
 * and pick_ the picker's listeners; they are separate because a pick ends while the panel stays
 * open.
 */
#include "entry/GardenBreeding.h"

#include <string>

#include "core/HttpQQ.h"
#include "core/ScreenKit.h"
#include "core/SignedIn.h"
#include "core/TiShi.h"
#include "entry/ZhongCaiXiTong.h"
#include "gdata/Bag.h"
#include "gdata/LocalData.h"
#include "gevent/GameEvent.h"
#include "inventory/CangKu.h"
#include "utils/GameGlobals.h"
#include "utils/ReplyFields.h"

namespace {
const char* const kFailed = "很遗憾，培育失败，您获得了宝贵的经验";
}

GardenBreeding::GardenBreeding(rt::Sprite* view) : view_(view) {
  for (int k = 1; k <= 2; ++k) {
    std::string n = std::to_string(k);
    zz_mc_[k - 1] = rt::child<rt::DisplayObject>(view, "zz_mc" + n);
    name_txt_[k - 1] = rt::child<rt::TextField>(view, "name_txt" + n);
    select_bt_[k - 1] = rt::child<rt::Sprite>(view, "select_bt" + n);
  }
  send_bt_ = rt::child<rt::Sprite>(view, "send_bt");
  back_bt_ = rt::child<rt::Sprite>(view, "back_bt");
  // The resting height has to be read before the first slide-in moves the view; close() puts the
  // view back there, even when a slide was cut short.
  restY_ = view->y;
  view->visible = false;
}

void GardenBreeding::open() {
  open_.clear();
  pick_.clear();
  clearSlots();
  view_->visible = true;
  ScreenKit::slideIn(open_, *view_, restY_);
  for (int k = 1; k <= 2; ++k)
    ScreenKit::wireClick(open_, *select_bt_[k - 1], [this, k] { clickSelect(k); });
  ScreenKit::wireClick(open_, *send_bt_, [this] { clickSend(); });
  ScreenKit::wireClick(open_, *back_bt_, [this] { clickBack(); });
}

void GardenBreeding::clearSlots() {
  for (int k = 0; k < 2; ++k) {
    slots_[k] = 0;
    zz_mc_[k]->visible = false;
    name_txt_[k]->setText("");
  }
}

void GardenBreeding::clickSelect(int k) {
  GameGlobals::isString = false;
  auto& bag = CangKu::getInstance();
  // A plain clear() and not endPick(), which would set isString back to true and let the poll run
  // under the picker.
  pick_.clear();
  bag.showAndNoSelect(*GameGlobals::top, CangKu::kSeeds, 0);
  pick_.on<GameEvent>(bag, GameEvent::SELECK_THING, [this, k](GameEvent& e) { picked(k, e.data); });
  pick_.on<GameEvent>(bag, GameEvent::CLOSE, [this](GameEvent&) { endPick(); });
}

void GardenBreeding::picked(int k, const rt::Json& seed) {
  // The listeners go before the bag is closed, so a CLOSE event from it does not run endPick() a
  // second time.
  endPick();
  CangKu::getInstance().close();
  long long id = rt::jint(seed, "id");
  lastLv_ = rt::jint(seed, "lv");
  slots_[k - 1] = static_cast<int>(id);
  name_txt_[k - 1]->setText(ZhongCaiXiTong::herbName(id) + "[" + GameGlobals::word(GameGlobals::seedTypes, lastLv_) + "]");
  zz_mc_[k - 1]->visible = true;
}

// The picker's listeners go and the poll runs again, with or without a pick.
void GardenBreeding::endPick() {
  pick_.clear();
  GameGlobals::isString = true;
}

void GardenBreeding::clickSend() {
  if (slots_[0] == 0 || slots_[1] == 0) {
    TiShi::getInstance().show("请先选择需要培育的种子", true, false);
    return;
  }
  // The label holds herb and grade, so equal labels mean the same herb at the same grade, and
  // lastLv_, set by the latest pick, is then right for both slots.
  if (name_txt_[0]->text() == name_txt_[1]->text()) {
    HttpQQ::toRequest(HttpQQ::GardenSeedUp, open_.guard([this](const rt::Json& d) { GardenSeedUp(d); }),
                      {{"id", slots_[0]}, {"lv", lastLv_}});
  } else {
    HttpQQ::toRequest(HttpQQ::GardenSeedCombine, open_.guard([this](const rt::Json& d) { GardenSeedCombine(d); }),
                      {{"id1", slots_[0]}, {"id2", slots_[1]}});
  }
}

void GardenBreeding::GardenSeedCombine(const rt::Json& data) {
  long long newId = rt::jint(data, "new_id");
  std::string name = ZhongCaiXiTong::herbName(newId);
  std::string text = kFailed;
  if (rt::jint(data, "succ") == 1) {
    if (rt::jobj(data, "seed").contains(std::to_string(newId))) text = "恭喜，培育成功[" + name + "]的种子+1";
    else text = "恭喜，成功培育了[" + name + "]的幼苗，您现在可以种植它了";
  }
  TiShi::getInstance().show(text, true, false);
  bred(data);
}

// With two seeds of grade 2, lastLv_ is 2 and the message names grade 3. The text is built before
// bred() empties slots_[0], which names the herb.
void GardenBreeding::GardenSeedUp(const rt::Json& data) {
  std::string text = kFailed;
  if (rt::jint(data, "succ") == 1)
    text = "恭喜！经过您的精心培育，获得了珍稀种子" + ZhongCaiXiTong::herbName(slots_[0]) + "<" +
           GameGlobals::word(GameGlobals::seedTypes, lastLv_ + 1) + ">的种子";
  TiShi::getInstance().show(text, true, false);
  bred(data);
}

// Both outcomes come here, so a failed try also takes over the maps in its reply and empties the
// slots.
void GardenBreeding::bred(const rt::Json& data) {
  rt::Json& info = SignedIn::store("GardenBreeding::bred").data["info"];
  if (!info.is_object()) info = rt::Json::object();
  // Each map the reply carries replaces the stored one (an empty one sent as []); a reply
  // that leaves one out keeps it.
  if (replies::carriesMap(data, "seed")) info["garden_seed"] = rt::jobj(data, "seed");
  if (replies::carriesMap(data, "sow")) info["garden_sow"] = rt::jobj(data, "sow");
  SignedIn::bag("GardenBreeding::bred").setData();
  clearSlots();
}

void GardenBreeding::clickBack() {
  close();
}

void GardenBreeding::close() {
  // Handles left in pick_ mean the picker is still open; without endPick() isString would stay
  // false and the poll would stay paused after the panel is gone.
  if (pick_.handleCount() > 0) {
    endPick();
    CangKu::getInstance().close();
  }
  open_.clear();
  view_->visible = false;
  view_->y = restY_;
}
