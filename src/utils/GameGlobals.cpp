/*
 * Holds the single State object, binds a static name to each of its members, and defines the fixed
 * word lists with their range-checked lookups. Reading or writing through a name goes straight to
 * state. A reset assigns a fresh State into the same object, so the names stay bound and only the
 * contents change. That reset is handed to the runtime by an initialiser at the end, without a
 * call from any screen.
 */
#include "utils/GameGlobals.h"

#include "platform/Runtime.h"

GameGlobals::State GameGlobals::state;
// A reference cannot be bound again, so these rely on state staying the same object. A new State
// member needs a line here and one in the class; the reset covers it by itself.
double& GameGlobals::myScale = state.myScale;
double& GameGlobals::fullHeight = state.fullHeight;
double& GameGlobals::topY = state.topY;
double& GameGlobals::bottomY = state.bottomY;
double& GameGlobals::gapHeight = state.gapHeight;
std::shared_ptr<rt::Sprite>& GameGlobals::bottom = state.bottom;
std::shared_ptr<rt::Sprite>& GameGlobals::middle = state.middle;
std::shared_ptr<rt::Sprite>& GameGlobals::top = state.top;
std::string& GameGlobals::version = state.version;
bool& GameGlobals::isTest = state.isTest;
bool& GameGlobals::isIOS = state.isIOS;
bool& GameGlobals::isString = state.isString;
bool& GameGlobals::isJoinCampFight = state.isJoinCampFight;
bool& GameGlobals::isShowNotice = state.isShowNotice;
std::string& GameGlobals::nowPage = state.nowPage;
std::vector<std::string>& GameGlobals::qvUser = state.qvUser;
std::string& GameGlobals::_socketHost = state._socketHost;
int& GameGlobals::_socketPort = state._socketPort;
std::shared_ptr<rt::DisplayObject>& GameGlobals::guideTask = state.guideTask;
// payTimes and month_card have no initialiser in State, while the tables start as empty arrays and
// config as an empty object. Code that runs before loading meets these forms.
rt::Json& GameGlobals::payTimes = state.payTimes;
rt::Json& GameGlobals::month_card = state.month_card;
std::vector<std::string>& GameGlobals::sect_role_names = state.sect_role_names;
std::vector<ErrorInfoRow>& GameGlobals::errorInfo = state.errorInfo;
rt::Json& GameGlobals::config = state.config;
rt::Json& GameGlobals::nowVisitor = state.nowVisitor;
bool& GameGlobals::isNewVisitor = state.isNewVisitor;
std::string& GameGlobals::nowVisitorName = state.nowVisitorName;
std::string& GameGlobals::nowVisitorStr = state.nowVisitorStr;
rt::Json& GameGlobals::itemInfo = state.itemInfo;
rt::Json& GameGlobals::wuXue = state.wuXue;
rt::Json& GameGlobals::tech = state.tech;
rt::Json& GameGlobals::arena_rank = state.arena_rank;
rt::Json& GameGlobals::explore_rank = state.explore_rank;
rt::Json& GameGlobals::family_arena_rank_award = state.family_arena_rank_award;
rt::Json& GameGlobals::login_award = state.login_award;
rt::Json& GameGlobals::new_regist_award = state.new_regist_award;
rt::Json& GameGlobals::seven_award = state.seven_award;
rt::Json& GameGlobals::avt_list = state.avt_list;
rt::Json& GameGlobals::pay_list = state.pay_list;
rt::Json& GameGlobals::recharge = state.recharge;
rt::Json& GameGlobals::battle_list = state.battle_list;
rt::Json& GameGlobals::battle = state.battle;
rt::Json& GameGlobals::point_exchange = state.point_exchange;
rt::Json& GameGlobals::speak_config = state.speak_config;
rt::Json& GameGlobals::speak_label = state.speak_label;
rt::Json& GameGlobals::breakBody = state.breakBody;
rt::Json& GameGlobals::specialSkill = state.specialSkill;
rt::Json& GameGlobals::blessedSpot = state.blessedSpot;
rt::Json& GameGlobals::noticeInfo = state.noticeInfo;
rt::Json& GameGlobals::serverList = state.serverList;
rt::Json& GameGlobals::family_manor = state.family_manor;
rt::Json& GameGlobals::garden_drug = state.garden_drug;
rt::Json& GameGlobals::dress = state.dress;

