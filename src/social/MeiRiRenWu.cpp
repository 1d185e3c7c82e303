/*
 * Lists the day's activities with what is left of each and its state, and opens a hint for the one
 * tapped. show() sends the request, and DayAct() has rowsOf() turn the reply into rows by walking
 * kActivities, where each entry names its reply key and the two functions that word the value. A
 * tap comes back from the box with the hint and the slot, and guideEntry() turns that slot into
 * the number the popup takes. The slots in the table and the array in guideEntry() therefore have
 * to be changed together.
 */
#include "social/MeiRiRenWu.h"

#include <algorithm>
#include <cctype>

#include "Item/TaskBox.h"
#include "core/HttpQQ.h"
#include "core/LoadSwf.h"
#include "core/ScreenKit.h"
#include "entry/TiShiGL.h"
#include "gevent/GameEvent.h"
#include "utils/GameGlobals.h"

using rt::Json;

namespace {

// A count as the server sends it: a number, or a text of digits. Anything else is no
// count and shows nothing.
bool isCount(const Json& v) {
  if (v.is_number()) return true;
  if (!v.is_string()) return false;
  const std::string& s = v.get_ref<const std::string&>();
  // A leading minus is skipped but needs a digit after it: "-5" is a count, "-" and "" are not.
  // The unsigned char matters because isdigit is undefined for negative values.
  size_t from = !s.empty() && s[0] == '-' ? 1 : 0;
  return s.size() > from && std::all_of(s.begin() + static_cast<long>(from), s.end(), [](unsigned char c) {
           return std::isdigit(c) != 0;
         });
}
// Zero is a count like any other, so 0 gives "0次" and only a non-count gives an empty text.
std::string left(const Json& v, const char* unit) { return isCount(v) ? rt::jstr(v) + unit : std::string(); }
// "a" when the count equals `n`, else "b"; nothing for a value that is no count.
std::string either(const Json& v, long long n, const char* a, const char* b) {
  // Checked before the comparison, so that a missing value is not taken for 0 and given a state.
  if (!isCount(v)) return "";
  return rt::jint(v) == n ? a : b;
}

// One row of the list. The two functions receive the whole value under `key` and pick their own
// field out of it. They are plain function pointers, so a lambda used here cannot capture
// anything.
struct Activity {
  int slot;
  const char* key;  // the reply's key; none for the camp war, which is always listed
  const char* name;
  const char* hint;
  std::string (*remaining)(const Json& value);
  std::string (*state)(const Json& value);
};

std::string none(const Json&) { return ""; }

// Counts other than 0, 1 and 2 share the last text, so 3 and -1 read alike.
std::string manorHang(const Json& manor) {
  const Json& v = rt::jget(rt::jobj(manor), "hang");
  if (!isCount(v)) return "";
  switch (rt::jint(v)) {
    case 0: return "不能挂机";
    case 1: return "未挂机";
    case 2: return "挂机中";
    default: return "挂机结束";
  }
}
std::string manorAward(const Json& manor) {
  const Json& v = rt::jget(rt::jobj(manor), "award");
  if (!isCount(v)) return "";
  switch (rt::jint(v)) {
    case 0: return "不能领取";
    case 1: return "未领取";
    default: return "已领取";
  }
}

// Rows appear in this order. "manor" serves two of them: slot 11 reads its "hang" field and slot
// 18 its "award" field.
const Activity kActivities[] = {
    {1, "leftCleanCDTimes", "出游体力",
     "读万卷书，行万里路！  前往“内宅”设置“包裹”，使用桌上“漏斗”加速出游。游历是获得人物经验，武学，心法，宝物的主要途径",
     [](const Json& v) { return left(v, "次"); }, none},
    {2, "map", "前院外出", "一村不闯，何以闯天下？前往“前院”的“外出”完成任务，投资产业，成为一方首富",
     [](const Json& v) { return left(rt::jget(rt::jobj(v), "power"), "外出体力"); }, none},
    {3, "explore", "古墓探险", "一入古墓坑似海，便是氪金也枉然。前往“后山”鬼谷子古墓探险，获得金币，残卷，武学等",
     [](const Json& v) { return left(rt::jget(rt::jobj(v), "num"), "次"); },
     [](const Json& v) { return either(rt::jget(rt::jobj(v), "no"), 19, "已完成", "未完成"); }},
    {4, "story", "成长之路", "江湖有酒，江湖也有故事。 挑战主线剧情，结识江湖奇人，请点击“历练”，并进入“成长之路”",
     [](const Json& v) { return left(rt::jget(rt::jobj(v), "vim"), "历练体力"); },
     [](const Json& v) { return either(rt::jget(rt::jobj(v), "vim"), 0, "已完成", "未完成"); }},
    {5, "hang", "梦入江湖",
     "天下风云出我辈,一入江湖岁月催。玩家挑战各大江湖副本，请点击“历练”，并进入“梦入江湖”，可获得大量铜钱与装备",
     [](const Json& v) { return left(rt::jget(rt::jobj(v), "power"), "挂机体力"); },
     [](const Json& v) { return either(rt::jget(rt::jobj(v), "is_end"), 0, "进行中", "可挂机"); }},
    {6, "skill", "炼化修为", "海纳百川，万流归宗。前往“内宅”的“密室”，寻找无名老人，了解化功之法，获得修为，提升高阶武学",
     none, [](const Json& v) { return either(rt::jget(rt::jobj(v), "cd"), 0, "可化功", "冷却中"); }},
    {7, "bless", "洞天福地", "前往世家的“洞天福地”，为家族成员寻求一处修炼之地，获得修为奖励", none,
     [](const Json& v) -> std::string {
       if (!isCount(v)) return "";
       return rt::jint(v) == 1 ? "进行中" : "可挂机";
     }},
    {8, "work", "酒馆打工", "君子好财，取之有道。前往“前院”的“酒馆”，为系统或玩家打工，触发奇遇，获得金币奖励", none,
     [](const Json& v) { return either(rt::jget(rt::jobj(v), "is_end"), 0, "进行中", "可打工"); }},
    {9, "area", "琅琊榜", "剑气纵横三万里，一剑光寒十九洲。挑战成名高手，书写你的江湖传说。请点击“历练”，并进入“竞技场”",
     [](const Json& v) { return left(v, "次"); }, none},
    {10, "sect", "门派活动",
     "金麟岂是池中物，一遇风云便化龙。8级加入门派后可向师傅请安，与别派弟子切磋，捐献师门等，获得贡献和职务提升",
     [](const Json& v) -> std::string {
       const Json& pk = rt::jget(rt::jobj(v), "pk_num");
       const Json& greet = rt::jget(rt::jobj(v), "greet_num");
       // The sum needs both parts: 3 and 2 give "5次", but if either is no count the text stays
       // empty instead of showing a partial sum.
       if (!isCount(pk) || !isCount(greet)) return "";
       return std::to_string(rt::jint(pk) + rt::jint(greet)) + "次";
     },
     none},
    {11, "manor", "领地悬赏任务", "前往世家领地，选择目标城池进行悬赏挂机，可获得英雄令和金币。", none, manorHang},
    {12, "find", "藏宝图", "前往“内宅”的“藏经格”领取藏宝图，分享后可获得完整线索，找到后可获得残卷奖励",
     [](const Json& v) { return left(v, "次"); }, [](const Json& v) { return either(v, 1, "未完成", "已完成"); }},
    {13, "family_area", "世家竞技场", "12级后收养二娃可开启世家，前往世家竞技场，挑战各大世家，获取历练积分奖励",
     [](const Json& v) { return left(v, "次"); }, none},
    {14, nullptr, "阵营战", "三大阵营，演绎爱恨情仇。8级加入阵营后可参予，每周开放1次，赢取胜利，获得江湖声望", none,
     none},
    {15, "wish", "许愿", "前往“前院”的“许愿石”许愿，获得锦鲤的祝福", [](const Json& v) { return left(v, "次"); },
     [](const Json& v) { return either(v, 1, "未完成", "已完成"); }},
    {16, "rob", "夺宝奇兵", "前往“内宅”的“藏经格”，点击右上方的“夺宝”按钮进入，用武力征服其他小伙伴",
     [](const Json& v) { return left(rt::jget(rt::jobj(v), "times"), "次"); }, none},
    {17, "pk", "好友切磋奖励", "从好友清单内，找到小伙伴进行切磋，击败对手，可以随机获得奖励哦",
     [](const Json& v) { return left(v, "次"); }, [](const Json& v) { return either(v, 0, "已完成", "未完成"); }},
    {18, "manor", "世家领地俸禄", "前往世家领地，进入我的城池，领取每日俸禄，无职务玩家可向城主申请。", none, manorAward},
};
}  // namespace

