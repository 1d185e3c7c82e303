/*
 * Runs the trip screen, where the player throws a die, walks a board, takes tasks and deals in
 * properties and castles. The opening reply fills init_ and map_, and later replies replace map_,
 * which most drawing reads. A throw goes clickDie, MapWalk, the board's roll, landed, an optional
 * fight, showAward, turnEnd and, directly or after a prompt, afterTurn. The board's lock spans
 * that path: clickDie takes it and turnEnd or a failed walk frees it, so leaving is refused
 * meanwhile. Listeners, timers and replies are tied to open_, and the wait for a fight replay to
 * replay_, which leaving clears.
 */
#include "adventures/WaiChu.h"

#include <algorithm>
#include <cmath>

#include "core/DianJiBangZhu.h"
#include "core/HttpQQ.h"
#include "core/LoadSwf.h"
#include "core/ScreenKit.h"
#include "core/SignedIn.h"
#include "core/TiShi.h"
#include "events/PiKi.h"
#include "utils/ReplyFields.h"
#include "gevent/GameEvent.h"
#include "platform/Fields.h"
#include "platform/Tween.h"
#include "utils/GameGlobals.h"
#include "utils/GameSound.h"

namespace {
// These index restY_, so their order must match the panel arrays in the constructor and in slide.
// kBoss, for example, is 2, the place of boss_award_mc_ in both arrays; adding a panel means
// changing all three together.
enum Panel { kChoice, kStamina, kBoss, kProperty, kCastle, kTaxPanel };
constexpr double kAwardSlide = 0.8;
constexpr double kIconW = 61, kIconH = 50, kBossIconW = 90, kBossIconH = 80;
const char* kNoTask = "任务:当前还没有任务,赶快去领取任务吧！";
const char* kTaxNote = "注：税率每天只能修改一次";

// Rows of walk_map are keyed by the same position code that the server sends as "pos". That code
// holds both the map and the square, which DiceBoard::mapOf and squareOf take apart.
const rt::Json& squareRow(const rt::Json& pos) { return GameGlobals::getObjByConf("walk_map", "id", pos); }
const rt::Json& taskRow(const rt::Json& id) { return GameGlobals::getObjByConf("task", "id", id); }
std::string castleName(const rt::Json& pos) { return rt::jstr(squareRow(pos), "castle_name"); }

rt::TextField* text(rt::DisplayObject* root, const std::string& path) { return rt::child<rt::TextField>(root, path); }
rt::Sprite* sprite(rt::DisplayObject* root, const std::string& path) { return rt::child<rt::Sprite>(root, path); }
rt::MovieClip* clip(rt::DisplayObject* root, const std::string& path) { return rt::child<rt::MovieClip>(root, path); }

// The first value of an object (a task arrives keyed by its id); null for none.
const rt::Json& firstValue(const rt::Json& obj) {
  // Static, so the returned reference stays valid when there is no value. Otherwise the reference
  // points into obj and lives only as long as obj is kept unchanged.
  static const rt::Json none;
  if (!obj.is_object() || obj.empty()) return none;
  return obj.begin().value();
}

std::string numberName(const rt::Json& id) { return rt::jstr(GameGlobals::getThingInfo(id), "name"); }
}  // namespace

WaiChu& WaiChu::getInstance() { return rt::instanceOf<WaiChu>(); }

// ===================== the rules =====================

std::string WaiChu::taskAwardText(const std::string& award) {
  // Splits first on "_" and then on ":". For "attr:str_5" the head is "attr:str", the count "5",
  // the kind "attr" and the id "str", which gives "力+5". For "coin_100" the head has no ":", so
  // the kind is "coin" and the text is "铜钱+100".
  const std::string head = rt::fieldText(award, "_", 0);
  const std::string count = rt::fieldText(award, "_", 1);
  const std::string kind = rt::fieldText(head, ":", 0);
  const std::string id = rt::fieldText(head, ":", 1);
  if (kind == "coin") return "铜钱+" + count;
  if (kind == "attr") {
    static const std::pair<const char*, const char*> names[] = {{"hp", "体+"},       {"str", "力+"},
                                                                {"int", "智+"},      {"wil", "耐+"},
                                                                {"dex", "敏+"},      {"inner", "内力值+"},
                                                                {"wexp", "修为值+"}};
    for (const auto& [k, n] : names)
      if (id == k) return n + count;
    // An attribute missing from the table still shows its amount, as the bare count without a name
    // or plus sign.
    return count;
  }
  if (kind == "fid") return GameGlobals::returnDX(rt::Json(id)) + "阶残卷+" + count;
  if (kind == "speed") return "出游体力+" + count;
  if (kind == "power") return "挂机体力+" + count;
  if (kind == "integral") return "历练值+" + count;
  // An item or an equipment fragment: "kind:id_count", or an item id alone before the count.
  return numberName(rt::Json(id.empty() ? kind : id)) + "+" + count;
}

// Works on an award object with "award", "id" and "num", the form server replies use, while
// taskAwardText reads the packed string of the task table. A kind that is neither in the table nor
// "fid" is named by looking its id up as a thing.
std::string WaiChu::awardName(const rt::Json& award) {
  const std::string kind = rt::jstr(award, "award");
  static const std::pair<const char*, const char*> names[] = {
      {"coin", "铜钱"},       {"hp", "体"},          {"str", "力"},         {"int", "智"},
      {"wil", "耐"},          {"dex", "敏"},         {"inner", "内力值"},   {"wexp", "修为值"},
      {"speed", "出游体力"},  {"power", "挂机体力"}, {"integral", "历练值"}, {"vim", "历练体力"}};
  for (const auto& [k, n] : names)
    if (kind == k) return n;
  if (kind == "fid") return GameGlobals::returnDX(rt::jget(award, "id")) + "阶残卷";
  return numberName(rt::jget(award, "id"));
}

// Only a gain needs a plus sign added, since a negative number brings its own minus. Coins of 30
// read "铜钱+30", coins of -30 read "铜钱-30", and zero shows as a plain 0.
std::string WaiChu::awardText(const rt::Json& award) {
  const long long num = rt::jint(award, "num");
  return awardName(award) + (num > 0 ? "+" : "") + std::to_string(num);
}

