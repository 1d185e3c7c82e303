// The client against a hostile server. Each screen of the registry is opened on a
// fresh client, every button tapped and every request answered with its sample reply,
// except the command under test: that one gets a hostile body (empty, null, wrong
// kinds, truncated, extreme numbers, numeric texts, very deep nesting, every leaf null,
// lists and objects swapped, keys missing), inside the envelope and raw, an envelope
// without data, with data as a text or with a refusal code no one knows, or a failed
// transport. A camp-war message the walk sends gets such bodies in its replies' frames.
// Then every button of the screen that results is tapped and the clock runs past a
// poll. Nothing may throw out of a handler, no overlay or request may be left hanging,
// nothing stored may be lost, the poll never runs faster than its period, and it goes
// on: after a hostile reply to it, it is asked again within a period (once the box a
// refusal left is closed). After a hostile camp-war reply a good message arrives. The
// suite runs under the sanitizers, which stop the case on any report. The cases of one
// command follow each other on the client the first one opened for as long as its walk
// leads to the command again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <limits>
#include <memory>
#include <stdexcept>

#include "arenas/ZhenYingZhan.h"
#include "core/HttpQQ.h"
#include "core/TiShi.h"
#include "gdata/LocalData.h"
#include "gevent/GameEvent.h"
#include "support/Assets.h"
#include "support/Frames.h"
#include "support/ScreenRegistry.h"
#include "support/SentCommands.h"
#include "support/SweepWalks.h"

using namespace testing_support;
using rt::Json;

