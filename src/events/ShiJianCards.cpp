// The cards the queue shows: the outcome card, one entry at a time, with its trip and
// training layouts and the achievement form; the ranking and job cards; the adoption
// offer's frame. Each card starts from its frame's layout and pops in.
#include <algorithm>
#include <array>

#include "core/LoadSwf.h"
#include "core/SignedIn.h"
#include "events/ShiJian.h"
#include "events/ShiJianActivityCards.h"
#include "events/ShiJianCardFrames.h"
#include "events/ShiJianStatus.h"
#include "gdata/Bag.h"
#include "gdata/LocalData.h"
#include "gdata/MartialArts.h"
#include "inventory/WuPingShuoMing.h"
#include "martial/BaiShi.h"
#include "platform/Tween.h"
#include "utils/GameGlobals.h"

using rt::Json;
namespace frame = shijian::frame;
namespace entry = shijian::entry;
namespace status = shijian::status;

namespace {

const Json& storeInfo() { return rt::jget(SignedIn::record(), "info"); }

std::string curBaby() { return rt::jstr(storeInfo(), "curBaby"); }

// The table is keyed by the child's id as text, so child 12 is looked up under "12".
const Json& babyRecord(long long baby) {
  return rt::jget(rt::jget(storeInfo(), "babysInfo"), std::to_string(baby));
}

std::string count(const Json& v) { return std::to_string(rt::jint(v)); }

std::string itemName(const Json& id) { return rt::jstr(GameGlobals::getThingInfo(id), "name"); }

std::string artName(const Json& id) { return rt::jstr(GameGlobals::getWuGongInfo(id), "name"); }

// Characters k.. of an id's text (counted from 1), "" past its end.
std::string idPart(const Json& id, size_t from, size_t n) {
  std::string s = rt::jstr(id);
  // The range test comes before substr, which throws past the end, and it also keeps a from of 0
  // from wrapping round. From 3 with n 1 on "81234" gives "2".
  return from >= 1 && from <= s.size() ? s.substr(from - 1, n) : std::string();
}

// The attribute changes of an entry, in the record's key order: "体+5 力+2 ".
std::string attrLine(const Json& attr, const char* sign) {
  static const std::array<std::pair<const char*, const char*>, 5> names = {
      {{"attr_hp", "体"}, {"attr_dex", "敏"}, {"attr_int", "智"}, {"attr_str", "力"}, {"attr_wil", "耐"}}};
  std::string out;
  for (auto& [key, value] : rt::jobj(attr).items()) {
    // The sign comes from the caller, so a loss is expected as a positive amount: attr_hp 5 with
    // "-" prints "体-5 ". Amounts of zero or less are left out, as are keys outside the five names.
    if (rt::jnum(value) <= 0) continue;
    for (auto& [k, word] : names)
      if (key == k) out += std::string(word) + sign + rt::numText(rt::jnum(value)) + " ";
  }
  return out;
}

Json& studyRecord() {
  Json& study = SignedIn::store("ShiJian").data["Study"];
  // The caller gets a reference into the store and writes through it, so a missing or malformed
  // Study is replaced by an object first.
  if (!study.is_object()) study = Json::object();
  return study;
}

void reloadAccount() {
  SignedIn::shell("ShiJian::reloadAccount").loadUserInfo();
}

}  // namespace

// ===================== frames =====================

void ShiJian::setFrame(int f) {
  // Frames kept in symbols of their own must join the card before gotoAndStop below can show them.
  if (std::find(ShiJianCardFrames::frames().begin(), ShiJianCardFrames::frames().end(), f) !=
      ShiJianCardFrames::frames().end())
    ShiJianCardFrames::ensure(*mc_);
  // The old handlers go before the frame changes, so that no button of the previous card can
  // answer for the new one.
  itemTap_.clear();
  cardScope_.clear();
  // The item is forgotten with every frame change, so a card has to call keepItem after setFrame,
  // not before.
  item_ = Json();
  // From here on keepCard has something to keep. A card that leaves nothing worth keeping must
  // lower the flag again after this call, as showEmpty does.
  if (queueOn_) queueCardShown_ = true;
  mc_->gotoAndStop(f);
  mc_->visible = true;
  // The adoption offer hides the close button, and this brings it back for the card that follows.
  close_mc_->visible = true;
  // Texts back to their layout; icons out of their holders.
  std::function<void(rt::DisplayObjectContainer&)> reset = [&](rt::DisplayObjectContainer& c) {
    for (auto& ch : c.children()) {
      if (auto* t = dynamic_cast<rt::TextField*>(ch.get())) {
        // The first time a text is met, its present words are stored as its layout text. On later
        // visits try_emplace finds the entry and the stored words are put back, so a text that a
        // card leaves unwritten cannot show the previous card's words.
        auto [it, fresh] = layout_.try_emplace(t, t->text());
        if (!fresh) t->setText(it->second);
      } else if (auto* sub = dynamic_cast<rt::DisplayObjectContainer*>(ch.get())) {
        // An mcc is a picture holder and is emptied whole. Other containers are walked instead,
        // which also resets texts nested inside them.
        if (sub->name == "mcc") sub->removeChildren();
        else reset(*sub);
      }
    }
  };
  reset(*mc_);
  popIn();
}