// Values are 0xRRGGBB. From 1 on, the index matches colorTxts: 2 is 0x0066FF here and "蓝色" there.
const std::vector<std::uint32_t> GameGlobals::equip_colors = {0x999999, 0x3CB371, 0x0066FF,
                                                              0x9900FF, 0xFF9900, 0xFF0000};
const std::vector<std::string> GameGlobals::colorTxts = {"", "绿色", "蓝色", "紫色", "橙色", "红色"};
const std::vector<std::string> GameGlobals::serverArenaTitles = {"", "独孤求败", "武林泰斗", "一代宗师", "寂寞高手"};
const std::vector<std::string> GameGlobals::sectArenaTitles = {"",     "武林盟主", "青龙使", "霸主", "白虎使",
                                                               "雄主", "朱雀使",   "英豪",   "玄武使"};
const std::vector<std::string> GameGlobals::camps = {"", "中立", "正", "邪"};
// In the same order as attrs, so one index serves both: 3 is "力胆石" and "力量".
const std::vector<std::string> GameGlobals::gemTxts = {"", "体魄石", "智魂石", "力胆石", "耐灵石", "敏精石"};
const std::vector<std::string> GameGlobals::attrs = {"", "体力", "智力", "力量", "耐力", "敏捷"};
const std::vector<std::string> GameGlobals::typeTxts = {"", "土", "金", "火", "木", "水"};
const std::vector<std::string> GameGlobals::typeTxts2 = {"", "掌法", "剑法", "刀法", "长兵", "奇门"};
const std::vector<std::string> GameGlobals::skills = {"", "回春", "连击", "破甲", "反震", "闪避"};
// Starts at 0 and has its own order, so an index into skills does not fit here: "破甲" is 3 there
// and 1 here.
const std::vector<std::string> GameGlobals::typeSkills = {"回春", "破甲", "连击", "闪避", "反震",    "暴击",
                                                          "吸血", "中毒", "魅惑", "眩晕", "属性特技"};
// The first five do not follow attrs either: "智" is 3 here, while "智力" is 2 there.
const std::vector<std::string> GameGlobals::typeInnerBook = {"",   "体", "力", "智", "敏",   "耐",
                                                             "剑", "刀", "枪", "奇", "掌", "特技", "连招"};
const std::vector<std::string> GameGlobals::seedTypes = {"", "普通", "珍品", "上品", "极品", "绝品"};

// Returns a reference into the list or to a static empty text, so pass a list that outlives the
// result, not a temporary. word(camps, 3) gives "邪" and word(camps, 4) gives "".
const std::string& GameGlobals::word(const std::vector<std::string>& list, long long index) {
  static const std::string empty;
  if (index < 0 || index >= static_cast<long long>(list.size())) return empty;
  return list[static_cast<size_t>(index)];
}

// Both -1 and 6 fall outside the six entries and give 0x999999.
std::uint32_t GameGlobals::equipColor(long long index) {
  if (index < 0 || index >= static_cast<long long>(equip_colors.size())) return equip_colors[0];
  return equip_colors[static_cast<size_t>(index)];
}

// An unreadable index becomes 0, which is "" in the lists that start at 1 but "回春" in typeSkills.
const std::string& GameGlobals::word(const std::vector<std::string>& list, const rt::Json& index) {
  return word(list, rt::jint(index));
}

std::uint32_t GameGlobals::equipColor(const rt::Json& index) { return equipColor(rt::jint(index)); }

// Assigning in place drops the old tables and this registry's hold on the layers. References to
// rows taken before the call must not be used after it. The word lists are const and stay
// untouched.
void GameGlobals::resetAll() { state = State{}; }

namespace {
// Every runtime reset (each test, each restart of the client) starts the registry afresh.
const bool registered = [] {
  // The lambda runs once, while its result initialises the constant; the value itself serves only
  // to make that happen.
  rt::onEveryRuntimeReset(&GameGlobals::resetAll);
  return true;
}();
}  // namespace