// The square's own description wins whenever it has one. Otherwise the sign and kind of the award
// pick the sentence: lost coins and gains each have a fight and a peaceful wording, while any
// other loss reads as a snake bite whether or not there was a fight.
std::string WaiChu::stripSentence(const std::string& desc, const rt::Json& award, bool fight) {
  const std::string txt = awardText(award);
  if (!desc.empty()) return desc + txt;
  if (rt::jint(award, "num") < 0) {
    if (rt::jstr(award, "award") == "coin")
      return (fight ? "学艺不精,遇上强人,被打成猪头,失去" : "闹市闲逛，被人撞了一下，失去,") + txt;
    return "为毒蛇所伤，痛苦难当," + txt;
  }
  return (fight ? "击败拦路的强盗，获得" : "鸿运当头，拾到") + txt;
}

long long WaiChu::profit(double rate) { return static_cast<long long>(std::floor((rate - 1) * 100 + 0.5)); }

// dir is -1 or 1 from the two step buttons. A step beyond either end stops at 0 or kMaxTax, so
// repeated clicks can't leave the range.
double WaiChu::stepTax(double tax, int dir) { return std::clamp(tax + dir * kTaxStep, 0.0, kMaxTax); }

// ===================== making the screen =====================

WaiChu::WaiChu() {
  // The named parts are looked up once and kept as plain pointers into the clip that mc_ holds, so
  // they are usable only while that clip and its children stay in place. The constructor wires no
  // buttons; show does that for each opening.
  name = "WaiChu";
  mc_ = LoadSwf::Instance().getSwfElement("CMYW_MC");
  addChild(mc_);
  rt::MovieClip* mc = mc_.get();
  board_ = std::make_unique<DiceBoard>(*mc);
  bg_ = clip(mc, "play_mc/bg");
  bottom_mc_ = sprite(mc, "bottom_mc");
  die_ = sprite(bottom_mc_, "shai_mc");
  ti_txt_ = text(bottom_mc_, "ti_txt");
  help_bt_ = sprite(bottom_mc_, "help_bt");
  jia_bt_ = sprite(bottom_mc_, "jia_bt");
  get_task_mc_ = sprite(mc, "get_task_mc");
  name_txt_ = text(get_task_mc_, "name_txt");
  task_txt_ = text(get_task_mc_, "task_txt");
  task_award_mc_ = sprite(get_task_mc_, "award_mc");
  task_award_txt_ = text(task_award_mc_, "txt");
  accept_bt_ = sprite(get_task_mc_, "accept_bt");
  go_bt_ = sprite(get_task_mc_, "go_bt");
  my_castle_bt_ = sprite(get_task_mc_, "my_castle_bt");
  my_castle_txt_ = text(get_task_mc_, "my_castle_txt");
  sw_txt_ = text(get_task_mc_, "sw_txt");
  exp_txt_ = text(get_task_mc_, "exp_txt");
  sect_txt_ = text(get_task_mc_, "sect_txt");
  accept_mc_ = sprite(mc, "accept_mc");
  for (int i = 0; i < 3; ++i) rw_[i] = sprite(accept_mc_, "rw_" + std::to_string(i + 1));
  shua_bt_ = sprite(accept_mc_, "shua_bt");
  accept_back_ = sprite(accept_mc_, "back");
  buyPowerMc_ = sprite(mc, "buyPowerMc");
  power_num_ = text(buyPowerMc_, "num");
  huan_bt_ = sprite(buyPowerMc_, "huan_bt");
  power_close_[0] = sprite(buyPowerMc_, "close_mc");
  power_close_[1] = sprite(buyPowerMc_, "back");
  award_mc_ = sprite(mc, "award_mc");
  award_txt_ = text(award_mc_, "txt");
  boss_award_mc_ = sprite(mc, "boss_award_mc");
  boss_txt_ = text(boss_award_mc_, "txt");
  boss_mcc_ = sprite(boss_award_mc_, "mcc");
  boss_close_ = sprite(boss_award_mc_, "close");
  back_bt_ = sprite(mc, "back_bt");
  buyMapMc_ = sprite(mc, "buyMapMc");
  buy_part_ = sprite(buyMapMc_, "buy_mc");
  sell_part_ = sprite(buyMapMc_, "sell_mc");
  castle_mc_ = sprite(mc, "castle_mc");
  bulder_mc_ = sprite(castle_mc_, "bulder_mc");
  no_bulder_ = rt::child<rt::DisplayObject>(castle_mc_, "no_bulder");
  sui_mc_ = sprite(castle_mc_, "sui_mc");
  act_bt_ = sprite(castle_mc_, "act_bt");
  get_ok_mc_ = sprite(mc, "get_ok_mc");

  rt::DisplayObject* panels[] = {accept_mc_, buyPowerMc_, boss_award_mc_, buyMapMc_, castle_mc_, get_ok_mc_};
  // Rest positions have to be read here, before any slide moves a panel. Read later, a panel
  // caught halfway through its slide would take that place as its resting one.
  for (int i = 0; i < 6; ++i) {
    restY_[i] = panels[i]->y;
    panels[i]->visible = false;
  }
  // The award strip isn't one of the six panels, so it keeps a rest position of its own, which
  // showAward uses for both entry and exit.
  stripY_ = award_mc_->y;
  award_mc_->visible = false;
  board_->hideCountdown();
  board_->rest();

  // The setting holds two fields joined by "_": what is paid and the stamina gained. MapBuyPower
  // reads the second one again for its success notice.
  const std::string buy = GameGlobals::getKeyByConf("base", "map_buy_power");
  text(buyPowerMc_, "txt")->setText(rt::fieldText(buy, "_", 0) + "=" + rt::fieldText(buy, "_", 1) + "外出体力");

  bottom_mc_->y = DiceBoard::barY(*bottom_mc_);
  get_task_mc_->y = GameGlobals::topY;
  back_bt_->y = GameGlobals::topY;
}

// ===================== opening and leaving =====================

