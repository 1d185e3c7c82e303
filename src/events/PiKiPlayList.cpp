// The rules of a bout: the restraint cycle, the side swap and the play list that turns
// the record's actions into log entries.
#include <algorithm>
#include <cmath>

#include "events/PiKi.h"
#include "utils/GameGlobals.h"

using rt::Json;

namespace {

// Order matters here: a fighter on the right with sex 0 draws from the first two phrases only, so
// a new phrase belongs after them.
const std::vector<std::string> kPlainHits = {"发动了攻击,", "咬了对方一口", "来了一记左勾拳",
                                             "抛了一个媚眼", "在地下画了个圈圈诅咒了对方", "捂着耳朵唱了一段only you"};
const std::vector<std::string> kPetMoves = {"释放有毒气体", "发起死亡凝视", "伸出禄山之爪", "疯狂喷射毒液"};
constexpr const char* kArtColor = "#ff00ff";
constexpr const char* kPetHurtColor = "#0033FF";
constexpr const char* kBr = "<br>";

// A uniform draw of 0..n-1 from the runtime's chance.
size_t pick(size_t n) {
  const double r = rt::Runtime::get().random();
  // The clamp to n - 1 covers a draw of exactly 1, which would otherwise index one past the end. n
  // must be at least 1, because 0 - 1 wraps round to a huge size_t.
  return std::min(n - 1, static_cast<size_t>(std::max(0.0, std::floor(r * static_cast<double>(n)))));
}

std::string bold(const std::string& html) { return "<b>" + html + "</b>"; }
std::string colour(const char* c, const std::string& html) { return "<font color=\"" + std::string(c) + "\">" + html + "</font>"; }
// A fighter's or pet's bracketed name, bold; the name is the server's and is escaped.
std::string who(const std::string& name) { return bold("[" + rt::escapeHtml(name) + "]"); }

// The martial art named by a use or a combo key: a text as sent, a number by its table row.
std::string artName(const Json& use) {
  // A text must return here, before the table lookup, and is still unescaped, so callers escape
  // the result.
  if (use.is_string()) return use.get<std::string>();
  return rt::jstr(GameGlobals::getWuGongInfo(use), "name");
}

// The restraining side of each element or weapon kind: 1 over 5, 5 over 3, 3 over 2, 2 over 4, 4 over 1.
long long restrained(long long a) {
  switch (a) {
    case 1: return 5;
    case 5: return 3;
    case 3: return 2;
    case 2: return 4;
    case 4: return 1;
    default: return 0;
  }
}

// A missing, short or non-array pair is left as it is, so an action without HP or status data
// passes through a swap unchanged.
void swapPair(Json& action, size_t at) {
  if (!action.is_array() || action.size() <= at) return;
  Json& pair = action[at];
  if (pair.is_array() && pair.size() >= 2) std::swap(pair[0], pair[1]);
}

// Exchanges two keys of an object; both exist before either is referenced, since adding
// a key may move the others.
void swapKeys(Json& obj, const char* a, const char* b) {
  if (!obj.is_object()) return;
  for (const char* k : {a, b})
    if (!obj.contains(k)) obj[k] = nullptr;
  // With both keys present, a bout that had only one side ends up with null on the other instead
  // of keeping the old value on both.
  std::swap(obj[a], obj[b]);
}

ReplayEntry plain(std::string text) {
  ReplayEntry e;
  e.text = std::move(text);
  return e;
}

ReplayEntry animated(std::string text, const Json& actor, bool onActor, const Json& hp) {
  ReplayEntry e;
  e.text = std::move(text);
  e.animated = true;
  e.actor = actor;
  e.onActor = onActor;
  // Without a full pair hasHp stays false, which keeps the zeros in hp1 and hp2 from being read as
  // real HP.
  if (hp.is_array() && hp.size() >= 2) {
    e.hasHp = true;
    e.hp1 = rt::jint(hp[0]);
    e.hp2 = rt::jint(hp[1]);
  }
  return e;
}

}  // namespace

std::string PiKi::restraint(long long a, long long b) {
  // restrained() returns 0 for an unknown kind, so without this test a kind such as 7 would appear
  // to restrain 0. For known kinds, (1, 5) gives "克制", (5, 1) gives "被克制", and (1, 2) gives "未克制"
  // because 1 restrains 5 and 2 restrains 4.
  if (a == 0 || b == 0) return "未克制";
  if (restrained(a) == b) return "克制";
  if (restrained(b) == a) return "被克制";
  return "未克制";
}

