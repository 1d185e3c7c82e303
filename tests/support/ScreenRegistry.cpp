#include "platform/SourceTree.h"
#include "support/ScreenRegistry.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "adventures/JiuGuan.h"
#include "adventures/ChengZhangZhiLu.h"
#include "adventures/LiLian.h"
#include "adventures/SSFEL.h"
#include "adventures/WaiChu.h"
#include "arenas/HuoDong.h"
#include "arenas/JiangHuPaiHang.h"
#include "arenas/JingJiChang.h"
#include "arenas/HuaShanLunJian.h"
#include "arenas/MoTongJiangShi.h"
#include "arenas/WaBao.h"
#include "arenas/WuLinDaHui.h"
#include "arenas/XueZhanGMD.h"
#include "arenas/YaoShen.h"
#include "arenas/ZhenYingZhan.h"
#include "core/DianJiBangZhu.h"
#include "core/DuiHua.h"
#include "core/HengFuTiShi.h"
#include "core/HttpQQ.h"
#include "core/JiaZai.h"
#include "core/LoadGameConfig.h"
#include "core/QingLuo.h"
#include "core/ShengJi.h"
#include "core/TiShi.h"
#include "core/XiuGaiMingZi.h"
#include "entry/BangZhu.h"
#include "entry/GongGaoPai.h"
#include "entry/GongLue.h"
#include "entry/JHGL.h"
#include "entry/JKTEST.h"
#include "entry/LianDan.h"
#include "entry/SheZhi.h"
#include "entry/TiShiGL.h"
#include "entry/XuanFu.h"
#include "entry/YinDao2.h"
#include "entry/YongHuDengLu.h"
#include "entry/ZhongCaiXiTong.h"
#include "events/PiKi.h"
#include "events/ShiJian.h"
#include "events/ShiJianYardCards.h"
#include "events/ShouYangWa.h"
#include "events/YouXiXiaoXi.h"
#include "events/YuanZiQiYu.h"
#include "events/ZhangDouJiLu.h"
#include "events/ChaoJiJiaSu.h"
#include "events/SaoDangJiangLi.h"
#include "events/ZhunBeiBaoGuo.h"
#include "Item/ListRow.h"
#include "gdata/LocalData.h"
#include "inventory/CangKu.h"
#include "inventory/CangKuBaoShi.h"
#include "inventory/ChengJiu.h"
#include "inventory/HuoDeWuPing.h"
#include "inventory/RenWuXinXi.h"
#include "inventory/ZhuangBan.h"
#include "inventory/ShiYongDaoJu.h"
#include "inventory/WuPingShuoMing.h"
#include "inventory/ZhuangBei.h"
#include "inventory/ZhuangBeiXinXi.h"
#include "martial/BaiShi.h"
#include "martial/CangJingGe.h"
#include "martial/DuoBaoQiBing.h"
#include "martial/HuoDeCanJuan.h"
#include "martial/LianZhao.h"
#include "martial/JingMai.h"
#include "martial/NeiGong.h"
#include "martial/ZhuanJing.h"
#include "martial/TianJi.h"
#include "martial/WuGongMc.h"
#include "pets/ChongWu.h"
#include "pets/ChongWuXinXi.h"
#include "core/SignedIn.h"
#include "pets/MengRuJiangHu.h"
#include "pets/MengRuJiangHuCW.h"
#include "pets/MengRuJiangHuCWRK.h"
#include "sdklib/callJava.h"
#include "sects/MenPaiXT.h"
#include "sects/MenPaiXZ.h"
#include "sects/MenPaiZJ.h"
#include "sects/DongTianFuDi.h"
#include "sects/ShiJia.h"
#include "sects/ShiJiaKuangShan.h"
#include "sects/ShiJiaLingDi.h"
#include "social/AddHaoYou.h"
#include "social/ChongZhi.h"
#include "social/DaTi.h"
#include "social/HaoYou.h"
#include "social/HaoYouTuiJian.h"
#include "social/HaoYouYanZheng.h"
#include "social/JiFenDuiHuan.h"
#include "social/JiangLi.h"
#include "social/JiangLiDengLu.h"
#include "social/JiangLiSeven.h"
#include "social/JiangLiZhuChe.h"
#include "social/LiPingMa.h"
#include "social/LiaoTian.h"
#include "social/MeiRiRenWu.h"
#include "social/MessageBoard.h"
#include "social/ShangCheng.h"
#include "social/ShangChengSouChong.h"
#include "social/ShiJi.h"
#include "social/YaoQing.h"
#include "support/Screens.h"
#include "utils/GameGlobals.h"