void ShiJian::popIn() {
  // A pop-in still running from the card before would go on changing alpha and scale against the
  // new one. BackOut carries the scale a little past 1 before it settles.
  rt::Tween::killTweensOf(this);
  alpha = 0;
  scaleX = scaleY = 0.5;
  rt::tween(ptr()).alpha(1).scale(1).ease(rt::Ease::BackOut).over(0.3);
}

rt::TextField* ShiJian::txt(const std::string& name) const { return rt::child<rt::TextField>(mc_.get(), name); }

rt::MovieClip* ShiJian::clip(const std::string& name) const { return rt::child<rt::MovieClip>(mc_.get(), name); }

// The name may also be a path: the manor capture card passes "award_mc/mcc".
rt::DisplayObjectContainer* ShiJian::holder(const std::string& name) const {
  return rt::child<rt::DisplayObjectContainer>(mc_.get(), name);
}

void ShiJian::icon(const std::string& picture, double w, double h) {
  rt::DisplayObjectContainer* mcc = holder();
  // Whatever stood in the holder goes, so anything laid over the picture has to be added after
  // this call.
  mcc->removeChildren();
  mcc->addChild(GameGlobals::creatBitMap(picture, w, h));
}

void ShiJian::setYardCard(const std::string& name, const Json& args) {
  yardCard_ = name;
  yardCardArgs_ = args;
}

void ShiJian::keepItem(const std::string& type, const Json& id) {
  item_ = {{"type", type}, {"id", id}};
  // The wiring looks at the frame on screen, which is another reason to call setFrame first.
  wireItemTap();
}

void ShiJian::wireItemTap() {
  itemTap_.clear();
  int f = frame();
  // Only these three frames react to a touch on the icon. On other frames the item is still kept
  // and can be read through shownItem.
  if (item_.is_null() || (f != frame::ItemGain && f != frame::ThanksItem && f != frame::TrainingFind)) return;
  // item_ is read when the touch happens, not when it is wired. Without a top layer the touch does
  // nothing.
  itemTap_.listen(*holder(), rt::MouseEvent::CLICK, [this](rt::Event&) {
    if (GameGlobals::top) WuPingShuoMing::getInstance().show(*GameGlobals::top, item_);
  });
}

void ShiJian::showEmpty() {
  // The order matters: setFrame raises queueCardShown_ while the queue runs, and the next line
  // lowers it again.
  setFrame(frame::Empty);
  queueCardShown_ = false;  // nothing on it to keep for an entry after it
}

// An entry this client cannot tell leaves the card as it was and pops it in again. Before
// any card of the queue stands there is nothing of its own to keep, and the entry is passed by.
bool ShiJian::keepCard() {
  if (!queueCardShown_) return false;
  popIn();
  return true;
}

bool ShiJian::onTrip() const { return status_ == status::Trip; }

// A record with no child, where baby_ is 0 or less, falls back to the current child, so nick() and
// the head picture follow whoever is current when the card is shown.
long long ShiJian::recordChild() const { return baby_ > 0 ? baby_ : rt::jint(storeInfo(), "curBaby"); }

std::string ShiJian::nick() const { return rt::jstr(babyRecord(recordChild()), "nickname"); }

// Frame 2 is used for sex 2 alone; any other value takes frame 1.
int ShiJian::childSexFrame() const { return rt::jint(babyRecord(recordChild()), "sex") == 2 ? 2 : 1; }