void WaiChu::show(rt::DisplayObjectContainer& parent) {
  // Clearing both scopes first drops whatever an earlier opening left wired. Without this, showing
  // the screen again would add a second set of listeners and one click would act twice.
  open_.clear();
  replay_.clear();
  parent.addChild(ptr());
  board_->open(open_);
  // Fresh state for this visit. hasTask_ is not set here; the MapInit reply decides it, along with
  // the board and the stamina shown.
  taskId_ = 0;
  board_->setCounter(0);
  walked_ = false;
  collected_ = false;
  // Stays false while the screen is open, and clickBack sets it true again. Any new way out of the
  // screen has to restore it too.
  GameGlobals::isString = false;
  award_mc_->visible = false;
  // Only a sex of 2 picks the second frame; every other value gets the first.
  board_->figure().gotoAndStop(rt::jint(rt::jget(SignedIn::record(), "playerInfo"), "sex") == 2 ? 2 : 1);

  ScreenKit::wireSilent(open_, *die_, [this] { clickDie(); });
  ScreenKit::wireSilent(open_, *accept_bt_, [this] { clickAccept(); });
  ScreenKit::wireSilent(open_, *shua_bt_, [this] { clickRefresh(); });
  for (int i = 0; i < 3; ++i) ScreenKit::wireSilent(open_, *rw_[i], [this, i] { clickTaskRow(i); });
  ScreenKit::wireSilent(open_, *accept_back_, [this] { accept_mc_->visible = false; });
  ScreenKit::wireSilent(open_, *back_bt_, [this] { clickBack(); });
  ScreenKit::wireSilent(open_, *huan_bt_, [this] {
    HttpQQ::toRequest(HttpQQ::MapBuyPower, open_.guard([this](const rt::Json& d) { MapBuyPower(d); }));
  });
  for (auto* c : power_close_) ScreenKit::wireSilent(open_, *c, [this] { buyPowerMc_->visible = false; });
  ScreenKit::wireClick(open_, *help_bt_, [] { DianJiBangZhu::getInstance().show(*GameGlobals::top, kHelpPage); });
  ScreenKit::wireSilent(open_, *jia_bt_, [this] { openStamina(); });
  ScreenKit::wireSilent(open_, *go_bt_, [] { TiShi::getInstance().show("道路暂未开通", true, false); });
  ScreenKit::wireSilent(open_, *my_castle_bt_, [this] { openOwnCastle(); });
  // The walk's reply has already replaced map_, but the boss line still shows the earlier figures.
  // Closing the award panel redraws that line from the new map_.
  ScreenKit::wireSilent(open_, *boss_close_, [this] {
    boss_award_mc_->visible = false;
    drawBossLine(drawnMap_);
  });
  // properties and castles
  ScreenKit::wireSilent(open_, *sprite(buy_part_, "buy_bt"), [this] { business("buy"); });
  ScreenKit::wireSilent(open_, *sprite(sell_part_, "buy_bt"), [this] { business("up"); });
  ScreenKit::wireSilent(open_, *sprite(sell_part_, "sell_bt"), [this] { business("sell"); });
  ScreenKit::wireSilent(open_, *sprite(buyMapMc_, "back"), [this] { buyMapMc_->visible = false; });
  ScreenKit::wireSilent(open_, *act_bt_, [this] { clickCapture(); });
  ScreenKit::wireSilent(open_, *sprite(castle_mc_, "close"), [this] { castle_mc_->visible = false; });
  ScreenKit::wireSilent(open_, *sprite(bulder_mc_, "buy_bt"), [this] { business("buy"); });
  ScreenKit::wireSilent(open_, *sprite(bulder_mc_, "up_bt"), [this] { business("up"); });
  ScreenKit::wireSilent(open_, *sprite(bulder_mc_, "sell_mc/sell_bt"), [this] { business("sell"); });
  // Both tax parts use the same child names and share the single value tax_. Each pair of buttons
  // captures its own text field, so a step shows in the panel that was clicked. tax_ is set again
  // whenever either part opens, so steps that were never sent don't carry over.
  for (rt::Sprite* part : {sui_mc_, get_ok_mc_}) {
    rt::TextField* sui = text(part, "sui_txt");
    ScreenKit::wireSilent(open_, *sprite(part, "dec_bt"), [this, sui] {
      tax_ = stepTax(tax_, -1);
      showTax(*sui);
    });
    ScreenKit::wireSilent(open_, *sprite(part, "add_bt"), [this, sui] {
      tax_ = stepTax(tax_, 1);
      showTax(*sui);
    });
  }
  ScreenKit::wireSilent(open_, *sprite(sui_mc_, "change_bt"), [this] { clickSetTax(); });
  ScreenKit::wireSilent(open_, *sprite(sui_mc_, "get_bt"), [this] { clickCollect(); });
  ScreenKit::wireSilent(open_, *sprite(get_ok_mc_, "close"), [this] { closeTaxPanel(); });
  sendInit();
}

// Refusing while locked keeps a turn from losing its timers and callbacks halfway. The user info
// is loaded again only if this visit sent a walk or collected castle income, as those can change
// what the shell shows.
void WaiChu::clickBack() {
  if (board_->locked()) return;
  open_.clear();
  replay_.clear();
  board_->close();
  removeFromParent();
  GameGlobals::isString = true;
  if (walked_ || collected_) SignedIn::shell("WaiChu::clickBack").loadUserInfo();
}

// Finds the panel's rest position by its address. A panel missing from this list stays hidden, so
// a new sliding panel must be added here and in the constructor.
void WaiChu::slide(rt::DisplayObject& panel) {
  rt::DisplayObject* panels[] = {accept_mc_, buyPowerMc_, boss_award_mc_, buyMapMc_, castle_mc_, get_ok_mc_};
  for (int i = 0; i < 6; ++i)
    if (panels[i] == &panel) {
      panel.visible = true;
      ScreenKit::slideIn(open_, panel, restY_[i]);
    }
}

// ===================== the opening and the board =====================

void WaiChu::sendInit() {
  HttpQQ::toRequest(HttpQQ::MapInit, open_.guard([this](const rt::Json& d) { MapInit(d); }));
}

// Also serves as the reload after a map change or a capture, so it must set everything again.
// init_ must be filled before placeFigure and drawBoard, because the castle line and the capture
// marks are read from it.
void WaiChu::MapInit(const rt::Json& data) {
  init_ = rt::jobj(data);
  map_ = rt::jobj(data, "map");
  placeFigure(rt::jint(map_, "pos"));
  ti_txt_->setText(rt::jstr(map_, "power"));
  power_num_->setText("剩余" + rt::jstr(init_, "down_buy_num") + "次");
  const rt::Json& task = firstValue(rt::jget(init_, "task"));
  if (task.is_object()) {
    hasTask_ = true;
    taskId_ = rt::jint(task, "id");
    showTask();
  } else {
    hasTask_ = false;
    showNoTask();
  }
  // Keeps the number within 1 to 9 before anything is drawn: 0 is drawn as map 1, and 12 would be
  // drawn as map 9.
  drawBoard(std::clamp(static_cast<int>(rt::jint(map_, "map")), 1, 9));
}

