/*
 * Shows the list of masters and lets the player study a master's arts, trade favour for aptitude
 * points, and spend those points on a higher aptitude. Events from the list box lead to a
 * question, then a request, and the reply handlers write the result into the signed-in store and
 * refresh the display. The current master and his arts come from setTech, which runs in the
 * constructor and whenever the martial arts change, so they are known before the panel is built.
 * Questions and replies are guarded by open_, the scope that close clears.
 */
#include "martial/BaiShi.h"

#include <algorithm>

#include "Item/TechBox.h"
#include "Item/TechItem.h"
#include "core/DianJiBangZhu.h"
#include "core/HttpQQ.h"
#include "core/LoadSwf.h"
#include "core/ScreenKit.h"
#include "core/Screens.h"
#include "core/SignedIn.h"
#include "core/TiShi.h"
#include "events/ShiJianCraftCards.h"
#include "gdata/LocalData.h"
#include "gdata/MartialArts.h"
#include "gevent/GameEvent.h"
#include "platform/Fields.h"
#include "platform/Tween.h"
#include "utils/GameGlobals.h"
#include "utils/ReplyFields.h"

namespace {

using rt::Json;

// The panel moves 30 units, from y 123 to 153, while it fades in.
constexpr double kPanelFromY = 123, kPanelY = 153, kPanelSeconds = 0.3;

rt::TextField* text(rt::DisplayObject* root, const std::string& path) { return rt::child<rt::TextField>(root, path); }

const Json& playerInfo() { return rt::jget(SignedIn::record(), "playerInfo"); }

// babysInfo is keyed by the child's id as text, hence the string form of curBaby.
const Json& currentChild() {
  const Json& info = rt::jget(SignedIn::record(), "info");
  return rt::jget(rt::jget(info, "babysInfo"), rt::jstr(info, "curBaby"));
}

}  // namespace

BaiShi& BaiShi::getInstance() { return rt::instanceOf<BaiShi>(); }

// ----- the model -----

void BaiShi::readPrices() {
  // The config is read once; later calls keep the parsed list.
  if (!zz_users.empty()) return;
  zz_users = rt::splitText(GameGlobals::getKeyByConf("base", "study_body_num"), ",");
}

// Stars count from 1, so star 1 reads entry 0. A star below 1 or beyond the list, or an empty
// entry, returns before offered is set, and clickExchange then does nothing.
BaiShi::Exchange BaiShi::exchangeOf(long long star) const {
  Exchange out;
  if (star < 1 || static_cast<size_t>(star) > zz_users.size()) return out;
  const std::string& entry = zz_users[static_cast<size_t>(star - 1)];
  if (entry.empty()) return out;
  out.price = rt::fieldInt(entry, "_", 1);
  out.points = rt::fieldInt(entry, "_", 2);
  out.offered = true;
  return out;
}

BaiShi::BaiShi() {
  name = "BaiShi";
  MartialArts& arts = SignedIn::martialArts("BaiShi");
  setTech(arts.groups()[MartialArts::kMasterGroup]);
  // This listener belongs to life_ and not to open_, so the master stays current while the panel
  // is closed.
  life_.listen(arts, MartialArts::CHANGE, [this](rt::Event&) {
    setTech(SignedIn::martialArts("BaiShi").groups()[MartialArts::kMasterGroup]);
  });
}

// Copies the count stored for each npc_id into the num of the shared tech rows, then redraws the
// list from them. An empty Study record leaves the earlier counts in place, and before build there
// is no list box to redraw.
void BaiShi::setData() {
  const Json& study = rt::jget(SignedIn::record(), "Study");
  if (rt::isEmptyValue(study)) return;
  techs = rt::jobj(study, "npc_id");
  for (Json& row : GameGlobals::tech) {
    if (!row.is_object()) continue;
    row["num"] = rt::jint(rt::jget(techs, rt::jstr(row, "npc_id")));
  }
  if (tBox_) tBox_->ceartTechList(GameGlobals::tech);
}