// An entry of the whole account (no child named) belongs to the current child.
bool ShiJian::recordChildIsCurrent() const { return baby_ <= 0 || std::to_string(baby_) == curBaby(); }

void ShiJian::artUpdate(const Json& artId, const Json& lv) {
  // A record of another child still shows its card, but the signed-in martial arts are left
  // unchanged.
  if (recordChildIsCurrent()) SignedIn::martialArts("ShiJian::artUpdate").changeItem(rt::jint(artId), rt::jint(lv));
}

// ===================== the outcome card =====================

bool ShiJian::showEntry(const Json& e) {
  // An entry that is no record, or an outcome entry without a type, tells nothing.
  if (!e.is_object()) return false;
  // Achievement entries are told by id and award, so they must branch off before the test for a
  // type.
  if (status_ == status::Achievement) return showAchievement(e);
  if (!e.contains("type")) return false;
  // Maps entry types to the methods that show them. Where two types share a method, such as coin
  // gain and loss, the method reads the type again to tell them apart. A new entry type needs a
  // row here, or it ends in keepCard below.
  static const std::pair<long long, bool (ShiJian::*)(const Json&)> kEntries[] = {
      {entry::Art, &ShiJian::showArtStudy},
      {entry::SecretPath, &ShiJian::showSecretPath},
      {entry::ArtUp, &ShiJian::showArtUp},
      {entry::CoinGain, &ShiJian::showCoin},
      {entry::CoinLoss, &ShiJian::showCoin},
      {entry::AttrGain, &ShiJian::showAttributes},
      {entry::AttrLoss, &ShiJian::showAttributes},
      {entry::Experience, &ShiJian::showExperience},
      {entry::ItemFind, &ShiJian::showFind},
      {entry::RareFind, &ShiJian::showFind},
      {entry::MasterFavour, &ShiJian::showMasterFavour},
      {entry::Cultivation, &ShiJian::showCultivation},
      {entry::AdoptionOffer, &ShiJian::showAdoptionOffer},
      {entry::InnerBook, &ShiJian::showBookEntry},
      {entry::Treasure, &ShiJian::showTreasureEntry},
      {entry::MeridianBook, &ShiJian::showMeridianEntry},
  };
  const long long type = rt::jint(e, "type");
  // The method's own answer is passed on: true makes the queue wait for a close, false lets it go
  // straight to the next entry.
  for (const auto& [t, show] : kEntries)
    if (t == type) return (this->*show)(e);
  // 99 tells nothing on purpose: its empty card stands for it.
  if (type == entry::Nothing) {
    showEmpty();
    return true;
  }
  return keepCard();
}

bool ShiJian::showArtStudy(const Json& e) {
  const Json& id = rt::jget(e, "id");
  // Only able_up equal to 1 counts as learnt. Any other value shows the failure card, which names
  // the cultivation from w_exp and leaves the arts unchanged.
  if (rt::jint(e, "able_up") == 1) showArtLearnt(id, rt::jget(e, "lv"), false);
  else showArtFailure(id, rt::jget(e, "w_exp"));
  return true;
}

bool ShiJian::showSecretPath(const Json& e) {
  const Json& id = rt::jget(e, "id");
  const Json& map = GameGlobals::getObjByConf("copy_map", "id", id);
  const std::string mapName = rt::jstr(map, "name");
  const Json& award = rt::jget(e, "award");
  // This test comes before the award test, so map row 20001 is told as a line of text even when
  // the entry carries an award.
  if (rt::jint(map, "id") == 20001) {
    setFrame(frame::Story);
    const Json& odds = GameGlobals::getObjByConf("event_2_odds", "id", id);
    // The odds row supplies the words only when its type is above 0; otherwise they come from
    // getJingDian.
    txt("show_txt")->setText(nick() + (rt::jint(odds, "type") > 0 ? rt::jstr(odds, "decs") : GameGlobals::getJingDian(id)));
  } else if (award.is_object() && !award.empty()) {
    setFrame(frame::ItemGain);
    const Json& itemId = rt::jget(award, "id");
    txt("show_txt")->setText(nick() + "闯荡江湖，在通往" + mapName + "的密道上，意外的获得了物品:");
    txt("num_txt")->setText("+" + count(rt::jget(award, "num")));
    txt("name_txt")->setText(itemName(itemId));
    // The picture is put together from characters of the item id. For id 21345 the third character
    // gives "T_8300", and the fourth gives the badge "T_6004".
    icon("T_8" + idPart(itemId, 3, 1) + "00");
    auto badge = GameGlobals::creatBitMap("T_600" + idPart(itemId, 4, 1));
    badge->x = 0;
    badge->y = 50;
    // The badge is added after icon(), which would otherwise remove it when it empties the holder.
    holder()->addChild(badge);
    keepItem("item", itemId);
  } else {
    setFrame(frame::Story);
    txt("show_txt")->setText(nick() + "闯荡江湖，意外找到了通往" + mapName + "禁地的密道。");
  }
  return true;
}