void WaiChu::placeFigure(long long code) {
  // Done before the code is checked, so the castle line is refreshed even when the figure can't be
  // placed.
  setCastleLine();
  if (!DiceBoard::validCode(code)) return;
  const int map = DiceBoard::mapOf(code);
  // Maps count from 1 while the fields of the name list count from 0, hence the minus one: map 3
  // takes field 2.
  name_txt_->setText(rt::fieldText(GameGlobals::getKeyByConf("walk_map_conf", "map_name"), ",", map - 1));
  bg_->gotoAndStop(map);
  board_->placeOn(DiceBoard::squareOf(code));
}

void WaiChu::drawBoard(int map) {
  // Records which map the marks belong to. After a walk onto another map, map_ already names the
  // new one while the old one is still drawn, until afterTurn reloads; turnEnd relies on being
  // able to tell them apart.
  drawnMap_ = map;
  drawMarks(map);
  drawBossLine(map);
  sect_txt_->setText("暂无");
}

void WaiChu::drawBossLine(int map) {
  const rt::Json& boss = rt::jget(rt::jget(map_, "boss_task"), std::to_string(map));
  if (boss.is_object()) {
    sw_txt_->setText(rt::jstr(boss, "prestige"));
    exp_txt_->setText(rt::jstr(boss, "cur") + "/30");
  } else {
    sw_txt_->setText("无");
    exp_txt_->setText("0");
  }
}

// Paints in layers: first every square is cleared, then come the property squares of the map, then
// those the player owns, then the castles. Later layers overwrite the picture of earlier ones, so
// the order matters. The clearing is needed because the same square clips serve every map.
void WaiChu::drawMarks(int map) {
  for (int i = 0; i <= DiceBoard::kLast; ++i) {
    rt::MovieClip* s = board_->square(i);
    rt::child<rt::DisplayObject>(s, "buy_mc")->visible = false;
    rt::MovieClip* di = clip(s, "di");
    di->gotoAndStop(1);
    di->visible = false;
    text(di, "sect_name")->setText("");
    isBuy_[i] = false;
    isSell_[i] = false;
  }
  // Gives -1 both for a code no map has and for one on another map, so each loop below can skip
  // rows that don't belong on this drawing.
  auto squareOf = [map](const rt::Json& pos) {
    const long long code = rt::jint(pos);
    return DiceBoard::validCode(code) && DiceBoard::mapOf(code) == map ? DiceBoard::squareOf(code) : -1;
  };
  for (const rt::Json& row : rt::jarr(rt::jget(GameGlobals::config, "walk_map"))) {
    if (rt::jint(row, "map") != map || rt::fieldText(rt::jstr(row, "rule"), "_", 0) != "business") continue;
    const int sq = squareOf(rt::jget(row, "id"));
    if (sq < 0) continue;
    // isBuy_ marks squares that can be traded at all, and isSell_ those the player owns. turnEnd
    // uses the first to decide whether to open a panel, and the panels use the second to offer
    // buying or upgrading and selling.
    isBuy_[sq] = true;
    rt::MovieClip* di = clip(board_->square(sq), "di");
    di->visible = true;
    di->gotoAndStop(map > 1 ? 7 : 1);
  }
  for (const auto& [key, entry] : rt::jobj(map_, "buy_pos").items()) {
    // The first digit of the key is the map, which works because maps run from 1 to 9. On map 2 a
    // key starting with "3" is skipped here, before its entry is looked at.
    if (key.empty() || key[0] - '0' != map) continue;
    const int sq = squareOf(rt::jget(entry, "pos"));
    if (sq < 0) continue;
    rt::MovieClip* s = board_->square(sq);
    rt::child<rt::DisplayObject>(s, "buy_mc")->visible = true;
    text(s, "buy_mc/txt")->setText("LV" + rt::jstr(entry, "lv"));
    isSell_[sq] = true;
    rt::MovieClip* di = clip(s, "di");
    di->visible = true;
    di->gotoAndStop(static_cast<int>(rt::jint(squareRow(rt::jget(entry, "pos")), "desc_img")));
  }
  // Castles come last, so their frame replaces a property picture on the same square. A castle
  // held by a sect gets frame 8 with the sect's name, any other frame 7. Ownership of the property
  // in isSell_ is left as it was.
  for (const rt::Json& c : rt::jarr(rt::jget(init_, "posCaptureList"))) {
    const int sq = squareOf(rt::jget(c, "pos"));
    if (sq < 0) continue;
    rt::MovieClip* di = clip(board_->square(sq), "di");
    di->visible = true;
    const rt::Json& sect = rt::jget(c, "sectInfo");
    if (sect.is_object()) {
      di->gotoAndStop(8);
      text(di, "sect_name")->setText(rt::jstr(sect, "sect_name"));
    } else {
      di->gotoAndStop(7);
    }
  }
}

void WaiChu::setCastleLine() {
  const rt::Json& id = rt::jget(init_, "capture_pos_id");
  my_castle_txt_->setText(rt::jint(id) > 0 ? castleName(id) : "无");
}

// ===================== tasks =====================

void WaiChu::showNoTask() {
  hasTask_ = false;
  task_award_mc_->visible = false;
  accept_bt_->visible = true;
  task_txt_->setText(kNoTask);
}

// Draws the task named by taskId_, so that has to be set first. It doesn't touch hasTask_; MapInit
// and TaskAccept set that themselves.
void WaiChu::showTask() {
  const rt::Json& row = taskRow(taskId_);
  task_txt_->setText("[" + rt::jstr(row, "name") + "]" + rt::jstr(row, "desc"));
  task_award_txt_->setText(taskAwardText(rt::jstr(row, "award")));
  task_award_mc_->visible = true;
  accept_bt_->visible = false;
  accept_mc_->visible = false;
}