MeiRiRenWu& MeiRiRenWu::getInstance() { return rt::instanceOf<MeiRiRenWu>(); }

MeiRiRenWu::~MeiRiRenWu() = default;

MeiRiRenWu::MeiRiRenWu() {
  name = "MeiRiRenWu";
  mc_ = LoadSwf::Instance().getSwfElement("MRRW_MC");
  addChild(mc_);
  ScreenKit::stretchTall(*rt::child<rt::DisplayObject>(mc_.get(), "bg"));
  mcc_ = rt::child<rt::Sprite>(mc_.get(), "mcc");
  back_ = rt::child<rt::Sprite>(mc_.get(), "back");
  close_mc_ = rt::child<rt::Sprite>(mc_.get(), "close_mc");
  box_ = std::make_shared<TaskBox>();
  mcc_->addChild(box_);
  // The resting height is taken before the first slide moves the screen; show() slides back to it.
  restY_ = y;
}

int MeiRiRenWu::guideEntry(int slot) {
  // Slots count from 1, so slot 1 gives 24 and slot 18 gives 40. The numbers do not simply rise
  // with the slot: slot 3 gives 16 and slot 11 gives 41.
  static const int kEntries[] = {24, 25, 16, 26, 27, 28, 29, 30, 31, 32, 41, 34, 35, 36, 37, 38, 39, 40};
  // Has to come before the lookup, which would otherwise read outside the array; such a slot gives
  // 0.
  if (slot < 1 || slot > 18) return 0;
  return kEntries[slot - 1];
}