namespace testing_support {

namespace fs = std::filesystem;
using rt::Json;

namespace {

std::string readRepliesFile(const std::string& rel) {
  std::ifstream in(fs::path(QL_RESOURCE_DIR) / "tools" / "replies" / rel, std::ios::binary);
  if (!in) return "";
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// A sample picked by a form field: the entry of its value, else "*", else the first.
Json byFieldReply(const Json& file, const std::string& value) {
  const Json& replies = rt::jobj(file, "replies");
  if (replies.contains(value)) return replies[value];
  if (replies.contains("*")) return replies["*"];
  return replies.empty() ? Json() : replies.begin().value();
}

Json sampleData(const std::string& command) {
  auto j = rt::parseJson(readRepliesFile("commands/" + command + ".json"));
  if (!j) return Json();
  Json reply = j->contains("sequence") ? (*j)["sequence"][0] : *j;
  if (j->contains("byField")) reply = byFieldReply(*j, "");
  return reply["data"];
}

// The stand-in server's hang tables, which a hang screen's walk needs to list maps.
void hangTables() {
  loadStandInTables({"copy_map", "pet_conf", "pet_item", "pet_inner_skill"});
  GameGlobals::config["base"] = Json::parse(R"([{"key": "hang_power", "value": "1_60_10"}])");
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
  for (const rt::DisplayObject* p = o.parent(); p; p = p->parent())
    if (dynamic_cast<const ListRow*>(p)) return true;
  return false;
}

void collectButtons(rt::DisplayObject& o, std::vector<std::weak_ptr<rt::DisplayObject>>& out) {
  if (!o.visible) return;
  if (isButton(o) || isRowButton(o)) out.push_back(std::static_pointer_cast<rt::DisplayObject>(o.shared_from_this()));
  if (o.isContainer())
    for (auto& c : static_cast<rt::DisplayObjectContainer&>(o).children()) collectButtons(*c, out);
}

// ----- the table's helpers -----

rt::DisplayObjectContainer& top() { return *GameGlobals::top; }

// Closes by tapping the screen's own control: a path of names from the screen's root,
// or the first descendant of that name.
std::function<void(ScreenDriver&, rt::DisplayObject&)> tapping(std::string name) {
  return [name](ScreenDriver& d, rt::DisplayObject& root) { d.tapNamed(root, name); };
}
// The friends screen with its list in, for the dialogs that open over it (a failed list is
// sent again from its box first, as a player would before opening a dialog).
HaoYou& friendsShown(ScreenDriver& d) {
  HaoYou::getInstance().show(top());
  d.settle();
  if (TiShi::getInstance().isOpen()) {
    d.tapNamed(*GameGlobals::top, "YXTS_MC/mcc/yes_bt");
    d.settle();
  }
  return HaoYou::getInstance();
}
// The help page the screen opens over itself is closed first.
std::function<void(ScreenDriver&, rt::DisplayObject&)> afterHelp(std::function<void(ScreenDriver&, rt::DisplayObject&)> close) {
  return [close](ScreenDriver& d, rt::DisplayObject& root) {
    d.app.tap("top/BZX_MC/close_mc");
    d.settle(700);
    close(d, root);
  };
}
// A stand-in without controls of its own yet leaves as the screen that opened it drops it.
void dropped(ScreenDriver&, rt::DisplayObject& root) { root.removeFromParent(); }

}  // namespace

// The snapshot's pieces and their templates in the store, as an account load puts them.
void wearSamplePieces() {
  Json& d = QingLuo::data->data;
  for (const char* list : {"EquipList", "TreasureList", "AmuletList", "playerItems"})
    d[std::string(list) == "playerItems" ? "items" : list] = d["info"][list];
  Json things = Json::array();
  for (const char* table : {"item", "equip_list", "treasure_list", "amulet_list"})
    for (const Json& row : rt::parseJson(readRepliesFile(std::string("config/") + table + ".json")).value_or(Json::array()))
      things.push_back(row);
  GameGlobals::itemInfo = things;
  GameGlobals::config["base"] = rt::parseJson(readRepliesFile("config/base.json")).value_or(Json::array());
}
rt::DisplayObject* findNamed(rt::DisplayObject& root, const std::string& name) {
  if (root.name == name) return &root;
  if (root.isContainer())
    for (auto& c : static_cast<rt::DisplayObjectContainer&>(root).children())
      if (auto* hit = findNamed(*c, name)) return hit;
  return nullptr;
}

// ---------- ScreenDriver ----------

void ScreenDriver::signIn() {
  loadUiSymbols();
  addLayers();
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
    auto listed = rt::parseJson(readRepliesFile("config/_manifest.json"));
    if (listed && listed->is_array())
      for (auto& row : *listed) {
        std::string key = row.is_string() ? row.get<std::string>() : rt::jstr(row, "key");
        if (fs::exists(fs::path(QL_RESOURCE_DIR) / "tools" / "replies" / "config" / (key + ".json")))
          manifest.push_back({{"key", key}, {"value", 1}});
      }
    return manifest.dump();
  }
  auto j = rt::parseJson(readRepliesFile("commands/" + command + ".json"));
  if (!j) return R"({"code":1,"msg":"没有该命令的示例回复：)" + command + R"(","data":{}})";
  if (j->contains("byField")) return byFieldReply(*j, p.field(rt::jstr(*j, "byField"))).dump();
  if (!j->contains("sequence")) return j->dump();
  const Json& seq = (*j)["sequence"];
  size_t n = served_[command]++;
  return seq.at(std::min(n, seq.size() - 1)).dump();
}

std::string ScreenDriver::configTable(const ScriptedHttp::Pending& p) {
  const std::string& url = p.req.url;
  size_t at = url.find("name=");
  if (at == std::string::npos) return "";
  return url.substr(at + 5, url.find('&', at) == std::string::npos ? std::string::npos : url.find('&', at) - at - 5);
}

std::vector<Json> ScreenDriver::sampleCampReply(const std::string& cmd) {
  auto j = rt::parseJson(readRepliesFile("camp/" + cmd + ".json"));
  if (!j) return {};
  Json reply = *j;
  if (reply.is_object() && reply.contains("sequence")) {
    const Json& seq = reply["sequence"];
    if (!seq.is_array() || seq.empty()) return {};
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
    for (const Json& msg : c->takeSent())
      for (const Json& reply : sampleCampReply(rt::jstr(msg, "cmd")))
        if (still(i, c)) c->sendFrame(reply);
  }
}

int ScreenDriver::answerPending(int limit) {
  answerSockets();
  int n = 0;
  while (!app.http().pending.empty() && n < limit) {
    const ScriptedHttp::Pending p = app.http().pending.front();
    const std::string command = p.command();
    std::optional<rt::HttpResult> r = answerWith ? answerWith(p) : std::nullopt;
    ++answered[command];
    ++n;
    if (!r) app.http().answer(command, sampleReply(p));
    else if (r->ok) app.http().answer(command, r->body);
    else app.http().fail(command, r->error);
    app.frame();
  }
  return n;
}

void ScreenDriver::settle(double ms) {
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
  const double fx[] = {0.5, 0.3, 0.7, 0.5, 0.5}, fy[] = {0.5, 0.5, 0.5, 0.3, 0.7};
  for (int i = 0; i < 5; ++i) {
    double x = b.x + b.width * fx[i], y = b.y + b.height * fy[i];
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
  collect(app.stage());
  for (rt::TextField* t : fields) {
    const std::string& n = t->name;
    auto has = [&](const char* word) { return n.find(word) != std::string::npos; };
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
    return std::any_of(tapped.begin(), tapped.end(), [&](auto& t) { return !t.second && t.first.lock() == o; });
  };
  int taps = 0, unwinds = 0;
  while (taps < limit && unwinds < 5 && !(enough && enough())) {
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
        if (!o || seen(o) || closesSomething(o->name) != (pass == 1) || !tryTap(o.get())) continue;
        tapped.emplace_back(o, false);
        tappedNew = true;
        break;
      }
    if (tappedNew) {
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
  record.merge_patch(stored);
  d.app.store().records[LocalData::kName] = record;
  auto& sdk = d.app.extension(callJava::EXTENSION_ID);
  auto main = QingLuo::create();
  d.app.stage().addChild(main);
  for (int i = 0; i < 120 && sdk.calls.empty(); ++i) d.app.frame();
  sdk.sendStatus("finishSplash", "");
  d.settle(300);
  sdk.sendStatus("userLoginSuccess", "u1_desktop_1767225600");
  d.settle(700);
  return main.get();
}

// ---------- the table ----------

const std::vector<ScreenEntry>& screenEntries() {
  static const std::vector<ScreenEntry> entries = {
      // The whole client from a device that has signed in before, to the courtyard.
      {"QingLuo", [](ScreenDriver& d) { return startClient(d); }, nullptr, true, 600, 12},

      // Dialogs of the client core.
      {"TiShi",
       [](ScreenDriver&) {
         TiShi::getInstance().show("确定要出游吗？", true, true, [] {}, [] {}, "前往出游升级", [] {});
         return TiShi::getInstance().view().get();
       },
       tapping("no_bt")},
      {"JiaZai",
       [](ScreenDriver&) {
         JiaZai::getInstance().show(*GameGlobals::bottom);
         return JiaZai::getInstance().view().get();
       },
       [](ScreenDriver&, rt::DisplayObject&) { JiaZai::getInstance().closeLoading(); }},
      {"HengFuTiShi",
       [](ScreenDriver&) {
         HengFuTiShi::getInstance().show(top(), "一");
         HengFuTiShi::getInstance().show(top(), "二");
         return HengFuTiShi::getInstance().view().get();
       },
       [](ScreenDriver& d, rt::DisplayObject&) { d.app.advance(3200); }},
      {"ShengJi",
       [](ScreenDriver&) {
         ShengJi::getInstance().show(top());
         return ShengJi::getInstance().view().get();
       },
       tapping("close_mc")},
      {"DuiHua",
       [](ScreenDriver&) {
         DuiHua::getInstance().show(top(), std::vector<DialogueLine>{{"left", 1, 1, "路人：你好"}}, [] {}, "继续");
         return DuiHua::getInstance().view().get();
       },
       [](ScreenDriver& d, rt::DisplayObject&) {
         for (int i = 0; i < 3; ++i) {
           d.app.tapAt(320, 500);
           d.app.advance(1000);
         }
       }},
      {"DianJiBangZhu",
       [](ScreenDriver&) {
         DianJiBangZhu::getInstance().show(top(), 1);
         return DianJiBangZhu::getInstance().view().get();
       },
       tapping("close_mc")},
      {"XiuGaiMingZi",
       [](ScreenDriver&) {
         XiuGaiMingZi::getInstance().show(top(), 1, false);
         return XiuGaiMingZi::getInstance().view().get();
       },
       tapping("close_mc")},

      // The entry road.
      {"YinDao2",
       [](ScreenDriver&) {
         YinDao2::getInstance().show(top(), 16);
         return YinDao2::getInstance().view().get();
       },
       tapping("close_mc")},
      {"TiShiGL",
       [](ScreenDriver&) {
         TiShiGL::getInstance().show("提示", 2);
         return TiShiGL::getInstance().view().get();
       },
       tapping("yes_bt")},
      {"BangZhu",
       [](ScreenDriver&) {
         BangZhu::getInstance().showNoSelct(top(), 2);
         return BangZhu::getInstance().view().get();
       },
       tapping("back")},
      {"GongLue",
       [](ScreenDriver&) {
         GongLue::getInstance().show(top());
         return GongLue::getInstance().view().get();
       },
       tapping("back")},
      {"JHGL",
       [](ScreenDriver&) {
         JHGL::getInstance().show(top());
         return JHGL::getInstance().view().get();
       },
       tapping("close")},
      {"GongGaoPai",
       [](ScreenDriver&) {
         GongGaoPai::getInstance().show(top(), 1);
         return &GongGaoPai::getInstance();
       },
       tapping("close")},
      {"XuanFu",
       [](ScreenDriver&) {
         XuanFu::getInstance().show(top());
         return &XuanFu::getInstance();
       },
       dropped},  // a part of the sign-in form, which closes it
      {"YongHuDengLu",
       [](ScreenDriver&) {
         YongHuDengLu::getInstance().show(*GameGlobals::middle);
         return &YongHuDengLu::getInstance();
       },
       [](ScreenDriver&, rt::DisplayObject&) { YongHuDengLu::getInstance().close(); }},
      {"JKTEST",
       [](ScreenDriver&) {
         GameGlobals::isTest = true;  // the developer console of the test client
         JKTEST::getInstance().show(top());
         return &JKTEST::getInstance();
       },
       tapping("YXCS_MC/close_mc")},
      {"PiKi",
       [](ScreenDriver&) {
         const Json fight = {{"info",
                              {{"user1", {{"id", "10001"}, {"name", "甲"}}},
                               {"user2", {{"id", 0}}},
                               {"win", "10001"},
                               {"pk", Json::array({Json::array({"10001", 0, 1, 5, 1, Json::array({0, 0, 0, 0}),
                                                                Json::array(), Json::array({10, 0})})})}}}};
         PiKi::getInstance().show(top(), fight);
         return &PiKi::getInstance();
       },
       [](ScreenDriver& d, rt::DisplayObject& root) {
         d.app.advance(3000);  // the skip button comes with the first entry
         d.tapNamed(root, "tiaoguo_mc");
         d.app.advance(2700);
         d.tapNamed(root, "back_bt");
       }},
      // The viewer of both family kinds, each fetching its fights; more rows than a page.
      {"ZhangDouJiLu",
       [](ScreenDriver&) {
         Json rows = Json::array();
         for (int i = 0; i < 7; ++i) rows.push_back({{"0", i % 2 ? 2 : 1}, {"1", {{"name", "赵"}}}, {"2", i % 3 ? 1 : 0},
                                                     {"3", i}, {"5", 1767000000 + i}, {"k", "fa_" + std::to_string(i)}});
         ZhangDouJiLu::getInstance().show(top(), rows, "SJJJC");
         return &ZhangDouJiLu::getInstance();
       },
       tapping("close_mc")},
      {"ZhangDouJiLu_BlessedSpot",  // the same viewer, its other fetching kind
       [](ScreenDriver&) {
         ZhangDouJiLu::getInstance().show(top(), Json::array({{{"0", 2}, {"1", {{"name", "钱"}}}, {"2", 1}, {"k", "bs_1"}}}),
                                          "DTFD");
         return &ZhangDouJiLu::getInstance();
       },
       tapping("close_mc")},
      {"ZhongCaiXiTong",
       [](ScreenDriver& d) {
         ZhongCaiXiTong::getInstance().show(top());
         d.settle(600);
         return &ZhongCaiXiTong::getInstance();
       },
       // The storehouse opens the whole bag, whose tabs take a good part of the walk.
       tapping("back_bt"), false, 120, 4},
      {"LianDan",
       [](ScreenDriver&) {
         LianDan::getInstance().show(top());
         return &LianDan::getInstance();
       },
       tapping("back")},
      {"SheZhi",
       [](ScreenDriver&) {
         SheZhi::getInstance().show(top());
         return &SheZhi::getInstance();
       },
       tapping("close_mc")},

      // Events: the courtyard's NPC, the card object and its families, the adoption.
      {"YuanZiQiYu",
       [](ScreenDriver&) {
         QingLuo::data->data["appearNpc"] = {
             {"npc_id", 3}, {"endTime", 0}, {"data", {{"0", "item:1101_20"}, {"rule", 100}}}, {"status", 1}};
         YuanZiQiYu::getInstance().show(top());
         return &YuanZiQiYu::getInstance();
       },
       tapping("back")},
      {"ShiJian",
       [](ScreenDriver&) {
         ShiJianYardCards::showVisitor(top(), 1002, 3, true);
         return &ShiJian::getInstance();
       },
       tapping("close_mc")},
      {"ShouYangWa",
       [](ScreenDriver&) {
         ShouYangWa::getInstance().show(top(), {{"id", 5}, {"sex", 2}});
         return &ShouYangWa::getInstance();
       },
       tapping("close_mc")},
      {"ZhunBeiBaoGuo",
       [](ScreenDriver&) {
         ZhunBeiBaoGuo::getInstance().show(top());
         return &ZhunBeiBaoGuo::getInstance();
       },
       tapping("close_mc")},
      // Multi-trip travel returns to the travel bag, which its close closes too.
      {"ChaoJiJiaSu",
       [](ScreenDriver&) {
         ChaoJiJiaSu::getInstance().show(top());
         return &ChaoJiJiaSu::getInstance();
       },
       [](ScreenDriver& d, rt::DisplayObject& root) {
         tapping("back")(d, root);
         ZhunBeiBaoGuo::getInstance().clickClose();
       }},
      {"SaoDangJiangLi",
       [](ScreenDriver&) {
         SaoDangJiangLi::getInstance().show(top(), sampleData("SuperTravel"), "出游5次", 5);
         return &SaoDangJiangLi::getInstance();
       },
       tapping("back")},
      {"YouXiXiaoXi",
       [](ScreenDriver&) {
         YouXiXiaoXi::getInstance().show(top());
         return &YouXiXiaoXi::getInstance();
       },
       tapping("close_mc")},

      // The bag, the awards and the character.
      {"ChengJiu",
       [](ScreenDriver&) {
         GameGlobals::avt_list = rt::parseJson(readRepliesFile("config/avt_list.json")).value_or(Json::array());
         ChengJiu::getInstance().show(top());
         return &ChengJiu::getInstance();
       },
       tapping("back")},
      {"CangKu",
       [](ScreenDriver&) {
         CangKu::getInstance().show(top());
         return &CangKu::getInstance();
       },
       tapping("close_mc")},
      {"CangKuBaoShi",
       [](ScreenDriver&) {
         CangKuBaoShi::getInstance().show(top());
         return &CangKuBaoShi::getInstance();
       },
       tapping("close_mc")},
      {"ShiYongDaoJu",
       [](ScreenDriver&) {
         ShiYongDaoJu::getInstance().show(top(), 1, 5004, 1);
         return &ShiYongDaoJu::getInstance();
       },
       tapping("no_bt")},
      {"HuoDeWuPing",
       [](ScreenDriver&) {
         HuoDeWuPing::getInstance().show(top(), "获得", AwardRecord{"coin", "", 20}, [] {});
         return &HuoDeWuPing::getInstance();
       },
       tapping("close_mc")},
      {"RenWuXinXi",
       [](ScreenDriver&) {
         loadStandInTables({"sect_list", "soul_boss", "server_arena_conf", "special_skill", "break_body"});
         RenWuXinXi::getInstance().show(top());
         return &RenWuXinXi::getInstance();
       },
       tapping("close_mc")},
      {"ZhuangBan",
       [](ScreenDriver&) {
         loadStandInTables({"emoji", "dress", "base"});
         // As an account load leaves them: the child's sex and its looks beside the snapshot.
         Json& d = QingLuo::data->data;
         d["playerInfo"]["sex"] = rt::jint(rt::jget(rt::jget(d["info"], "babysInfo"), "1"), "sex");
         d["babyFixInfo"] = rt::jget(d["info"], "babyFixInfo");
         ZhuangBan::getInstance().show(top());
         return &ZhuangBan::getInstance();
       },
       tapping("back")},
      {"WuPingShuoMing",
       [](ScreenDriver&) {
         WuPingShuoMing::getInstance().show(top(), {{"type", "item"}, {"id", 1101}});
         return &WuPingShuoMing::getInstance();
       },
       tapping("close_mc")},
      {"ZhuangBei",
       [](ScreenDriver&) {
         wearSamplePieces();
         ZhuangBei::getInstance().init();
         ZhuangBei::getInstance().show(top());
         return &ZhuangBei::getInstance();
       },
       // The slots' pickers put pieces on and off, each a road of its own.
       tapping("close_mc"), false, 90, 2},
      {"ZhuangBeiXinXi",
       [](ScreenDriver&) {
         // The worn sword of the sample snapshot, with every forging button and its sockets.
         wearSamplePieces();
         QingLuo::data->data["playerInfo"]["coin"] = 1000000;  // enough for every forging question
         ZhuangBei::getInstance().init();
         const Json piece = QingLuo::data->data["EquipList"][0];
         ZhuangBeiXinXi::getInstance().show(top(), "ThingEquip", GameGlobals::getThingInfo(piece["tpl_eid"]), piece);
         return &ZhuangBeiXinXi::getInstance();
       },
       tapping("close_mc"), false, 60, 4},

      // Martial arts and pets.
      {"HuoDeCanJuan",
       [](ScreenDriver& d) {
         HuoDeCanJuan::getInstance().show(top(), 3);
         d.app.advance(1600);  // the close control is armed once the card has come in
         return &HuoDeCanJuan::getInstance();
       },
       tapping("close_mc")},
      {"CangJingGe",
       [](ScreenDriver&) {
         CangJingGe::getInstance().show(top());
         return &CangJingGe::getInstance();
       },
       tapping("close_mc")},
      {"DuoBaoQiBing",
       [](ScreenDriver& d) {
         DuoBaoQiBing::getInstance().show(top());
         d.settle();
         return &DuoBaoQiBing::getInstance();
       },
       tapping("back")},
      {"TianJi",
       [](ScreenDriver&) {
         // Enough scrolls of grade 1 to exchange, and the chart with a whole first set of books.
         Json& d = QingLuo::data->data;
         d["fragments"] = Json::parse(R"([{"id": 1, "num": 12}, {"id": 2, "num": 3}])");
         d["items"] = Json::parse(R"([{"id": 5009, "num": 1}])");
         d["playerInnerBooks"] =
             Json::parse(R"([{"id": 1001, "num": 1}, {"id": 2001, "num": 1}, {"id": 3001, "num": 1},
                             {"id": 4001, "num": 1}, {"id": 5001, "num": 1}])");
         CangKu::getInstance().setData();
         TianJi::getInstance().show(top());
         return &TianJi::getInstance();
       },
       tapping("close_mc")},
      {"LianZhao",
       [](ScreenDriver&) {
         // Two tiers with a combo each, one of whose arts the child has learnt.
         Json& d = QingLuo::data->data;
         d["info"]["double_skill"] = Json::parse(R"({"lv": 2, "data": [[101, 201], [101, 201, 302]]})");
         d["wuXue"] = Json::parse(R"([{"id": 101, "lv": 5, "state": 1, "real_lv": 5}])");
         d["fragments"] = Json::parse(R"([{"id": 1, "num": 12}, {"id": 2, "num": 3}])");
         LianZhao::getInstance().setData();
         LianZhao::getInstance().show(top());
         return &LianZhao::getInstance();
       },
       tapping("back"), false, 80},
      {"BaiShi",
       [](ScreenDriver&) {
         // The stand-in's masters, with the favour to learn from them.
         Json& d = QingLuo::data->data;
         Json masters = rt::parseJson(readRepliesFile("config/study_npc.json")).value_or(Json::array());
         for (Json& row : masters) row["wuxue"] = LoadGameConfig::splitFavPoint(rt::jstr(row, "skill_fav_point"));
         GameGlobals::tech = masters;
         loadStandInTables({"base"});
         d["Study"] = d["info"]["Study"];
         d["Study"]["npc_id"] = {{"1", 600}, {"2", 900}};  // enough to learn and to trade for aptitude
         d["playerInfo"]["body_point"] = 120;
         d["playerInfo"]["body_point_up"] = 100;
         BaiShi::getInstance().setData();
         BaiShi::getInstance().show(top());
         return &BaiShi::getInstance();
       },
       tapping("close_mc"), false, 80},
      {"WuGongMc",
       [](ScreenDriver&) {
         WuGongMc::getInstance().show(top(), WuGongMc::kTraining);
         return &WuGongMc::getInstance();
       },
       tapping("back")},
      {"NeiGong",
       [](ScreenDriver&) {
         NeiGong::getInstance().show(top());
         return &NeiGong::getInstance();
       },
       tapping("back")},
      {"JingMai",
       [](ScreenDriver&) {
         JingMai::getInstance().show(top());
         return &JingMai::getInstance();
       },
       tapping("back")},
      {"ZhuanJing",
       [](ScreenDriver&) {
         ZhuanJing::getInstance().show(top());
         return &ZhuanJing::getInstance();
       },
       tapping("back")},
      {"ChongWu",
       [](ScreenDriver&) {
         loadStandInTables({"pet_conf", "pet_list", "pet_inner_skill", "pet_item", "pet_up", "character", "base"});
         ChongWu::getInstance().show(top());
         return &ChongWu::getInstance();
       },
       tapping("back")},
      {"ChongWuXinXi",
       [](ScreenDriver&) {
         loadStandInTables({"pet_conf", "pet_list", "pet_inner_skill", "pet_item", "pet_up", "character", "base"});
         const Json& pets = rt::jget(rt::jget(rt::jget(SignedIn::record(), "info"), "pet_list"), "data");
         ChongWuXinXi::getInstance().show(top(), pets.is_object() && !pets.empty() ? *pets.begin() : Json::object());
         return &ChongWuXinXi::getInstance();
       },
       tapping("back")},
      {"MengRuJiangHu",
       [](ScreenDriver&) {
         MengRuJiangHu::getInstance().show(top());
         return &MengRuJiangHu::getInstance();
       },
       // Tab 1 of the training hub, which takes it out.
       [](ScreenDriver&, rt::DisplayObject&) { MengRuJiangHu::getInstance().clickBack(); }},
      {"MengRuJiangHu_Maps",  // the map lists with the stand-in's tables: the picker and the guardians
       [](ScreenDriver&) {
         hangTables();
         MengRuJiangHu::getInstance().show(top());
         return &MengRuJiangHu::getInstance();
       },
       [](ScreenDriver&, rt::DisplayObject&) { MengRuJiangHu::getInstance().clickBack(); }, false, 120, 2},
      {"MengRuJiangHu_Hanging",  // a hang running on a free map with other children: sparring and robbing
       [](ScreenDriver& d) {
         hangTables();
         d.replyOf["HangInit"] =
             R"({"code": 0, "msg": "", "data": {"upID": 20002, "roomID": 1, "open": {"20001": 1, "20002": 1},
                 "unopen": {"20004": 1}}})";
         MengRuJiangHu::getInstance().show(top());
         return &MengRuJiangHu::getInstance();
       },
       [](ScreenDriver&, rt::DisplayObject&) { MengRuJiangHu::getInstance().clickBack(); }, false, 120, 2},
      {"MengRuJiangHu_Alone",  // a hang running with nobody else on the map: stop, room change, enemies, log
       [](ScreenDriver& d) {
         hangTables();
         d.replyOf["HangInit"] = R"({"code": 0, "msg": "", "data": {"upID": 20002, "roomID": 1}})";
         d.replyOf["HangSceneInfo"] =
             R"({"code": 0, "msg": "", "data": {"self": {"upID": 20002, "roomID": 1, "downTime": 3600,
                 "getItem": {"item:1101": 1}, "getCoin": 5, "beRob": 0, "power": 40, "hatred": 0},
                 "users": {"uids": {}}}})";
         MengRuJiangHu::getInstance().show(top());
         return &MengRuJiangHu::getInstance();
       },
       [](ScreenDriver&, rt::DisplayObject&) { MengRuJiangHu::getInstance().clickBack(); }, false, 120, 2},
      {"MengRuJiangHu_Over",  // a hang whose time ran out: the collect
       [](ScreenDriver& d) {
         hangTables();
         d.replyOf["HangInit"] = R"({"code": 0, "msg": "", "data": {"upID": 20001, "roomID": 1}})";
         d.replyOf["HangSceneInfo"] =
             R"({"code": 0, "msg": "", "data": {"self": {"upID": 20001, "roomID": 1, "downTime": 0,
                 "getItem": {"item:1101": 3, "gem:3#2": 1}, "getCoin": 50, "beRob": 0, "power": 40, "hatred": 0},
                 "users": {"uids": {}}}})";
         d.replyOf["HangRobLog"] = R"({"code": 0, "msg": "", "data": []})";
         d.replyOf["HangEnemyList"] = R"({"code": 0, "msg": "", "data": []})";
         MengRuJiangHu::getInstance().show(top());
         return &MengRuJiangHu::getInstance();
       },
       [](ScreenDriver&, rt::DisplayObject&) { MengRuJiangHu::getInstance().clickBack(); }},
      {"MengRuJiangHuCWRK",
       [](ScreenDriver&) {
         MengRuJiangHuCWRK::getInstance().show(top(), 1);
         return &MengRuJiangHuCWRK::getInstance();
       },
       tapping("back_bt")},
      {"MengRuJiangHuCW",
       [](ScreenDriver&) {
         hangTables();
         MengRuJiangHuCW::getInstance().show(top(), 5, rt::Json{{"upID", 0}, {"power", 60}, {"hatred", 0}});
         return &MengRuJiangHuCW::getInstance();
       },
       tapping("back_bt"), false, 120, 2},

      // Adventures and arenas.
      {"JiuGuan",
       [](ScreenDriver& d) {
         QingLuo::data->data["isFirstPub"] = false;  // the first visit's dialogue would cover the dialog
         JiuGuan::getInstance().show(top());
         d.settle(700);
         return &JiuGuan::getInstance();
       },
       tapping("back")},
      {"LiLian",
       [](ScreenDriver&) {
         LiLian::getInstance().show(top());
         return &LiLian::getInstance();
       },
       tapping("back_bt")},
      {"ChengZhangZhiLu",
       [](ScreenDriver& d) {
         loadStoryTables();
         ChengZhangZhiLu::getInstance().show(top());
         d.settle(700);
         return &ChengZhangZhiLu::getInstance();
       },
       // The map has no back of its own: the hub's tab bar and close take it out.
       [](ScreenDriver&, rt::DisplayObject&) { ChengZhangZhiLu::getInstance().close(); }},
      {"SSFEL",
       [](ScreenDriver&) {
         loadStandInTables({"arrest_conf"});
         SSFEL::getInstance().show(top());
         return &SSFEL::getInstance();
       },
       tapping("back_bt")},
      {"WaiChu",
       [](ScreenDriver&) {
         loadStandInTables({"task", "walk_map", "walk_map_conf", "base", "item"});
         WaiChu::getInstance().show(top());
         return &WaiChu::getInstance();
       },
       tapping("back_bt")},
      {"JingJiChang",
       [](ScreenDriver&) {
         JingJiChang::getInstance().show(top());
         return &JingJiChang::getInstance();
       },
       // The personal ladder is a tab: the training hub closes it.
       [](ScreenDriver&, rt::DisplayObject&) { JingJiChang::getInstance().clickBack(); }},
      {"JingJiChang_Family",  // the family ladder, from the family home
       [](ScreenDriver&) {
         JingJiChang::getInstance().show(top(), true);
         return &JingJiChang::getInstance();
       },
       tapping("close_bt")},
      {"JiangHuPaiHang",
       [](ScreenDriver&) {
         JiangHuPaiHang::getInstance().show(top());
         return &JiangHuPaiHang::getInstance();
       },
       // A tab of the training hub, which closes it.
       [](ScreenDriver&, rt::DisplayObject&) { JiangHuPaiHang::getInstance().clickBack(); }},
      {"JiFenDuiHuan",
       [](ScreenDriver&) {
         JiFenDuiHuan::getInstance().show(top());
         return &JiFenDuiHuan::getInstance();
       },
       [](ScreenDriver&, rt::DisplayObject&) { JiFenDuiHuan::getInstance().clickBack(); }},
      {"HuoDong",
       [](ScreenDriver&) {
         HuoDong::getInstance().show(top());
         return &HuoDong::getInstance();
       },
       tapping("HDJM_MC/back_mc/back_bt")},
      {"WaBao",
       [](ScreenDriver&) {
         WaBao::getInstance().show(top());
         return &WaBao::getInstance();
       },
       afterHelp(tapping("back_bt"))},
      {"ZhenYingZhan",
       [](ScreenDriver&) {
         ZhenYingZhan::getInstance().show(top());
         return &ZhenYingZhan::getInstance();
       },
       tapping("ZYZ_MC/shuoMing_mc/back_bt")},
      {"HuaShanLunJian",
       [](ScreenDriver&) {
         HuaShanLunJian::getInstance().show(top());
         return &HuaShanLunJian::getInstance();
       },
       tapping("HSLJ_MC/back_bt")},
      {"WuLinDaHui",
       [](ScreenDriver& d) {
         WuLinDaHui::getInstance().show(top());
         d.settle();  // the screen joins its parent with the state
         return &WuLinDaHui::getInstance();
       },
       tapping("WLDH_MC/back_bt")},
      {"XueZhanGMD",
       [](ScreenDriver&) {
         XueZhanGMD::getInstance().show(top());
         return &XueZhanGMD::getInstance();
       },
       tapping("XZGMD_MC/back_mc/back_bt")},
      {"YaoShen",
       [](ScreenDriver&) {
         YaoShen::getInstance().show(top());
         return &YaoShen::getInstance();
       },
       tapping("YS_MC/back_mc/back_bt")},
      {"MoTongJiangShi",
       [](ScreenDriver&) {
         MoTongJiangShi::getInstance().show(top());
         return &MoTongJiangShi::getInstance();
       },
       tapping("WHZ_MC/back_mc/back_bt")},

      // Sects.
      {"MenPaiXT",
       [](ScreenDriver& d) {
         MenPaiXT::getInstance().show(top());
         d.settle();  // the hall draws the sect's reply
         return &MenPaiXT::getInstance();
       },
       tapping("MPXT_MC/back_bt")},
      {"MenPaiXZ",
       [](ScreenDriver&) {
         MenPaiXZ::getInstance().show(top());
         return &MenPaiXZ::getInstance();
       },
       tapping("MPSZ_MC/close_bt")},
      {"MenPaiZJ",
       [](ScreenDriver& d) {
         MenPaiZJ::getInstance().show(top());
         d.settle();  // the headquarters draws the sect's reply
         return &MenPaiZJ::getInstance();
       },
       afterHelp(tapping("MPZJ_MC/back_bt"))},
      {"ShiJia",
       [](ScreenDriver&) {
         ShiJia::getInstance().show(top());
         return &ShiJia::getInstance();
       },
       tapping("SJJM_MC/back_bt")},
      {"ShiJiaKuangShan",
       [](ScreenDriver&) {
         ShiJiaKuangShan::getInstance().show(top());
         return &ShiJiaKuangShan::getInstance();
       },
       tapping("SJKS_MC/back_bt")},
      {"DongTianFuDi",
       [](ScreenDriver&) {
         DongTianFuDi::getInstance().show(top());
         return &DongTianFuDi::getInstance();
       },
       // The spot's panel, up once the opening reply names a held spot, covers the
       // screen's own back: a player puts it away first.
       [](ScreenDriver& d, rt::DisplayObject& root) {
         if (rt::DisplayObject* start = rt::findByPath(&root, "DTFD_MC/startMc"); start && start->visible)
           d.tapNamed(root, "DTFD_MC/startMc/back_bt");
         d.tapNamed(root, "DTFD_MC/back_bt");
       }},
      {"ShiJiaLingDi",
       [](ScreenDriver&) {
         ShiJiaLingDi::getInstance().show(top());
         return &ShiJiaLingDi::getInstance();
       },
       tapping("SJLD_MC/back_bt")},

      // Social screens and the shop.
      {"ChongZhi",
       [](ScreenDriver&) {
         ChongZhi::getInstance().show(top());
         return &ChongZhi::getInstance();
       },
       tapping("close_mc")},
      {"DaTi",
       [](ScreenDriver&) {
         DaTi::getInstance().show(top());
         return &DaTi::getInstance();
       },
       tapping("DT_MC/close_mc")},
      {"HaoYou",
       [](ScreenDriver&) {
         HaoYou::getInstance().show(top());
         return &HaoYou::getInstance();
       },
       tapping("close")},
      // The friends dialogs open over the friends screen and close before it.
      {"HaoYouYanZheng",
       [](ScreenDriver& d) {
         HaoYouYanZheng::getInstance().show(friendsShown(d));
         HaoYouYanZheng::getInstance().setData();
         return &HaoYouYanZheng::getInstance();
       },
       [](ScreenDriver& d, rt::DisplayObject& root) {
         d.tapNamed(root, "close_mc");
         HaoYou::getInstance().close();
       }},
      {"AddHaoYou",
       [](ScreenDriver& d) {
         AddHaoYou::getInstance().show(friendsShown(d));
         return &AddHaoYou::getInstance();
       },
       [](ScreenDriver& d, rt::DisplayObject& root) {
         d.tapNamed(root, "close_mc");
         HaoYou::getInstance().close();
       }},
      {"HaoYouTuiJian",
       [](ScreenDriver& d) {
         friendsShown(d).clickShare();
         return &HaoYouTuiJian::getInstance();
       },
       [](ScreenDriver& d, rt::DisplayObject& root) {
         d.tapNamed(root, "close_mc");
         HaoYou::getInstance().close();
       }},
      {"LiaoTian",
       [](ScreenDriver&) {
         LiaoTian::getInstance().show(top());
         return &LiaoTian::getInstance();
       },
       tapping("back")},
      {"MeiRiRenWu",
       [](ScreenDriver&) {
         MeiRiRenWu::getInstance().show(top());
         return &MeiRiRenWu::getInstance();
       },
       tapping("close_mc")},
      {"JiangLi",
       [](ScreenDriver&) {
         // The HUD's panel, on the middle layer for the run; put out so that its buttons answer.
         JiangLi& panel = JiangLi::getInstance();
         GameGlobals::middle->addChild(panel.ptr());
         panel.setData();
         panel.openJiangLiMc();
         return &panel;
       },
       {}},
      {"JiangLiDengLu",
       [](ScreenDriver&) {
         JiangLiDengLu::getInstance().show(top());
         return &JiangLiDengLu::getInstance();
       },
       tapping("back")},
      {"JiangLiSeven",
       [](ScreenDriver&) {
         JiangLiSeven::getInstance().show(top());
         return &JiangLiSeven::getInstance();
       },
       tapping("close_mc")},
      {"JiangLiZhuChe",
       [](ScreenDriver&) {
         JiangLiZhuChe::getInstance().show(top(), "1_7");
         return &JiangLiZhuChe::getInstance();
       },
       tapping("close_mc")},
      {"LiPingMa",
       [](ScreenDriver&) {
         LiPingMa::getInstance().show(top());
         return &LiPingMa::getInstance();
       },
       tapping("back")},
      {"MessageBoard",
       [](ScreenDriver&) {
         MessageBoard::getInstance().show(top());
         return &MessageBoard::getInstance();
       },
       tapping("close_mc")},
      {"ShangCheng",
       [](ScreenDriver&) {
         ShangCheng::getInstance().show(top());
         return &ShangCheng::getInstance();
       },
       tapping("close_mc")},
      {"ShangChengSouChong",
       [](ScreenDriver&) {
         ShangChengSouChong::getInstance().show(top());
         return &ShangChengSouChong::getInstance();
       },
       tapping("close_mc")},
      {"ShiJi",
       [](ScreenDriver&) {
         ShiJi::getInstance().show(top());
         return &ShiJi::getInstance();
       },
       tapping("close_mc")},
      {"YaoQing",
       [](ScreenDriver&) {
         YaoQing::getInstance().show(top());
         return &YaoQing::getInstance();
       },
       tapping("YQJM_MC/back")},
  };
  return entries;
}

const ScreenEntry* findScreenEntry(const std::string& name) {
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
  };
  return types;
}

void loadStandInTables(std::initializer_list<const char*> tables) {
  for (const char* table : tables) {
    auto rows = rt::parseJson(readRepliesFile(std::string("config/") + table + ".json"));
    if (!rows) continue;
    GameGlobals::config[table] = *rows;
    // And where the client keeps it, for the tables it keeps apart.
    if (rt::Json* global = LoadGameConfig::keptApart(table)) *global = *rows;
  }
}

void loadStoryTables() {
  loadStandInTables({"battle", "battle_list", "base", "item", "inner_skill_fragment"});
  GameGlobals::battle = GameGlobals::config["battle"];
}

}  // namespace testing_support
