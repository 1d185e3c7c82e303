#include "platform/SourceTree.h"
#include "support/SweepWalks.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Item/SectFightBox.h"
#include "Item/PetBookItem.h"
#include "Item/PetBox.h"
#include "Item/PetEggHatchItem.h"
#include "Item/PetEggItem.h"
#include "Item/PetInfoItem.h"
#include "core/SignedIn.h"
#include "core/XiuGaiMingZi.h"
#include "pets/ChongWu.h"
#include "pets/ChongWuXinXi.h"
#include "adventures/ChengZhangZhiLu.h"
#include "adventures/GuMuTanXian.h"
#include "adventures/JiuGuan.h"
#include "adventures/SSFEL.h"
#include "adventures/WaiChu.h"
#include "Item/SectFightItem.h"
#include "arenas/HuaShanLunJian.h"
#include "arenas/MoTongJiangShi.h"
#include "arenas/WuLinDaHui.h"
#include "Item/SectBox.h"
#include "Item/SectItem.h"
#include "Item/SectMyItem.h"
#include "Item/PeopleBox.h"
#include "Item/PeopleItem.h"
#include "Item/SectApplyBox.h"
#include "Item/SectApplyItem.h"
#include "sects/MenPaiXT.h"
#include "sects/MenPaiZJ.h"
#include "Item/SectPeopBox.h"
#include "Item/SectPeopItem.h"
#include "sects/MenPaiXZ.h"
#include "arenas/WaBao.h"
#include "Item/ManorApplyBox.h"
#include "Item/ManorApplyItem.h"
#include "sects/DongTianFuDi.h"
#include "sects/ShiJia.h"
#include "sects/ShiJiaKuangShan.h"
#include "sects/ShiJiaLingDi.h"
#include "arenas/XueZhanGMD.h"
#include "arenas/YaoShen.h"
#include "core/QingLuo.h"
#include "core/TiShi.h"
#include "entry/FangJian.h"
#include "entry/GameFace.h"
#include "entry/HuaGongFang.h"
#include "entry/LianDan.h"
#include "entry/RenWuTouXiang.h"
#include "entry/XinShouRenWu.h"
#include "entry/YinDao.h"
#include "entry/YuanZiChangJing.h"
#include "entry/ZhongCaiXiTong.h"
#include "entry/ZhuCheZhangHao.h"
#include "events/ChaoJiJiaSu.h"
#include "events/ShiJian.h"
#include "events/ZhunBeiBaoGuo.h"
#include "events/YuanZiQiYu.h"
#include "social/DaTi.h"
#include "social/JiangLiSeven.h"
#include "social/MessageBoard.h"
#include "gdata/LocalData.h"
#include "gevent/GameEvent.h"
#include "inventory/CangKu.h"
#include "inventory/CangKuBaoShi.h"
#include "inventory/RenWuXinXi.h"
#include "inventory/ZhuangBan.h"
#include "Item/DressItem.h"
#include "core/XiuGaiMingZi.h"
#include "inventory/ShiYongDaoJu.h"
#include "Item/ThingBox.h"
#include "inventory/ZhuangBei.h"
#include "inventory/ZhuangBeiXinXi.h"
#include "martial/JingMai.h"
#include "martial/NeiGong.h"
#include "martial/ZhuanJing.h"
#include "martial/WuGongMc.h"
#include "social/HaoYou.h"
#include "Item/ClickBox.h"
#include "Item/ListRow.h"
#include "social/ChongZhi.h"
#include "social/JiFenDuiHuan.h"
#include "social/ShiJi.h"
#include "Item/ShopItem.h"
#include "social/ShangCheng.h"
#include "social/ShangChengOffers.h"
#include "utils/GameGlobals.h"