namespace {

// Commands from the code that the sweep does not reach from a screen, with the reason.
// Each goes once a screen of the table or a walk (support/walks/) leads there.
const std::map<std::string, std::string> kNotReached = {
    {"Incentive", "nothing starts it yet: QingLuo::startIncentive has no caller"},
};

// Taps after the hostile reply: the screen it leaves, and a step or two beyond.
const int kTapsAfter = 12;

// Configuration tables are not commands, but their replies come from the same server.
const char* const kConfig = "Config";

// The event poll: after any reply to it that is no usable answer, it is asked again
// within its period and this margin (counted from when the box a refusal left is gone).
const char* const kPoll = "UserEvent";
const double kPollPeriodMs = 30000, kPollMarginMs = 2000;

// The camp-war messages a walk hears are named so among the commands it reaches.
const std::string kFrame = "socket ";
// The good message sent after a hostile camp-war reply.
const char* const kProbe = "SweepProbe";

// ----- hostile bodies -----

Json mapLeaves(const Json& v, const std::function<Json(const Json&)>& leaf) {
  if (v.is_object()) {
    Json out = Json::object();
    for (auto& [k, x] : v.items()) out[k] = mapLeaves(x, leaf);
    return out;
  }
  if (v.is_array()) {
    Json out = Json::array();
    for (auto& x : v) out.push_back(mapLeaves(x, leaf));
    return out;
  }
  return leaf(v);
}
Json mapNumbers(const Json& v, const Json& to) {
  return mapLeaves(v, [&](const Json& x) { return x.is_number() ? to : x; });
}
// Every object a list of its values, every list an object keyed by the positions.
Json containersSwapped(const Json& v) {
  if (v.is_object()) {
    Json out = Json::array();
    for (auto& [k, x] : v.items()) out.push_back(containersSwapped(x));
    return out;
  }
  if (v.is_array()) {
    Json out = Json::object();
    for (size_t i = 0; i < v.size(); ++i) out[std::to_string(i)] = containersSwapped(v[i]);
    return out;
  }
  return v;
}
// Every object, at every depth, without every other key (the first, third, ... when
// `first`, else the second, fourth, ...): between the two, each key is missing once.
Json keysMissing(const Json& v, bool first) {
  if (v.is_object()) {
    Json out = Json::object();
    size_t i = 0;
    for (auto& [k, x] : v.items())
      if (i++ % 2 != (first ? 0u : 1u)) out[k] = keysMissing(x, first);
    return out;
  }
  if (v.is_array()) {
    Json out = Json::array();
    for (auto& x : v) out.push_back(keysMissing(x, first));
    return out;
  }
  return v;
}
// Containers below the top become texts.
Json containersAsText(const Json& v, bool topLevel = true) {
  if (!v.is_structured()) return v;
  if (!topLevel) return "x";
  Json out = v;
  for (auto& x : out) x = containersAsText(x, false);
  return out;
}

struct Hostile {
  std::string name;
  bool raw;  // also sent as the whole reply (a data-shaped body without the envelope is dropped alike)
  // The body made from the sample's data; nullopt where it would be the sample itself.
  std::function<std::optional<std::string>(const Json& data)> body;
  // The body is the whole reply, an envelope of its own, rather than the envelope's data.
  bool envelope = false;
};

std::optional<std::string> changed(const Json& data, const Json& to) {
  if (to == data) return std::nullopt;
  return to.dump();
}

const std::vector<Hostile>& hostileBodies() {
  auto numbers = [](const std::string& name, Json to) {
    return Hostile{name, false, [to](const Json& d) { return changed(d, mapNumbers(d, to)); }};
  };
  static const std::vector<Hostile> bodies = {
      {"empty", true, [](const Json&) { return std::string(); }},
      {"null", true, [](const Json&) { return std::string("null"); }},
      {"array", true, [](const Json&) { return std::string("[]"); }},
      {"text", true, [](const Json&) { return std::string("\"文本\""); }},
      {"number", true, [](const Json&) { return std::string("-9223372036854775808"); }},
      {"true", true, [](const Json&) { return std::string("true"); }},
      {"scalars as lists", false,
       [](const Json& d) { return changed(d, mapLeaves(d, [](const Json& x) { return x.is_null() ? x : Json::array(); })); }},
      {"lists as texts", false, [](const Json& d) { return changed(d, containersAsText(d)); }},
      {"truncated", true,
       [](const Json& d) {
         std::string t = d.dump();
         return t.substr(0, std::max<size_t>(1, t.size() / 2));
       }},
      numbers("1e308", 1e308),
      numbers("-1e308", -1e308),
      numbers("2^63-1", std::numeric_limits<long long>::max()),
      numbers("-2^63", std::numeric_limits<long long>::min()),
      numbers("2^64", 18446744073709551616.0),
      numbers("1e16", 1e16),
      numbers("-0.0", -0.0),
      numbers("1.5", 1.5),
      numbers("\"nan\"", "nan"),
      numbers("\"inf\"", "inf"),
      numbers("\"-inf\"", "-inf"),
      {"numeric texts", false,
       [](const Json& d) {
         return changed(d, mapLeaves(d, [](const Json& x) { return x.is_number() ? Json(x.dump()) : x; }));
       }},
      {"nested 100000 deep", true, [](const Json&) { return std::string(100000, '[') + std::string(100000, ']'); }},
      {"every leaf null", false, [](const Json& d) { return changed(d, mapLeaves(d, [](const Json&) { return Json(); })); }},
      {"lists and objects swapped", false, [](const Json& d) { return changed(d, containersSwapped(d)); }},
      {"keys missing (1st, 3rd, ...)", false, [](const Json& d) { return changed(d, keysMissing(d, true)); }},
      {"keys missing (2nd, 4th, ...)", false, [](const Json& d) { return changed(d, keysMissing(d, false)); }},
      {"data as a text", false, [](const Json& d) { return Json(d.dump()).dump(); }},
      {"code 0 without data", false, [](const Json&) { return std::string(R"({"code":0})"); }, true},
      {"an unknown refusal code", false,
       [](const Json& d) { return R"({"code":7301,"msg":"err_unheard_of","data":)" + d.dump() + "}"; }, true},
  };
  return bodies;
}

// The first sample reply of a command (or of a camp-war message, `frame`), as the
// stand-in server has it.
Json firstSample(const std::string& command, bool frame = false) {
  const auto& j =
      repliesJson(frame ? "camp/" + command + ".json" : command == "Env?" ? "Env.json" : "commands/" + command + ".json");
  if (!j) return Json();
  if (j->contains("byField")) {
    // Picked by a form field: the fallback "*", else the first.
    const Json& replies = rt::jobj(*j, "replies");
    if (replies.contains("*")) return replies["*"];
    return replies.empty() ? Json() : replies.begin().value();
  }
  Json first = j->contains("sequence") ? (*j)["sequence"][0] : *j;
  return frame && first.is_array() && !first.empty() ? first[0] : first;
}

// ----- one case -----

struct Case {
  std::string command;
  std::string body;  // a hostile body's name, or "failure"
  bool raw = false;    // the body as the whole reply rather than the envelope's data
  bool frame = false;  // the camp-war server's reply to a socket message of that name
  // What the case answers: a command, or a socket message.
  std::string target() const { return (frame ? kFrame : "") + command; }
  std::string label() const { return target() + " <- " + body + (raw ? " (raw)" : ""); }
};

const Hostile* findHostile(const std::string& name) {
  for (const Hostile& h : hostileBodies())
    if (h.name == name) return &h;
  return nullptr;
}

// The camp-war server's reply to a socket message with the case's body: each sample
// message's data (or its whole text, raw) made hostile, each in a frame of its own;
// nullopt when that would be the samples themselves.
std::optional<std::string> hostileFrames(const Case& c, const std::vector<Json>& replies) {
  const Hostile* h = findHostile(c.body);
  if (!h) return std::nullopt;
  std::string out;
  bool changedAny = false;
  for (const Json& m : replies) {
    auto body = h->body(rt::jget(m, "data"));
    changedAny |= body.has_value();
    const std::string text = !body                  ? m.dump()
                             : c.raw || h->envelope ? *body
                                                    : R"({"cmd":)" + Json(rt::jstr(m, "cmd")).dump() + R"(,"data":)" + *body + "}";
    out += socketFrame(text);
  }
  if (!changedAny) return std::nullopt;
  return out;
}

// The whole reply for the case, from the sample reply that request would have had;
// nullopt when the body would be the sample itself.
std::optional<std::string> hostileReply(const Case& c, const std::string& sample) {
  const Hostile* h = findHostile(c.body);
  if (!h) return std::nullopt;
  auto parsed = rt::parseJson(sample);
  Json whole = parsed ? *parsed : Json();
  // The version check and the tables are read whole; commands read the envelope's data.
  const bool enveloped = c.command != "Env?" && c.command != kConfig;
  auto body = h->body(enveloped ? rt::jget(whole, "data") : whole);
  if (!body) return std::nullopt;
  if (c.raw || h->envelope) return *body;
  return R"({"code":0,"msg":"","data":)" + *body + "}";
}

// Whether the poll goes on after hostile replies: when each came, when the poll was
// asked, and when a message box was seen gone. The box is closed by its first button,
// as a player would, whenever it is seen up.
class PollWatch {
 public:
  explicit PollWatch(ScreenDriver& d) : d_(d) {}
  void asked() { asked_.push_back(now()); }
  void hostile() { hostile_.push_back(now()); }
  // Looks at the box (closing it when up).
  void look() {
    TiShi& box = TiShi::getInstance();
    if (box.isOpen()) {
      boxUp_ = true;
      for (const char* bt : {"yes_bt", "no_bt"})
        if (rt::DisplayObject* o = findNamed(*box.view(), bt); o && d_.tryTap(o)) break;
    }
    if (boxUp_ && !box.isOpen()) {
      boxUp_ = false;
      gone_.push_back(now());
    }
  }
  // Lets `ms` pass, looking at the box at each step.
  void settle(double ms) {
    for (double t = 0; t < ms; t += 100) {
      d_.settle(std::min(100.0, ms - t));
      look();
    }
  }
  // Lets time pass until the last hostile reply's period and margin are behind.
  void outlast() {
    for (int i = 0; i < 400 && !hostile_.empty() && now() <= due(hostile_.back()); ++i) settle(100);
  }
  // Every hostile reply whose period and margin are behind is followed by a poll in time.
  void check() const {
    for (double t : hostile_) {
      if (now() <= due(t)) continue;
      auto next = std::upper_bound(asked_.begin(), asked_.end(), t);
      if (next == asked_.end() || *next > due(t))
        ADD_FAILURE() << "no poll within a period after a hostile reply to it at " << t << " ms (next: "
                      << (next == asked_.end() ? std::string("none by ") + std::to_string(now()) : std::to_string(*next))
                      << " ms)";
    }
  }