void WaiChu::clickAccept() {
  HttpQQ::toRequest(HttpQQ::TaskList, open_.guard([this](const rt::Json& d) { TaskList(d); }), {{"refresh", 0}});
}

// Handles both the first list and a paid refresh, which differ only in the "refresh" value sent. A
// list shorter than three hides the rows left over.
void WaiChu::TaskList(const rt::Json& data) {
  offered_ = rt::jarr(data);
  for (int i = 0; i < 3; ++i) {
    rt::Sprite* r = rw_[i];
    const rt::Json& id = rt::jat(offered_, i);
    r->visible = !id.is_null();
    if (id.is_null()) continue;
    const rt::Json& row = taskRow(id);
    // Clip frames count from 1, so a level of 0 or less is raised to 1.
    clip(r, "xing")->gotoAndStop(static_cast<int>(std::max<long long>(1, rt::jint(row, "lv"))));
    text(r, "showTxt")->setText(taskAwardText(rt::jstr(row, "award")));
    text(r, "rwTxt")->setText("[" + rt::jstr(row, "name") + "]" + rt::jstr(row, "desc"));
    GameGlobals::creatBitMapByType(*sprite(r, "mcc"), GameGlobals::getAwardObj(rt::jstr(row, "award")), kIconW,
                                   kIconH);
  }
  // After a refresh the panel is already open, so its rows change in place without sliding in
  // again.
  if (!accept_mc_->visible) slide(*accept_mc_);
}

void WaiChu::clickRefresh() {
  const std::string ask = "刷新任务需要" + GameGlobals::getKeyByConf("base", "task_refresh_coin") + "金币，确定吗？";
  TiShi::getInstance().show(ask, true, true, open_.guard([this] {
    HttpQQ::toRequest(HttpQQ::TaskList, open_.guard([this](const rt::Json& d) { TaskList(d); }), {{"refresh", 1}});
  }));
}

void WaiChu::clickTaskRow(int i) {
  GameSound::playOnceSound("sound_dj1", 0.5);
  const long long id = rt::jint(rt::jat(offered_, i));
  // TaskAccept doesn't read its reply, so the id stored here is the one showTask draws. hasTask_
  // stays unchanged until the server has accepted.
  taskId_ = id;
  TiShi::getInstance().show("任务接受后不可取消哦，确定吗？", true, true, open_.guard([this, id] {
    HttpQQ::toRequest(HttpQQ::TaskAccept, open_.guard([this](const rt::Json& d) { TaskAccept(d); }), {{"tid", id}});
  }));
}

void WaiChu::TaskAccept(const rt::Json&) {
  // Set as soon as the reply arrives, so the die works at once. The task itself is drawn when the
  // notice is confirmed.
  hasTask_ = true;
  TiShi::getInstance().show("任务接受成功，停留任务点即可完成任务哦!", true, false, open_.guard([this] { showTask(); }));
}

// ===================== a turn =====================

void WaiChu::clickDie() {
  // The checks run from the lock to the task to the stamina, and all of them come before the lock
  // is taken. Each early return therefore leaves the board free for another click.
  if (board_->locked()) return;
  if (!hasTask_) {
    TiShi::getInstance().show("请先点击右上角的“接受任务”按钮，接个任务再来，任务奖励是非常丰富哦", true, false);
    return;
  }
  if (rt::jint(map_, "power") <= 0) {
    openStamina();
    return;
  }
  // Held until the turn ends, or until the walk ends without its reply: a second walk
  // never goes out while one is pending, however long the first takes.
  board_->lock();
  walked_ = true;
  HttpQQ::toRequest(HttpQQ::MapWalk, open_.guard([this](const rt::Json& d) { MapWalk(d); }), {}, "post", true, false,
                    true, open_.guard([this] { board_->unlock(); }));
}

// Sorts the reply into what the rest of the turn needs: award_ with its two flags, fight_, and the
// new map_. The figure starts moving only after all of it is stored, because landed and the steps
// behind it read these fields and not the reply.
void WaiChu::MapWalk(const rt::Json& data) {
  walk_ = rt::jobj(data);
  const int face = static_cast<int>(rt::jint(walk_, "walk_num"));
  const rt::Json& next = rt::jobj(walk_, "map");
  // Must be worked out before map_ is replaced on the next line; afterwards both sides would be
  // the same map and the change would be missed.
  mapChanged_ = rt::jint(map_, "map") != rt::jint(next, "map");
  map_ = next;
  ti_txt_->setText(rt::jstr(map_, "power"));

  const rt::Json& boss = rt::jget(walk_, "bossTask");
  award_ = nullptr;
  finished_ = false;
  bossAward_ = false;
  if (rt::jget(walk_, "award").is_object()) {
    award_ = walk_["award"];
    finished_ = rt::jbool(walk_, "finish_task");
  } else if (boss.is_object() && (boss.contains("award"))) {
    // Reached only when the walk has no award object of its own. The value may also be an array,
    // which fightClosed reads as a lost challenge. showAward accepts only objects, so an array
    // shows no award although bossAward_ is set.
    award_ = boss["award"];
    bossAward_ = true;
  }
  fight_ = nullptr;
  if (replies::isFight(rt::jget(walk_, "pk")))
    fight_ = walk_["pk"];
  else if (replies::isFight(rt::jget(boss, "pk")))
    fight_ = boss["pk"];

  const long long pos = rt::jint(map_, "pos");
  if (!DiceBoard::validCode(pos)) {
    // A position no map has: nothing moves and the turn ends where it began.
    board_->rest();
    board_->unlock();
    return;
  }
  board_->roll(face, DiceBoard::squareOf(pos), [this] { landed(); });
}

void WaiChu::landed() {
  if (fight_.is_null()) {
    showAward();
    return;
  }
  const std::string who = rt::jstr(rt::jget(fight_, "user2"), "name");
  // Only changes the wording of the countdown, to a challenge of the map's boss instead of a
  // chance meeting. The fight shown is fight_ in either case.
  const bool isBoss = rt::jget(rt::jget(walk_, "bossTask"), "pk").is_object();
  board_->countdown((isBoss ? "你即将开始挑战当前场景npc" : "你在半路上遇到了") + who, [this] { fight(); });
}