// Rebuilds the learnt ids and the highest level from the arts given. The master is not named in
// them, so he is found as the tech row whose wuxue list contains the first art.
void BaiShi::setTech(const std::vector<Json>& arts) {
  tech = arts;
  if (arts.empty()) {
    nowTechWX.clear();
    nowTech = 0;
    maxTechWXLv = 0;
    label_ = "师友 : 暂无";
  } else {
    nowTechWX.clear();
    // The maximum starts again from 0, so levels from a former master cannot linger. Arts at
    // levels 1, 4 and 2 give 4, which clickStudy uses to decide whether changing master is still
    // possible.
    maxTechWXLv = 0;
    for (const Json& a : arts) {
      nowTechWX.push_back(rt::jint(a, "id"));
      maxTechWXLv = std::max(maxTechWXLv, rt::jint(a, "real_lv"));
    }
    const long long first = nowTechWX.front();
    for (const Json& row : rt::jarr(GameGlobals::tech)) {
      bool teaches = false;
      for (const Json& w : rt::jarr(row, "wuxue")) teaches = teaches || rt::jint(w, "id") == first;
      if (!teaches) continue;
      nowTech = rt::jint(row, "npc_id");
      nowTechName = rt::jstr(row, "name");
      label_ = "师友: " + nowTechName;
      break;
    }
  }
  // Before build there is no text field; label_ keeps the words and build writes them.
  if (mc_) text(techMc_, "sf_name")->setText(label_);
}

// ----- the screen -----

void BaiShi::build() {
  if (mc_) return;
  mc_ = LoadSwf::Instance().getSwfElement("BSJM_MC");
  addChild(mc_);
  rt::MovieClip* root = mc_.get();
  ScreenKit::stretchTall(*rt::child<rt::DisplayObject>(root, "bg"));
  techMc_ = rt::child<rt::Sprite>(root, "techMc");
  wuxue_ = rt::child<rt::Sprite>(root, "wuxue");
  tBox_ = std::make_shared<TechBox>();
  tBox_->name = "list";
  rt::child<rt::Sprite>(techMc_, "mcc")->addChild(tBox_);
  readPrices();
  wuxue_->visible = false;
  text(techMc_, "sf_name")->setText(label_);
  // Draws the list even for a player without a Study record, for whom setData returns early. When
  // there is one, setData draws it again with the counts.
  tBox_->ceartTechList(GameGlobals::tech);
  setData();
}

void BaiShi::show(rt::DisplayObjectContainer& parent) {
  build();
  // Showing the panel twice without closing it would otherwise wire every button twice, so the
  // earlier wiring goes first.
  open_.clear();
  parent.addChild(ptr());
  wuxue_->visible = false;
  techMc_->y = kPanelFromY;
  techMc_->alpha = 0;
  rt::tween(techMc_->ptr()).y(kPanelY).alpha(1).ease(rt::Ease::StrongOut).in(open_).over(kPanelSeconds);
  showAptitude();
  ScreenKit::wireClick(open_, *rt::child<rt::Sprite>(techMc_, "help_bt"), [] {
    if (GameGlobals::top) DianJiBangZhu::getInstance().show(*GameGlobals::top, kHelpPage);
  });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(techMc_, "zz_bt"), [this] { clickBreak(); });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(mc_.get(), "close_mc"), [this] { close(); });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(wuxue_, "close_mc"), [this] { wuxue_->visible = false; });
  // The list box reports two different wishes: CLICK_THIS opens a master's arts, SELECK_THING
  // trades his favour for aptitude.
  open_.on<GameEvent>(*tBox_, GameEvent::CLICK_THIS, [this](GameEvent& e) { clickArts(e); });
  open_.on<GameEvent>(*tBox_, GameEvent::SELECK_THING, [this](GameEvent& e) { clickExchange(e); });
  for (int i = 0; i < kArtSlots; ++i) {
    auto* slot = rt::child<rt::DisplayObject>(wuxue_, "wuxue_" + std::to_string(i));
    ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(slot, "study_bt"), [this, i] { clickStudy(i); });
  }
}

void BaiShi::close() {
  open_.clear();
  if (wuxue_) wuxue_->visible = false;
  removeFromParent();
}

// The counter rises on every call, even when the panel is not open.
void BaiShi::clickAll() {
  ++closes;
  if (wuxue_) wuxue_->visible = false;
  if (isOpen()) close();
}

void BaiShi::showAptitude() {
  // The aptitude's name belongs to the current child, while the points and the points needed
  // belong to the player. Both are read from the store, so callers must write their changes there
  // first.
  text(techMc_, "zz_txt")->setText(rt::jstr(GameGlobals::getBreakBody(rt::jget(currentChild(), "body_lv")), "name"));
  text(techMc_, "zzd_txt")
      ->setText(std::to_string(rt::jint(playerInfo(), "body_point")) + "/" + std::to_string(rt::jint(playerInfo(), "body_point_up")));
}

// ----- a master's arts -----

