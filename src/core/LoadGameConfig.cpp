/*
 * Runs a chain of asynchronous steps: the manifest reply fills list_, next() works off its front,
 * and an empty list ends in the completion event. A local entry is parsed and applied straight
 * from its cache file; a server entry leaves next() and comes back through onTable(), or through
 * tableFailed() for another try. Both ways lead to applyTable(), which sorts the rows into
 * GameGlobals. Config_URL must be set before a loader is constructed, because the constructor
 * already sends the first request.
 */
#include "core/LoadGameConfig.h"

#include <cstdlib>
#include <iostream>

#include "core/QingLuo.h"
#include "core/TiShi.h"
#include "gevent/GameEvent.h"
#include "platform/Platform.h"
#include "platform/Runtime.h"
#include "utils/GameGlobals.h"

std::string LoadGameConfig::Config_URL;

namespace {

// A static object, so the hook is registered during static initialisation and an address set for
// one runtime does not carry over to the next.
struct ResetHook {
  ResetHook() {
    rt::onEveryRuntimeReset([] { LoadGameConfig::Config_URL.clear(); });
  }
} g_resetHook;

// Debug output only, behind the same switch as the command client's.
void debugLog(const std::string& line) {
  if (std::getenv("QL_HTTP_DEBUG")) std::cerr << "LoadGameConfig: " << line << "\n";
}

// Dots and slashes fail this test, so a table name from the manifest cannot lead the cache path
// out of the config folder.
bool isPlainName(const std::string& s) {
  if (s.empty()) return false;
  for (unsigned char c : s)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
  return true;
}

// A table is a JSON array of rows; anything else (a refusal envelope, an error page,
// a truncated file) counts as text that does not parse.
std::optional<rt::Json> parseTable(std::string_view text) {
  auto v = rt::parseJson(text);
  if (!v || !v->is_array()) return std::nullopt;
  return v;
}

LocalData& store() {
  if (!QingLuo::data) QingLuo::data = std::make_shared<LocalData>();
  return *QingLuo::data;
}

// Returns a reference into the store itself, so onTable() records a version by writing through it.
// A value that is not an object is replaced by an empty one first.
rt::Json& storedVersions() {
  rt::Json& v = store().data["versions"];
  if (!v.is_object()) v = rt::Json::object();
  return v;
}

// "none" for the notice board: absent, null, 0 or an empty text.
bool hasVersion(const rt::Json& v) {
  if (v.is_null()) return false;
  // A text loosely equal to 0 counts as none as well, not just the empty one.
  if (v.is_string()) return !v.get_ref<const std::string&>().empty() && !rt::looseEquals(v, rt::Json(0));
  if (v.is_number()) return rt::jnum(v) != 0;
  return !rt::isEmptyValue(v);
}

// An exception from the box ends here instead of passing up through the network callback that led
// to it.
void showNetworkBox(std::function<void()> onOk) {
  try {
    TiShi::getInstance().show(LoadGameConfig::kNetworkText, true, false, std::move(onOk));
  } catch (const std::exception& e) {
    std::cerr << "LoadGameConfig: cannot show the message box: " << e.what() << "\n";
  }
}

void appendRows(rt::Json& to, rt::Json&& rows) {
  if (!to.is_array()) to = rt::Json::array();
  for (auto& row : rows) to.push_back(std::move(row));
}

}  // namespace

LoadGameConfig::LoadGameConfig() { requestManifest(); }

LoadGameConfig::~LoadGameConfig() {
  if (loader_) rt::httpCancel(loader_);
}

std::string LoadGameConfig::cachePath(const std::string& table) {
  return isPlainName(table) ? "config/" + table + ".json" : std::string();
}

std::string LoadGameConfig::tableUrl(const std::string& name) const {
  // A plain name is its own encoding; anything else must not add query fields.
  return Config_URL + rt::percentEncode(name);
}

// ---------- manifest ----------

void LoadGameConfig::requestManifest() {
  rt::HttpRequest req;
  req.method = "GET";
  req.url = Config_URL + "version";
  // The callback captures `this` raw, so the token, which expires with the loader, must be tested
  // before any member is touched.
  std::weak_ptr<int> alive = alive_;
  loader_ = rt::httpSend(req, [this, alive](const rt::HttpResult& res) {
    if (!alive.lock()) return;
    loader_ = 0;
    onManifest(res);
  });
}

void LoadGameConfig::manifestFailed(const std::string& why) {
  debugLog("the table manifest failed: " + why);
  // The manifest gets no silent retries as a table does: its first failure brings up the box,
  // whose callback sends the request again.
  std::weak_ptr<int> alive = alive_;
  showNetworkBox([this, alive] {
    if (alive.lock()) requestManifest();
  });
}