 private:
  double now() const { return d_.app.rt().now(); }
  // By when the poll must come after a hostile reply at `t`: a period and the margin
  // after the reply, or after a box seen gone before the next poll.
  double due(double t) const {
    double from = t;
    auto next = std::upper_bound(asked_.begin(), asked_.end(), t);
    for (double g : gone_)
      if (g >= t && (next == asked_.end() || g <= *next)) from = std::max(from, g);
    if (boxUp_ && next == asked_.end()) from = std::max(from, now());
    return from + kPollPeriodMs + kPollMarginMs;
  }

  ScreenDriver& d_;
  std::vector<double> asked_, hostile_, gone_;
  bool boxUp_ = false;
};

std::vector<std::string> storedKeys(TestApp& app) {
  std::vector<std::string> keys;
  auto it = app.store().records.find(LocalData::kName);
  if (it != app.store().records.end() && it->second.is_object())
    for (auto& [k, v] : it->second.items()) keys.push_back(k);
  return keys;
}

bool isTarget(const Case& c, const ScriptedHttp::Pending& p) {
  if (c.frame || p.command() != c.command) return false;
  // The manifest stays whole, so that the tables it lists are asked for.
  return c.command != kConfig || ScreenDriver::configTable(p) != "version";
}

// Counts the failures reported, so that each case's verdict can be told apart.
struct FailureCounter : ::testing::EmptyTestEventListener {
  static int& count() {
    static int n = 0;
    return n;
  }
  void OnTestPartResult(const ::testing::TestPartResult& r) override {
    if (r.failed()) ++count();
  }
};

// A client on a screen of the registry, walked the way a player would: opened, every
// button tapped, every request answered. It answers the cases of one command one after
// another: a case begins at the first request of the command that its body changes and
// takes the taps, the poll and the honest settle after it. Once a case has failed, or the
// walk no longer leads to the command, the run is given up and the next case starts on a
// fresh client (a new run: the runtime's reset).
class SweepClient {
 public:
  explicit SweepClient(const ScreenEntry& entry) : entry_(entry), d_(app_) {
    if (!entry.startsTheClient) d_.signIn();
    d_.answerWith = [this](const ScriptedHttp::Pending& p) { return answer(p); };
    d_.answerFrameWith = [this](ScriptedSockets::Conn& conn, const std::string& cmd, const std::vector<Json>& replies) {
      return answerFrame(conn, cmd, replies);
    };
  }