namespace testing_support {

namespace fs = std::filesystem;
using rt::Json;

namespace {

rt::DisplayObjectContainer& top() { return *GameGlobals::top; }

// The screen shown on the top layer, then its answers let in for `ms`.
template <class Screen>
Screen& opened(ScreenDriver& d, double ms = 700) {
  Screen& s = Screen::getInstance();
  s.show(top());
  d.settle(ms);
  return s;
}

// Taps the control (a hit area drawn transparent too), then lets the answers come in.
void step(ScreenDriver& d, rt::DisplayObject* obj) {
  if (obj) d.tryTap(obj, true);
  d.settle(700);
}

// Taps what lies at `path` under `root` (or else the first descendant named as its last
// part), then lets the answers come in.
void step(ScreenDriver& d, rt::DisplayObject* root, const std::string& path) {
  if (!root) return;
  rt::DisplayObject* obj = rt::findByPath(root, path);
  if (!obj) obj = findNamed(*root, path.substr(path.rfind('/') + 1));
  step(d, obj);
}

// The sect tournament opened until its sample state reaches a round.
WuLinDaHui& sectRound(ScreenDriver& d) {
  WuLinDaHui& w = WuLinDaHui::getInstance();
  for (int i = 0; i < 6 && rt::jint(w.state(), "round") == 0; ++i) {
    w.show(top());
    d.settle(700);
  }
  return w;
}

// The cross-server tournament opened until its sample state matches `ready`, then into
// its hall.
template <class Ready>
HuaShanLunJian& serverHall(ScreenDriver& d, Ready ready) {
  loadStandInTables({"server_arena_conf"});
  HuaShanLunJian& h = HuaShanLunJian::getInstance();
  for (int i = 0; i < 6; ++i) {
    h.show(top());
    d.settle(700);
    if (ready(h.state())) break;
  }
  step(d, &h, "HSLJ_MC/join_mc/jinRu_mc");
  return h;
}

// The message box's confirmation, when it is up.
void confirm(ScreenDriver& d) {
  if (!TiShi::getInstance().isOpen()) return;
  d.settle(700);
  step(d, GameGlobals::top.get(), "YXTS_MC/mcc/yes_bt");
}

// Drags the panorama (as far as it goes) so that the control is in the middle of the
// screen, then taps it.
template <class Scene>
void stepIn(ScreenDriver& d, Scene* scene, const std::string& path) {
  if (!scene) return;
  rt::DisplayObject* obj = rt::findByPath(scene->background(), path);
  if (!obj) return;
  scene->drag.stop();
  rt::Rect b = obj->getBounds(scene);
  scene->x = std::clamp(320 - (b.x + b.width / 2), -scene->drag.width, 0.0);
  step(d, obj);
}

// The whole client at home, the event cards of the first poll passed by.
QingLuo* home(ScreenDriver& d, const Json& stored = Json::object()) {
  startClient(d, stored);
  ShiJian& card = ShiJian::getInstance();
  for (int i = 0; i < 40 && card.parent(); ++i) {
    rt::DisplayObject* close = rt::findByPath(&card, "YXSJ_MC/close_mc");
    if (!close || !d.tryTap(close)) break;
    d.settle(300);
  }
  confirm(d);
  d.settle(2000);  // the scene's entry scroll ends: a tap during it would be a drag
  return QingLuo::_main;
}
// The whole client at home with the screen opened on the top layer (made once the
// client has loaded its symbols).
template <class Screen>
QingLuo* homeWith(ScreenDriver& d) {
  QingLuo* main = home(d);
  if (GameGlobals::top) Screen::getInstance().show(*GameGlobals::top);
  return main;
}
YuanZiChangJing* yard(QingLuo* main) { return main ? main->forecourt.get() : nullptr; }
FangJian* room(ScreenDriver& d, QingLuo* main) {
  if (!main || !main->forecourt) return nullptr;
  if (GameGlobals::nowPage == "forecourt") stepIn(d, main->forecourt.get(), "room_bt");
  return main->room.get();  // made on the first visit
}

// The martial-arts screen in training mode, opened from the refine room's chooser.
QingLuo* refineArts(ScreenDriver& d) {
  QingLuo* main = home(d);
  stepIn(d, room(d, main), "refinRoomBt");
  if (!main || !main->refinRoom) return main;
  rt::DisplayObject* refine = main->refinRoom.get();
  step(d, refine, "HGF_MC/room_mc/huaGong");
  step(d, refine, "HGF_MC/show_mc/enter_bt");
  confirm(d);  // the resend box of a failed opening
  return main;
}

Json configTable(const std::string& name) {
  std::ifstream in(fs::path(QL_RESOURCE_DIR) / "tools" / "replies" / "config" / (name + ".json"), std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  auto j = rt::parseJson(ss.str());
  return j ? *j : Json::array();
}

// The stand-in server's file for the command, read (null when it has none).
Json commandFile(const std::string& command) {
  std::ifstream in(fs::path(QL_RESOURCE_DIR) / "tools" / "replies" / "commands" / (command + ".json"), std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return rt::parseJson(ss.str()).value_or(Json());
}

// A reply of the stand-in server's sequence for the command.
std::string sample(const std::string& command, size_t i) {
  const Json j = commandFile(command);
  return j.is_null() ? "" : rt::jat(rt::jget(j, "sequence"), static_cast<long long>(i)).dump();
}

// The herbs' table and the prices of the plots, which the garden and the furnace read.
void herbTables() {
  GameGlobals::garden_drug = configTable("garden_drug");
  GameGlobals::config["base"] = configTable("base");
}

// The garden on its own.
ZhongCaiXiTong* garden(ScreenDriver& d) {
  herbTables();
  ZhongCaiXiTong::getInstance().show(top());
  d.settle(600);
  return &ZhongCaiXiTong::getInstance();
}
// The mall over the sample pack table and base keys, opened with the arguments.
ShangCheng* mall(ScreenDriver& d, bool vip = false) {
  GameGlobals::pay_list = configTable("pay");
  GameGlobals::config["base"] = configTable("base");
  ShangCheng& m = ShangCheng::getInstance();
  m.setData();
  m.show(top(), vip);
  d.settle(600);
  return &m;
}
// Answers the boxes a hall action leaves: its question, a resend, its outcome.
void boxes(ScreenDriver& d) {
  for (int i = 0; i < 3; ++i) confirm(d);
}
// The NPC sect hall over the sample sect table, its sample reply at rank `title`, its
// belief panel put away.
MenPaiXT& sectHall(ScreenDriver& d, long long title) {
  loadStandInTables({"sect_list", "base"});
  Json reply = commandFile("SectInfo");
  if (reply.is_object() && reply["data"].is_object()) {
    reply["data"]["self"]["title"] = title;
    reply["data"]["self"]["point"] = 99999;
    reply["data"]["self"]["role"] = 1;
  }
  d.replyOf["SectInfo"] = reply.dump();
  MenPaiXT& h = opened<MenPaiXT>(d);
  boxes(d);  // a failed opening's resend
  return h;
}
// Taps a seat's button in the hall's seat list.
void stepSeat(ScreenDriver& d, MenPaiXT& h, size_t i) {
  if (i < h.seatList().shownCount()) step(d, h.seatList().row(i)->button());
  boxes(d);
}

// The founded sect's headquarters over the sample tables, its help page put away; the
// sample reply with `change` applied to its data.
MenPaiZJ& headquarters(ScreenDriver& d, const std::function<void(Json&)>& change = {}) {
  loadStandInTables({"sect_build", "base", "skill_up"});
  Json reply = commandFile("SectBuildInfo");
  if (change && reply.is_object() && reply["data"].is_object()) change(reply["data"]);
  d.replyOf["SectBuildInfo"] = reply.dump();
  MenPaiZJ& h = opened<MenPaiZJ>(d);
  boxes(d);  // a failed opening's resend
  step(d, GameGlobals::top.get(), "BZX_MC/close_mc");
  return h;
}

// The sect choice over the sample sect table, opened.
MenPaiXZ& sectChoice(ScreenDriver& d) {
  loadStandInTables({"sect_list", "base"});
  MenPaiXZ& s = opened<MenPaiXZ>(d);
  return s;
}


// The manor cities with the family holding post `rid` (none for 0) in the sample's first city, that
// city's panel opened with its lord's awards `awardStatus`.
ShiJiaLingDi& manorCity(ScreenDriver& d, long long rid, long long awardStatus) {
  loadStandInTables({"family_manor", "base"});
  ShiJia::manorObj = {{"addr_id", rid > 0 ? 1 : 0}, {"rid", rid}};
  Json reply = commandFile("FamilyManorAddr");
  if (reply.is_object() && reply["data"].is_object()) reply["data"]["boss"]["award_status"] = awardStatus;
  d.replyOf["FamilyManorAddr"] = reply.dump();
  ShiJiaLingDi& m = opened<ShiJiaLingDi>(d);
  // Panels an earlier visit left open stay open and cover the cities: put them away.
  for (const char* back : {"SJLD_MC/guaJi_mc/back_bt", "SJLD_MC/apply_mc/back", "SJLD_MC/city_mc/role_mc/back_bt",
                           "SJLD_MC/city_mc/back_bt"})
    if (rt::DisplayObject* b = rt::findByPath(&m, back); b && TestApp::shown(b)) step(d, b);
  step(d, &m, "SJLD_MC/manor_mc/x0");
  d.settle(700);
  return m;
}
// The family mine with the given MineInit reply.
ShiJiaKuangShan& familyMine(ScreenDriver& d, const std::string& init) {
  loadStandInTables({"mine"});
  d.replyOf["MineInit"] = R"({"code": 0, "msg": "", "data": )" + init + "}";
  ShiJiaKuangShan& m = opened<ShiJiaKuangShan>(d);
  return m;
}

// Taps the named control of row i of a list.
void stepRow(ScreenDriver& d, ClickBox& list, size_t i, const std::string& control) {
  if (i < list.shownCount()) step(d, list.row(i), control);
}

// A row of the bag opened as a picker; -1 for the last.
void pickRow(ScreenDriver& d, int row) {
  if (row < 0) {
    while (findNamed(CangKu::getInstance(), "row" + std::to_string(row + 2))) ++row;
    ++row;
  }
  step(d, &CangKu::getInstance(), "row" + std::to_string(row));
}

// The equipment detail on a piece of the sample snapshot (`list` row `i`), the panel
// built for the current child, coin enough for every question.
ZhuangBeiXinXi* detailOn(ScreenDriver& d, const char* kind, const char* list, const char* tplKey, size_t i) {
  wearSamplePieces();
  QingLuo::data->data["playerInfo"]["coin"] = 1000000;
  ZhuangBei::getInstance().init();
  const Json piece = QingLuo::data->data[list][i];
  ZhuangBeiXinXi::getInstance().show(top(), kind, GameGlobals::getThingInfo(piece[tplKey]), piece);
  d.settle(600);
  return &ZhuangBeiXinXi::getInstance();
}

// The detail on that piece with one of its buttons tapped (its question confirmed when
// `ask`); the detail's root while it stays open, else the top layer.
rt::DisplayObject* detailTap(ScreenDriver& d, const char* kind, const char* list, const char* tplKey, size_t i,
                             const char* button, bool ask = false) {
  ZhuangBeiXinXi* x = detailOn(d, kind, list, tplKey, i);
  step(d, x, std::string("ZBSX_MC/") + button);
  if (ask) confirm(d);
  return x->isOpen() ? static_cast<rt::DisplayObject*>(x) : GameGlobals::top.get();
}

// The snapshot's bag and packed travel bag in the store, as an account load leaves them.
void bagFromSnapshot() {
  Json& d = QingLuo::data->data;
  for (const auto& [key, from] : {std::pair{"items", "playerItems"}, {"playerBag", "playerBag"},
                                  {"TreasureList", "TreasureList"}, {"EquipList", "EquipList"},
                                  {"playerInnerBooks", "playerInnerBooks"}, {"innerFragments", "InnerFragments"},
                                  {"MeridiansFragments", "MeridiansFragments"}})
    d[key] = rt::jget(d["info"], from);
  CangKu::getInstance().setData();
}

// The quantity dialog in a mode with a count typed and confirmed.
rt::DisplayObject* dialogWalk(ScreenDriver& d, int mode, const Json& id, long long max, const Json& para = {},
                              const char* count = "1") {
  bagFromSnapshot();
  ShiYongDaoJu& q = ShiYongDaoJu::getInstance();
  q.show(top(), mode, id, max, para);
  d.settle(600);
  if (auto* field = dynamic_cast<rt::TextField*>(rt::findByPath(&q, "SYDJ_MC/use_num_txt"))) field->setText(count);
  step(d, &q, "SYDJ_MC/yes_bt");
  return &q;
}

// A row event of the bag's category n, as its list sends it, with its question confirmed.
rt::DisplayObject* bagWalk(ScreenDriver& d, int n, const char* type, const Json& a, const Json& b = {},
                           const Json& c = {}, bool picker = false) {
  bagFromSnapshot();
  CangKu& bag = CangKu::getInstance();
  if (picker) bag.showAndNoSelect(top(), n);
  else bag.show(top());
  d.settle(600);
  bag.list(n)->dispatchEvent(GameEvent(type, a, b, c));
  d.settle(300);
  confirm(d);
  return GameGlobals::top.get();
}

}  // namespace

// The outing over the stand-in tables, opened on an opening of its own (`init`, the
// data of MapInit) and, when given, the walk the die gets.
WaiChu* outing(ScreenDriver& d, const std::string& init, const std::string& walk = "") {
  loadStandInTables({"task", "walk_map", "walk_map_conf", "base", "item"});
  d.replyOf["MapInit"] = R"({"code": 0, "msg": "", "data": )" + init + "}";
  if (!walk.empty()) d.replyOf["MapWalk"] = R"({"code": 0, "msg": "", "data": )" + walk + "}";
  WaiChu& w = opened<WaiChu>(d);
  return &w;
}
// A map record on `pos` with stamina left.
std::string outingMap(int pos) {
  return R"({"map": )" + std::to_string(pos / 1000) + R"(, "pos": )" + std::to_string(pos) +
         R"(, "power": 9, "buy_pos": {"1005": {"pos": 1005, "lv": 2}}, "capture": {}})";
}
std::string outingInit(int pos, bool task) {
  return R"({"map": )" + outingMap(pos) + R"(, "task": )" + (task ? R"({"9": {"id": 2}})" : "[]") +
         R"(, "down_buy_num": 3, "capture_pos_id": 0, "posCaptureList": []})";
}
// The die tapped and the turn played to its end.
void outingTurn(ScreenDriver& d, WaiChu* w) {
  step(d, w, "CMYW_MC/bottom_mc/shai_mc");
  d.settle(3000);
}

// The tomb scene on the middle layer, as the main class shows it, with its opening answered.
rt::DisplayObject* tomb(ScreenDriver& d) {
  QingLuo::data->data["isFirstExport"] = false;  // the introduction would cover the panels
  auto scene = GuMuTanXian::create();
  GameGlobals::middle->addChild(scene);
  scene->show();
  d.settle(700);
  return scene.get();
}

// The bounty hunt over the stand-in tables, past its entry panel; `init` replaces the
// opening's data when given.
SSFEL* bounty(ScreenDriver& d, const std::string& init = "") {
  loadStandInTables({"arrest_conf"});
  if (!init.empty()) d.replyOf["MapArrestInit"] = R"({"code": 0, "msg": "", "data": )" + init + "}";
  SSFEL& b = opened<SSFEL>(d);
  step(d, &b, "SSFEL_MC/join_mc/join_bt");
  return &b;
}

// The pet screens over the stand-in's tables; the popup on the snapshot's first pet.
void petTables() {
  loadStandInTables({"pet_conf", "pet_list", "pet_inner_skill", "pet_item", "pet_up", "character", "base"});
}
ChongWu& petScreen(ScreenDriver& d, int tab) {
  petTables();
  ChongWu& c = opened<ChongWu>(d);
  if (c.tab() != tab) step(d, &c, "CWJM_MC/s_" + std::to_string(tab));
  return c;
}
ChongWuXinXi& petDetail(ScreenDriver& d) {
  petTables();
  const Json& pets = rt::jget(rt::jget(rt::jget(SignedIn::record(), "info"), "pet_list"), "data");
  ChongWuXinXi& x = ChongWuXinXi::getInstance();
  x.show(top(), pets.is_object() && !pets.empty() ? *pets.begin() : Json::object());
  d.settle(700);
  return x;
}
// A partner picked on the pet screen as the popup's picker: the second nest's pet.
void pickPartner(ScreenDriver& d, ChongWuXinXi& x, const std::string& panel) {
  step(d, &x, "CWXX_MC/" + panel + "/lian_mc/add_bt");
  PetBox& pets = ChongWu::getInstance().list(1);
  if (auto* r = pets.row<PetInfoItem>(1)) step(d, r->art());
}

// The story campaign over the stand-in tables, inside chapter `c` (1 is a past chapter,
// 2 the one in progress, whose story text shows first).
ChengZhangZhiLu* storyRoom(ScreenDriver& d, int c) {
  loadStoryTables();
  ChengZhangZhiLu& s = opened<ChengZhangZhiLu>(d);
  step(d, &s, "CZZL_MC/map_mc/zhang_mc" + std::to_string(c));
  if (c == 2) step(d, &s, "CZZL_MC/juQing_mc/back");
  return &s;
}

const std::vector<SweepWalk>& sweepWalks() {
  static const std::vector<SweepWalk> walks = {
      // The entry road: a new role, the story after it, the newcomer's task tab.
      {{"NewRole",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          auto screen = ZhuCheZhangHao::create();
          screen->setStart();
          GameGlobals::middle->addChild(screen);
          screen->showCreate();  // a sign-in to a server that holds no role yet
          d.settle(700);
          return screen.get();
        },
        nullptr},
       {"UserCreate"}},
      {{"Story",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          Json& s = QingLuo::data->data;
          s["nickname"] = "萧青萝";
          s["sex"] = 1;
          s["mySex"] = 1;
          auto story = YinDao::create();
          GameGlobals::middle->addChild(story);
          rt::MovieClip& clip = *story->firstClip();
          // The clip waits for a tap at each pause, up to the heirloom choice.
          for (int i = 0; i < 2000 && !(clip.currentFrame() == YinDao::kChoiceFrame && !clip.isPlaying()); ++i) {
            if (!clip.isPlaying()) d.tryTap(rt::findByPath(&clip, "c_1"));
            d.app.frame();
          }
          d.settle(300);  // the choice's marks come in on the frame after
          step(d, &clip, "selectMc/select_mc1");
          step(d, &clip, "c_1");
          return story.get();
        },
        nullptr, false, 12},
       {"SelectHeirloom"}},
      {{"TaskTab",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          GameGlobals::config["guide_task"] = configTable("guide_task");
          auto tab = XinShouRenWu::create();
          tab->y = 800;
          GameGlobals::middle->addChild(tab);
          tab->startAddEvent();
          d.settle(300);
          return tab.get();
        },
        nullptr},
       {"GuideTaskInfo", "GuideTaskAward"}},
      {{"QingLuo_PayWaiting",
        [](ScreenDriver& d) { return startClient(d, {{"orderID", "Q5"}}); }, nullptr, true, 12},
       {"QuickPayVerifyPay"}},