void LoadGameConfig::onManifest(const rt::HttpResult& res) {
  // A reply can have ok set and still carry an error status, so both are tested: a 404 is reported
  // as "HTTP 404", a failed transfer with its own error text.
  if (!res.ok || res.status >= 400)
    return manifestFailed(res.ok ? "HTTP " + std::to_string(res.status) : res.error);
  auto manifest = parseTable(res.body);
  if (!manifest) return manifestFailed("the manifest is not a list of tables");

  rt::Json& versions = storedVersions();
  for (const rt::Json& row : *manifest) {
    std::string name = rt::jstr(row, "key");
    if (name.empty()) continue;  // a row that names no table loads nothing
    const rt::Json& version = rt::jget(row, "value");
    const rt::Json& stored = rt::jget(versions, name);
    // Presence is tested besides equality, so that a table with no stored version is fetched
    // whatever its absent value might loosely equal.
    if (versions.contains(name) && rt::looseEquals(stored, version)) {
      list_.push_back({name, version, Source::Local});
      continue;
    }
    list_.push_back({name, version, Source::Server});
    // Raised only when an earlier notice version was stored and differs from the new one; a first
    // start leaves the flag alone.
    if (name == "notice_info" && hasVersion(stored)) GameGlobals::isShowNotice = true;
  }
  next();
}

// ---------- tables ----------

void LoadGameConfig::next() {
  // Cached tables are read in a loop, not by recursion: a warm start reads them all
  // within this one call.
  while (!list_.empty()) {
    Entry& e = list_.front();
    if (e.source == Source::Local) {
      std::string path = cachePath(e.name);
      std::optional<std::string> text = path.empty() ? std::nullopt : rt::files::read(path);
      std::optional<rt::Json> rows = text ? parseTable(*text) : std::nullopt;
      if (rows) {
        // The name is moved out first because pop_front() destroys the entry that e refers to.
        std::string name = std::move(e.name);
        list_.pop_front();
        applyTable(name, std::move(*rows));
        continue;
      }
      // A missing or damaged cache file: fetch the table instead.
      e.source = Source::Server;
    }
    // The entry stays at the front: requestTable() reads its name there, and onTable() later pops
    // it and calls next() again.
    requestTable();
    return;
  }
  // Set before the dispatch, so a listener that asks complete() already gets true.
  complete_ = true;
  GameEvent done(GameEvent::LOAD_CONFIG_COMPLETE);
  dispatchEvent(done);
}

void LoadGameConfig::requestTable() {
  rt::HttpRequest req;
  req.method = "GET";
  req.url = tableUrl(list_.front().name);
  ++downloads_;
  std::weak_ptr<int> alive = alive_;
  loader_ = rt::httpSend(req, [this, alive](const rt::HttpResult& res) {
    if (!alive.lock()) return;
    loader_ = 0;
    onTable(res);
  });
}

void LoadGameConfig::tableFailed(const std::string& why) {
  // The count runs across tables, and a success does not clear it. With a limit of 10, the first
  // nine failures retry at once; the tenth shows the box and starts the count again from 0.
  ++failures_;
  debugLog("the table \"" + list_.front().name + "\" failed (" + std::to_string(failures_) + "): " + why);
  if (failures_ < kMaxFailures) return requestTable();
  failures_ = 0;
  std::weak_ptr<int> alive = alive_;
  showNetworkBox([this, alive] {
    if (alive.lock() && !list_.empty()) requestTable();
  });
}

void LoadGameConfig::onTable(const rt::HttpResult& res) {
  if (list_.empty()) return;
  if (!res.ok || res.status >= 400) return tableFailed(res.ok ? "HTTP " + std::to_string(res.status) : res.error);
  auto rows = parseTable(res.body);
  if (!rows) return tableFailed("the reply is not a table");

  // The table can no longer fail from here on, so it leaves the list; e keeps its name and version
  // for the cache step.
  Entry e = std::move(list_.front());
  list_.pop_front();
  applyTable(e.name, std::move(*rows));

  std::string path = cachePath(e.name);
  if (path.empty()) {
    debugLog("the table name \"" + e.name + "\" is not a file name; not cached");
  } else if (rt::files::write(path, res.body)) {
    // Recorded only after the write succeeded, so that no version is stored for text that did not
    // reach the cache.
    storedVersions()[e.name] = e.version;
    store().saveData();
  } else {
    // Applied for this run; without a recorded version the next start downloads it again.
    debugLog("cannot write " + path);
  }
  next();
}

// ---------- routing ----------