void WaiChu::fight() {
  // The replay window is a shared instance, so at most one listener may wait on it. It is dropped
  // here before a new one is added, and again as soon as the window closes; otherwise closing some
  // later replay would run this turn's ending once more.
  replay_.clear();
  replay_.listen(PiKi::getInstance(), GameEvent::CLOSE, [this](rt::Event&) {
    replay_.clear();
    fightClosed();
  });
  PiKi::getInstance().show(*GameGlobals::top, rt::Json{{"info", fight_}});
}

void WaiChu::fightClosed() {
  board_->hideCountdown();
  showAward();
  const rt::Json& boss = rt::jget(walk_, "bossTask");
  if (boss.is_object() && rt::jget(boss, "award").is_array()) TiShi::getInstance().show("挑战npc失败", true, false);
}

// Shows the award in one of three ways: a notice for a finished task, a panel for a boss, and a
// passing strip for the rest. Each then waits kAwardPauseMs before turnEnd, with the board still
// locked. Without an award object the turn ends at once.
void WaiChu::showAward() {
  if (!award_.is_object()) {
    turnEnd();
    return;
  }
  const std::string txt = awardText(award_);
  if (finished_) {
    TiShi::getInstance().show("恭喜任务完成，获得奖励" + txt, true, false);
    // Clears hasTask_ before turnEnd runs, so a task finished on this walk can't lead to the offer
    // to have it completed by someone else.
    showNoTask();
  } else if (bossAward_) {
    boss_txt_->setText(txt);
    GameGlobals::creatBitMapByType(*boss_mcc_, award_, kBossIconW, kBossIconH);
    boss_award_mc_->visible = true;
    // Drops in from kSlideRise above its rest place, with a tween of its own instead of slide. It
    // ends at the stored rest position, so it lands in the same spot every time.
    boss_award_mc_->y = restY_[kBoss] - ScreenKit::kSlideRise;
    rt::tween(boss_award_mc_->ptr()).y(restY_[kBoss]).ease(rt::Ease::StrongOut).in(open_).over(kAwardSlide);
  } else {
    award_txt_->setText(stripSentence(rt::jstr(squareRow(rt::jget(map_, "pos")), "desc"), award_, !fight_.is_null()));
    award_mc_->visible = true;
    // The strip rises from below its rest place, stays for kStripStayMs, moves up by the same
    // distance again and is hidden. With a rest of 100 and a rise of 50 it would go from 150 to
    // 100 to 50. Its exit runs on its own timer, apart from the one that ends the turn.
    award_mc_->y = stripY_ + ScreenKit::kSlideRise;
    rt::tween(award_mc_->ptr())
        .y(stripY_)
        .ease(rt::Ease::StrongOut)
        .then([this] {
          open_.delay(kStripStayMs, [this] {
            rt::tween(award_mc_->ptr())
                .y(stripY_ - ScreenKit::kSlideRise)
                .ease(rt::Ease::StrongOut)
                .then([this] { award_mc_->visible = false; })
                .in(open_)
                .over(kAwardSlide);
          });
        })
        .in(open_)
        .over(kAwardSlide);
  }
  open_.delay(kAwardPauseMs, [this] { turnEnd(); });
}

// Frees the board first and then decides what the landing leads to. On a start square an
// unfinished task brings up the entrust prompt, and those branches return without afterTurn,
// because the answer's reply or its failure calls it later.
void WaiChu::turnEnd() {
  board_->rest();
  board_->unlock();
  const long long pos = rt::jint(map_, "pos");
  if (DiceBoard::isStart(pos)) {
    board_->setCounter(0);
    // With a new map and an unfinished task, the prompt comes up without the glide home. In the
    // other cases on a start square the figure glides home first.
    if (hasTask_ && mapChanged_) {
      entrustPrompt("您即将离开该地图，任务还没有完成，是否花费");
      return;
    }
    board_->glideHome();
    if (hasTask_) {
      entrustPrompt("您已达到终点，任务还没有完成，是否花费");
      return;
    }
    afterTurn();
    return;
  }
  const int sq = DiceBoard::squareOf(pos);
  // isBuy_ describes the map that is drawn, so a square number means something there only if the
  // figure landed on that same map. A "capture" object in the walk's reply marks a castle; without
  // it the plain property panel opens.
  if (DiceBoard::mapOf(pos) == drawnMap_ && isBuy_[sq]) {
    if (rt::jget(walk_, "capture").is_object())
      openLandingCastle();
    else
      openProperty();
  }
  afterTurn();
}

void WaiChu::entrustPrompt(const std::string& lead) {
  const std::string ask = lead + GameGlobals::getKeyByConf("base", "task_entrust_coin") +
                          "铜钱委托他人帮你完成呢？\n注意！选择取消任务即失败放弃了哦！";
  // Both answers are sent: agreeing sends finish 1, and declining sends 0, which gives the task up
  // as the prompt warns. If the request fails, afterTurn still runs, so a map change is not left
  // undrawn.
  auto send = [this](int finish) {
    HttpQQ::toRequest(HttpQQ::TaskEntrust, open_.guard([this](const rt::Json& d) { TaskEntrust(d); }),
                      {{"finish", finish}}, "post", true, false, true, open_.guard([this] { afterTurn(); }));
  };
  TiShi::getInstance().show(ask, true, true, open_.guard([send] { send(1); }), open_.guard([send] { send(0); }));
}

void WaiChu::TaskEntrust(const rt::Json& data) {
  const rt::Json& award = rt::jget(data, "award");
  if (award.is_object()) {
    const long long num = rt::jint(award, "num");
    TiShi::getInstance().show("恭喜,委托人不负所托,帮你完成了任务，获得奖励" + awardName(award) + "+" + std::to_string(num),
                              true, false);
  } else {
    TiShi::getInstance().show("很遗憾,任务失败,请再接再励哦！", true, false);
  }
  // The task is over on this side whether or not the reply held an award, so the throw button asks
  // for a new one from here on.
  showNoTask();
  afterTurn();
}

// A walk onto another map draws that map once the turn is over.
void WaiChu::afterTurn() {
  if (!mapChanged_) return;
  // Cleared before the request, so another call to afterTurn doesn't ask for the same map again.
  mapChanged_ = false;
  sendInit();
}

// ===================== stamina =====================

void WaiChu::openStamina() { slide(*buyPowerMc_); }

