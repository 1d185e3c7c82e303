/*
 * Draws one trip or sweep as an ordinal, a kind and up to six award slots. Both filling methods
 * hand entries to setAward, which empties a slot and then picks its icon and text by the entry's
 * `type`. Sweep records have flat fields, so setPlunderAward first rewrites them as such entries.
 * Achievement entries take a further choice in setAchievement.
 */
#include "Item/TravelItem.h"

#include "utils/GameGlobals.h"

namespace {

constexpr double kIconW = 75, kIconH = 64;

std::string innerSkillName(const rt::Json& id) {
  return rt::jstr(GameGlobals::getObjByConf("inner_skill", "id", id), "name");
}
std::string meridianBookName(const rt::Json& id) {
  return rt::jstr(GameGlobals::getObjByConf("meridians_book", "id", id), "name");
}
std::string thingName(const rt::Json& id) { return rt::jstr(GameGlobals::getThingInfo(id), "name"); }
// A treasure template's picture is named by the first four digits of its id.
std::string treasureIcon(const rt::Json& tplId) { return "T_" + rt::jstr(tplId).substr(0, 4); }

// The attribute changes of an entry, in the map's own order, each as "体+3 ".
std::string attrLine(const rt::Json& attr, const char* sign) {
  static const std::pair<const char*, const char*> names[] = {
      {"attr_hp", "体"}, {"attr_dex", "敏"}, {"attr_int", "智"}, {"attr_str", "力"}, {"attr_wil", "耐"}};
  std::string out;
  for (const auto& [key, value] : rt::jobj(attr).items()) {
    // The sign comes from the caller, so losses are also stored as positive amounts: attr_hp 3
    // with "-" reads "体-3 ". Zero and negative values are skipped, as are keys outside the table.
    if (rt::jnum(value) <= 0) continue;
    for (const auto& [k, word] : names)
      if (key == k) out += std::string(word) + sign + rt::jstr(value) + " ";
  }
  return out;
}

// A null value counts as absent. The tests run left to right, so obj[key] is read only once the
// key is known to exist.
bool present(const rt::Json& obj, const char* key) { return obj.is_object() && obj.contains(key) && !obj[key].is_null(); }

}  // namespace

TravelItem::TravelItem() {
  name = "TravelItem";
  attachArt("Item.TravelItem");
  num_txt_ = rt::child<rt::TextField>(art(), "num_txt");
  type_txt_ = rt::child<rt::TextField>(art(), "type_txt");
  no_award_txt_ = rt::child<rt::TextField>(art(), "no_award_txt");
  award_mc_ = rt::child<rt::Sprite>(art(), "award_mc");
  // The pointers are looked up once and reused by every filling; each slot's `mcc` and `txt` are
  // children of its own `mc`.
  for (int i = 0; i < kSlots; ++i) {
    Slot& s = slots_[i];
    s.mc = rt::child<rt::Sprite>(award_mc_, "award_mc" + std::to_string(i));
    s.mcc = rt::child<rt::Sprite>(s.mc, "mcc");
    s.txt = rt::child<rt::TextField>(s.mc, "txt");
  }
}

void TravelItem::setOrdinal(int index) { num_txt_->setText("第" + GameGlobals::returnDX(index) + "次"); }

void TravelItem::setTravelAward(int index, const rt::Json& obj) {
  this->obj = obj;
  setOrdinal(index);
  const rt::Json& list = rt::jget(obj, "list");
  // A missing `list` means no trip, while an empty array is still a trip: its kind shows and all
  // slots are hidden. Hiding the holder here is enough, because the next filling sets each slot's
  // visibility again.
  if (!list.is_array()) {
    no_award_txt_->setText("家中休息");
    type_txt_->setText("");
    award_mc_->visible = false;
    return;
  }
  award_mc_->visible = true;
  no_award_txt_->setText("");
  long long status = rt::jint(obj, "status");
  type_txt_->setText(status == 1 ? "游历" : status == 2 ? "练功" : "");
  for (int i = 0; i < kSlots; ++i) {
    // Entries past the sixth are not drawn. An unused slot is only hidden; its old picture goes
    // when setAward next fills it.
    bool used = static_cast<size_t>(i) < list.size();
    slots_[i].mc->visible = used;
    if (used) setAward(i, list[static_cast<size_t>(i)]);
  }
}

