// The two pages of the result panel: the statistics of each duel with one line of
// advice after a lost duel, and the full log of every entry the fight prepared.
#include "events/PiKi.h"
#include "utils/GameGlobals.h"

using rt::Json;

namespace {

struct Counts {
  long long crit = 0, tech = 0;
};

long long petHurt(const Json& user) { return rt::jint(rt::jobj(user, "pet"), "hurt"); }

// Per side of a bout: critical hits, and specials triggered (in a duel a dodge or
// counter of the other fighter counts once more for the actor).
void tally(const Json& bout, bool defenceCounts, Counts& c1, Counts& c2) {
  const Json& leftId = rt::jget(rt::jget(bout, "user1"), "id");
  for (const Json& action : rt::jarr(bout, "pk")) {
    Counts& c = rt::looseEquals(rt::jat(action, 0), leftId) ? c1 : c2;
    const Json& effect = rt::jat(action, 5);
    if (rt::jint(rt::jat(action, 2)) == 2) ++c.crit;
    if (rt::jint(rt::jat(effect, 0)) > 0) ++c.tech;
    if (defenceCounts && rt::jint(rt::jat(effect, 2)) > 0) ++c.tech;
  }
}

}  // namespace

std::string PiKi::statisticsText() const {
  std::vector<std::string> lines{"百晓生点评："};
  auto duel = [&lines](const Json& bout, bool single, bool lost) {
    const Json& u1 = rt::jget(bout, "user1");
    const Json& u2 = rt::jget(bout, "user2");
    const std::string n1 = fighterName(u1), n2 = fighterName(u2);
    const Json& arms = rt::jget(bout, "arms");
    const std::string element = restraint(rt::jint(u1, "main_attr"), rt::jint(u2, "main_attr"));
    const std::string weapon = restraint(rt::jint(arms, "user1"), rt::jint(arms, "user2"));
    const long long pet1 = petHurt(u1), pet2 = petHurt(u2);
    Counts c1, c2;
    tally(bout, single, c1, c2);
    lines.push_back(n1 + " 对阵 " + n2);
    lines.push_back(kSeparator);
    lines.push_back("五行:" + element);
    lines.push_back("武器:" + weapon);
    auto pets = [&] {
      lines.push_back(n1 + "的宠物伤害:" + std::to_string(pet1));
      lines.push_back(n2 + "的宠物伤害:" + std::to_string(pet2));
    };
    auto tech = [&lines](const std::string& n, const Counts& c) {
      lines.push_back(n + "触发特技(内功心法)次数:" + std::to_string(c.tech) + "次");
    };
    if (!single) {
      pets();
      lines.push_back(n1 + "暴击次数:" + std::to_string(c1.crit) + "次");
      tech(n1, c1);
      lines.push_back(n2 + "暴击次数:" + std::to_string(c2.crit) + "次");
      tech(n2, c2);
      lines.push_back(kSeparator);
      return;
    }
    tech(n1, c1);
    tech(n2, c2);
    pets();
    lines.push_back(kSeparator);
    if (!lost) {
      lines.push_back("阁下技高一筹!");
      return;
    }
    // In integers, so that a life of 0 divides nothing.
    const long long life1 = rt::jint(u1, "life"), life2 = rt::jint(u2, "life");
    if (2 * life2 > 3 * life1) lines.push_back("建议：对方功力深不可测，请先提升自身实力!");
    else if (weapon == "被克制") lines.push_back("建议：对方武器克制于你，可尝试更换武器!");
    else if (pet1 < pet2) lines.push_back("建议：对方宠物很强，培养一只厉害的宝宝再来试试!");
    else if (c1.tech < c2.tech) lines.push_back("建议：对方的内功很高哦，提升您的内力再来挑战他吧！");
    else if (element == "被克制") lines.push_back("建议：对方五行克制于你，可尝试转换五行属性!");
    else lines.push_back("对方略胜一筹!");
  };
  if (form_ == Form::Single) {
    duel(*bout_, true, lost_);
  } else {
    for (size_t k = 0; k < bouts_.size(); ++k) {
      lines.push_back("第" + GameGlobals::returnDX(static_cast<double>(k + 1)) + "回合");
      duel(*bouts_[k], false, false);
    }
  }
  std::string out;
  for (size_t i = 0; i < lines.size(); ++i) out += (i ? "\n" : "") + lines[i];
  return out;
}

std::string PiKi::fullLogHtml() const {
  std::string out;
  if (form_ == Form::Single)
    for (const ReplayEntry& e : entries_) out += e.text;
  else
    for (const std::string& t : fullLog_) out += t;
  return out + kSeparator + "<br>" + winnerLine_;
}