void WaiChu::MapBuyPower(const rt::Json& data) {
  if (!init_.is_object()) init_ = rt::Json::object();
  // What the reply leaves out stays as held.
  if (rt::jget(data, "map").is_object()) init_["map"] = rt::jget(data, "map");
  if (!rt::jget(data, "down_buy_num").is_null()) init_["down_buy_num"] = rt::jget(data, "down_buy_num");
  map_ = init_["map"];
  ti_txt_->setText(rt::jstr(map_, "power"));
  power_num_->setText("剩余" + rt::jstr(init_, "down_buy_num") + "次");
  // While a turn is under way the figure belongs to the roll, and placing it would make it jump.
  // The stamina and the marks are updated in any case.
  if (!board_->locked()) placeFigure(rt::jint(map_, "pos"));
  drawBoard(drawnMap_);
  TiShi::getInstance().show(
      "购买成功，外出体力增加" + rt::fieldText(GameGlobals::getKeyByConf("base", "map_buy_power"), "_", 1) + "点", true,
      false);
}

// ===================== properties and castles =====================

void WaiChu::openProperty() {
  // Prices and rate come from the last walk's reply, which describes the square the figure stands
  // on. "buy_price" is shown for both buying and upgrading, so the same field fills either half of
  // the panel.
  const int sq = DiceBoard::squareOf(rt::jint(map_, "pos"));
  const bool owned = isSell_[sq];
  slide(*buyMapMc_);
  buy_part_->visible = !owned;
  sell_part_->visible = owned;
  text(buy_part_, "txt")->setText(rt::jstr(walk_, "buy_price"));
  text(sell_part_, "uptxt")->setText(rt::jstr(walk_, "buy_price"));
  text(sell_part_, "selltxt")->setText(rt::jstr(walk_, "sell_price"));
  text(sell_part_, "win_txt")->setText("获利: " + std::to_string(profit(rt::jnum(walk_, "rate"))) + "%");
}

// Loads the tax from init_ each time the part is shown, so steps the player made but never sent
// are dropped. Both ways of opening the own castle go through here.
void WaiChu::fillTaxPart() {
  sui_mc_->visible = true;
  text(sui_mc_, "glod_txt")->setText(rt::jstr(rt::jget(init_, "capture_pos_award"), "coin"));
  tax_ = std::clamp(rt::jnum(init_, "capture_pos_tax"), 0.0, kMaxTax);
  showTax(*text(sui_mc_, "sui_txt"));
  text(castle_mc_, "zhu_txt")->setText(kTaxNote);
}

// Can be opened from any square, so it uses init_ and the player's own record, never the last
// walk. Trading and capturing are hidden because they act on the square the figure stands on.
void WaiChu::openOwnCastle() {
  if (rt::jint(init_, "capture_pos_id") == 0) return;
  slide(*castle_mc_);
  bulder_mc_->visible = false;
  act_bt_->visible = false;
  no_bulder_->visible = true;
  text(castle_mc_, "name_txt")->setText(my_castle_txt_->text());
  text(castle_mc_, "nickname_txt")->setText("城主：" + rt::jstr(rt::jget(SignedIn::record(), "playerInfo"), "nickname"));
  fillTaxPart();
  text(castle_mc_, "frd_txt")->setText("繁荣度：暂无");
}

void WaiChu::openLandingCastle() {
  const long long pos = rt::jint(map_, "pos");
  // Ownership of the property and of the castle are separate. This one covers the property and
  // picks between buy and upgrade or sell; the comparison of capture_pos_id with pos further down
  // covers the castle and picks between the tax part and the capture button.
  const bool owned = isSell_[DiceBoard::squareOf(pos)];
  slide(*castle_mc_);
  bulder_mc_->visible = true;
  no_bulder_->visible = false;
  const std::string lv = rt::jstr(walk_, "pos_lv");
  text(bulder_mc_, "show_txt")->setText(owned ? "效果：减免伤害加成" + lv + "%" : "效果：无");
  sprite(bulder_mc_, "buy_bt")->visible = !owned;
  sprite(bulder_mc_, "up_bt")->visible = owned;
  sprite(bulder_mc_, "sell_mc")->visible = owned;
  text(bulder_mc_, "lv_txt")->setText("产业等级：" + lv);
  text(bulder_mc_, "uptxt")->setText(rt::jstr(walk_, "buy_price"));
  text(bulder_mc_, "sell_mc/selltxt")->setText(rt::jstr(walk_, "sell_price"));
  text(bulder_mc_, "sell_mc/rate_txt")->setText("获利:" + std::to_string(profit(rt::jnum(walk_, "rate"))) + "%");
  const rt::Json& lord = rt::jget(rt::jget(walk_, "capture"), "cInfo");
  if (lord.is_object()) {
    text(castle_mc_, "nickname_txt")
        ->setText("城主：" + rt::jstr(lord, "nickname") + (rt::jint(lord, "is_npc") == 1 ? "[NPC]" : ""));
    text(castle_mc_, "name_txt")->setText(castleName(rt::jget(map_, "pos")));
  }
  const long long mine = rt::jint(init_, "capture_pos_id");
  if (mine != 0 && mine == pos) {
    act_bt_->visible = false;
    fillTaxPart();
  } else {
    sui_mc_->visible = false;
    act_bt_->visible = true;
    text(castle_mc_, "zhu_txt")->setText("注：抢占和升级，每次只能选择一种操作");
  }
  text(castle_mc_, "frd_txt")->setText("繁荣度：暂无");
}

void WaiChu::showTax(rt::TextField& txt) const { txt.setText(rt::numText(tax_)); }

void WaiChu::business(const std::string& act) {
  HttpQQ::toRequest(HttpQQ::MapBusiness, open_.guard([this](const rt::Json& d) { MapBusiness(d); }),
                    {{"pos", rt::jint(map_, "pos")}, {"act", act}});
}