void TravelItem::setPlunderAward(int index, const rt::Json& obj) {
  this->obj = obj;
  setOrdinal(index);
  type_txt_->setText("扫荡");
  award_mc_->visible = true;
  no_award_txt_->setText("");
  // The order of the tests below is the order of the slots, and absent fields leave no gap: a
  // record with only `coin` and `point` fills slots 0 and 1. At most six entries arise, which
  // matches kSlots.
  std::vector<rt::Json> entries;
  if (present(obj, "coin")) entries.push_back({{"type", 4}, {"num", obj["coin"]}});
  // The `award` value steers type 10 to the scroll text instead of the plain item text.
  if (present(obj, "fragment_id"))
    entries.push_back({{"type", 10}, {"id", obj["fragment_id"]}, {"award", "skill_fragment"}});
  // `able_up` and `w_exp` go along because setAward's type 1 branch chooses between art,
  // experience and outing by them.
  if (present(obj, "skillId"))
    entries.push_back({{"type", 1}, {"id", obj["skillId"]}, {"able_up", rt::jget(obj, "able_up")},
                       {"w_exp", rt::jget(obj, "w_exp")}});
  if (present(obj, "m_id")) entries.push_back({{"type", 99}, {"id", obj["m_id"]}});
  if (present(obj, "item_id")) entries.push_back({{"type", 9}, {"id", obj["item_id"]}});
  if (present(obj, "point")) entries.push_back({{"type", 100}, {"num", obj["point"]}});
  for (int i = 0; i < kSlots; ++i) {
    bool used = static_cast<size_t>(i) < entries.size();
    slots_[i].mc->visible = used;
    if (used) setAward(i, entries[static_cast<size_t>(i)]);
  }
}

void TravelItem::icon(int slot, const std::string& picture, double w, double h) {
  // Adds without clearing, so it relies on setAward having emptied `mcc` first.
  slots_[slot].mcc->addChild(GameGlobals::creatBitMap(picture, w, h));
}

void TravelItem::setArt(int slot, const rt::Json& artId) {
  const rt::Json& art = GameGlobals::getWuGongInfo(artId);
  // The art's element selects the picture: type 3 gives "T_JN03".
  icon(slot, "T_JN0" + rt::jstr(art, "type"), kIconW, kIconH);
  slots_[slot].txt->setText(rt::jstr(art, "name"));
}