  // Plays the case, the walk tapping at most `taps` buttons to lead to its command.
  // Returns whether the command was answered as the case says. On a fresh client the case
  // is played out whole either way; on one that played a case before, a case its walk does
  // not lead to is left at once, and the run can take no further case.
  bool play(const Case& c, const std::set<std::string>& road, int taps) {
    SCOPED_TRACE(entry_.name + ": " + c.label());
    const int failuresBefore = FailureCounter::count();
    const bool fresh = !opened_;
    case_ = &c;
    reached_ = false;
    failures_ = 0;
    tapsToReach_ = 0;
    seen_ = {};
    watch_.reset();
    if (c.command == kPoll && !c.frame) watch_.emplace(d_);
    try {
      if (fresh) {
        entry_.open(d_);
        d_.settle(700);
        opened_ = true;
      }
      // Then the buttons of the screen that results.
      // A failure resent from the resend box goes the whole honest road.
      int after = 0, tapped = 0;
      d_.tapEverything(taps, [&] {
        if (watch_) watch_->look();
        if (!reached_) tapsToReach_ = ++tapped;
        return c.body != "failure" && reached_ && ++after > kTapsAfter;
      });
      if (!reached_ && !fresh) {
        case_ = nullptr;
        usable_ = false;
        return false;
      }
      // Past one poll, answering as before: a hostile poll keeps getting its body.
      seen_.polls = app_.http().sentCount(kPoll);
      seen_.snapshots = app_.http().sentCount("UserInfo");
      settle(31000);
      seen_.pollsInPeriod = app_.http().sentCount(kPoll) - seen_.polls;
      seen_.snapshotsInPeriod = app_.http().sentCount("UserInfo") - seen_.snapshots;
      // Then an honest server again: nothing may be left waiting, and after a hostile
      // poll the poll comes again.
      case_ = nullptr;
      settle(1000);
      if (watch_) watch_->outlast();
    } catch (const std::exception& e) {
      case_ = nullptr;
      ADD_FAILURE() << "an exception left a handler: " << e.what();
    }
    check(c, road);
    if (FailureCounter::count() != failuresBefore) usable_ = false;
    return reached_;
  }