void WaiChu::MapBusiness(const rt::Json& data) {
  // The position and its square are taken before map_ is replaced, so the badge changes on the
  // square the figure stood on when the reply came. The new level is looked up in "buy_pos" under
  // the position code as text. Any type other than "buy" or "up" is treated as a sale.
  const long long pos = rt::jint(map_, "pos");
  rt::MovieClip* s = DiceBoard::validCode(pos) ? board_->square(DiceBoard::squareOf(pos)) : nullptr;
  const rt::Json& next = rt::jget(data, "map");
  if (next.is_object()) map_ = next;
  const std::string type = rt::jstr(data, "type");
  const rt::Json& at = rt::jget(next, "pos");
  const std::string lv = rt::jstr(rt::jget(rt::jget(next, "buy_pos"), rt::jstr(at)), "lv");
  if (s) {
    rt::DisplayObject* badge = rt::child<rt::DisplayObject>(s, "buy_mc");
    rt::MovieClip* di = clip(s, "di");
    const int sq = DiceBoard::squareOf(pos);
    if (type == "buy") {
      isSell_[sq] = true;
      badge->visible = true;
      text(s, "buy_mc/txt")->setText("LV" + lv);
      di->visible = true;
      di->gotoAndStop(static_cast<int>(rt::jint(squareRow(at), "desc_img")));
    } else if (type == "up") {
      text(s, "buy_mc/txt")->setText("Lv" + lv);
    } else {
      isSell_[sq] = false;
      badge->visible = false;
      // Back to the picture a fresh drawing gives an unowned property square.
      di->gotoAndStop(drawnMap_ > 1 ? 7 : 1);
    }
  }
  if (type == "buy")
    TiShi::getInstance().show("购买地皮成功！", true, false);
  else if (type == "up")
    TiShi::getInstance().show(
        "您成功升级产业，其价值得到大幅提升；待行情红火，卖出产业，将可迎娶白富美，走上人生巅峰...", true, false);
  else
    TiShi::getInstance().show("成功售出产业，大赚一把，获得铜钱" + rt::jstr(data, "coin"), true, false);
  // Both panels send the same request, so the open one tells where the click came from and is the
  // one to close.
  if (castle_mc_->visible)
    castle_mc_->visible = false;
  else
    buyMapMc_->visible = false;
}

void WaiChu::clickCapture() {
  const std::string ask = rt::jint(init_, "capture_pos_id") > 0
                              ? "您已有其他领地，占领会自动放弃其他领地，确定开始抢占吗？"
                              : "选择占领领地后将不能升级产业或购产业，确定选择抢占领地吗？";
  TiShi::getInstance().show(ask, true, true, open_.guard([this] {
    castle_mc_->visible = false;
    HttpQQ::toRequest(HttpQQ::MapBusiness, open_.guard([this](const rt::Json& data) {
                        const rt::Json& next = rt::jget(data, "map");
                        if (next.is_object()) map_ = next;
                        // Kept as a copy and captured by value, because the replay closes long
                        // after this reply's data has gone. A reply without a fight ends here,
                        // with only map_ updated.
                        rt::Json fight = rt::jget(data, "pk");
                        if (!replies::isFight(fight)) return;
                        replay_.clear();
                        replay_.listen(PiKi::getInstance(), GameEvent::CLOSE, [this, fight](rt::Event&) {
                          replay_.clear();
                          captureClosed(fight);
                        });
                        PiKi::getInstance().show(*GameGlobals::top, rt::Json{{"info", fight}});
                      }),
                      {{"pos", rt::jint(map_, "pos")}, {"act", "capture"}});
  }));
}

void WaiChu::captureClosed(const rt::Json& fight) {
  // Goes on only if the player won. The check for an empty uid is needed because a missing "win"
  // would read as an empty text and match it.
  if (rt::jstr(fight, "win") != HttpQQ::uid || HttpQQ::uid.empty()) return;
  const std::string baby = rt::jstr(rt::jget(SignedIn::record(), "info"), "curBaby");
  // The captures in map_ are keyed by the current child, and the value is the position code of the
  // castle. Storing it in init_ lets the castle line and the panels show the new holding before
  // the next reload.
  const rt::Json& held = rt::jget(rt::jget(map_, "capture"), baby);
  init_["capture_pos_id"] = rt::jint(held);
  setCastleLine();
  TiShi::getInstance().show("恭喜，占领领地成功！", true, false, open_.guard([this] {
    // A newly won castle starts at a tax of 1. The panel opens only after the notice is confirmed,
    // and closing it is what sends the chosen rate.
    tax_ = 1;
    showTax(*text(get_ok_mc_, "sui_txt"));
    slide(*get_ok_mc_);
  }));
}

void WaiChu::clickSetTax() {
  // Read at the click and captured, so the value kept on success is the one that was sent, even if
  // the player steps the tax while the reply is pending.
  const std::string tax = text(sui_mc_, "sui_txt")->text();
  HttpQQ::toRequest(HttpQQ::MapPosTax, open_.guard([this, tax](const rt::Json&) {
                      init_["capture_pos_tax"] = tax;
                      TiShi::getInstance().show("税率设置成功", true, false);
                    }),
                    {{"pos", rt::jint(init_, "capture_pos_id")}, {"map", rt::jint(map_, "map")}, {"tax", tax}});
}

void WaiChu::clickCollect() {
  HttpQQ::toRequest(HttpQQ::MapPosAward, open_.guard([this](const rt::Json&) {
                      // The held income is set to zero here, so opening the panel again doesn't
                      // show the collected sum. A string key needs an object, so any other kind of
                      // value is replaced by an empty one first.
                      rt::Json& award = init_["capture_pos_award"];
                      if (!award.is_object()) award = rt::Json::object();
                      award["coin"] = 0;
                      text(sui_mc_, "glod_txt")->setText("0");
                      collected_ = true;
                      TiShi::getInstance().show("领取成功", true, false);
                    }),
                    {{"pos", rt::jint(init_, "capture_pos_id")}});
}

// Closing the panel is also what submits the tax. The position comes from map_, as the figure
// still stands on the castle just won. Success, after its notice, and failure both end in
// sendInit, which redraws the board with the new owner.
void WaiChu::closeTaxPanel() {
  get_ok_mc_->visible = false;
  HttpQQ::toRequest(HttpQQ::MapPosTax, open_.guard([this](const rt::Json&) {
                      TiShi::getInstance().show("税率设置成功", true, false, open_.guard([this] { sendInit(); }));
                    }),
                    {{"pos", rt::jint(map_, "pos")},
                     {"map", rt::jint(map_, "map")},
                     {"tax", text(get_ok_mc_, "sui_txt")->text()}},
                    "post", true, false, true, open_.guard([this] { sendInit(); }));
}