bool ShiJian::showArtUp(const Json& e) {
  const Json& id = rt::jget(e, "id");
  // An id of 0 stands for a raise that failed. On a trip it is told as a story line; in training
  // it gets the empty card, and both wait for a close.
  if (rt::jint(id) == 0) {
    if (!onTrip()) {
      showEmpty();
      return true;
    }
    setFrame(frame::Story);
    txt("show_txt")->setText(nick() + "走火入魔，提升武功失败");
    return true;
  }
  // Both frames must have show_txt, name_txt and type_mc, because the lines below fill them
  // without asking which frame is up.
  setFrame(onTrip() ? frame::ArtResult : frame::TrainingArt);
  txt("show_txt")->setText(nick() + GameGlobals::getWuGongTiSheng(id));
  txt("name_txt")->setText(artName(id));
  // The art's type number is used directly as the frame of type_mc.
  clip("type_mc")->gotoAndStop(static_cast<int>(rt::jint(GameGlobals::getWuGongInfo(id), "type")));
  artUpdate(id, rt::jget(e, "lv"));
  return true;
}

bool ShiJian::showCoin(const Json& e) {
  // Serves both coin types; the type chooses the wording and the sign. Coins are only displayed
  // here, and no balance is changed.
  const bool gain = rt::jint(e, "type") == entry::CoinGain;
  setFrame(frame::ItemGain);
  txt("show_txt")->setText(nick() + (gain ? GameGlobals::getJinBi() : GameGlobals::getFuJinBi()));
  txt("num_txt")->setText((gain ? "+" : "-") + count(rt::jget(e, "num")));
  txt("name_txt")->setText("铜钱");
  icon("t_0000");
  keepItem("coin", 0);
  return true;
}

bool ShiJian::showAttributes(const Json& e) {
  // Gain and loss differ only in wording and in the sign handed to attrLine. The child's stored
  // attributes are not touched.
  const bool gain = rt::jint(e, "type") == entry::AttrGain;
  setFrame(onTrip() ? frame::TripGain : frame::TrainingGain);
  txt("show_txt")->setText(nick() + (gain ? GameGlobals::getAddAtt() : GameGlobals::getFuAtt()));
  txt("num_txt")->setText(attrLine(rt::jget(e, "attr"), gain ? "+" : "-"));
  return true;
}

bool ShiJian::showExperience(const Json& e) {
  // Uses the trip frame in training as well, unlike the attribute and cultivation cards.
  setFrame(frame::TripGain);
  txt("show_txt")->setText(nick() + GameGlobals::getExp());
  txt("num_txt")->setText("Exp+" + count(rt::jget(e, "exp")));
  return true;
}

bool ShiJian::showFind(const Json& e) {
  const Json& id = rt::jget(e, "id");
  const bool rare = rt::jint(e, "type") == entry::RareFind;
  // The award field counts only for a rare find. An ordinary find is shown as an item whatever
  // that field says.
  const bool fragment = rare && rt::jstr(e, "award") == "skill_fragment";
  // Only a rare find made outside a trip uses the training frame. Both frames take the same texts
  // and both let the icon be touched.
  setFrame(rare && !onTrip() ? frame::TrainingFind : frame::ItemGain);
  txt("num_txt")->setText("+1");
  if (fragment) {
    txt("show_txt")->setText(nick() + "误闯武林禁地，九死一生却因祸得福，得到");
    txt("name_txt")->setText(GameGlobals::returnDX(id) + "阶残卷");
    // The fragment's grade is its id: id 3 shows the picture "T_J003".
    icon("T_J00" + rt::jstr(id));
    keepItem("fid", id);
  } else {
    txt("show_txt")->setText(nick() + GameGlobals::getItem());
    txt("name_txt")->setText(itemName(id));
    icon("T_" + rt::jstr(id));
    keepItem("item", id);
  }
  return true;
}

