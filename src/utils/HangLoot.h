#pragma once
// The loot tally of a hang (`LootCountMap`) as the hang screens read it: keys are a kind
// word, ":" and an id ("item:1201", "gem:3#2", "pitem:4", "pbook:12", "egg:3"), values the
// counts; an empty tally may arrive as an empty list. Keys without ":" are skipped.
#include <optional>
#include <string>

#include "platform/Json.h"

namespace HangLoot {

struct Key {
  std::string kind;
  std::string id;
};

// The kind and id of a tally key; none without ":".
std::optional<Key> splitKey(const std::string& key);
// The five kinds a hang tally holds.
bool isHangKind(const std::string& kind);
// Item ids above 6000 and below 7000 are equipment fragments.
bool isEquipFragment(const std::string& id);

// How a grid shows a tally: a collect on a copy map (items in the fragment range as
// `equipFragment`), a rob (items as on a collect, every other key as a gem), a collect
// on a beast map (each key with its own kind).
enum class Grid { Collect, Rob, AsSent };
// The grid entries {award, id, num} of a tally, in its key order.
rt::Json gridEntries(const rt::Json& tally, Grid how);

// The name of one thing of a hang kind: an item's row name, a gem's kind and level
// ("体魄石[2级]"), a pet item's or pet skill book's row name, an egg's colour and "宠物蛋";
// "" for any other kind.
std::string lootName(const std::string& kind, const std::string& id);

// A grid count: whole thousands and "k" above 999 (1500 -> "1k"), else the number.
std::string countText(long long num);
// A duration in hours as the picker writes it (1800 s -> "0.5").
std::string hoursText(long long seconds);

}  // namespace HangLoot