void BaiShi::clickArts(const GameEvent& e) {
  // The master, his arts and the favour held with him are kept in members, because clickStudy
  // later receives just a slot number.
  nowID = rt::jint(e.data);
  nowAry = rt::jarr(e.dataI);
  nowJiFen = rt::jint(e.dataII);
  wuxue_->visible = true;
  for (int i = 0; i < kArtSlots; ++i) {
    auto* slot = rt::child<rt::DisplayObject>(wuxue_, "wuxue_" + std::to_string(i));
    // Slots beyond the master's arts are hidden and not filled: with two arts, slots 0 and 1 show.
    slot->visible = static_cast<size_t>(i) < nowAry.size();
    if (!slot->visible) continue;
    const Json& w = nowAry[static_cast<size_t>(i)];
    const long long id = rt::jint(w, "id");
    const Json& art = GameGlobals::getWuGongInfo(rt::jget(w, "id"));
    text(slot, "name_txt")->setText(rt::jstr(art, "name"));
    text(slot, "lv_txt")->setText(GameGlobals::returnDX(rt::jget(art, "lv")) + "阶");
    text(slot, "intr_txt")->setText(rt::jstr(art, "desc"));
    text(slot, "exp_txt")->setText(rt::jstr(w, "exp"));
    // The clamp keeps the frame within 1 to 5, so type 0 shows frame 1 and type 9 shows frame 5.
    rt::child<rt::MovieClip>(slot, "type_mc")->gotoAndStop(static_cast<int>(std::clamp<long long>(rt::jint(art, "type"), 1, 5)));
    const bool learnt = std::find(nowTechWX.begin(), nowTechWX.end(), id) != nowTechWX.end();
    // A learnt art shows its mark and an unlearnt one its button, never both. StudyNpc makes the
    // same swap after a success.
    rt::child<rt::DisplayObject>(slot, "yes_txt")->visible = learnt;
    rt::child<rt::DisplayObject>(slot, "study_bt")->visible = !learnt;
  }
}

void BaiShi::clickStudy(int slot) {
  if (static_cast<size_t>(slot) >= nowAry.size()) return;
  // Another master is refused once an art has passed level 1. With master 3 held, asking master 5
  // is allowed at a highest level of 1 and refused at 2.
  if (nowID != nowTech && maxTechWXLv > 1) {
    TiShi::getInstance().show(kOtherMaster, true, false);
    return;
  }
  nowClickTech = rt::child<rt::DisplayObject>(wuxue_, "wuxue_" + std::to_string(slot));
  // The art is copied because the answer comes later, and nowAry is replaced whenever another
  // master's arts are opened.
  const Json w = nowAry[static_cast<size_t>(slot)];
  nowSkill_id = rt::jint(w, "id");
  TiShi::getInstance().show("我与你亦师亦友，可互相探讨，但有一条，不可再学他人武学，你可愿意？", true, true,
                            open_.guard([this, w] {
                              // Favour has to exceed the art's exp: with exp 100, a favour of 101
                              // sends the request and 100 leads to lowFavour.
                              if (nowJiFen > rt::jint(w, "exp")) {
                                HttpQQ::toRequest(HttpQQ::StudyNpc, open_.guard([this](const Json& d) { StudyNpc(d); }),
                                                  {{"npc_id", nowID}, {"skill_id", nowSkill_id}});
                              } else {
                                lowFavour();
                              }
                            }));
}

void BaiShi::StudyNpc(const Json& d) {
  // Learning from someone other than the held master, or from a first one while nowTech is 0,
  // drops the held arts here and in MartialArts. The new master is filled in by setTech.
  if (rt::jint(d, "npc_id") != nowTech) {
    nowTechWX.clear();
    maxTechWXLv = 0;
    nowTech = 0;
    SignedIn::martialArts("BaiShi::StudyNpc").delTech();
  }
  rt::DisplayObject* slot = nowClickTech;
  Json& study = SignedIn::store("BaiShi::StudyNpc").data["Study"];
  if (!study.is_object()) study = Json::object();
  // A reply without the cultivation keeps the stored one.
  if (replies::carriesNumber(d, "w_exp")) study["w_exp"] = rt::jint(d, "w_exp");
  // Only the pressed slot is changed, so the arts window need not be redrawn.
  if (slot) {
    rt::child<rt::DisplayObject>(slot, "yes_txt")->visible = true;
    rt::child<rt::DisplayObject>(slot, "study_bt")->visible = false;
  }
  if (GameGlobals::top) ShiJianCraftCards::showTechStudy(*GameGlobals::top, d);
}