bool ShiJian::showMasterFavour(const Json& e) {
  setFrame(frame::Story);
  const Json& npcId = rt::jget(e, "npc_id");
  // The card tells the points just won, while the store below receives fav_point_all, the new
  // total. Storing the total means that the same entry shown twice would not count twice.
  txt("show_txt")->setText(nick() + rt::jstr(GameGlobals::getNPC(npcId), "excursion") + rt::jstr(e, "fav_point"));
  Json& study = studyRecord();
  // npc_id has to be an object before the next line writes a key into it.
  rt::jset(study, "npc_id", rt::jobj(study, "npc_id"));
  study["npc_id"][rt::jstr(npcId)] = rt::jint(e, "fav_point_all");
  // Called after the store is written, so that whatever it reads there includes the new total.
  BaiShi::getInstance().setData();
  return true;
}

bool ShiJian::showCultivation(const Json& e) {
  setFrame(onTrip() ? frame::TripGain : frame::TrainingGain);
  txt("show_txt")->setText(nick() + GameGlobals::getExpStr(rt::jget(e, "num")));
  txt("num_txt")->setText("修为+" + count(rt::jget(e, "num")));
  Json& study = studyRecord();
  // This adds to the stored value, so each entry must be shown once only: 100 stored and 30 won
  // give 130, and a second showing would give 160. suspendQueue respects this by putting back
  // entries not yet shown and, of those already shown, only an adoption offer.
  study["w_exp"] = rt::jint(study, "w_exp") + rt::jint(e, "num");
  return true;
}

bool ShiJian::showBookEntry(const Json& e) {
  // Book, treasure and meridian entries carry their values under data, whereas an achievement
  // reads them from its first award. The shared show methods therefore take plain values instead
  // of the entry.
  showInnerBook(rt::jget(rt::jget(e, "data"), "skill_id"), rt::jget(rt::jget(e, "data"), "num"));
  return true;
}

bool ShiJian::showTreasureEntry(const Json& e) {
  showTreasure(rt::jget(rt::jget(e, "data"), "tpl_tid"));
  return true;
}

bool ShiJian::showMeridianEntry(const Json& e) {
  showMeridianBook(rt::jget(rt::jget(e, "data"), "id"), rt::jget(rt::jget(e, "data"), "num"));
  return true;
}

void ShiJian::showArtLearnt(const Json& artId, const Json& lv, bool onTheWayHome) {
  setFrame(frame::ChildNews);
  clip("head_mc")->gotoAndStop(childSexFrame());
  txt("name_txt")->setText(nick() + "习得武功");
  // onTheWayHome affects this text alone; the art is recorded the same way in both cases.
  txt("show_txt")->setText(GameGlobals::getHuoDeWuGong(artId, onTheWayHome));
  artUpdate(artId, lv);
}

void ShiJian::showArtFailure(const Json& artId, const Json& wExp) {
  setFrame(frame::ArtResult);
  txt("show_txt")->setText("提升\"" + artName(artId) + "\"武功失败，走火入魔，获得修为");
  // The failure look is frame 6 whatever the art's type. The cultivation won is displayed here
  // without being added to the study record.
  clip("type_mc")->gotoAndStop(6);
  txt("name_txt")->setText("武学修为+" + count(wExp));
}

void ShiJian::showInnerBook(const Json& id, const Json& num) {
  setFrame(frame::ChildNews);
  clip("head_mc")->gotoAndStop(childSexFrame());
  txt("name_txt")->setText(nick() + "得到一本内功心法");
  txt("show_txt")->setText(GameGlobals::getHuoDeWuGong(id, false, 1));
  // The bag changes at the moment the card is shown, not when it is closed.
  SignedIn::bag("ShiJian::showInnerBook").changeBook(rt::jint(id), rt::jint(num), false);
}

void ShiJian::showMeridianBook(const Json& id, const Json& num) {
  setFrame(frame::ChildNews);
  clip("head_mc")->gotoAndStop(childSexFrame());
  txt("name_txt")->setText(nick() + "得到一本经脉奇书");
  // The last argument separates the two kinds of book: 2 here, 1 in showInnerBook.
  txt("show_txt")->setText(GameGlobals::getHuoDeWuGong(id, false, 2));
  SignedIn::bag("ShiJian::showMeridianBook").changeMeridiansBook(rt::jint(id), rt::jint(num), false);
}