  bool usable() const { return usable_; }
  // The buttons the last case's walk tapped before its command was answered.
  int tapsToReach() const { return tapsToReach_; }

 private:
  // Lets `ms` pass; a poll case watches its box meanwhile.
  void settle(double ms) {
    if (watch_) watch_->settle(ms);
    else d_.settle(ms);
  }

  std::optional<rt::HttpResult> answer(const ScriptedHttp::Pending& p) {
    if (watch_ && p.command() == kPoll) watch_->asked();
    if (!case_ || !isTarget(*case_, p)) return std::nullopt;
    const Case& c = *case_;
    rt::HttpResult r;
    if (c.body == "failure") {
      if (failures_++ > 0) return std::nullopt;  // the resend gets the sample
      r.error = "connection refused";
    }
    auto reply = c.body == "failure" ? std::optional<std::string>("") : hostileReply(c, d_.sampleReply(p));
    if (!reply) return std::nullopt;
    if (!reached_) seen_.keysBefore = storedKeys(app_);
    reached_ = true;
    if (watch_) watch_->hostile();
    if (!r.error.empty()) return r;
    r.ok = true;
    r.status = 200;
    r.body = *reply;
    return r;
  }

  // A camp-war case: the message's replies made hostile, then a good message, which
  // must arrive while the connection lasts (a text cut short may yet be joined by it,
  // so none follows that one). Returns whether the message was answered here.
  bool answerFrame(ScriptedSockets::Conn& conn, const std::string& cmd, const std::vector<Json>& replies) {
    if (!case_ || !case_->frame || cmd != case_->command) return false;
    auto bytes = hostileFrames(*case_, replies);
    if (!bytes) return false;
    if (!reached_) seen_.keysBefore = storedKeys(app_);
    reached_ = true;
    const std::shared_ptr<SocketQQ> sock = ZhenYingZhan::getInstance().socket();
    conn.send(*bytes);
    if (!sock || !conn.open || sock != ZhenYingZhan::getInstance().socket() || case_->body == "truncated") return true;
    int heard = 0;
    const rt::ListenerId id =
        sock->on<GameEvent>(GameEvent::SOCKETDATA, [&heard](GameEvent& e) { heard += rt::jstr(e.data, "cmd") == kProbe; });
    conn.send(socketFrame(Json{{"cmd", kProbe}, {"data", Json::object()}}.dump()));
    sock->removeEventListener(id);
    seen_.probes.push_back({cmd, heard});
    return true;
  }

  // What every case must leave behind, from what the client did and what was seen while
  // the case played (`seen_`). Every check of a case is here.
  void check(const Case& c, const std::set<std::string>& road) {
    // The client contains a handler that throws and goes on; here that fails the case.
    for (const std::string& fault : app_.faults()) ADD_FAILURE() << fault;
    app_.faults().clear();
    EXPECT_LE(seen_.pollsInPeriod, 2u) << "the poll ran faster than its period";
    if (watch_) watch_->check();
    for (auto& [cmd, heard] : seen_.probes)
      EXPECT_EQ(heard, 1) << "a good camp-war message after the hostile reply to " << cmd << " was not dispatched";
    EXPECT_LE(seen_.snapshotsInPeriod, 2u) << "the snapshot was reloaded faster than the poll";
    EXPECT_TRUE(app_.http().pending.empty()) << "requests left hanging";
    EXPECT_FALSE(HttpQQ::isLoadingShown()) << "the request overlay was left up";
    EXPECT_EQ(HttpQQ::inFlight(), 0);
    if (reached_ && c.body == "failure") {
      for (auto& command : road) {
        const bool frame = command.rfind(kFrame, 0) == 0;
        EXPECT_TRUE(frame ? d_.answeredFrames.count(command.substr(kFrame.size())) : d_.answered.count(command))
            << "after the resend the walk never sent " << command;
      }
    }
    if (reached_) {
      auto after = storedKeys(app_);
      for (auto& k : seen_.keysBefore)
        EXPECT_NE(std::find(after.begin(), after.end(), k), after.end()) << "stored \"" << k << "\" was lost";
    }
  }