Json MeiRiRenWu::rowsOf(const Json& reply, int weekday) {
  const Json& keys = rt::jobj(reply);
  Json rows = Json::array();
  for (const Activity& a : kActivities) {
    std::string remaining;
    std::string state;
    if (!a.key) {
      // The setting comes as text and is wrapped in Json so that jint can read it as a number to
      // compare with the weekday.
      const long long campDay = rt::jint(Json(GameGlobals::getKeyByConf("camp_map_conf", "week_day")));
      state = campDay == weekday ? "今日开放" : "未开放";
    } else {
      // A key absent from the reply leaves its row out. A key that is there with an unusable value
      // keeps the row, with empty texts.
      if (!keys.contains(a.key)) continue;
      const Json& value = keys[a.key];
      remaining = a.remaining(value);
      state = a.state(value);
    }
    rows.push_back({{"id", a.slot}, {"name", a.name}, {"shengyu", remaining}, {"state", state}, {"showTxt", a.hint}});
  }
  return rows;
}

void MeiRiRenWu::show(rt::DisplayObjectContainer& parent) {
  // Drops the wiring of an earlier opening, so showing the screen twice does not make one tap
  // count twice.
  open_.clear();
  parent.addChild(ptr());
  ScreenKit::slideIn(open_, *this, restY_);
  ScreenKit::wireSilent(open_, *back_, [this] { close(); });
  ScreenKit::wireSilent(open_, *close_mc_, [this] { close(); });
  open_.on<GameEvent>(*box_, GameEvent::CLICK_THIS, [this](GameEvent& e) { clickThis(e.data, e.dataI); });
  // The box is not emptied here, so rows from the last opening stay until the reply replaces them.
  HttpQQ::toRequest(HttpQQ::DayAct, open_.guard([this](const Json& data) { DayAct(data); }));
}

void MeiRiRenWu::close() {
  open_.clear();
  removeFromParent();
}

// The weekday is read when the reply arrives, from the device's local time.
void MeiRiRenWu::DayAct(const Json& data) { box_->ceartMapBox(rowsOf(data, rt::Runtime::get().localNow().day)); }

void MeiRiRenWu::clickThis(const Json& text, const Json& slot) {
  TiShiGL::getInstance().show(rt::jstr(text), guideEntry(static_cast<int>(rt::jint(slot))));
}