void ShiJian::showTreasure(const Json& tplTid) {
  setFrame(frame::ItemGain);
  txt("show_txt")->setText(nick() + GameGlobals::getItem());
  txt("num_txt")->setText("+1");
  txt("name_txt")->setText(itemName(tplTid));
  // Only the first four characters of the id name the picture, so 12345 and 12346 share "T_1234",
  // while the item's name is looked up by the full id.
  icon("T_" + idPart(tplTid, 1, 4));
  keepItem("item", tplTid);
  // The bag is not changed here by hand; the account is loaded again at once, without waiting for
  // the end of the queue.
  reloadAccount();
}

bool ShiJian::showAchievement(const Json& e) {
  const Json& row = GameGlobals::getAvt(rt::jget(e, "id"));
  const Json& awards = rt::jarr(e, "award");
  const Json& first = rt::jobj(rt::jat(awards, 0));
  const std::string kindWord = rt::jstr(first, "award");
  // An achievement with is_show 0 gets no card of its own. Its first award is told instead,
  // through the same cards as ordinary entries, and only for the terms named below.
  if (rt::jint(row, "is_show") == 0) {
    const std::string terms = rt::jstr(row, "terms_type");
    const bool lv9 = terms == "out_num_lv9";
    const bool luck = terms == "luck_point" || terms == "luck_point_count";
    const Json& data = rt::jget(first, "data");
    // The order of these tests decides the card, since book and treasure are taken out before data
    // is looked at. For out_num_lv9 with another award, data [3, 40] shows a failed raise with 40
    // cultivation, and data [3, 0] shows the art learnt at level 3. The luck terms reach the
    // learnt card only for a skill.
    if ((lv9 || luck) && kindWord == "book") showInnerBook(rt::jget(first, "id"), rt::jget(first, "num"));
    else if ((lv9 || luck) && kindWord == "bw") showTreasure(rt::jget(first, "id"));
    else if (lv9 && rt::jint(rt::jat(data, 1)) > 0) showArtFailure(rt::jget(first, "id"), rt::jat(data, 1));
    else if (lv9 || (luck && kindWord == "skill")) showArtLearnt(rt::jget(first, "id"), rt::jat(data, 0), true);
    else return keepCard();  // nothing this achievement shows as a card
    return true;
  }
  setFrame(frame::ChildNews);
  clip("head_mc")->gotoAndStop(childSexFrame());
  txt("name_txt")->setText(nick() + "达成成就");
  std::string text = "达成了成就,获得\n称号: <" + rt::jstr(row, "name") + ">";
  // Only the first award is named, however many the entry holds.
  if (!awards.empty()) text += "\n\n奖励\n" + GameGlobals::getAwardStr(first);
  txt("show_txt")->setText(text);
  popIn();
  // The reload waits for endQueue, so several achievements in a row cause a single load.
  // suspendQueue leaves the flag set, and it then takes effect when a later queue ends.
  reload_ = true;
  return true;
}

// ===================== ranking and job cards =====================

bool ShiJian::showArenaRank(const Json& r) {
  // The awards are keyed "0", "1", ...; a server that numbers them from 0 may send them
  // as a list.
  Json award = rt::jget(r, "award");
  // A list [a, b] becomes {"0": a, "1": b}, so the code below has one form to read.
  if (award.is_array()) {
    Json keyed = Json::object();
    for (size_t i = 0; i < award.size(); ++i) {
      // The checks stand before setFrame, so a rejected record leaves the card on screen as it was
      // and the queue moves on.
      if (!award[i].is_object()) return false;  // an award that does not decode
      keyed[std::to_string(i)] = award[i];
    }
    award = std::move(keyed);
  }
  if (!award.is_null() && !award.is_object()) return false;
  setFrame(frame::ArenaRank);
  const std::string rank = rt::jstr(r, "rank");
  // The family ranking is tested first, so it names the family even when the record carries a
  // child.
  if (status_ == status::FamilyArenaRank) {
    std::string family = rt::jstr(SignedIn::record(), "familyName");
    txt("show_txt")->setText("恭喜" + family + "·世家竞技场排名为:" + rank);
  } else if (baby_ > 0) {
    txt("show_txt")->setText("恭喜" + nick() + "竞技场排名为:" + rank);
  } else {
    txt("show_txt")->setText("恭喜竞技场排名为:" + rank);
  }
  txt("coin_txt")->setText("铜钱" + count(rt::jget(rt::jget(award, "0"), "num")));
  for (auto& [key, value] : rt::jobj(award).items()) {
    // isdouble is a flag that sits among the awards. It has to be handled before the lines below,
    // which treat each value as an award object.
    if (key == "isdouble") {
      txt("show_txt1")->setText(rt::jbool(value) ? "获得幸运数字双倍奖励" : "获得奖励");
      continue;
    }
    const std::string k = rt::jstr(value, "award");
    // Coins and points share juan_txt, so with several awards the last one visited remains.
    // coin_txt above is filled from award "0" alone.
    if (k == "coin") txt("juan_txt")->setText("铜钱+" + count(rt::jget(value, "num")));
    else if (k == "point") txt("juan_txt")->setText("历练值+" + count(rt::jget(value, "num")) + "点");
  }
  return true;
}