rt::Json LoadGameConfig::splitFavPoint(const std::string& text) {
  rt::Json out = rt::Json::array();
  if (text.empty()) return out;
  size_t start = 0;
  while (true) {
    // For "12_300,7" the first pass gives id "12" and exp "300"; the second finds neither comma
    // nor underscore, gives id "7" with an empty exp, and ends the loop. A trailing comma adds an
    // entry with both texts empty.
    size_t comma = text.find(',', start);
    std::string pair = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    size_t us = pair.find('_');
    out.push_back({{"id", pair.substr(0, us)}, {"exp", us == std::string::npos ? "" : pair.substr(us + 1)}});
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return out;
}

void LoadGameConfig::applySpeakConfig(const rt::Json& rows) {
  rt::Json pools = rt::Json::array();
  // All 75 pools are created up front, so each valid index triple finds an array, if only an empty
  // one.
  for (int a = 0; a < 3; ++a) {
    rt::Json labels = rt::Json::array();
    for (int l = 0; l < 5; ++l) {
      rt::Json five = rt::Json::array();
      for (int p = 0; p < 5; ++p) five.push_back(rt::Json::array());
      labels.push_back(std::move(five));
    }
    pools.push_back(std::move(labels));
  }
  rt::Json labels = rt::Json::array();
  for (const rt::Json& row : rows) {
    // Action and label_type count from 1, type from 0: action 2, label_type 3, type 0 lands in
    // pools[1][2][0]. An action of 0 becomes -1 and falls outside.
    long long action = rt::jint(row, "action") - 1;
    long long label = rt::jint(row, "label_type") - 1;
    long long type = rt::jint(row, "type");
    // A row outside the 3 x 5 x 5 pools has nowhere to go; its label still counts.
    if (action >= 0 && action < 3 && label >= 0 && label < 5 && type >= 0 && type < 5)
      pools[action][label][type].push_back(rt::jstr(row, "speak"));
    // Collected per row without a duplicate check, so a label found on three rows is listed three
    // times.
    std::string text = rt::jstr(row, "label");
    if (!text.empty()) labels.push_back(std::move(text));
  }
  GameGlobals::speak_config = std::move(pools);
  GameGlobals::speak_label = std::move(labels);
}

rt::Json* LoadGameConfig::keptApart(const std::string& name) {
  using G = GameGlobals;
  // Holds addresses, so applyTable() replaces the registry member itself through the returned
  // pointer. Table and member names can differ: "skill" goes to wuXue.
  static const std::pair<const char*, rt::Json*> kRouted[] = {
      {"skill", &G::wuXue},
      {"arena_rank_award", &G::arena_rank},
      {"explore_rank_award", &G::explore_rank},
      {"family_arena_rank_award", &G::family_arena_rank_award},
      {"login_award", &G::login_award},
      {"new_regist_award", &G::new_regist_award},
      {"seven_award", &G::seven_award},
      {"avt_list", &G::avt_list},
      {"pay", &G::pay_list},
      {"recharge", &G::recharge},
      {"battle_list", &G::battle_list},
      {"point_exchange", &G::point_exchange},
      {"break_body", &G::breakBody},
      {"blessed_spot", &G::blessedSpot},
      {"special_skill", &G::specialSkill},
      {"notice_info", &G::noticeInfo},
      {"server_list", &G::serverList},
      {"family_manor", &G::family_manor},
      {"garden_drug", &G::garden_drug},
      {"dress", &G::dress},
  };
  for (auto& [table, global] : kRouted)
    if (name == table) return global;
  return nullptr;
}

void LoadGameConfig::applyTable(const std::string& name, rt::Json&& rows) {
  // The loader's own calls pass arrays, as parseTable() accepts nothing else; this covers direct
  // callers, whose other values count as an empty table.
  if (!rows.is_array()) rows = rt::Json::array();
  using G = GameGlobals;
  if (name == "item" || name == "equip_list" || name == "treasure_list" || name == "amulet_list") {
    if (itemInfoBound_) {
      appendRows(G::itemInfo, std::move(rows));
    } else {
      appendRows(itemRows_, std::move(rows));
      if (name == "amulet_list") {
        // Replaces what itemInfo held, so rows from an earlier load do not mix with those gathered
        // by this loader.
        G::itemInfo = std::move(itemRows_);
        itemRows_ = rt::Json::array();
        itemInfoBound_ = true;
      }
    }
    return;
  }
  if (name == "study_npc") {
    // Only the parsed rows gain the "wuxue" field. The cache keeps the reply as it came, so the
    // split is made again when the table is read from there.
    for (auto& row : rows)
      if (row.is_object()) row["wuxue"] = splitFavPoint(rt::jstr(row, "skill_fav_point"));
    G::tech = std::move(rows);
    return;
  }
  if (name == "battle") {
    // The last row is dropped, so five rows become four. An empty table has no last row to erase,
    // hence the test.
    if (!rows.empty()) rows.erase(rows.end() - 1);
    G::battle = std::move(rows);
    return;
  }
  if (name == "speak_config") return applySpeakConfig(rows);

  if (rt::Json* global = keptApart(name)) {
    *global = std::move(rows);
    return;
  }
  // Indexing by table name needs an object, so any other value is replaced first; tables already
  // kept there stay.
  if (!G::config.is_object()) G::config = rt::Json::object();
  G::config[name] = std::move(rows);
}