// ----- favour into aptitude -----

void BaiShi::clickExchange(const GameEvent& e) {
  const long long id = rt::jint(e.data);
  const long long favour = rt::jint(e.dataII);
  const Exchange x = exchangeOf(rt::jint(e.dataI));
  if (!x.offered) return;
  // Favour equal to the price is enough: at a price of 50, 50 passes and 49 leads to lowFavour.
  if (favour < x.price) {
    lowFavour();
    return;
  }
  TiShi::getInstance().show("消耗" + std::to_string(x.price) + "点好感度，得到" + std::to_string(x.points) + "点资质，确定吗？",
                            true, true, open_.guard([this, id] {
                              HttpQQ::toRequest(HttpQQ::BabyBodyStudy,
                                                open_.guard([this](const Json& d) { BabyBodyStudy(d); }),
                                                {{"npc_id", id}});
                            }));
}

void BaiShi::BabyBodyStudy(const Json& d) {
  Json& data = SignedIn::store("BaiShi::BabyBodyStudy").data;
  Json& info = data["playerInfo"];
  if (!info.is_object()) info = Json::object();
  // A reply without the new aptitude keeps the stored one and tells no gain it cannot know.
  if (replies::carriesNumber(d, "body_point")) {
    // The gain is the new total less the stored one, so it must be taken before the store is
    // overwritten: 120 held and 150 in the reply tell of 30.
    const long long gained = rt::jint(d, "body_point") - rt::jint(info, "body_point");
    TiShi::getInstance().show("通过老师的指点，获得资质" + std::to_string(gained) + "点", true, false);
    info["body_point"] = rt::jint(d, "body_point");
  }
  showAptitude();
  // A reply without a master record keeps the one held.
  if (rt::jget(d, "study").is_object()) data["Study"] = rt::jget(d, "study");
  // Comes after the Study record is replaced, so the list shows the favour left after the trade.
  setData();
}

void BaiShi::clickBreak() {
  const long long have = rt::jint(playerInfo(), "body_point"), need = rt::jint(playerInfo(), "body_point_up");
  // Having exactly the points needed is enough.
  if (have < need) {
    TiShi::getInstance().show("提升资质需要" + std::to_string(need) + "点资质", true, false);
    return;
  }
  TiShi::getInstance().show("消耗" + std::to_string(need) + "资质点提升资质，确定吗？", true, true, open_.guard([this] {
    HttpQQ::toRequest(HttpQQ::BabyBodyUp, open_.guard([this](const Json& d) { BabyBodyUp(d); }));
  }));
}

void BaiShi::BabyBodyUp(const Json& d) {
  Json& data = SignedIn::store("BaiShi::BabyBodyUp").data;
  Json& info = data["playerInfo"];
  if (!info.is_object()) info = Json::object();
  // What the reply leaves out keeps what is stored; the reload below brings the rest.
  if (replies::carriesNumber(d, "body_point")) info["body_point"] = rt::jint(d, "body_point");
  Json& record = data["info"];
  const std::string child = rt::jstr(record, "curBaby");
  Json& babies = record["babysInfo"];
  // The level for the message comes from the reply. If the reply has none and the child is in the
  // store, the child's stored level is named instead.
  Json level = rt::jget(d, "body_lv");
  if (babies.is_object() && babies.contains(child) && babies[child].is_object()) {
    if (replies::carriesNumber(d, "body_lv"))
      babies[child]["body_lv"] = rt::jint(d, "body_lv");
    else
      level = rt::jget(babies[child], "body_lv");
  }
  // body_point_up is not changed here, so the figure after the slash stays the old one until the
  // reload brings the next.
  showAptitude();
  TiShi::getInstance().show("资质突破成功，现在的资质为：" + rt::jstr(GameGlobals::getBreakBody(level), "name"), true, false);
  SignedIn::shell("BaiShi::BabyBodyUp").loadUserInfo();
}

// ----- too little favour -----

void BaiShi::lowFavour() {
  // Shared by studying and trading; the extra button leads to goTrip.
  TiShi::getInstance().show(kLowFavour, true, false, {}, {}, "前往出游", open_.guard([this] { goTrip(); }));
}

void BaiShi::goTrip() {
  // This panel and the character screen are closed before the trip begins.
  close();
  SignedIn::screens("BaiShi::goTrip").close(ScreenId::CharacterInfo);
  SignedIn::shell("BaiShi::goTrip").goOut();
}