  const ScreenEntry& entry_;
  TestApp app_{640, 960};
  ScreenDriver d_;
  bool opened_ = false, usable_ = true;
  const Case* case_ = nullptr;  // the case answered now; none between cases
  bool reached_ = false;
  int failures_ = 0;
  int tapsToReach_ = 0;
  // What the case's checks look at, taken while it played.
  struct Seen {
    std::vector<std::string> keysBefore;  // the stored keys when the command was first answered
    size_t polls = 0, snapshots = 0;      // polls and snapshots sent before the clock ran past a poll
    size_t pollsInPeriod = 0, snapshotsInPeriod = 0;  // and while it ran
    // The good camp-war messages sent after hostile replies: the message answered, and
    // how often the good one was dispatched.
    std::vector<std::pair<std::string, int>> probes;
  } seen_;
  std::optional<PollWatch> watch_;  // a case of the poll: whether it goes on
};

// The commands a screen's walk asks for with every reply the stand-in's (`taps`: the
// buttons tapped after opening, -1 for the entry's own number).
std::set<std::string> discover(const ScreenEntry& entry, int taps = -1) {
  TestApp app(640, 960);
  ScreenDriver d(app);
  if (!entry.startsTheClient) d.signIn();
  entry.open(d);
  d.settle(700);
  if (taps != 0) d.tapEverything(taps < 0 ? entry.sweepTaps : taps);
  d.settle(31000);
  std::set<std::string> out;
  for (auto& [command, n] : d.answered) out.insert(command);
  for (auto& [cmd, n] : d.answeredFrames) out.insert(kFrame + cmd);
  return out;
}

std::set<std::string> sweptCommands() {
  std::set<std::string> out;
  // The command table, less what no code sends.
  for (auto& [command, files] : sentCommands()) out.insert(command);
  out.insert(kConfig);
  return out;
}

// The registry's screens, walked whole, and the walks to the controls they miss, each
// for its own commands.
struct Walked {
  const ScreenEntry* entry;
  const std::set<std::string>* only;  // the commands answered hostilely; null: every one
};
const std::vector<Walked>& walked() {
  static const std::vector<Walked> all = [] {
    std::vector<Walked> out;
    for (const ScreenEntry& e : screenEntries()) out.push_back({&e, nullptr});
    for (const SweepWalk& w : sweepWalks()) out.push_back({&w.entry, &w.commands});
    return out;
  }();
  return all;
}
const Walked& findWalked(const std::string& name) {
  for (const Walked& w : walked())
    if (w.entry->name == name) return w;
  throw std::runtime_error("no walk " + name);
}

// ----- the cases: one ctest case per screen (or share of a large screen's cases) -----

struct Shard {
  std::string entry;
  int index, of;
};

void PrintTo(const Shard& s, std::ostream* os) { *os << s.entry << " " << s.index + 1 << "/" << s.of; }

std::vector<Shard> shards() {
  std::vector<Shard> out;
  for (const Walked& w : walked())
    for (int i = 0; i < w.entry->sweepShards; ++i) out.push_back({w.entry->name, i, w.entry->sweepShards});
  return out;
}

class HostileSweep : public ::testing::TestWithParam<Shard> {
 protected:
  static void SetUpTestSuite() { ::testing::UnitTest::GetInstance()->listeners().Append(new FailureCounter); }
};

TEST_P(HostileSweep, SurvivesEveryHostileReply) {
  const Shard& shard = GetParam();
  const Walked& walk = findWalked(shard.entry);
  const ScreenEntry& entry = *walk.entry;
  const std::set<std::string> wanted = walk.only ? *walk.only : sweptCommands();
  std::vector<Case> cases;
  const std::set<std::string> honestWalk = discover(entry);
  // After a failure and its resend, the road must go on: a screen's walk the whole way,
  // a walk to a control its scripted road (what follows is the taps' chance).
  const std::set<std::string> road = walk.only ? discover(entry, 0) : honestWalk;
  for (const std::string& reachedName : honestWalk) {
    // The camp-war messages of a screen's walk, each with every body.
    if (reachedName.rfind(kFrame, 0) == 0) {
      if (walk.only) continue;
      const std::string cmd = reachedName.substr(kFrame.size());
      const Json data = rt::jget(firstSample(cmd, true), "data");
      for (const Hostile& h : hostileBodies()) {
        if (!h.body(data)) continue;
        cases.push_back({cmd, h.name, false, true});
        if (h.raw) cases.push_back({cmd, h.name, true, true});
      }
      continue;
    }
    const std::string& command = reachedName;
    if (!wanted.count(command)) continue;
    const bool whole = command == "Env?" || command == kConfig;
    // A body that the first sample reply makes no different is left out (the tables differ, so all stay).
    const Json sample = firstSample(command);
    const Json data = whole ? sample : rt::jget(sample, "data");
    cases.push_back({command, "failure"});
    for (const Hostile& h : hostileBodies()) {
      if (command != kConfig && !h.body(data)) continue;
      cases.push_back({command, h.name, false});
      if (h.raw || (whole && !h.envelope)) cases.push_back({command, h.name, true});
    }
  }
  // The cases of one command follow each other on one client while its walk leads there.
  int run = 0, passed = 0, followed = 0;
  std::unique_ptr<SweepClient> client;
  std::string clientCommand;
  std::set<std::string> unchained;  // commands whose walk did not lead there again
  int chainTaps = kTapsAfter;
  // A share of a large screen's cases is a run of them, so that a command's cases stay together.
  const size_t first = cases.size() * shard.index / shard.of, end = cases.size() * (shard.index + 1) / shard.of;
  for (size_t i = first; i < end; ++i) {
    const Case& c = cases[i];
    const int failuresBefore = FailureCounter::count();
    bool reached = false, chained = false;
    if (client && client->usable() && clientCommand == c.target() && c.body != "failure" && !unchained.count(c.target())) {
      chained = reached = client->play(c, road, chainTaps);
      if (!reached) unchained.insert(c.target());
    }
    if (!chained) {
      client.reset();
      client = std::make_unique<SweepClient>(entry);
      clientCommand = c.target();
      reached = client->play(c, road, entry.sweepTaps);
      chainTaps = client->tapsToReach() + kTapsAfter;
    }
    if (!reached) continue;  // a body the sample makes no different, or a walk that went elsewhere
    ++run;
    if (chained) ++followed;
    if (FailureCounter::count() == failuresBefore) ++passed;
  }
  client.reset();
  std::cout << "[sweep] " << entry.name << " " << shard.index + 1 << "/" << shard.of << ": " << passed << " of " << run
            << " cases passed (" << followed << " on a client that had played the one before)\n";
}

std::string shardName(const ::testing::TestParamInfo<Shard>& info) {
  return info.param.entry + (info.param.of > 1 ? "_" + std::to_string(info.param.index + 1) : "");
}

INSTANTIATE_TEST_SUITE_P(Screens, HostileSweep, ::testing::ValuesIn(shards()), shardName);

// Every command of the table that the code sends is reached from some screen of the
// registry.
TEST(HostileSweepReach, EveryCommandFromTheCodeIsReached) {
  std::map<std::string, std::set<std::string>> from;  // command -> entries
  for (const Walked& w : walked())
    for (const std::string& command : discover(*w.entry)) from[command].insert(w.entry->name);
  const std::set<std::string> swept = sweptCommands();
  std::cout << "[sweep] commands reached:\n";
  size_t reached = 0;
  for (const std::string& command : swept) {
    std::string where;
    for (auto& e : from[command]) where += (where.empty() ? "" : ", ") + e;
    std::cout << "  " << command << ": " << (where.empty() ? "-" : where) << "\n";
    reached += !from[command].empty();
    if (kNotReached.count(command)) {
      EXPECT_TRUE(from[command].empty()) << command << " is reached now: take it out of kNotReached";
      continue;
    }
    EXPECT_FALSE(from[command].empty()) << command << " is sent by the code but no screen of the registry reaches it";
  }
  std::string unsent;
  for (const std::string& command : tableCommands())
    if (!swept.count(command)) unsent += " " + command;
  std::cout << "[sweep] " << reached << " of " << swept.size() << " (the " << swept.size() - 1
            << " commands the code sends, and the tables) reached; the table's " << tableCommands().size()
            << " commands hold these no code sends:" << unsent << "\n";
}

}  // namespace