// A second call puts the sides back, so a shared record must be swapped only once. The actor ids
// in the actions are not touched: buildPlayList compares them with the id of user1, so they follow
// the fighters to their new sides.
void PiKi::swapSides(Json& bout) {
  if (!bout.is_object()) return;
  swapKeys(bout, "user1", "user2");
  // The test comes first because indexing a missing key would add "arms" to the record.
  if (bout.contains("arms")) swapKeys(bout["arms"], "user1", "user2");
  if (!bout.contains("pk") || !bout["pk"].is_array()) return;
  for (Json& action : bout["pk"]) {
    swapPair(action, 6);
    swapPair(action, 7);
  }
}

std::string PiKi::fighterName(const Json& user) {
  const Json& n = rt::jget(user, "name");
  // A name that is neither text nor number, such as false or null, becomes empty and so takes the
  // fallback name.
  const std::string s = n.is_string() || n.is_number() ? rt::jstr(n) : "";
  return s.empty() ? kNoName : s;
}

// Walks the actions in order and turns each into one or more entries. Slots of an action read
// here: 0 actor id, 1 art used, 2 kind of hit, 3 damage, 5 effects (special, its value, defence,
// its value), 6 status pair, 7 HP pair, 8 further combo arts. The order of entries is heal, attack
// line, dodge or damage, pet lines, separator; a stun, dodge or self-inflicted hit ends the action
// early.
std::vector<ReplayEntry> PiKi::buildPlayList(const Json& bout) {
  std::vector<ReplayEntry> out;
  const Json& u1 = rt::jget(bout, "user1");
  const Json& u2 = rt::jget(bout, "user2");
  const Json& leftId = rt::jget(u1, "id");
  const std::string leftName = fighterName(u1), rightName = fighterName(u2);
  // The null test keeps a fighter whose sex is absent from counting as a monster.
  const bool rightIsMonster = !rt::jget(u2, "sex").is_null() && rt::jint(u2, "sex") == 0;
  const Json& actions = rt::jarr(bout, "pk");
  long long i = -1;
  for (const Json& action : actions) {
    ++i;
    // Counting from 0, a separator follows actions 1, 3, 5 and so on, closing each pair of
    // actions. Every path that leaves the loop body early must call separate() first, or that pair
    // loses its line.
    const bool odd = i % 2 == 1;
    auto separate = [&] {
      if (odd) out.push_back(plain(kSeparator + kBr));
    };
    const Json& actor = rt::jat(action, 0);
    // An actor id that doesn't match the left fighter is taken as the right one, with no check
    // against the id of user2.
    const bool byLeft = rt::looseEquals(actor, leftId);
    const std::string& A = byLeft ? leftName : rightName;
    const std::string& T = byLeft ? rightName : leftName;
    const Json& pet = rt::jobj(byLeft ? u1 : u2, "pet");
    const long long petHurt = rt::jint(pet, "hurt");
    const Json& use = rt::jat(action, 1);
    const long long hit = rt::jint(rt::jat(action, 2));
    const long long damage = rt::jint(rt::jat(action, 3));
    const Json& effect = rt::jat(action, 5);
    const long long special = rt::jint(rt::jat(effect, 0)), specialValue = rt::jint(rt::jat(effect, 1));
    const long long defence = rt::jint(rt::jat(effect, 2)), defenceValue = rt::jint(rt::jat(effect, 3));
    const Json& hp = rt::jat(action, 7);

    // The heal comes before the stun test, so a stunned fighter still recovers.
    if (special == 1) {
      ReplayEntry heal = animated(who(A) + "修复经脉，回复气血" + std::to_string(specialValue) + "点" + kBr, actor, true, hp);
      heal.kind = 1;
      heal.heal = specialValue;
      out.push_back(std::move(heal));
    }
    const Json& status = rt::jobj(rt::jat(rt::jat(action, 6), byLeft ? 0 : 1));
    // Only a present key "10" with value 0 skips the turn; contains() tells that apart from a
    // status without the key.
    if (status.contains("10") && rt::jint(rt::jget(status, "10")) == 0) {
      out.push_back(plain(who(A) + "头晕目眩，无力出招,跳过该回合" + kBr));
      separate();
      continue;
    }

    // The attack line.
    const bool selfHurt = use.is_number() && rt::jint(use) == -1;
    // Text is ruled out before the number test so that an art sent by name can't be taken for a
    // plain attack.
    const bool plainAttack = !use.is_string() && !selfHurt && rt::jint(use) == 0;
    std::string line = who(A);
    if (plainAttack) {
      if (hit == 1) line += kPlainHits[pick(!byLeft && rightIsMonster ? 2 : kPlainHits.size())];
      else if (hit == 2) {
        const std::string angry[] = {"暴怒了，发动了暴击", "来火了, 把" + who(T) + "按在地上一顿暴打", "狠狠的咬了对方一口",
                                     "强吻了对方一下"};
        line += angry[pick(4)];
      }
    } else if (selfHurt) {
      line += "不分敌我进行攻击，对自已造成了" + colour(kArtColor, std::to_string(damage)) + "点伤害";
    } else {
      const bool single = use.is_string() || (action.is_array() && action.size() > 8 && action[8].is_array());
      if (single) {
        line += "使用了武功" + colour(kArtColor, "[" + rt::escapeHtml(artName(use)) + "]");
      } else {
        std::string names = "[" + rt::escapeHtml(artName(use)) + "]";
        // JSON object keys are text, so each is converted to a number before the table lookup.
        for (auto& art : rt::jobj(rt::jat(action, 8)).items()) names += "[" + rt::escapeHtml(rt::jstr(GameGlobals::getWuGongInfo(Json(rt::jnum(Json(art.key())))), "name")) + "]";
        line += "使用了连招" + colour(kArtColor, names);
      }
      // Special 1 has no case because its heal entry is already in the list.
      switch (special) {
        case 2: line += ",触发特技[破甲]气势如虹，破开对方护身罡气"; break;
        case 3: line += ",触发特技[连击]出手如电，连续攻击两次"; break;
        case 7: line += ",触发特技[吸血]"; break;
        case 8: line += ",触发特技[流血]在对方身上留下伤口"; break;
        case 9: line += ",触发特技[魅惑]击中对方丹田"; break;
        case 10: line += ",触发特技[眩晕]震退对方"; break;
        default: break;
      }
      if (hit == 2) line += ",触发特技[暴击]:击中对方要害";
    }
    out.push_back(plain(line + kBr));

    if (defence == 4) {
      // The text names the target, but the hit plays on the actor's portrait. No damage or pet
      // lines follow a dodge.
      out.push_back(animated(who(T) + "身似鬼魅，轻轻闪过" + kBr, actor, true, hp));
      separate();
      continue;
    }
    if (selfHurt) {
      separate();
      continue;
    }

    // The damage, the effect on the target and a counter.
    const long long shown = petHurt > 0 ? damage - petHurt : damage;
    // The pet's share is taken out of the figure shown: damage 120 with a pet hurt of 20 reads 100
    // here, and the pet line below gives the other 20.
    std::string hurt = who(T) + "受到了" + colour(kArtColor, std::to_string(shown)) + "伤害";
    int marker = 0;
    switch (special) {
      case 7: hurt += ",被对方吸取气血" + std::to_string(specialValue) + "点"; break;
      case 8: hurt += ",流血不止，损失气血点" + std::to_string(specialValue) + "点"; marker = 8; break;
      case 9: hurt += ",真气溃散,无法使用武学"; marker = 9; break;
      case 10: hurt += ",头晕目眩,无力还手"; marker = 10; break;
      default: break;
    }
    hurt += kBr;
    // A counter puts both lines in one entry and plays on the actor; the target's marker is not
    // set in this case.
    if (defence == 5) {
      hurt += who(T) + "内劲暴涨，给对方造成" + std::to_string(defenceValue) + "点反震伤害！" + kBr;
      out.push_back(animated(hurt, actor, true, hp));
    } else {
      ReplayEntry e = animated(hurt, actor, false, hp);
      e.marker = marker;
      out.push_back(std::move(e));
    }

    // These entries carry no HP, since the pair for the whole action went with the damage entry
    // above.
    if (petHurt > 0) {
      out.push_back(plain(rt::escapeHtml(A) + "的宠物" + who(rt::jstr(pet, "name")) + kPetMoves[pick(kPetMoves.size())] + kBr));
      out.push_back(plain(rt::escapeHtml(T) + "受到" + colour(kPetHurtColor, std::to_string(petHurt) + "点伤害") + kBr));
    }
    separate();
  }
  return out;
}
