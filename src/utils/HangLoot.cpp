/*
 * Turns a tally of loot, counted under "kind:id" keys, into grid entries and builds the texts for
 * names, counts and hours. gridEntries splits each key, then filters or renames its kind according
 * to the Grid mode. lootName knows the kinds as they stand in the keys, so a renamed
 * "equipFragment" gives it an empty text.
 */
#include "utils/HangLoot.h"

#include "platform/Fields.h"
#include "utils/GameGlobals.h"

namespace HangLoot {

// Cuts at the first colon only; later ones stay in the id.
std::optional<Key> splitKey(const std::string& key) {
  const size_t colon = key.find(':');
  if (colon == std::string::npos) return std::nullopt;
  return Key{key.substr(0, colon), key.substr(colon + 1)};
}

bool isHangKind(const std::string& kind) {
  return kind == "item" || kind == "gem" || kind == "pitem" || kind == "pbook" || kind == "egg";
}

bool isEquipFragment(const std::string& id) {
  const long long n = rt::jint(rt::Json(id));
  return n > 6000 && n < 7000;
}

rt::Json gridEntries(const rt::Json& tally, Grid how) {
  rt::Json out = rt::Json::array();
  for (const auto& [key, count] : rt::jobj(tally).items()) {
    auto k = splitKey(key);
    if (!k) continue;
    std::string kind = k->kind;
    if (how == Grid::Rob) {
      // Rob drops no kind: whatever is not an item is entered as a gem.
      if (kind != "item") kind = "gem";
    } else if (!isHangKind(kind)) {
      continue;
    }
    if (kind == "item" && how != Grid::AsSent && isEquipFragment(k->id)) kind = "equipFragment";
    out.push_back({{"award", kind}, {"id", k->id}, {"num", rt::jint(count)}});
  }
  return out;
}

std::string lootName(const std::string& kind, const std::string& id) {
  if (kind == "item") return rt::jstr(GameGlobals::getThingInfo(rt::Json(id)), "name");
  if (kind == "gem") {
    // A gem id holds type and level: "3#5" is gem type 3, level 5.
    return GameGlobals::word(GameGlobals::gemTxts, rt::fieldInt(id, "#", 0)) + "[" + rt::fieldText(id, "#", 1) + "级]";
  }
  if (kind == "pitem") return rt::jstr(GameGlobals::getObjByConf("pet_item", "id", rt::Json(id)), "name");
  if (kind == "pbook") return rt::jstr(GameGlobals::getObjByConf("pet_inner_skill", "id", rt::Json(id)), "name");
  if (kind == "egg") {
    // The egg's colour is the first character of its id.
    return GameGlobals::word(GameGlobals::colorTxts, rt::jint(rt::Json(id.substr(0, 1)))) + "宠物蛋";
  }
  return "";
}

std::string countText(long long num) {
  // Thousands are cut, not rounded: 1999 gives "1k".
  if (num > 999) return std::to_string(num / 1000) + "k";
  return std::to_string(num);
}

std::string hoursText(long long seconds) { return rt::numText(static_cast<double>(seconds) / 3600); }

}  // namespace HangLoot