      // The courtyard: the money tree, the wish, the hidden scroll, the visitor's gift.
      {{"Courtyard_MoneyTree",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          QingLuo* main = home(d);
          YuanZiChangJing* y = yard(main);
          if (!y || y->coins().empty()) return main;
          QingLuo::data->data["playerInfo"]["madeCoin"] = 460;
          y->setState();
          y->drag.stop();
          rt::DisplayObject* coin = y->coins()[0]->view();
          rt::Rect b = coin->getBounds(y);
          y->x = std::clamp(320 - (b.x + b.width / 2), -y->drag.width, 0.0);
          step(d, coin);
          return main;
        },
        nullptr, true, 12},
       {"ReapCoin"}},
      {{"Courtyard_Wish",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          QingLuo* main = home(d);
          stepIn(d, yard(main), "xuyuan");
          return main;
        },
        nullptr, true, 12},
       {"MakeWish"}},
      {{"Courtyard_Scroll",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          QingLuo* main = home(d);
          const long long pos = rt::jint(rt::jat(rt::jget(QingLuo::data->data, "everydayFind"), 0));
          stepIn(d, yard(main), "zhaoCha/j" + std::to_string(pos));
          return main;
        },
        nullptr, true, 12},
       {"FindFragment"}},
      {{"Courtyard_Visitor",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          QingLuo* main = home(d);
          YuanZiChangJing* y = yard(main);
          if (!y) return main;
          CangKu::getInstance().changeItem(4001, 3);  // a specialty to give, as an award books it
          GameGlobals::nowVisitor = Json::array({1, 1002, 0});
          y->showVisitor(false);
          d.settle(300);
          ShiJian::getInstance().removeFromParent();  // the card it offers by itself: the tap brings it back
          stepIn(d, y, "visitor");
          // The card asks for a gift from the bag.
          step(d, &ShiJian::getInstance(), "YXSJ_MC/yes_bt");
          pickRow(d, 0);
          return main;
        },
        nullptr, true, 12},
       {"GiveGift"}},

      // The room: the hourglass and the meal; the refine room's washing; the child switch.
      {{"Room_Hourglass",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          QingLuo* main = home(d);
          FangJian* r = room(d, main);
          QingLuo::data->data["info"]["leftCleanCDTimes"] = 3;
          stepIn(d, r, "speed_bt");
          return main;
        },
        nullptr, true, 12},
       {"CleanCD"}},
      {{"Room_Meal",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          QingLuo* main = home(d);
          FangJian* r = room(d, main);
          if (!r) return main;
          QingLuo::data->data["has_speed_time"] = 1;
          r->setFood();
          stepIn(d, r, "chi_mc");
          return main;
        },
        nullptr, true, 12},
       {"AddSpeedTime"}},
      {{"RefineRoom_Washing",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          QingLuo* main = home(d);
          stepIn(d, room(d, main), "refinRoomBt");
          if (!main || !main->refinRoom) return main;
          QingLuo::data->data["playerInnerSkills"] = Json::parse(R"([{"id": "11002", "lv": 4}])");
          rt::DisplayObject* refine = main->refinRoom.get();
          for (const char* path : {"HGF_MC/room_mc/huaGong", "HGF_MC/show_mc/enter_x_bt", "HGF_MC/xisui_mc/help_mc/send_bt",
                                   "HGF_MC/xisui_mc/show_mc/send_bt"})
            step(d, refine, path);
          return main;
        },
        nullptr, true, 12},
       {"DoubleSkillUp"}},
      {{"RefineRoom_ArtRaise",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          QingLuo* main = refineArts(d);
          rt::DisplayObject* arts = &WuGongMc::getInstance();
          step(d, arts, "WXJM_MC/mcc/box/list0/content/row0");
          step(d, arts, "WXJM_MC/show_mc2/mcc/yes_bt");
          // The question, then the resend boxes of a failed command and of its follow-up.
          for (int i = 0; i < 3; ++i) confirm(d);
          return main;
        },
        nullptr, true, 12},
       {"StudySkill", "StudyUpSkill", "UserFiveAttr"}},
      {{"RefineRoom_ArtRefine",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          QingLuo* main = refineArts(d);
          rt::DisplayObject* arts = &WuGongMc::getInstance();
          step(d, arts, "WXJM_MC/mcc/box/list0/content/row0");
          step(d, arts, "WXJM_MC/show_mc2/mcc/no_bt");
          // The question, then the resend boxes of a failed command and of its follow-up.
          for (int i = 0; i < 3; ++i) confirm(d);
          return main;
        },
        nullptr, true, 12},
       {"StudyDownSkill"}},
      {{"InnerSkills_Up",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          QingLuo* main = home(d);
          if (!GameGlobals::top) return main;
          NeiGong::getInstance().show(*GameGlobals::top);
          rt::DisplayObject* inner = &NeiGong::getInstance();
          step(d, inner, "NGJM_MC/mcc/box/list0/content/row0");
          // The resend box of a failed opening, before the panel's controls.
          confirm(d);
          step(d, inner, "NGJM_MC/innerMc/up_bt");
          for (int i = 0; i < 3; ++i) confirm(d);
          return main;
        },
        nullptr, true, 12},
       {"InnerSkillInfo", "InnerSkillUp"}},
      {{"InnerSkills_Dispel",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          QingLuo* main = home(d);
          if (!GameGlobals::top) return main;
          NeiGong::getInstance().show(*GameGlobals::top);
          rt::DisplayObject* inner = &NeiGong::getInstance();
          step(d, inner, "NGJM_MC/mcc/box/list0/content/row0");
          // The resend box of a failed opening, before the panel's controls.
          confirm(d);
          step(d, inner, "NGJM_MC/innerMc/shan_bt");
          step(d, inner, "NGJM_MC/innerMc/sg_mc/sg_bt2");
          for (int i = 0; i < 3; ++i) confirm(d);
          return main;
        },
        nullptr, true, 12},
       {"InnerSkillDown"}},
      // The scrolls: an exchange and a combine at the elder, a fight and the enemies in
      // robbing, forgetting a combo, favour traded for aptitude.
      {{"Synthesis_Exchange",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          rt::DisplayObject* tj = findScreenEntry("TianJi")->open(d);
          step(d, tj, "TJLR_MC/cj_1");
          step(d, tj, "TJLR_MC/show_mc/yes_bt");
          return tj;
        },
        nullptr, false, 12},
       {"ComposeFragment"}},
      {{"Synthesis_Combine",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          rt::DisplayObject* tj = findScreenEntry("TianJi")->open(d);
          step(d, tj, "TJLR_MC/he_bt");
          step(d, tj, "TJLR_MC/he_mc/select_bt1");
          confirm(d);
          step(d, tj, "TJLR_MC/he_mc/yes_bt");
          return tj;
        },
        nullptr, false, 12},
       {"InnerCombine"}},
      {{"Robbing_Fight",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          rt::DisplayObject* rob = findScreenEntry("DuoBaoQiBing")->open(d);
          step(d, rob, "DBQB_MC/rb_mc/ds_0");
          step(d, rob, "DBQB_MC/rb_mc/tz_mc");
          return rob;
        },
        nullptr, false, 12},
       {"RobPK"}},
      {{"Robbing_Enemies",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          rt::DisplayObject* rob = findScreenEntry("DuoBaoQiBing")->open(d);
          step(d, rob, "DBQB_MC/enemy_bt");
          // The resend box of a failed list, before its rows.
          confirm(d);
          rt::DisplayObject* list = rt::findByPath(rob, "DBQB_MC/mcc/list");
          if (list) step(d, findNamed(*list, "no_bt"));
          confirm(d);
          return rob;
        },
        nullptr, false, 12},
       {"RobEnemyList", "RobEnemyDel"}},
      {{"Combos_Forget",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          rt::DisplayObject* lz = findScreenEntry("LianZhao")->open(d);
          d.settle(700);
          rt::DisplayObject* list = rt::findByPath(lz, "LZJM_MC/content/list0");
          if (list) step(d, findNamed(*list, "Item.LianZhaoItem"));
          step(d, lz, "LZJM_MC/look_study_mc/selectMc/forget_bt");
          confirm(d);
          return lz;
        },
        nullptr, false, 12},
       {"DoubleSkillForget"}},
      {{"Character_Sheet",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          Json& baby = QingLuo::data->data["info"]["babysInfo"]["1"];
          baby["sp_skill"] = 2;
          baby["sp_skill_status"] = 0;
          rt::DisplayObject* card = findScreenEntry("RenWuXinXi")->open(d);
          d.settle(700);
          step(d, card, "RWXX_MC/mcc/show_bt");
          confirm(d);
          step(d, card, "RWXX_MC/info_mc/l_teJi_bt");
          for (int i = 0; i < 3; ++i) confirm(d);
          step(d, card, "RWXX_MC/info_mc/label_bt");
          if (auto* label = dynamic_cast<rt::TextField*>(rt::findByPath(card, "RWXX_MC/info_mc/labelMc/label_txt")))
            label->setText("侠肝义胆");
          step(d, card, "RWXX_MC/info_mc/labelMc/yes_bt");
          for (int i = 0; i < 2; ++i) confirm(d);
          step(d, card, "RWXX_MC/info_mc/teJi_bt");
          confirm(d);
          return card;
        },
        nullptr, false, 12},
       {"AttrDetail", "UseSundries", "BabyLable", "BabySpskill"}},
      {{"Character_Card",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          rt::DisplayObject* card = findScreenEntry("RenWuXinXi")->open(d);
          d.settle(700);
          confirm(d);
          step(d, card, "RWXX_MC/mcc/add_bt1");
          step(d, card, "RWXX_MC/exchangeMc/yes_bt");
          for (int i = 0; i < 2; ++i) confirm(d);
          step(d, card, "RWXX_MC/mcc/modify_bt");
          XiuGaiMingZi& dialog = XiuGaiMingZi::getInstance();
          GameEvent named(GameEvent::MODIFY_NAME);
          named.data = "林小月";
          dialog.dispatchEvent(named);
          d.settle(700);
          confirm(d);
          return card;
        },
        nullptr, false, 12},
       {"UserFiveAttr", "DayActExchange", "BabyName"}},
      {{"Costumes_Make",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          rt::DisplayObject* screen = findScreenEntry("ZhuangBan")->open(d);
          for (long long id = 9001; id <= 9005; ++id) CangKu::getInstance().changeItem(id, 10);
          d.settle(700);
          ZhuangBan& z = ZhuangBan::getInstance();
          step(d, &z.dressCell(0).stateButton());
          for (int i = 0; i < 3; ++i) confirm(d);
          step(d, &z.dressCell(2).refineButton());
          for (int i = 0; i < 3; ++i) confirm(d);
          step(d, z.isOpen() ? &z.dressCell(4).stateButton() : nullptr);
          confirm(d);
          return screen;
        },
        nullptr, false, 12},
       {"DressBuy", "DressAttr", "DressTakeOn"}},
      {{"Costumes_Faces",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          rt::DisplayObject* screen = findScreenEntry("ZhuangBan")->open(d);
          d.settle(700);
          ZhuangBan& z = ZhuangBan::getInstance();
          step(d, screen, "FZJM_MC/sj_bt");
          step(d, &z.faceCell(0).stateButton());
          for (int i = 0; i < 3; ++i) confirm(d);
          step(d, &z.faceCell(1).stateButton());
          for (int i = 0; i < 2; ++i) confirm(d);
          return screen;
        },
        nullptr, false, 12},
       {"EmojiBuy", "EmojiTakeOff"}},
      {{"Costumes_WearFace",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          rt::DisplayObject* screen = findScreenEntry("ZhuangBan")->open(d);
          d.settle(700);
          ZhuangBan& z = ZhuangBan::getInstance();
          step(d, screen, "FZJM_MC/sj_bt");
          step(d, &z.faceCell(3).stateButton());
          confirm(d);
          return screen;
        },
        nullptr, false, 12},
       {"EmojiTakeOn"}},
      {{"Masters_Aptitude",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          rt::DisplayObject* bs = findScreenEntry("BaiShi")->open(d);
          d.settle(700);
          rt::DisplayObject* list = rt::findByPath(bs, "BSJM_MC/techMc/mcc/list");
          if (list) step(d, findNamed(*list, "zz_bt"));
          confirm(d);
          return bs;
        },
        nullptr, false, 12},
       {"BabyBodyStudy"}},
      {{"Meridians_Books",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          QingLuo* main = homeWith<JingMai>(d);
          step(d, &JingMai::getInstance(), "JMJM_MC/show_mc/up_bt");
          // The resend box of a failed level-up, then its message.
          for (int i = 0; i < 2; ++i) confirm(d);
          step(d, &JingMai::getInstance(), "JMJM_MC/show_mc/use_book_bt");
          for (int i = 0; i < 3; ++i) confirm(d);
          return main;
        },
        nullptr, true, 12},
       {"MeridiansUp", "MeridiansUseBook"}},
      {{"Meridians_Connect",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          QingLuo* main = homeWith<JingMai>(d);
          step(d, &JingMai::getInstance(), "JMJM_MC/show_mc/connect_bt");
          step(d, &JingMai::getInstance(), "JMJM_MC/tongMai_mc/tong_1_2");
          for (int i = 0; i < 3; ++i) confirm(d);
          return main;
        },
        nullptr, true, 12},
       {"MeridiansConnect"}},
      {{"Mastery_Step",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          QingLuo* main = homeWith<ZhuanJing>(d);
          step(d, &ZhuanJing::getInstance(), "ZJ_MC/show_mc/up_bt");
          for (int i = 0; i < 3; ++i) confirm(d);
          return main;
        },
        nullptr, true, 12},
       {"InnerMastery"}},
      {{"Hud_ChildSwitch",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          QingLuo* main = home(d);
          if (!main || !main->gameFace || !main->gameFace->renWu) return main;
          rt::DisplayObject* heads = main->gameFace->renWu->view();
          step(d, heads, "switch_bt");
          step(d, heads, "mcc/2");
          return main;
        },
        nullptr, true, 12},
       {"BabySet"}},

      // The outing: the task offer and its acceptance, stamina, a property, a castle, a lap's end.
      {{"WaiChu_Tasks",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          WaiChu* w = outing(d, outingInit(1000, false));
          step(d, w, "CMYW_MC/get_task_mc/accept_bt");
          step(d, w, "CMYW_MC/accept_mc/rw_1");
          confirm(d);
          confirm(d);
          return w;
        }, nullptr},
       {"TaskList", "TaskAccept"}},
      {{"WaiChu_TaskRefresh",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          WaiChu* w = outing(d, outingInit(1000, false));
          step(d, w, "CMYW_MC/get_task_mc/accept_bt");
          step(d, w, "CMYW_MC/accept_mc/shua_bt");
          confirm(d);
          return w;
        }, nullptr},
       {"TaskList"}},
      {{"WaiChu_Stamina",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          WaiChu* w = outing(d, outingInit(1000, true));
          step(d, w, "CMYW_MC/bottom_mc/jia_bt");
          step(d, w, "CMYW_MC/buyPowerMc/huan_bt");
          return w;
        }, nullptr},
       {"MapBuyPower"}},
      {{"WaiChu_Property",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          WaiChu* w = outing(d, outingInit(1003, true),
                             R"({"walk_num": 2, "map": )" + outingMap(1005) +
                                 R"(, "award": [], "pk": [], "capture": [], "buy_price": 900, "sell_price": 950, "rate": 1.1})");
          outingTurn(d, w);
          step(d, w, "CMYW_MC/buyMapMc/sell_mc/buy_bt");
          return w;
        }, nullptr},
       {"MapWalk", "MapBusiness"}},
      {{"WaiChu_Castle",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          WaiChu* w = outing(d, outingInit(1010, true),
                             R"({"walk_num": 2, "map": )" + outingMap(1012) +
                                 R"(, "award": [], "pk": [], "capture": {"cInfo": {"nickname": "守城校尉", "is_npc": 1}},
                                 "pos_lv": 1, "buy_price": 900, "sell_price": 950, "rate": 0.875})");
          outingTurn(d, w);
          step(d, w, "CMYW_MC/castle_mc/act_bt");
          confirm(d);
          return w;
        }, nullptr},
       {"MapBusiness"}},
      {{"WaiChu_LapEnd",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          WaiChu* w = outing(d, outingInit(1053, true),
                             R"({"walk_num": 3, "map": )" + outingMap(1000) + R"(, "award": [], "pk": []})");
          outingTurn(d, w);
          confirm(d);
          return w;
        }, nullptr},
       {"TaskEntrust"}},
          // The story campaign: a room, a scout, a fight, calming an angry card, a sweep, the chest.
      {{"CZZL_Room", [](ScreenDriver& d) -> rt::DisplayObject* { return storyRoom(d, 2); }, nullptr},
       {"StoryNow"}},
      {{"CZZL_Scout",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          ChengZhangZhiLu* s = storyRoom(d, 2);
          step(d, s, "CZZL_MC/rw_mc2");
          step(d, s, "CZZL_MC/rewu_mc/zc_bt");
          return s;
        }, nullptr},
       {"StoryLook"}},
      {{"CZZL_Fight",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          ChengZhangZhiLu* s = storyRoom(d, 2);
          step(d, s, "CZZL_MC/rw_mc1");
          step(d, s, "CZZL_MC/rewu_mc/tz_bt");
          return s;
        }, nullptr},
       {"StoryPk"}},
      {{"CZZL_Calm",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          ChengZhangZhiLu* s = storyRoom(d, 2);
          step(d, s, "CZZL_MC/rw_mc1");
          step(d, s, "CZZL_MC/rewu_mc/delHuo_bt");
          confirm(d);
          return s;
        }, nullptr},
       {"StoryClearAnger"}},
      {{"CZZL_Sweep",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          ChengZhangZhiLu* s = storyRoom(d, 1);
          step(d, s, "CZZL_MC/rw_mc0");
          step(d, s, "CZZL_MC/rewu_mc/sd_mc2");
          return s;
        }, nullptr},
       {"StoryPlunder"}},
      {{"CZZL_Chest",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          ChengZhangZhiLu* s = storyRoom(d, 1);
          step(d, s, "CZZL_MC/box");
          return s;
        }, nullptr},
       {"StoryMapAward"}},
      // The tomb: a run's first door, and the extra tries when none are left.
      {{"GuMuTanXian_Run",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          rt::DisplayObject* t = tomb(d);
          step(d, t, "HSTX_MC/startMc/start_bt");
          step(d, t, "HSTX_MC/playExport/bt1");
          return t;
        }, nullptr},
       {"ExploreInfo", "ExploreMove"}},
      {{"GuMuTanXian_Tries",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          d.replyOf["ExploreInfo"] = R"({"code": 0, "msg": "", "data": {"ExploreInfo": {"no": 1, "max_no": 30,
                                        "explore_max_no": 4, "left_step": 7, "life": 2, "num": 0}}})";
          rt::DisplayObject* t = tomb(d);
          step(d, t, "HSTX_MC/startMc/start_bt");
          confirm(d);
          return t;
        }, nullptr},
       {"UseSundries"}},
      // The tavern: a job started and given up; a mining task taken and escaped from.
      {{"JiuGuan_Work",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          QingLuo::data->data["isFirstPub"] = false;  // the first visit's dialogue would cover the rows
          JiuGuan& j = opened<JiuGuan>(d);
          confirm(d);  // the resend box of a failed opening
          step(d, &j, "JGJM_MC/pub/rw_bt1");
          step(d, &j, "JGJM_MC/pub/start_bt");
          confirm(d);  // the resend, then the start's message
          confirm(d);
          step(d, &j, "JGJM_MC/pub/cancel_bt");
          confirm(d);
          confirm(d);
          return &j;
        }, nullptr},
       {"WorkList", "WorkStart", "WorkCancel"}},
      {{"JiuGuan_Mine",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          QingLuo::data->data["isFirstPub"] = false;  // the first visit's dialogue would cover the rows
          JiuGuan& j = opened<JiuGuan>(d);
          confirm(d);
          step(d, &j, "JGJM_MC/bt_bg2");
          confirm(d);
          step(d, &j, "JGJM_MC/mine/rw_1");
          step(d, &j, "JGJM_MC/mine/get_mine_mc/start_bt");
          confirm(d);
          confirm(d);
          step(d, &j, "JGJM_MC/mine/show_mine_mc/cancel_bt");
          confirm(d);
          confirm(d);
          return &j;
        }, nullptr},
       {"MineTaskList", "MineTaskAccept", "MineTaskCancel"}},
      // The bounty hunt: a walk, a fate still to choose, the hire, the keeper's chat.
      {{"SSFEL_Walk",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          SSFEL* b = bounty(d);
          step(d, b, "SSFEL_MC/bottom_mc/shai_mc");
          d.settle(3000);
          return b;
        }, nullptr},
       {"MapArrestWalk"}},
      {{"SSFEL_Fate",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          SSFEL* b = bounty(d, R"({"info": {"pos": 1002, "npc": {"1004": {"name": "血刀老祖"}},
                                   "pass": {"1004": {"type": "0"}}, "award_pos": {"1": []}}})");
          step(d, b, "SSFEL_MC/jieGuo_mc/type_mc2");
          confirm(d);
          return b;
        }, nullptr},
       {"MapArrestChoice"}},
      {{"SSFEL_Hire",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          SSFEL* b = bounty(d);
          step(d, b, "SSFEL_MC/bottom_mc/wt_bt");
          step(d, b, "SSFEL_MC/panTan_mc/pq_bt");
          step(d, b, "SSFEL_MC/panTan_mc/select_bt1");
          step(d, b, "SSFEL_MC/panTan_mc/start_bt");
          d.settle(5500);
          step(d, b, "SSFEL_MC/award_mc/ok_bt");
          return b;
        }, nullptr},
       {"MapArrestEntrust"}},
      {{"SSFEL_Talk",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          SSFEL* b = bounty(d);
          step(d, b, "SSFEL_MC/bottom_mc/wt_bt");
          step(d, b, "SSFEL_MC/panTan_mc/pt_bt");
          step(d, b, "SSFEL_MC/panTan_mc/close");
          step(d, b, "SSFEL_MC/back_mc/back_bt");
          return b;
        }, nullptr},
       {"MapArrestTalk"}},
      // The garden and the furnace: what needs a choice from the bag or a friend first.
      {{"Garden_Plot",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          ZhongCaiXiTong* g = garden(d);
          const long long open = rt::jint(rt::jget(rt::jget(QingLuo::data->data, "info"), "garden_info"), "farmland_num");
          step(d, g->plot(static_cast<int>(std::clamp(open + 1, 1LL, 8LL))).suo_mc());
          confirm(d);
          return g;
        },
        nullptr, false, 12},
       {"GardenOpen"}},
      {{"Garden_Friend",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          ZhongCaiXiTong* g = garden(d);
          step(d, g, "friend_bt");
          d.replyOf["GardenInit"] = sample("GardenInit", 2);  // a friend's garden with ripe herbs
          step(d, g->friendList().row(0));
          for (int i = 1; i <= 8; ++i)
            if (TestApp::shown(g->plot(i).shou_mc())) {
              step(d, g->plot(i).shou_mc());
              break;
            }
          return g;
        },
        nullptr, false, 12},
       {"GardenSteal"}},
      {{"Garden_Bush",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          ZhongCaiXiTong* g = garden(d);
          step(d, g, "getCaiBt");
          return g;
        },
        nullptr, false, 12},
       {"GardenFruitTree"}},
      {{"Garden_Breeding",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          ZhongCaiXiTong* g = garden(d);
          step(d, g, "mcc/combine_bt");
          step(d, g, "combine_mc/select_bt1");
          pickRow(d, 0);
          step(d, g, "combine_mc/select_bt2");
          pickRow(d, -1);  // another herb
          step(d, g, "combine_mc/send_bt");
          return g;
        },
        nullptr, false, 12},
       {"GardenSeedCombine"}},
      {{"Furnace",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          herbTables();
          LianDan::getInstance().show(top());
          d.settle(600);
          step(d, &LianDan::getInstance(), "LDL_MC/select_bt");
          pickRow(d, 0);
          step(d, &LianDan::getInstance(), "LDL_MC/send_bt");
          return &LianDan::getInstance();
        },
        nullptr, false, 12},
       {"GardenItemCombine"}},

      // Events: the fortune teller of the courtyard, the adoption offer among the cards.
      {{"FortuneTeller",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          QingLuo::data->data["appearNpc"] = {{"npc_id", 4}, {"endTime", 0}, {"data", Json::object()}, {"status", 1}};
          YuanZiQiYu::getInstance().show(top());
          d.settle(600);
          step(d, &YuanZiQiYu::getInstance(), "back");
          confirm(d);
          return &YuanZiQiYu::getInstance();
        },
        nullptr, false, 12},
       {"SetLucky"}},
      {{"AdoptionOffer",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          Json& s = QingLuo::data->data;
          s["info"]["babysNum"] = 1;
          const Json offer = {{"type", 22},
                              {"data", {{"id", 9001}, {"sex", 2}, {"skill_id", 201}, {"body_lv", 1}, {"sp_skill", 2}}}};
          s["playerEvents"] = Json::array({Json::array({{{"status", 1}, {"baby", 1}, {"list", Json::array({offer})}}})});
          ShiJian& card = ShiJian::getInstance();
          card.showEvents(top());
          d.settle(400);
          step(d, &card, "YXSJ_MC/no_child_bt");
          confirm(d);
          return &card;
        },
        nullptr, false, 12},
       {"BabyGet"}},

      // ----- the market: what needs goods chosen, a book or a treasure picked first -----
      {{"ShiJi_Buy",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          wearSamplePieces();  // the goods and the prices the market is made with
          bagFromSnapshot();
          QingLuo::data->data["playerInfo"]["coin"] = 1000000;
          ShiJi& m = opened<ShiJi>(d, 600);
          if (!m.cells().empty()) step(d, m.cells()[0].get());
          step(d, &m, "JSJM_MC/shiji_mc/show_mc/buy_bt");
          return &m;
        },
        nullptr},
       {"Buy"}},
      {{"ShiJi_InnerBook",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          wearSamplePieces();
          bagFromSnapshot();
          ShiJi& m = opened<ShiJi>(d, 600);
          step(d, &m, "JSJM_MC/taobao_bt");
          step(d, &m, "JSJM_MC/taobao_mc/book_bt");
          CangKu::getInstance().dispatchEvent(GameEvent(GameEvent::SELECT_BOOK, Json{{"id", 1002}, {"name", "中级易筋经"}, {"lv", 2}}));
          step(d, &m, "JSJM_MC/taobao_mc/huan_bt");
          confirm(d);
          return &m;
        },
        nullptr},
       {"ForecourtNpcTb"}},
      {{"ShiJi_MeridianBook",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          wearSamplePieces();
          bagFromSnapshot();
          ShiJi& m = opened<ShiJi>(d, 600);
          step(d, &m, "JSJM_MC/taobao_bt");
          step(d, &m, "JSJM_MC/taobao_mc/jingMai_bt");
          step(d, &m, "JSJM_MC/taobao_mc/book_bt");
          CangKu::getInstance().dispatchEvent(GameEvent(GameEvent::SELECT_BOOK, Json{{"id", 1}, {"name", "督脉图"}}));
          step(d, &m, "JSJM_MC/taobao_mc/huan_bt");
          confirm(d);
          return &m;
        },
        nullptr},
       {"MeridiansCgBook"}},
      {{"ShiJi_Combine",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          wearSamplePieces();
          ShiJi& m = opened<ShiJi>(d, 600);
          step(d, &m, "JSJM_MC/baBao_bt");
          step(d, &m, "JSJM_MC/baBao_mc/hc_mc/bt_1");
          step(d, &m, "JSJM_MC/baBao_mc/hc_mc/hc_bt");
          confirm(d);
          return &m;
        },
        nullptr},
       {"TreasureCombine"}},
      {{"ShiJi_Melt",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          wearSamplePieces();
          bagFromSnapshot();
          ShiJi& m = opened<ShiJi>(d, 600);
          step(d, &m, "JSJM_MC/baBao_bt");
          step(d, &m, "JSJM_MC/baBao_mc/rongLian_bt");
          step(d, &m, "JSJM_MC/baBao_mc/rl_mc/hc_bt");
          CangKu::getInstance().dispatchEvent(GameEvent(GameEvent::SELECK_THING, 2, 701, "玉佩·良", 1));
          step(d, &m, "JSJM_MC/baBao_mc/rl_mc/rl_bt");
          confirm(d);
          return &m;
        },
        nullptr},
       {"TreasureSeparate"}},

      {{"JiFenDuiHuan_Refresh",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          GameGlobals::config["base"] = configTable("base");
          GameGlobals::point_exchange = configTable("point_exchange");
          JiFenDuiHuan& p = opened<JiFenDuiHuan>(d, 600);
          step(d, &p, "JFDH_MC/x3");
          step(d, &p, "JFDH_MC/sx_mc/sx_bt");
          confirm(d);
          return &p;
        },
        nullptr},
       {"PointListRefresh"}},

      // ----- the travel bag and multi-trip travel -----
      {{"TravelBag_Packed",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          bagFromSnapshot();
          ZhunBeiBaoGuo& bag = opened<ZhunBeiBaoGuo>(d, 600);
          step(d, &bag, "ZBBG_MC/set_all_low");
          step(d, &bag, "ZBBG_MC/close_bt");
          return GameGlobals::top.get();
        }, nullptr},
       {"UserBag"}},
      {{"MultiTrip_Go",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          GameGlobals::month_card = {{"status", 1}, {"surplus_day", 20}};
          bagFromSnapshot();
          ChaoJiJiaSu& m = opened<ChaoJiJiaSu>(d, 600);
          step(d, &m, "CJJS_MC/set_mc1");
          pickRow(d, 0);
          step(d, &m, "CJJS_MC/set_mc2");
          pickRow(d, 0);
          step(d, &m, "CJJS_MC/super_go1");
          return &m;
        }, nullptr},
       {"SuperTravel"}},

      // ----- the quantity dialog in each of its modes -----
      {{"Quantity_Use", [](ScreenDriver& d) { return dialogWalk(d, 1, 5004, 1); }, nullptr}, {"UseSundries"}},
      {{"Quantity_Crystals", [](ScreenDriver& d) { return dialogWalk(d, 2, 7001, 2); }, nullptr}, {"EquipCrystaltCombine"}},
      {{"Quantity_TombSweep", [](ScreenDriver& d) { return dialogWalk(d, 3, 5001, 5, {}, "3"); }, nullptr},
       {"ExplorePlunder"}},
      {{"Quantity_Sell", [](ScreenDriver& d) { return dialogWalk(d, 4, 1001, 5); }, nullptr}, {"ItemSell"}},
      {{"Quantity_Fragments", [](ScreenDriver& d) { return dialogWalk(d, 5, 6011, 45, {}, "40"); }, nullptr},
       {"EquipFragmentSeparate"}},
      {{"Quantity_Fruit", [](ScreenDriver& d) { return dialogWalk(d, 6, 1, 320); }, nullptr}, {"GardenSale"}},
      {{"Quantity_Points", [](ScreenDriver& d) { return dialogWalk(d, 7, 2, 1, 0); }, nullptr}, {"PointExchange"}},
      {{"Quantity_Gems", [](ScreenDriver& d) { return dialogWalk(d, 8, 1, 2, {{"lv", 1}, {"up_coin", 100}}); }, nullptr},
       {"GemUp"}},
      {{"Quantity_PetBox",
        [](ScreenDriver& d) {
          QingLuo::data->data["info"]["pet_item"] = {{"2", 3}};
          return dialogWalk(d, 9, 2, 3, {}, "2");
        }, nullptr},
       {"PetSkillBox"}},

      // ----- the bag's actions -----
      {{"Bag_Blueprint", [](ScreenDriver& d) { return bagWalk(d, 11, GameEvent::CLICK_USE, {{"id", 8004}, {"num", 1}}, "Thing"); },
        nullptr},
       {"UseSundries"}},
      {{"Bag_Soul", [](ScreenDriver& d) { return bagWalk(d, 19, GameEvent::CLICK_USE, {{"id", 30}}, "ThingSoul"); }, nullptr},
       {"SoulUse"}},
      {{"Bag_Study", [](ScreenDriver& d) { return bagWalk(d, 9, GameEvent::CLICK_STUDY, 101); }, nullptr},
       {"InnerSkillStudy"}},
      {{"Bag_EquipFragments",
        [](ScreenDriver& d) { return bagWalk(d, 6, GameEvent::COMPOSE_THIS, {{"id", 6011}, {"num", 45}}, "ThingEquipFragment"); },
        nullptr},
       {"EquipCombine"}},
      {{"Bag_InnerPages",
        [](ScreenDriver& d) { return bagWalk(d, 13, GameEvent::COMPOSE_THIS, {{"id", 102}, {"num", 3}}, "InnerFragment"); },
        nullptr},
       {"InnerFragmentCombine"}},
      {{"Bag_MeridianPages",
        [](ScreenDriver& d) { return bagWalk(d, 15, GameEvent::COMPOSE_THIS, {{"id", 2}, {"num", 5}}, "MeridiansFragment"); },
        nullptr},
       {"MeridiansFragmentCombine"}},
      {{"Bag_TreasurePicked",
        [](ScreenDriver& d) {
          wearSamplePieces();
          ZhuangBei::getInstance().init();
          ZhuangBei::getInstance().now_pos = 4;
          const Json treasure = rt::jat(rt::jget(QingLuo::data->data["info"], "TreasureList"), 0);
          return bagWalk(d, 10, GameEvent::CLICK_EQUIP, Json::object(), treasure, "ThingTreasure", true);
        }, nullptr},
       {"TreasureTakeOn"}},

      // ----- the equipment detail on the other kinds of piece -----
      {{"Detail_RobeInTheBag",
        [](ScreenDriver& d) { return detailTap(d, "ThingEquip", "EquipList", "tpl_eid", 2, "tiHuan"); }, nullptr},
       {"EquipTakeOn"}},
      {{"Detail_WornTreasure",
        [](ScreenDriver& d) -> rt::DisplayObject* { return detailOn(d, "ThingTreasure", "TreasureList", "tpl_tid", 0); }, nullptr},
       {"TreasureStrengthen"}},
      {{"Detail_TreasureTakeOff",
        [](ScreenDriver& d) { return detailTap(d, "ThingTreasure", "TreasureList", "tpl_tid", 0, "tiHuan"); }, nullptr},
       {"TreasureTakeOff"}},
      // The jade and the plain robe are at level 0: one question before the separation.
      {{"Detail_TreasureSeparate",
        [](ScreenDriver& d) { return detailTap(d, "ThingTreasure", "TreasureList", "tpl_tid", 1, "fengJie", true); }, nullptr},
       {"TreasureSeparate"}},
      {{"Detail_SwordTakeOff",
        [](ScreenDriver& d) { return detailTap(d, "ThingEquip", "EquipList", "tpl_eid", 0, "tiHuan"); }, nullptr},
       {"EquipTakeOff"}},
      {{"Detail_Lock",
        [](ScreenDriver& d) { return detailTap(d, "ThingEquip", "EquipList", "tpl_eid", 0, "suo_mc"); }, nullptr},
       {"EquipLock"}},
      {{"Detail_RobeSeparate",
        [](ScreenDriver& d) { return detailTap(d, "ThingEquip", "EquipList", "tpl_eid", 2, "fengJie", true); }, nullptr},
       {"EquipSeparate"}},
      // An amulet of the bag while another is worn: taken off, then the new one on.
      {{"Detail_AmuletReplaced",
        [](ScreenDriver& d) { return detailTap(d, "Amulet", "AmuletList", "tpl_id", 1, "tiHuan"); }, nullptr},
       {"AmuletTakeOff", "AmuletTakeOn"}},
      {{"Detail_AmuletUpgrade",
        [](ScreenDriver& d) { return detailTap(d, "Amulet", "AmuletList", "tpl_id", 2, "compose_bt", true); }, nullptr},
       {"AmuletUp"}},
      {{"Detail_GemSet",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          ZhuangBeiXinXi* x = detailOn(d, "ThingEquip", "EquipList", "tpl_eid", 0);
          step(d, x, "ZBSX_MC/gem_mc3");  // open and empty: the gem bag in socket mode
          step(d, &CangKuBaoShi::getInstance(), "row0");
          confirm(d);
          return x;
        }, nullptr},
       {"GemTakeOn"}},
      {{"Detail_Awakening",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          // The 5-star boots of the bag, with the 4-star pair of the same grade to consume.
          ZhuangBeiXinXi* x = detailOn(d, "ThingEquip", "EquipList", "tpl_eid", 5);
          step(d, x, "ZBSX_MC/jueXing_bt");
          step(d, x, "ZBSX_MC/jueXing_mc/select_bt");
          CangKu::getInstance().dispatchEvent(GameEvent(GameEvent::SELECK_THING, 25014, 50021, 4, 5));
          step(d, x, "ZBSX_MC/jueXing_mc/yes_bt");
          confirm(d);
          return x;
        }, nullptr},
       {"GainAct"}},
      // The replay that a spar opens covers the friends list: the deletion of a friend
      // (not the fixed one, which cannot be deleted) is a walk of its own.
      {{"Friends_Delete",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          HaoYou::getInstance().show(top());
          d.settle(700);
          ClickBox& list = HaoYou::getInstance().friends();
          for (size_t i = 0; i < list.shownCount(); ++i) {
            if (rt::jint(list.row(i)->obj, "id") == 1) continue;
            step(d, list.row(i), "no_bt");
            confirm(d);
            break;
          }
          return &HaoYou::getInstance();
        },
        nullptr, false, 12},
       {"FriendDel"}},

      // The rewards: a seven-day claim, the riddle answered right, the feedback sent.
      {{"SevenDays_Claim",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          QingLuo::data->data["info"]["playerSeven"] = {{"seven_dates", Json::array()}};
          JiangLiSeven::getInstance().show(top());
          step(d, &JiangLiSeven::getInstance(), "JLQT_MC/receive_bt");
          return &JiangLiSeven::getInstance();
        },
        nullptr, false, 12},
       {"AwardSeven"}},
      {{"Riddle_Answer",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          Json& s = QingLuo::data->data;
          s["ankDate"] = rt::Runtime::get().localNow().date;
          s["ankInt"] = 0;
          s["ankIsOk"] = false;
          DaTi& dati = DaTi::getInstance();
          dati.show(top());
          rt::child<rt::TextField>(&dati, "DT_MC/an_txt")->setText(DaTi::riddle(0).answer);
          step(d, &dati, "DT_MC/bt");
          d.settle(DaTi::kClaimDelayMs);
          return &dati;
        },
        nullptr, false, 12},
       {"GiveCoin"}},
      {{"Feedback_Send",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          MessageBoard& board = MessageBoard::getInstance();
          board.show(top());
          rt::child<rt::TextField>(&board, "LYB_MC/email_txt")->setText("hero@qingluo.cn");
          rt::child<rt::TextField>(&board, "LYB_MC/txt")->setText("江湖路远，多谢款待");
          step(d, &board, "LYB_MC/bt");
          return &board;
        },
        nullptr, false, 12},
       {"MessageBoard"}},
      // Purchases: a top-up pack, a mall pack, the offers' claims and exchanges.
      {{"TopUp_Pack",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          GameGlobals::recharge = configTable("recharge");
          ChongZhi& screen = opened<ChongZhi>(d, 600);
          stepRow(d, screen.list(), 1, "use_bt");
          return &screen;
        },
        nullptr, false, 12},
       {"Recharge"}},
      {{"Mall_Pack",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          ShangCheng* m = mall(d);
          step(d, m, "YBSC_MC/buy_mc/buy_bt2");
          stepRow(d, m->list(2), 0, "use_bt");
          confirm(d);
          return m;
        },
        nullptr, false, 12},
       {"Pay"}},
      {{"Mall_MonthCard",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          GameGlobals::month_card = {{"status", 0}, {"surplus_day", 5}};
          ShangCheng* m = mall(d, true);
          step(d, m, "YBSC_MC/month_mc/buy_vip2");
          return m;
        },
        nullptr, false, 12},
       {"MonthCard"}},
      {{"Mall_Newcomer",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          QingLuo::data->data["info"]["newPlayerPay"] = {{"buy", 1}, {"status", 1}, {"dayNum", 2}};
          ShangCheng* m = mall(d);
          step(d, m, "YBSC_MC/buy_mc/buy_bt5");
          step(d, m, "YBSC_MC/new_mc/buy_vip2");
          return m;
        },
        nullptr, false, 12},
       {"PlayerPayAward"}},
      {{"Mall_Exchange",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          ShangCheng* m = mall(d);
          // A day inside the sample event's dates.
          d.app.rt().setEpochMs(GameGlobals::localDayStart("2026/6/1"));
          if (QingLuo::_main) QingLuo::_main->nowDate = d.app.rt().epochMs();
          step(d, m, "YBSC_MC/activity_bt");
          step(d, m, "YBSC_MC/activity_mc/dh_bt");
          step(d, m, "YBSC_MC/activity_mc/back");
          step(d, m, "YBSC_MC/avt_bt");
          ClickBox& list = m->offers().awardList();
          if (list.shownCount() > 0) step(d, list.row(0));
          return m;
        },
        nullptr, false, 12},
       {"RechargeExchange"}},

      // The sect tournament in a round: a stake on the first offered sect, and the replay
      // of a sect that is out. The sample state runs through sign-up and the draw first.
      {{"WuLinDaHui_Stake",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          WuLinDaHui& w = sectRound(d);
          step(d, &w, "WLDH_MC/arean_mc/stake_bt");
          step(d, &w, "WLDH_MC/stake_mc/now_stake_mc/stake_0/stake_bt1");
          step(d, &w, "WLDH_MC/stake_mc/now_stake_mc/yes_bt");
          return &w;
        }, nullptr},
       {"SectArenaStake"}},
      {{"WuLinDaHui_Replay",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          WuLinDaHui& w = sectRound(d);
          for (size_t i = 0; i < w.sectList().shownCount(); ++i) {
            if (w.sectList().row(i)->lookButton()->visible) {
              step(d, w.sectList().row(i)->lookButton());
              break;
            }
          }
          return &w;
        }, nullptr},
       {"SectArenaLog"}},
      // The cross-server tournament: signing up for the bracket of the child's level (the
      // others refuse locally), and a bout of one's own played back while the bouts run.
      {{"HuaShanLunJian_Sign",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          QingLuo::data->data["playerInfo"]["lv"] = 30;
          HuaShanLunJian& h = serverHall(d, [](const Json& s) { return rt::jint(s, "signDownTime") > 0; });
          for (int i = 0; i < HuaShanLunJian::kBrackets; ++i) {
            step(d, &h, "HSLJ_MC/daTing_mc/list_mc" + std::to_string(i) + "/type_mc");
            confirm(d);
          }
          return &h;
        }, nullptr},
       {"ServerArenaSign"}},
      {{"HuaShanLunJian_Bouts",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          HuaShanLunJian& h = serverHall(d, [](const Json& s) {
            return rt::jint(s, "endDownTime") > 0 && rt::jint(s, "startDownTime") == 0;
          });
          for (int i = 0; i < HuaShanLunJian::kBrackets && h.boutRows().empty(); ++i) {
            auto* type = dynamic_cast<rt::MovieClip*>(rt::findByPath(h.view(), "daTing_mc/list_mc" + std::to_string(i) + "/type_mc"));
            if (type && type->currentFrame() == 4) step(d, type);
          }
          if (!h.boutRows().empty()) step(d, h.boutRows().front().get(), "look_bt");
          return &h;
        }, nullptr},
       {"ServerArenaInfoLv", "ServerArenaLog"}},
      // The sect choice: a join of the first NPC sect, an application to the first
      // founded sect, and a founding by a child who meets the three checks.
      {{"MenPaiXZ_Join",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          MenPaiXZ& s = sectChoice(d);
          step(d, &s, "MPSZ_MC/sect_bt1");
          confirm(d);  // a failed list's resend
          if (s.sectList().shownCount() > 0) step(d, s.sectList().row(0)->joinButton());
          confirm(d);
          return &s;
        }, nullptr},
       {"SectList", "SectJoin"}},
      {{"MenPaiXZ_Apply",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          MenPaiXZ& s = sectChoice(d);
          step(d, &s, "MPSZ_MC/sect_bt2");
          confirm(d);  // a failed list's resend
          if (s.foundedList().shownCount() > 0) step(d, s.foundedList().row(0)->joinButton());
          confirm(d);
          return &s;
        }, nullptr},
       {"SectBuildList", "SectBuildApply"}},
      {{"MenPaiXZ_Found",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          Json& data = QingLuo::data->data;
          data["playerInfo"] = {{"lv", 20}, {"coin", 2000000}};
          data["items"] = Json::array({{{"id", 5023}, {"num", 1}}});
          CangKu::getInstance().setData();
          MenPaiXZ& s = sectChoice(d);
          step(d, &s, "MPSZ_MC/sect_bt3");
          step(d, &s, "MPSZ_MC/creat_sect_mc/creat_yes");
          d.fillFields();
          step(d, &s, "MPSZ_MC/creat_sect_start_mc/xuan_2_2");
          step(d, &s, "MPSZ_MC/creat_sect_start_mc/creat_bt");
          return &s;
        }, nullptr},
       {"SectBuildCreate"}},

      // The tower climb past its intro: a defence point spent, then the ranking.
      // The dig's shop, which opens over the map; its prices come from the configuration
      // read when the screen is made.
      {{"WaBao_Shop",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          loadStandInTables({"dig_conf", "item"});
          WaBao& w = opened<WaBao>(d);
          step(d, GameGlobals::top.get(), "BZX_MC/close_mc");
          step(d, &w, "WBYX_MC/top_mc/open_bt1");
          step(d, &w, "WBYX_MC/buy_mc/buy_wb_bt1");
          confirm(d);
          step(d, &w, "WBYX_MC/buy_mc/buy_re_bt10");
          confirm(d);
          return &w;
        }, nullptr},
       {"DigBuy", "DigBuyRefresh"}},
      {{"XueZhanGMD_Points",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          XueZhanGMD& x = opened<XueZhanGMD>(d);
          step(d, &x, "XZGMD_MC/join_mc/join_bt");
          step(d, &x, "XZGMD_MC/game_mc/gq_mc1/add_bt");
          confirm(d);  // a failed request's resend
          step(d, &x, "XZGMD_MC/game_mc/rank_bt");
          return &x;
        }, nullptr},
       {"StairSetPoint", "StairRank"}},

      // The herb donation's milestones, which come from its configuration: the first one
      // claimed from the milestone panel.
      {{"YaoShen_Claim",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          GameGlobals::config["medicine_conf"] = configTable("medicine_conf");
          YaoShen& y = opened<YaoShen>(d);
          step(d, &y, "YS_MC/join_mc/join_bt");
          step(d, &y, "YS_MC/award_bt");
          if (y.awardList().shownCount() > 0) step(d, y.awardList().row(0));
          return &y;
        }, nullptr},
       {"MedicineAward"}},

      // The world boss signed up for, then a guardian's duel: a reroll and the attack.
      {{"MoTongJiangShi_Duel",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          MoTongJiangShi& m = opened<MoTongJiangShi>(d);
          step(d, &m, "WHZ_MC/shuoMing_mc/jinRu_mc");
          confirm(d);
          confirm(d);  // the sign-up's message
          step(d, &m, "WHZ_MC/sign_mc/py_mc/hf_mc1/cz_bt");
          step(d, &m, "WHZ_MC/boss_pk_mc/hz_bt");
          d.settle(5500);
          confirm(d);  // a failed request's resend
          step(d, &m, "WHZ_MC/boss_pk_mc/qc_bt");
          confirm(d);
          return &m;
        }, nullptr},
       {"SoulRefreshSkill", "SoulPkBossSkill"}},
      // The world boss's phases run through to the end of the fight, whose panel offers
      // the ranking.
      {{"MoTongJiangShi_Rank",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          MoTongJiangShi& m = opened<MoTongJiangShi>(d, 45000);
          step(d, &m, "WHZ_MC/fight_mc/rank_bt");
          return &m;
        }, nullptr},
       {"SoulRank"}},
      // The family: the manor city of a lord, of an officer, and the mine without a mine
      // and with an idle one.
      {{"ShiJiaLingDi_Lord",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          ShiJiaLingDi& m = manorCity(d, 1, 1);
          step(d, &m, "SJLD_MC/city_mc/getPost");
          boxes(d);  // a failed list's resend
          if (m.applications().shownCount() > 0) step(d, m.applications().row(0)->highButton());
          boxes(d);
          step(d, &m, "SJLD_MC/apply_mc/back");
          if (m.officers().shownCount() > 0) step(d, m.officers().row(0));
          d.settle(700);
          step(d, &m, "SJLD_MC/city_mc/role_mc/cancel_bt");
          boxes(d);
          // Last: the award window it opens covers the city.
          step(d, &m, "SJLD_MC/city_mc/getDayAward");
          return &m;
        }, nullptr},
       {"FamilyManorApplyList", "FamilyManorApplyAgree", "FamilyManorAward", "FamilyManorDelRole"}},
      {{"ShiJiaLingDi_Spar",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          ShiJiaLingDi& m = manorCity(d, 1, 0);
          if (m.officers().shownCount() > 0) step(d, m.officers().row(0));
          d.settle(700);
          step(d, &m, "SJLD_MC/city_mc/role_mc/pk_bt");
          d.settle(700);
          return &m;
        }, nullptr},
       {"FamilyCompare"}},
      {{"ShiJiaLingDi_Officer",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          ShiJiaLingDi& m = manorCity(d, 3, 0);
          step(d, &m, "SJLD_MC/city_mc/backPost");
          boxes(d);
          step(d, &m, "SJLD_MC/city_mc/pkBoss");
          boxes(d);
          d.settle(700);
          return &m;
        }, nullptr},
       {"FamilyManorRoleCancel", "FamilyManorPk"}},
      {{"ShiJiaLingDi_Task",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          // The bounty task running in this city, so that its panel opens.
          Json list = commandFile("FamilyManorList");
          if (list.is_object() && list["data"].is_object()) list["data"]["hang_addr_id"] = 1;
          d.replyOf["FamilyManorList"] = list.dump();
          ShiJiaLingDi& m = manorCity(d, 0, 0);
          step(d, &m, "SJLD_MC/city_mc/getPost");
          boxes(d);
          step(d, &m, "SJLD_MC/city_mc/cityTask");
          boxes(d);
          step(d, &m, "SJLD_MC/guaJi_mc/x1");
          step(d, &m, "SJLD_MC/guaJi_mc/sg_bt");
          boxes(d);
          return &m;
        }, nullptr},
       {"FamilyManorApply", "FamilyManorHang"}},
      {{"DongTianFuDi_Fight",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          loadStandInTables({"blessed_spot"});
          DongTianFuDi& b = opened<DongTianFuDi>(d);
          step(d, &b, "DTFD_MC/startMc/zb_2");
          d.settle(700);
          step(d, &b, "DTFD_MC/startMc/caozuo_mc/zl_bt");
          d.settle(700);
          return &b;
        }, nullptr},
       {"BlessedSpotPk"}},
      {{"ShiJiaKuangShan_Open",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          ShiJiaKuangShan& m = familyMine(d, R"({"mine": [], "num": 0})");
          step(d, &m, "SJKS_MC/up_bt");
          boxes(d);
          return &m;
        }, nullptr},
       {"MineCreate"}},
      {{"ShiJiaKuangShan_Post",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          ShiJiaKuangShan& m = familyMine(d, R"({"mine": {"lv": 1}, "num": 5, "s_left_time": 0, "s_members": []})");
          step(d, &m, "SJKS_MC/task_mc/sg_bt");
          boxes(d);
          return &m;
        }, nullptr},
       {"MineTaskCreate"}},
      {{"ShiJiaKuangShan_Punish",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          // The sample's second worker was caught escaping.
          ShiJiaKuangShan& m = familyMine(d, rt::jget(commandFile("MineInit"), "data").dump());
          stepRow(d, m.workers(), 1, "use_bt");
          step(d, &m, "SJKS_MC/action_mc/box/s_1");
          boxes(d);
          return &m;
        }, nullptr},
       {"MineTaskPunish"}},
      // The founded sect's headquarters: its header actions, the members hall, and the
      // three working buildings with their upgrades.
      {{"MenPaiZJ_Header",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          MenPaiZJ& h = headquarters(d);
          for (const char* b : {"up_bt", "jx_bt", "manor_bt", "map_award_mc/back", "apply_list_bt"}) {
            step(d, &h, std::string("MPZJ_MC/") + b);
            boxes(d);
          }
          if (h.applyList().shownCount() > 0) step(d, h.applyList().row(0)->yesButton());
          boxes(d);
          step(d, &h, "MPZJ_MC/apply_mc/back");
          step(d, &h, "MPZJ_MC/del_bt");
          boxes(d);
          return h.isOpen() ? static_cast<rt::DisplayObject*>(&h) : GameGlobals::top.get();
        }, nullptr},
       {"SectBuildUpLv", "SectBuildGive", "MapListSect", "SectBuildApplyList", "SectBuildApplyAct", "SectBuildOut"}},
      {{"MenPaiZJ_Hall",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          MenPaiZJ& h = headquarters(d);
          step(d, &h, "MPZJ_MC/build_1");
          step(d, &h, "MPZJ_MC/sect_bulder_mc/sort_bt1");
          if (h.members().shownCount() > 1) step(d, h.members().row(1));
          step(d, &h, "MPZJ_MC/sect_bulder_mc/peop_info_mc/apply_bt3");
          boxes(d);
          if (h.members().shownCount() > 1) step(d, h.members().row(1));
          step(d, &h, "MPZJ_MC/sect_bulder_mc/peop_info_mc/apply_out");
          boxes(d);
          return &h;
        }, nullptr},
       {"SectBuildMembers", "SectBuildAppoint", "SectBuildTout"}},
      {{"MenPaiZJ_Guild",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          MenPaiZJ& h = headquarters(d, [](Json& data) { data["coin_data"] = Json::array(); });
          step(d, &h, "MPZJ_MC/build_2");
          step(d, &h, "MPZJ_MC/sect_bulder_mc/up_bt");
          boxes(d);
          step(d, &h, "MPZJ_MC/sect_bulder_mc/task_mc/task_bt2");
          step(d, &h, "MPZJ_MC/sect_bulder_mc/sg_bt");
          boxes(d);
          return &h;
        }, nullptr},
       {"SectBuildUpBuild", "SectBuildInvest"}},
      {{"MenPaiZJ_Practice",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          MenPaiZJ& h = headquarters(d, [](Json& data) { data["skill_sit_data"]["d_time"] = 3; });
          step(d, &h, "MPZJ_MC/build_3");
          d.settle(5000);  // the meditation ends and the headquarters is asked again
          step(d, &h, "MPZJ_MC/sect_bulder_mc/sg_bt");
          boxes(d);
          return &h;
        }, nullptr},
       {"SectBuildPractice", "SectBuildInfo"}},
      {{"MenPaiZJ_Pavilion",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          MenPaiZJ& h = headquarters(d);
          step(d, &h, "MPZJ_MC/build_4");
          step(d, &h, "MPZJ_MC/sect_bulder_mc/study_mc/sg_bt");
          boxes(d);
          step(d, &h, "MPZJ_MC/sect_bulder_mc/study_mc/hua_bt");
          boxes(d);
          return &h;
        }, nullptr},
       {"SectBuildSkillUp", "SectBuildSkillDown"}},
      {{"MenPaiZJ_SkillCreate",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          MenPaiZJ& h = headquarters(d, [](Json& data) { data["sect"]["skill_type"] = 0; });
          step(d, &h, "MPZJ_MC/build_4");
          rt::child<rt::TextField>(h.page(), "creat_mc/skill_name")->setText("青萝剑意");
          step(d, &h, "MPZJ_MC/sect_bulder_mc/creat_mc/xuan_1_3");
          step(d, &h, "MPZJ_MC/sect_bulder_mc/creat_mc/sg_bt");
          boxes(d);
          return &h;
        }, nullptr},
       {"SectBuildSkillCreate"}},
      // The NPC sect hall: the daily duties at rank 0, the seats at rank 4, the master's
      // seats and retirement at rank 6, and leaving.
      {{"MenPaiXT_Spar",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          MenPaiXT& h = sectHall(d, 0);
          step(d, &h, "MPXT_MC/pk_bt");
          boxes(d);
          d.settle(4000);  // the countdown and the replay
          return &h;
        }, nullptr},
       {"SectPk"}},
      {{"MenPaiXT_Duties",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          MenPaiXT& h = sectHall(d, 0);
          step(d, &h, "MPXT_MC/jx_bt");
          boxes(d);
          step(d, &h, "MPXT_MC/award_bt");
          boxes(d);
          return &h;
        }, nullptr},
       {"SectGive", "SectGreet"}},
      {{"MenPaiXT_ArtAndBelief",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          MenPaiXT& h = sectHall(d, 0);
          step(d, &h, "MPXT_MC/study_bt");
          step(d, &h, "MPXT_MC/wuxue/wuxue_0/study_bt");
          boxes(d);
          step(d, &h, "MPXT_MC/role_bt");
          step(d, &h, "MPXT_MC/roleMc/select_bt2");
          boxes(d);
          return &h;
        }, nullptr},
       {"SectStudySkill", "SectRole"}},
      {{"MenPaiXT_Promotion",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          MenPaiXT& h = sectHall(d, 0);
          step(d, &h, "MPXT_MC/pk_title_bt");
          boxes(d);
          return &h;
        }, nullptr},
       {"SectInfo", "SectPkTitler"}},
      {{"MenPaiXT_Chief",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          MenPaiXT& h = sectHall(d, 4);
          step(d, &h, "MPXT_MC/shi_bt");
          stepSeat(d, h, 1);  // apply for an empty master seat
          step(d, &h, "MPXT_MC/tenMc/close_mc");
          step(d, &h, "MPXT_MC/out_sect_bt");
          boxes(d);
          return &h;
        }, nullptr},
       {"SectApplyRole", "SectPkMaster"}},
      {{"MenPaiXT_Master",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          MenPaiXT& h = sectHall(d, 6);
          step(d, &h, "MPXT_MC/shi_bt");
          stepSeat(d, h, 0);  // dismiss the holder
          boxes(d);
          stepSeat(d, h, 1);  // the applicants of an empty seat
          if (h.applyList().shownCount() > 0) step(d, h.applyList().row(0)->yesButton());
          boxes(d);
          return &h;
        }, nullptr},
       {"SectTout", "SectApplyList", "SectApplyAct"}},
      {{"MenPaiXT_Leave",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          MenPaiXT& h = sectHall(d, 6);
          step(d, &h, "MPXT_MC/boss_back_bt");
          boxes(d);
          step(d, &h, "MPXT_MC/del_bt");
          boxes(d);
          return &h;
        }, nullptr},
       {"SectBossBack", "SectOut"}},
      // The pet screen: a nest bought, a pet taken off and another on, an egg put to hatch,
      // a pool bought, the new egg abandoned and the ready pool collected.
      {{"ChongWu_Nests",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          ChongWu& c = petScreen(d, 1);
          step(d, &c, "CWJM_MC/add_mc/buy_bt");
          boxes(d);
          for (size_t i = 0; i < 2; ++i) {
            if (auto* r = c.list(1).row<PetInfoItem>(i)) step(d, r->upDown());
            boxes(d);
          }
          step(d, &c, "CWJM_MC/s_2");
          if (auto* r = c.list(2).row<PetEggItem>(0)) step(d, r->doButton());
          boxes(d);
          step(d, &c, "CWJM_MC/add_mc/buy_bt");
          boxes(d);
          // The collected pet's card comes up last: it covers the screen.
          for (size_t i : {1, 0}) {
            if (auto* r = c.list(3).row<PetEggHatchItem>(i)) step(d, r->doControl());
            boxes(d);
          }
          return &c;
        }, nullptr},
       {"PetAddHome", "PetTakeOff", "PetTakeOn", "PetHatchEgg", "PetHatchStop", "PetHatchGet", "PetAddHatch"}},
      // The pet detail's item panels, its new name and its release.
      {{"ChongWuXinXi_Items",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          ChongWuXinXi& x = petDetail(d);
          for (int n = 1; n <= 4; ++n) {
            step(d, &x, "CWXX_MC/w_" + std::to_string(n));
            if (n <= 2) step(d, &x, "CWXX_MC/use_mc/num_mc/add_bt");
            step(d, &x, "CWXX_MC/use_mc/use_bt");
            boxes(d);
            if (x.pet().is_object() && TestApp::shown(rt::findByPath(&x, "CWXX_MC/use_mc")))
              step(d, &x, "CWXX_MC/use_mc/back");
          }
          step(d, &x, "CWXX_MC/modify_bt");
          XiuGaiMingZi& naming = XiuGaiMingZi::getInstance();
          if (naming.isOpen()) {
            d.fillFields();
            step(d, naming.view().get(), "qd");
            boxes(d);
            if (naming.isOpen()) naming.clickClose();
          }
          step(d, &x, "CWXX_MC/free_bt");
          boxes(d);
          return &x;
        }, nullptr},
       {"PetUp", "PetBodyUp", "PetRefine", "PetDown", "PetRename", "PetFree"}},
      // A skill taught from a book chosen on the pet screen.
      {{"ChongWuXinXi_Study",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          ChongWuXinXi& x = petDetail(d);
          step(d, &x, "CWXX_MC/study_bt");
          step(d, &x, "CWXX_MC/study_mc/skill_img");
          if (auto* r = ChongWu::getInstance().list(4).row<PetBookItem>(0)) step(d, r->art());
          step(d, &x, "CWXX_MC/study_mc/use_bt");
          boxes(d);
          return &x;
        }, nullptr},
       {"PetStudy"}},
      // A merge, and an awakening with a partner of the same star and element.
      {{"ChongWuXinXi_Merge",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          ChongWuXinXi& x = petDetail(d);
          step(d, &x, "CWXX_MC/lianHe_bt");
          pickPartner(d, x, "lianHe_mc");
          step(d, &x, "CWXX_MC/lianHe_mc/lian_mc/use_bt");
          boxes(d);
          step(d, &x, "CWXX_MC/lianHe_mc/back");
          return &x;
        }, nullptr},
       {"PetCompose"}},
      {{"ChongWuXinXi_Awaken",
        [](ScreenDriver& d) -> rt::DisplayObject* {
          ChongWuXinXi& x = petDetail(d);
          step(d, &x, "CWXX_MC/jue_bt");
          pickPartner(d, x, "jueXing_mc");
          step(d, &x, "CWXX_MC/jueXing_mc/lian_mc/use_bt");
          boxes(d);
          return &x;
        }, nullptr},
       {"GainAct"}},
  };
  return walks;
}

}  // namespace testing_support
