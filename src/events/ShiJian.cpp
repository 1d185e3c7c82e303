#include "events/ShiJian.h"

#include "core/HttpQQ.h"
#include "core/LoadSwf.h"
#include "core/ScreenKit.h"
#include "core/SignedIn.h"
#include "core/TiShi.h"
#include "events/ShiJianActivityCards.h"
#include "events/ShiJianCardFrames.h"
#include "events/ShiJianStatus.h"
#include "events/ShouYangWa.h"
#include "gdata/LocalData.h"
#include "gevent/GameEvent.h"
#include "utils/GameGlobals.h"

using rt::Json;
namespace kind = shijian::kind;

ShiJian& ShiJian::getInstance() { return rt::instanceOf<ShiJian>(); }

ShiJian::ShiJian() {
  name = "ShiJian";
  mc_ = LoadSwf::Instance().getSwfElement("YXSJ_MC");
  mc_->gotoAndStop(1);
  close_mc_ = rt::child<rt::Sprite>(mc_.get(), "close_mc");
  addChild(mc_);
  x = kX;
  y = kY;
}

int ShiJian::frame() const { return mc_->currentFrame(); }

std::string ShiJian::textOf(const std::string& name) const {
  auto* t = dynamic_cast<rt::TextField*>(rt::findByPath(mc_.get(), name));
  return t ? t->text() : std::string();
}

// ===================== the queue =====================

Json& ShiJian::storedQueue() {
  Json& q = SignedIn::store("ShiJian::storedQueue").data["playerEvents"];
  if (!q.is_array()) q = Json::array();
  return q;
}

void ShiJian::showEvents(rt::DisplayObjectContainer& parent) {
  parent_ = parent.ptrAs<rt::DisplayObjectContainer>();
  // A poll that finds batches while cards are up lets the running batch finish: the new
  // batches wait in the store and follow it. The card only comes to the front again.
  if (queueOn_) {
    parent.addChild(ptr());
    return;
  }
  queueOn_ = true;
  batch_.clear();
  pending_.clear();
  record_ = Json();
  // The card the queue replaces no longer waits for its buttons or a pick from the bag.
  cardScope_.clear();
  bagWait_.clear();
  setYardCard("", Json());
  kind_ = kind::Outcome;
  queueCardShown_ = false;
  parent.addChild(ptr());
  wireClose();
  queueStep();
}

void ShiJian::queueStep() {
  for (;;) {
    wireClose();
    if (!pending_.empty()) {
      Json entry = std::move(pending_.front());
      pending_.pop_front();
      if (showEntry(entry)) return;
      continue;
    }
    if (!batch_.empty()) {
      Json record = std::move(batch_.front());
      batch_.pop_front();
      if (showRecord(record)) return;
      continue;
    }
    Json& q = storedQueue();
    if (!q.empty()) {
      Json next = std::move(q.front());
      q.erase(q.begin());
      if (next.is_array()) {
        for (auto& r : next) batch_.push_back(std::move(r));
      } else if (next.is_object()) {
        batch_.push_back(std::move(next));  // a lone record where a batch belongs
      }
      continue;
    }
    endQueue();
    return;
  }
}

bool ShiJian::showRecord(const Json& record) {
  record_ = record;
  pending_.clear();
  status_ = rt::jint(record, "status");
  baby_ = rt::jint(record, "baby");
  const shijian::StatusRow row = shijian::statusRow(status_);
  kind_ = row.kind;
  // A record that a card cannot tell is passed by: a card with nothing on it would
  // only stand in the way of the next one.
  switch (row.form) {
    case shijian::CardForm::ArenaRank: return showArenaRank(record);
    case shijian::CardForm::TombRank: return showTombRank(record);
    case shijian::CardForm::TavernWork: return showTavernWork(record);
    case shijian::CardForm::InviteFragment: return showInviteFragment(record);
    case shijian::CardForm::MineResult: return showMineResult(record);
    case shijian::CardForm::Activity: ShiJianActivityCards::show(*this, record); return true;
    case shijian::CardForm::Outcome: break;
  }
  // An outcome record: one card per entry; one without a list of entries has none.
  for (const Json& e : rt::jarr(record, "list")) pending_.push_back(e);
  return false;
}

void ShiJian::endQueue() {
  queueOn_ = false;
  closeWire_.clear();
  itemTap_.clear();
  cardScope_.clear();
  offer_.clear();
  offerShown_ = false;
  record_ = Json();
  removeFromParent();
  dispatchEvent(GameEvent(GameEvent::EVENT_OVER));
  if (reload_) {
    reload_ = false;
    SignedIn::shell("ShiJian::endQueue").loadUserInfo();
  }
}

