/*
 * Plays the server's side for a client under test and walks its screens, answering from the sample
 * reply files. A test signs in with signIn or starts the whole client with startClient, then taps;
 * settle moves time on in small steps and hands each step's requests to answerPending, which
 * serves the sockets first and then the HTTP queue. Sequenced samples advance through counters
 * kept per driver, so a new driver starts them from the beginning. The screen table at the end
 * joins the lists of the subsystems once and keeps them for the whole run.
 */
#include "platform/SourceTree.h"
#include "support/ScreenRegistry.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Item/ListRow.h"
#include "core/HttpQQ.h"
#include "core/LoadGameConfig.h"
#include "core/QingLuo.h"
#include "gdata/LocalData.h"
#include "sdklib/callJava.h"
#include "support/Assets.h"
#include "support/Screens.h"
#include "support/screens/Table.h"
#include "utils/GameGlobals.h"

namespace testing_support {

namespace fs = std::filesystem;
using rt::Json;

namespace screens {

std::string readRepliesFile(const std::string& rel) { return repliesText(rel); }

Close tapping(std::string name) {
  return [name](ScreenDriver& d, rt::DisplayObject& root) { d.tapNamed(root, name); };
}

// For a screen that opens with a help panel over it: the panel is closed and given 700 ms to go
// before the screen's own close runs. The wrapped close is captured by value, so the result can
// outlive the argument.
Close afterHelp(Close close) {
  return [close](ScreenDriver& d, rt::DisplayObject& root) {
    d.app.tap("top/BZX_MC/close_mc");
    d.settle(700);
    close(d, root);
  };
}

}  // namespace screens

using screens::readRepliesFile;
using screens::sampleData;

namespace {

// A sample picked by a form field: the entry of its value, else "*", else the first.
Json byFieldReply(const Json& file, const std::string& value) {
  const Json& replies = rt::jobj(file, "replies");
  // Asked with contains first, because operator[] on a const Json must not be given a missing key.
  if (replies.contains(value)) return replies[value];
  if (replies.contains("*")) return replies["*"];
  return replies.empty() ? Json() : replies.begin().value();
}

bool closesSomething(const std::string& name) {
  for (const char* word : {"close", "back", "no_bt", "cancel", "exit", "quit"})
    if (name.find(word) != std::string::npos) return true;
  return false;
}

bool isButton(const rt::DisplayObject& o) {
  return o.hasEventListener(rt::MouseEvent::CLICK) || o.hasEventListener(rt::MouseEvent::MOUSE_DOWN) ||
         o.hasEventListener(rt::MouseEvent::MOUSE_UP);
}

// A list row's own buttons answer through the row's listener, by their names.
bool isRowButton(const rt::DisplayObject& o) {
  if (o.name != "use_bt" && o.name != "no_bt" && o.name != "bai_bt") return false;
  // Any ancestor will do, so a button nested deeper inside the row still counts; the same name
  // outside a ListRow does not.
  for (const rt::DisplayObject* p = o.parent(); p; p = p->parent())
    if (dynamic_cast<const ListRow*>(p)) return true;
  return false;
}

void collectButtons(rt::DisplayObject& o, std::vector<std::weak_ptr<rt::DisplayObject>>& out) {
  // A hidden container ends the walk here, which leaves out its whole subtree even where the
  // children are themselves visible.
  if (!o.visible) return;
  // Held weakly, as a tap on one button may destroy others in the list; users must lock each
  // before touching it.
  if (isButton(o) || isRowButton(o)) out.push_back(std::static_pointer_cast<rt::DisplayObject>(o.shared_from_this()));
  if (o.isContainer())
    for (auto& c : static_cast<rt::DisplayObjectContainer&>(o).children()) collectButtons(*c, out);
}

}  // namespace

Json screens::sampleData(const std::string& command) {
  const auto& j = repliesJson("commands/" + command + ".json");
  if (!j) return Json();
  // No request is at hand here, so a sequence gives its first reply without moving the served
  // counter, and a byField sample is picked with an empty value, which normally falls to "*" or
  // the first entry.
  Json reply = j->contains("sequence") ? (*j)["sequence"][0] : *j;
  if (j->contains("byField")) reply = byFieldReply(*j, "");
  return reply["data"];
}

// The snapshot's pieces and their templates in the store, as an account load puts them.
void wearSamplePieces() {
  Json& d = QingLuo::data->data;
  // The lists keep their names in the store except playerItems, which goes under "items".
  for (const char* list : {"EquipList", "TreasureList", "AmuletList", "playerItems"})
    d[std::string(list) == "playerItems" ? "items" : list] = d["info"][list];
  Json things = Json::array();
  for (const char* table : {"item", "equip_list", "treasure_list", "amulet_list"})
    for (const Json& row : repliesJson(std::string("config/") + table + ".json").value_or(Json::array()))
      things.push_back(row);
  GameGlobals::itemInfo = things;
  GameGlobals::config["base"] = repliesJson("config/base.json").value_or(Json::array());
}
rt::DisplayObject* findNamed(rt::DisplayObject& root, const std::string& name) {
  // Depth first, a parent before its children: of two objects with the same name, the one in the
  // earlier branch wins even if it lies deeper.
  if (root.name == name) return &root;
  if (root.isContainer())
    for (auto& c : static_cast<rt::DisplayObjectContainer&>(root).children())
      if (auto* hit = findNamed(*c, name)) return hit;
  return nullptr;
}

// ---------- ScreenDriver ----------

void ScreenDriver::signIn() {
  fitLayoutToScreen();
  loadUiSymbols();
  addLayers();
  // A new store replaces the old one, so whatever a test puts in the store itself has to come
  // after signIn.
  QingLuo::data = std::make_shared<LocalData>();
  Json& d = QingLuo::data->data;
  d["info"] = sampleData("UserInfo")["info"];
  d["playerInfo"] = {{"coin", 5000}};
  QingLuo::data->saveData();
  HttpQQ::setSession("tok", "10001", "1");
  GameGlobals::serverList = Json::parse(
      R"([{"id": 1, "name": "青萝山", "area": 1, "socket_url": "127.0.0.1:9100"}, {"id": 2, "name": "落霞谷", "area": 0}])");
}

std::string ScreenDriver::sampleReply(const ScriptedHttp::Pending& p) {
  const std::string command = p.command();
  // Overrides win over every sample, and they leave the sequence counter where it was.
  if (auto it = replyOf.find(command); it != replyOf.end()) return it->second;
  if (command == "Env?") {
    std::string env = readRepliesFile("Env.json");
    return env.empty() ? "{}" : env;
  }
  if (command == "Config") {
    const std::string table = configTable(p);
    if (table != "version") return readRepliesFile("config/" + table + ".json");
    // The manifest: the listed tables at version 1.
    Json manifest = Json::array();
    const auto& listed = repliesJson("config/_manifest.json");
    if (listed && listed->is_array())
      for (auto& row : *listed) {
        std::string key = row.is_string() ? row.get<std::string>() : rt::jstr(row, "key");
        // A listed table without a reply file is left out, so the client is not told of a table
        // that could not be served.
        if (!repliesText("config/" + key + ".json").empty())
          manifest.push_back({{"key", key}, {"value", 1}});
      }
    return manifest.dump();
  }
  const auto& j = repliesJson("commands/" + command + ".json");
  // A command without a sample gets an error envelope with code 1 that names it, so the walk goes
  // on and the message shows which file is absent.
  if (!j) return R"({"code":1,"msg":"没有该命令的示例回复：)" + command + R"(","data":{}})";
  if (j->contains("byField")) return byFieldReply(*j, p.field(rt::jstr(*j, "byField"))).dump();
  if (!j->contains("sequence")) return j->dump();
  const Json& seq = (*j)["sequence"];
  // Counts per command: with three replies in a sequence the calls get entries 0, 1, 2, 2 and so
  // on.
  size_t n = served_[command]++;
  return seq.at(std::min(n, seq.size() - 1)).dump();
}

std::string ScreenDriver::configTable(const ScriptedHttp::Pending& p) {
  const std::string& url = p.req.url;
  size_t at = url.find("name=");
  if (at == std::string::npos) return "";
  // The 5 is the length of "name=": "name=item&v=1" gives "item", and without a following '&' the
  // rest of the URL is taken.
  return url.substr(at + 5, url.find('&', at) == std::string::npos ? std::string::npos : url.find('&', at) - at - 5);
}

std::vector<Json> ScreenDriver::sampleCampReply(const std::string& cmd) {
  const auto& j = repliesJson("camp/" + cmd + ".json");
  if (!j) return {};
  Json reply = *j;
  if (reply.is_object() && reply.contains("sequence")) {
    const Json& seq = reply["sequence"];
    // An empty sequence must leave here, since size() - 1 below would wrap round to a huge index.
    if (!seq.is_array() || seq.empty()) return {};
    // The "camp/" prefix keeps these counters apart from those of HTTP commands with the same
    // name.
    reply = seq.at(std::min(served_["camp/" + cmd]++, seq.size() - 1));
  }
  if (reply.is_array()) return std::vector<Json>(reply.begin(), reply.end());
  return {reply};
}

void ScreenDriver::answerSockets() {
  auto& conns = app.sockets().conns;
  // A notice may close the connection, which takes its scripted end with it.
  auto still = [&conns](size_t i, ScriptedSockets::Conn* c) { return i < conns.size() && conns[i] == c && c->open; };
  for (size_t i = 0; i < conns.size(); ++i) {
    ScriptedSockets::Conn* c = conns[i];
    if (!c->accepted && !c->closed) c->accept();
    if (!still(i, c)) continue;
    for (const Json& msg : c->takeSent()) {
      const std::string cmd = rt::jstr(msg, "cmd");
      const std::vector<Json> replies = sampleCampReply(cmd);
      // Counted when samples exist for the message, even if answerFrameWith then takes over or the
      // connection has closed.
      if (!replies.empty()) ++answeredFrames[cmd];
      if (!still(i, c) || (answerFrameWith && answerFrameWith(*c, cmd, replies))) continue;
      for (const Json& reply : replies)
        if (still(i, c)) c->sendFrame(reply);
    }
  }
}

int ScreenDriver::answerPending(int limit) {
  answerSockets();
  int n = 0;
  while (!app.http().pending.empty() && n < limit) {
    // A copy, so that the command and form stay readable whatever answerWith does to the queue.
    const ScriptedHttp::Pending p = app.http().pending.front();
    const std::string command = p.command();
    std::optional<rt::HttpResult> r = answerWith ? answerWith(p) : std::nullopt;
    ++answered[command];
    ++n;
    if (!r) app.http().answer(command, sampleReply(p));
    else if (r->ok) app.http().answer(command, r->body);
    else app.http().fail(command, r->error);
    // Lets the client act on this answer before the next one; requests it makes in that frame join
    // the queue and are answered in the same call, up to the limit.
    app.frame();
  }
  return n;
}

void ScreenDriver::settle(double ms) {
  // Steps of at most 100 ms, so a request sent by a timer midway is answered before the rest of
  // the time passes: 250 ms goes as 100, 100 and 50.
  for (double t = 0; t < ms; t += 100) {
    app.advance(std::min(100.0, ms - t));
    answerPending();
  }
}

bool ScreenDriver::tryTap(rt::DisplayObject* obj, bool transparent) {
  auto visible = [](const rt::DisplayObject* o) {
    for (; o; o = o->parent())
      if (!o->visible) return false;
    return true;
  };
  if (!obj || !obj->mouseEnabled || !(transparent ? obj->stage() && visible(obj) : TestApp::shown(obj))) return false;
  rt::Rect b = obj->getBounds(nullptr);
  if (b.isEmpty()) return false;
  // The centre first, then left, right, above and below it, since something else may cover the
  // middle. For bounds of 100 x 40 at the origin the points are (50,20), (30,20), (70,20), (50,12)
  // and (50,28).
  const double fx[] = {0.5, 0.3, 0.7, 0.5, 0.5}, fy[] = {0.5, 0.5, 0.5, 0.3, 0.7};
  for (int i = 0; i < 5; ++i) {
    double x = b.x + b.width * fx[i], y = b.y + b.height * fy[i];
    // The hit is often a child of the button, so its ancestors are searched for obj; a cover from
    // another branch never leads there, and the next point is tried.
    for (rt::DisplayObject* o = rt::hitTarget(app.stage(), {x, y}); o; o = o->parent())
      if (o == obj) {
        app.tapAt(x, y);
        return true;
      }
  }
  return false;
}

bool ScreenDriver::tapNamed(rt::DisplayObject& root, const std::string& name) {
  rt::DisplayObject* obj = rt::findByPath(&root, name);
  if (!obj) obj = findNamed(root, name);
  if (!obj) {
    ADD_FAILURE() << "no \"" << name << "\" under \"" << root.name << "\"";
    return false;
  }
  return app.tapObject(obj);
}

void ScreenDriver::fillFields() {
  std::vector<rt::TextField*> fields;
  std::function<void(rt::DisplayObject&)> collect = [&](rt::DisplayObject& o) {
    if (!o.visible) return;
    if (auto* t = dynamic_cast<rt::TextField*>(&o); t && t->type == "input" && t->text().empty()) fields.push_back(t);
    if (o.isContainer())
      for (auto& c : static_cast<rt::DisplayObjectContainer&>(o).children()) collect(*c);
  };
  // The fields are gathered before any typing, so the walk over the tree is finished when text
  // listeners start to run.
  collect(app.stage());
  for (rt::TextField* t : fields) {
    const std::string& n = t->name;
    auto has = [&](const char* word) { return n.find(word) != std::string::npos; };
    // The first matching word decides, so the order counts: "user_phone" gets the phone number,
    // not the account name.
    t->typeText(has("phone") || has("mobile") ? "13800138000"
                : has("code")                 ? "654321"
                : has("pass") || has("pwd")   ? "123456"
                : has("user")                 ? "zhangsan"
                : has("yq")                   ? "12345"
                                              : "萧青萝");
  }
}

int ScreenDriver::tapEverything(int limit, const std::function<bool()>& enough) {
  // Each button tapped, and whether it has left the screen since.
  std::vector<std::pair<std::weak_ptr<rt::DisplayObject>, bool>> tapped;
  auto seen = [&](const std::shared_ptr<rt::DisplayObject>& o) {
    // Entries marked as gone are ignored, which is what makes a button that came back count as
    // new.
    return std::any_of(tapped.begin(), tapped.end(), [&](auto& t) { return !t.second && t.first.lock() == o; });
  };
  int taps = 0, unwinds = 0;
  while (taps < limit && unwinds < 5 && !(enough && enough())) {
    // Brought up to date before each choice, since the last tap and its replies may have taken
    // buttons off the screen.
    for (auto& t : tapped)
      if (auto o = t.first.lock(); !o || !TestApp::shown(o.get())) t.second = true;
    fillFields();
    std::vector<std::weak_ptr<rt::DisplayObject>> buttons;
    collectButtons(app.stage(), buttons);
    // A button not tapped yet, closing ones last.
    bool tappedNew = false;
    for (int pass = 0; pass < 2 && !tappedNew; ++pass)
      for (auto& w : buttons) {
        auto o = w.lock();
        // Pass 0 takes ordinary buttons and pass 1 the closing ones. A button that tryTap cannot
        // reach is not recorded, so it gets another chance in a later round, when its cover may
        // have gone.
        if (!o || seen(o) || closesSomething(o->name) != (pass == 1) || !tryTap(o.get())) continue;
        tapped.emplace_back(o, false);
        tappedNew = true;
        break;
      }
    if (tappedNew) {
      // A new button shows that the walk is moving again, so the five attempts at getting out are
      // given back in full.
      unwinds = 0;
    } else {
      // Tapped before, to get out of a screen whose buttons have all been tapped: the
      // front-most closing controls first, then the others (a message box's OK), a
      // further one each time nothing new appears.
      std::vector<std::shared_ptr<rt::DisplayObject>> again;
      for (int pass = 0; pass < 2; ++pass)
        for (auto it = buttons.rbegin(); it != buttons.rend(); ++it)
          if (auto o = it->lock(); o && closesSomething(o->name) == (pass == 0) && TestApp::shown(o.get()))
            again.push_back(o);
      bool unwound = false;
      // Starts at the number of fruitless taps so far: the first attempt begins with the
      // front-most closing control, the second skips one candidate, and so on. When none from
      // there on can be tapped, the walk ends.
      for (size_t i = unwinds; i < again.size() && !unwound; ++i) unwound = tryTap(again[i].get());
      if (!unwound) break;
      ++unwinds;
    }
    ++taps;
    settle(700);
  }
  return taps;
}

rt::DisplayObject* startClient(ScreenDriver& d, const Json& stored) {
  GameGlobals::serverList = Json::parse(R"([{"id": 1, "name": "青萝山"}])");
  Json record = {{"first", false},      {"user", "u1"},          {"sid", "1"}, {"isSound", true},
                 {"isNewPlayers", {1}}, {"isFirstReady", false}};
  // Fields in stored replace those above, and by the rules of a merge patch a null removes one.
  record.merge_patch(stored);
  // Written before the main object is made, so that it finds the record of an earlier sign-in when
  // it starts.
  d.app.store().records[LocalData::kName] = record;
  auto& sdk = d.app.extension(callJava::EXTENSION_ID);
  auto main = QingLuo::create();
  d.app.stage().addChild(main);
  // Waits for the client's first call to the extension, at most 120 frames, before the statuses
  // are sent; the splash must finish before the login is reported.
  for (int i = 0; i < 120 && sdk.calls.empty(); ++i) d.app.frame();
  sdk.sendStatus("finishSplash", "");
  d.settle(300);
  sdk.sendStatus("userLoginSuccess", "u1_desktop_1767225600");
  d.settle(700);
  return main.get();
}
// ---------- the table ----------

const std::vector<ScreenEntry>& screenEntries() {
  static const std::vector<ScreenEntry> entries = [] {
    std::vector<ScreenEntry> all;
    // The order of this list is the order of the entries, and so of any walk over them.
    for (auto* part : {screens::coreScreens, screens::entryScreens, screens::eventsScreens, screens::inventoryScreens,
                       screens::martialScreens, screens::petsScreens, screens::adventuresScreens, screens::sectsScreens,
                       screens::arenasScreens, screens::socialScreens})
      for (ScreenEntry& e : part()) all.push_back(std::move(e));
    return all;
  }();
  return entries;
}

const ScreenEntry* findScreenEntry(const std::string& name) {
  // The pointer stays good for the whole run, because the table is built once and handed out only
  // as const. An unknown name gives null.
  for (auto& e : screenEntries())
    if (e.name == name) return &e;
  return nullptr;
}

const std::map<std::string, std::string>& leftOutTypes() {
  static const std::map<std::string, std::string> types = {
      {"LoadSwf", "the symbol loader, made at start and never shown"},
      {"GamePlayerEvent", "applies poll replies to the store; has no view (the QingLuo entry drives it)"},
      {"rt::SoundRegistry", "the runtime's table of playing sounds"},
      {"ShareWeChat", "the sharing bridge to the native extension; no view"},
      {"Bag", "the bag model over the store; no view (the bag screen shows it)"},
      {"MartialArts", "the martial-arts model over the store; no view"},
      {"Purse", "the coin and premium-currency model over the store; no view"},
  };
  return types;
}

void loadStandInTables(std::initializer_list<const char*> tables) {
  for (const char* table : tables) {
    const auto& rows = repliesJson(std::string("config/") + table + ".json");
    // A table without a file is passed over, and the configuration keeps what it held under that
    // name.
    if (!rows) continue;
    GameGlobals::config[table] = *rows;
    // And where the client keeps it, for the tables it keeps apart.
    if (rt::Json* global = LoadGameConfig::keptApart(table)) *global = *rows;
  }
}

void loadStoryTables() {
  loadStandInTables({"battle", "battle_list", "base", "item", "inner_skill_fragment"});
  // Taken from the configuration, so the load above has to come first.
  GameGlobals::battle = GameGlobals::config["battle"];
}

}  // namespace testing_support