bool ShiJian::showTombRank(const Json& r) {
  const Json& list = rt::jget(r, "list");
  // list is an object here, as it is for the tavern and invitation cards, while the mine result
  // needs an array. Returning false before setFrame makes the queue pass the record by.
  if (!list.is_object()) return false;
  setFrame(frame::TombRank);
  txt("show_txt")->setText("恭喜古墓探险排名为:" + rt::jstr(r, "rank"));
  txt("coin_txt")->setText("铜钱" + count(rt::jget(list, "coin")));
  return true;
}

bool ShiJian::showTavernWork(const Json& r) {
  const Json& list = rt::jget(r, "list");
  if (!list.is_object()) return false;
  setFrame(frame::TavernWork);
  txt("coin_txt")->setText("铜钱" + count(rt::jget(list, "coin")));
  return true;
}

bool ShiJian::showInviteFragment(const Json& r) {
  const Json& list = rt::jget(r, "list");
  if (!list.is_object()) return false;
  setFrame(frame::FragmentGift);
  // Frame 1 of award_mc is the fragment look, the same one the phone binding card chooses for a
  // fragment.
  clip("award_mc")->gotoAndStop(1);
  txt("name_txt")->setText(GameGlobals::returnDX(rt::jget(list, "fragment_id")) + "阶残卷");
  txt("num_txt")->setText("+" + count(rt::jget(list, "fragment_num")));
  return true;
}

bool ShiJian::showMineResult(const Json& r) {
  // The punished case reads punish and never looks at list, so it has to return before the list
  // check below.
  if (status_ == status::MinePunished) {
    const Json& punish = rt::jget(r, "punish");
    if (!punish.is_object()) return false;
    setFrame(frame::MineResult);
    txt("show_txt")->setText("对于您的背信行径，雇主给予以下处置：");
    const std::string t = rt::jstr(punish, "t");
    const Json& info = rt::jget(punish, "info");
    std::string text;
    // t is compared as text. A value outside "0" to "4" leaves the text empty, and name_txt is
    // then blanked while the card still shows and waits for its close.
    if (t == "0") text = "雇主大度的释放了您，并对您的冒险精神进行了褒奖";
    else if (t == "1") text = "您声泪俱下，雇主被您的悲惨故事感动，释放了您";
    else if (t == "2") text = "您被华丽丽的禁足了";
    else if (t == "3") text = "您被雇主扭送至官府，罚得连裤子也没剩下，失去\n铜板" + rt::jstr(info, "num");
    else if (t == "4") text = "主人家将你胖揍一顿\n" + GameGlobals::getAttrTxt(rt::jstr(info, "id")) + rt::jstr(info, "num");
    txt("name_txt")->setText(text);
    return true;
  }
  const Json& list = rt::jget(r, "list");
  if (!list.is_array()) return false;
  const bool family = status_ == status::FamilyMine;
  setFrame(family ? frame::FamilyMineResult : frame::MineResult);
  txt("show_txt")->setText(family ? "您发布的挖矿任务已经结束，获得了以下物品：" : "挖矿任务已经结束，您获得了以下物品：");
  std::string text;
  // Each award takes a line of its own. An empty list is accepted and gives a card with the
  // heading and no items.
  for (const Json& a : list)
    if (a.is_object()) text += GameGlobals::getAwardStr(a) + "\n";  // an award that does not decode is left out
  txt("name_txt")->setText(text);
  return true;
}