void TravelItem::setAward(int slot, const rt::Json& entry) {
  if (slot < 0 || slot >= kSlots) return;
  Slot& s = slots_[slot];
  // Clearing before the switch means an unknown type, or an achievement that matches no case,
  // leaves the slot blank instead of showing the last award.
  s.mcc->removeChildren();
  s.txt->setText("");
  const rt::Json& id = rt::jget(entry, "id");
  const rt::Json& data = rt::jget(entry, "data");
  switch (rt::jint(entry, "type")) {
    case 1:
    case 3:
      // The order matters: `able_up` 1 shows the art even if `w_exp` is positive, then experience
      // is tried, and an id of 0 counts as an outing only when neither applies.
      if (rt::jint(entry, "able_up") == 1) {
        setArt(slot, id);
      } else if (rt::jnum(entry, "w_exp") > 0) {
        icon(slot, "T_JN06", kIconW, kIconH);
        s.txt->setText("修为" + rt::jstr(entry, "w_exp"));
      } else if (rt::jint(id) == 0) {
        icon(slot, "T_play");
        s.txt->setText("出门游玩");
      } else {
        setArt(slot, id);
      }
      break;
    case 2: {
      const rt::Json& map = GameGlobals::getObjByConf("copy_map", "id", id);
      // This map is shown as an outing, and its `award` is not looked at.
      if (rt::jint(map, "id") == 20001) {
        icon(slot, "T_play");
        s.txt->setText("出门游玩");
        break;
      }
      icon(slot, "T_OpenMap");
      const rt::Json& award = rt::jget(entry, "award");
      // A map that gave something names the item and its number; otherwise the map's own name is
      // shown.
      if (award.is_object() && !award.empty())
        s.txt->setText(thingName(rt::jget(award, "id")) + "+" + rt::jstr(award, "num"));
      else
        s.txt->setText(rt::jstr(map, "name"));
      break;
    }
    case 4:
      icon(slot, "T_coin", kIconW, kIconH);
      s.txt->setText("铜钱+" + rt::jstr(entry, "num"));
      break;
    case 5:
      icon(slot, "T_coin", kIconW, kIconH);
      s.txt->setText("铜钱-" + rt::jstr(entry, "num"));
      break;
    case 6:
      icon(slot, "T_attr", 65, 72);
      s.txt->setText(attrLine(rt::jget(entry, "attr"), "+"));
      break;
    case 7:
      icon(slot, "T_attr", 65, 72);
      s.txt->setText(attrLine(rt::jget(entry, "attr"), "-"));
      break;
    case 8:
      icon(slot, "T_exp", kIconW, kIconH);
      s.txt->setText("人物经验" + rt::jstr(entry, "exp"));
      break;
    case 10:
      // Here the id is a tier, not an item: id 3 uses picture "T_J003". Other type 10 entries fall
      // through to the item case, so that case must stay directly below.
      if (rt::jstr(entry, "award") == "skill_fragment") {
        icon(slot, "T_J00" + rt::jstr(id), kIconW, kIconH);
        s.txt->setText(GameGlobals::returnDX(id) + "阶残卷1张");
        break;
      }
      [[fallthrough]];
    case 9:
      icon(slot, "T_" + rt::jstr(id), kIconW, kIconH);
      // The count is fixed at 1; an entry's `num` is not read here.
      s.txt->setText(thingName(id) + "+1");
      break;
    case 17:
      icon(slot, "T_fav_point");
      s.txt->setText(rt::jstr(GameGlobals::getNPC(rt::jget(entry, "npc_id")), "name") + "+" +
                     rt::jstr(entry, "fav_point"));
      break;
    case 18:
      icon(slot, "T_JN06", kIconW, kIconH);
      s.txt->setText("修为" + rt::jstr(entry, "num"));
      break;
    case 19: setAchievement(slot, entry); break;
    case 27:
      icon(slot, "T_book", 76, 80);
      s.txt->setText("心法:" + innerSkillName(rt::jget(data, "skill_id")));
      break;
    case 28:
      // Types 27 to 29 keep their ids inside `data`, not in the entry's own `id`.
      icon(slot, treasureIcon(rt::jget(data, "tpl_tid")), kIconW, kIconH);
      s.txt->setText(thingName(rt::jget(data, "tpl_tid")));
      break;
    case 29:
      icon(slot, "T_book", 76, 80);
      s.txt->setText("奇书:" + meridianBookName(rt::jget(data, "id")));
      break;
    case 99:
      icon(slot, "T_1300", kIconW, kIconH);
      s.txt->setText(meridianBookName(id) + "残页");
      break;
    case 100:
      icon(slot, "T_integral", 65, 72);
      s.txt->setText("历练值+" + rt::jstr(entry, "num"));
      break;
    default: break;
  }
}

// Shows the title's name unless its terms are "out_num_lv9" or one of the two luck kinds; for
// those it shows the first award instead. Inner skills and treasures are handled alike for both
// groups. What remains differs: "out_num_lv9" shows experience or an art, while luck shows an art
// only for kind "skill" and otherwise leaves the slot blank.
void TravelItem::setAchievement(int slot, const rt::Json& entry) {
  Slot& s = slots_[slot];
  const rt::Json& avt = GameGlobals::getAvt(rt::jget(entry, "id"));
  std::string terms = rt::jstr(avt, "terms_type");
  const rt::Json& award = rt::jat(rt::jget(entry, "award"), 0);
  std::string kind = rt::jstr(award, "award");
  const rt::Json& id = rt::jget(award, "id");
  bool luck = terms == "luck_point" || terms == "luck_point_count";
  if (terms != "out_num_lv9" && !luck) {
    icon(slot, "T_avt");
    s.txt->setText("称号:" + rt::jstr(avt, "name"));
  } else if (kind == "book") {
    icon(slot, "T_JN06", kIconW, kIconH);
    s.txt->setText("心法:" + innerSkillName(id));
  } else if (kind == "bw") {
    icon(slot, treasureIcon(id), kIconW, kIconH);
    s.txt->setText(thingName(id));
  } else if (!luck) {
    // The second element of `data` is the experience gained; when it is missing or not positive,
    // the art itself is shown.
    const rt::Json& gained = rt::jat(rt::jget(award, "data"), 1);
    if (rt::jnum(gained) > 0) {
      icon(slot, "T_JN06", kIconW, kIconH);
      s.txt->setText("修为" + rt::jstr(gained));
    } else {
      setArt(slot, id);
    }
  } else if (kind == "skill") {
    setArt(slot, id);
  }
}