// Another card takes the card object while the queue runs: what was not yet shown goes
// back to the front of the store's queue and plays when the queue is next started.
void ShiJian::suspendQueue() {
  if (!queueOn_) return;
  Json back = Json::array();
  if (offerShown_ || !pending_.empty()) {
    Json rest = Json::array();
    if (offerShown_) rest.push_back(offerEntry_);
    for (auto& e : pending_) rest.push_back(e);
    Json rec = record_.is_object() ? record_ : Json::object();
    rec["list"] = std::move(rest);
    back.push_back(std::move(rec));
  }
  for (auto& r : batch_) back.push_back(r);
  if (!back.empty()) {
    Json& q = storedQueue();
    q.insert(q.begin(), std::move(back));
  }
  queueOn_ = false;
  batch_.clear();
  pending_.clear();
  record_ = Json();
  offer_.clear();
  offerShown_ = false;
  closeWire_.clear();
}

void ShiJian::wireClose() {
  if (closeWire_.handleCount() != 0) return;
  ScreenKit::wireClick(closeWire_, *close_mc_, [this] { clickClose(); });
}

void ShiJian::clickClose() {
  if (shijian::isQueueKind(kind_) && queueOn_) {
    queueStep();
    dispatchEvent(GameEvent(GameEvent::CLOSE));
  } else {
    close();
  }
}

void ShiJian::dismiss() {
  cardScope_.clear();
  closeWire_.clear();
  removeFromParent();
}

void ShiJian::close() {
  closeWire_.clear();
  itemTap_.clear();
  cardScope_.clear();
  bagWait_.clear();
  removeFromParent();
  dispatchEvent(GameEvent(GameEvent::CLOSE));
}

// ===================== the adoption offer =====================

bool ShiJian::showAdoptionOffer(const Json& entry) {
  child_ = rt::jobj(entry, "data");
  offerEntry_ = entry;
  setFrame(shijian::frame::AdoptionOffer);
  txt("show_txt")->setText(GameGlobals::returnGetChild(rt::jget(child_, "sp_skill")));
  long long sex = rt::jint(child_, "sex");
  clip("head_mc")->gotoAndStop(sex == 2 ? 2 : 1);
  // The offer is answered with its own buttons, never passed by.
  closeWire_.clear();
  close_mc_->visible = false;
  offer_.clear();
  ScreenKit::wireClick(offer_, *clip("no_child_bt"), [this] { clickNoChild(); });
  ScreenKit::wireClick(offer_, *clip("show_child_bt"), [this] { clickShowChild(); });
  offerShown_ = true;
  // A household of two children takes no more: the offer withdraws at once.
  long long babysNum = rt::jint(rt::jget(SignedIn::record(), "info"), "babysNum");
  if (babysNum > 1) {
    offer_.clear();
    offerShown_ = false;
    queueCardShown_ = false;  // the offer's frame has no close of its own to keep
    child_ = Json();
    return false;
  }
  return true;
}

void ShiJian::clickNoChild() {
  TiShi::getInstance().show("确定放弃收养吗？", true, true, offer_.guard([this] {
    HttpQQ::toRequest(HttpQQ::BabyGet, offer_.guard([this](const Json&) { closeChildThis(); }),
                      {{"id", rt::jget(child_, "id")}, {"act", 0}});
  }));
}

void ShiJian::clickShowChild() {
  if (GameGlobals::top) ShouYangWa::getInstance().show(*GameGlobals::top, child_);
}

void ShiJian::closeChildThis() {
  if (!offerShown_) return;
  offer_.clear();
  itemTap_.clear();
  offerShown_ = false;
  queueCardShown_ = false;
  child_ = Json();
  // The rest of the record and of the batch still plays.
  if (queueOn_) {
    if (!parent())
      if (auto p = parent_.lock()) p->addChild(ptr());
    queueStep();
    return;
  }
  removeFromParent();
}

// ===================== cards opened by screens =====================

void ShiJian::openCard(rt::DisplayObjectContainer& parent, int k, int f) {
  suspendQueue();
  offer_.clear();
  offerShown_ = false;
  kind_ = k;
  setYardCard("", Json());
  parent.addChild(ptr());
  visible = true;
  setFrame(f);
  wireClose();
}

void ShiJian::showCCJPK(rt::DisplayObjectContainer& parent, bool isWin, const Json& w_exp) {
  openCard(parent, kind::ArenaChallenge, shijian::frame::ArenaChallenge);
  txt("show_txt")->setText(isWin ? "恭喜，挑战成功，竞技场排名上升!" : "挑战失败，别灰心再接再励");
  txt("name_txt")->setText("武学修为+" + rt::jstr(w_exp));
  Json& study = SignedIn::store("ShiJian::showCCJPK").data["Study"];
  if (!study.is_object()) study = Json::object();
  study["w_exp"] = rt::jint(study, "w_exp") + rt::jint(w_exp);
}
