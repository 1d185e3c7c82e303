#include "utils/GameGlobals.h"

#include "platform/Runtime.h"

// Initial values; resetAll below restores the same ones.
double GameGlobals::myScale = 1.5;
double GameGlobals::fullHeight = 960;
double GameGlobals::topY = 0;
double GameGlobals::bottomY = 960;
double GameGlobals::gapHeight = 0;
std::shared_ptr<rt::Sprite> GameGlobals::bottom;
std::shared_ptr<rt::Sprite> GameGlobals::middle;
std::shared_ptr<rt::Sprite> GameGlobals::top;
std::string GameGlobals::version = "3.1.0";
bool GameGlobals::isTest = kIsTestBuild;
bool GameGlobals::isIOS = false;
bool GameGlobals::isString = true;
bool GameGlobals::isJoinCampFight = false;
bool GameGlobals::isShowNotice = false;
std::string GameGlobals::nowPage;
std::vector<std::string> GameGlobals::qvUser;
std::string GameGlobals::_socketHost;
int GameGlobals::_socketPort = 0;
std::shared_ptr<rt::DisplayObject> GameGlobals::guideTask;
rt::Json GameGlobals::payTimes;
rt::Json GameGlobals::month_card;
std::vector<std::string> GameGlobals::sect_role_names;
std::vector<ErrorInfoRow> GameGlobals::errorInfo;
rt::Json GameGlobals::config = rt::Json::object();
rt::Json GameGlobals::nowVisitor = rt::Json::array();
bool GameGlobals::isNewVisitor = false;
std::string GameGlobals::nowVisitorName;
std::string GameGlobals::nowVisitorStr;
rt::Json GameGlobals::itemInfo = rt::Json::array();
rt::Json GameGlobals::wuXue = rt::Json::array();
rt::Json GameGlobals::tech = rt::Json::array();
rt::Json GameGlobals::arena_rank = rt::Json::array();
rt::Json GameGlobals::explore_rank = rt::Json::array();
rt::Json GameGlobals::family_arena_rank_award = rt::Json::array();
rt::Json GameGlobals::login_award = rt::Json::array();
rt::Json GameGlobals::new_regist_award = rt::Json::array();
rt::Json GameGlobals::seven_award = rt::Json::array();
rt::Json GameGlobals::avt_list = rt::Json::array();
rt::Json GameGlobals::pay_list = rt::Json::array();
rt::Json GameGlobals::recharge = rt::Json::array();
rt::Json GameGlobals::battle_list = rt::Json::array();
rt::Json GameGlobals::battle = rt::Json::array();
rt::Json GameGlobals::point_exchange = rt::Json::array();
rt::Json GameGlobals::speak_config = rt::Json::array();
rt::Json GameGlobals::speak_label = rt::Json::array();
rt::Json GameGlobals::breakBody = rt::Json::array();
rt::Json GameGlobals::specialSkill = rt::Json::array();
rt::Json GameGlobals::blessedSpot = rt::Json::array();
rt::Json GameGlobals::noticeInfo = rt::Json::array();
rt::Json GameGlobals::serverList = rt::Json::array();
rt::Json GameGlobals::family_manor = rt::Json::array();
rt::Json GameGlobals::garden_drug = rt::Json::array();
rt::Json GameGlobals::dress = rt::Json::array();

const std::vector<std::uint32_t> GameGlobals::equip_colors = {0x999999, 0x3CB371, 0x0066FF,
                                                              0x9900FF, 0xFF9900, 0xFF0000};
const std::vector<std::string> GameGlobals::colorTxts = {"", "绿色", "蓝色", "紫色", "橙色", "红色"};
const std::vector<std::string> GameGlobals::serverArenaTitles = {"", "独孤求败", "武林泰斗", "一代宗师", "寂寞高手"};
const std::vector<std::string> GameGlobals::sectArenaTitles = {"",     "武林盟主", "青龙使", "霸主", "白虎使",
                                                               "雄主", "朱雀使",   "英豪",   "玄武使"};
const std::vector<std::string> GameGlobals::camps = {"", "中立", "正", "邪"};
const std::vector<std::string> GameGlobals::gemTxts = {"", "体魄石", "智魂石", "力胆石", "耐灵石", "敏精石"};
const std::vector<std::string> GameGlobals::attrs = {"", "体力", "智力", "力量", "耐力", "敏捷"};
const std::vector<std::string> GameGlobals::typeTxts = {"", "土", "金", "火", "木", "水"};
const std::vector<std::string> GameGlobals::typeTxts2 = {"", "掌法", "剑法", "刀法", "长兵", "奇门"};
const std::vector<std::string> GameGlobals::skills = {"", "回春", "连击", "破甲", "反震", "闪避"};
const std::vector<std::string> GameGlobals::typeSkills = {"回春", "破甲", "连击", "闪避", "反震",    "暴击",
                                                          "吸血", "中毒", "魅惑", "眩晕", "属性特技"};
const std::vector<std::string> GameGlobals::typeInnerBook = {"",   "体", "力", "智", "敏",   "耐",
                                                             "剑", "刀", "枪", "奇", "掌", "特技", "连招"};
const std::vector<std::string> GameGlobals::seedTypes = {"", "普通", "珍品", "上品", "极品", "绝品"};

const std::string& GameGlobals::word(const std::vector<std::string>& list, long long index) {
  static const std::string empty;
  if (index < 0 || index >= static_cast<long long>(list.size())) return empty;
  return list[static_cast<size_t>(index)];
}

std::uint32_t GameGlobals::equipColor(long long index) {
  if (index < 0 || index >= static_cast<long long>(equip_colors.size())) return equip_colors[0];
  return equip_colors[static_cast<size_t>(index)];
}

const std::string& GameGlobals::word(const std::vector<std::string>& list, const rt::Json& index) {
  return word(list, rt::jint(index));
}

std::uint32_t GameGlobals::equipColor(const rt::Json& index) { return equipColor(rt::jint(index)); }

void GameGlobals::resetAll() {
  myScale = 1.5;
  fullHeight = 960;
  topY = 0;
  bottomY = 960;
  gapHeight = 0;

  bottom.reset();
  middle.reset();
  top.reset();

  version = "3.1.0";
  isTest = kIsTestBuild;
  isIOS = false;
  isString = true;
  isJoinCampFight = false;
  isShowNotice = false;
  nowPage.clear();
  qvUser.clear();
  _socketHost.clear();
  _socketPort = 0;
  guideTask.reset();
  payTimes = rt::Json();
  month_card = rt::Json();
  sect_role_names.clear();
  errorInfo.clear();
  config = rt::Json::object();

  nowVisitor = rt::Json::array();
  isNewVisitor = false;
  nowVisitorName.clear();
  nowVisitorStr.clear();

  for (rt::Json* table :
       {&itemInfo, &wuXue, &tech, &arena_rank, &explore_rank, &family_arena_rank_award, &login_award,
        &new_regist_award, &seven_award, &avt_list, &pay_list, &recharge, &battle_list, &battle, &point_exchange,
        &speak_config, &speak_label, &breakBody, &specialSkill, &blessedSpot, &noticeInfo, &serverList,
        &family_manor, &garden_drug, &dress}) {
    *table = rt::Json::array();
  }
}

namespace {
// Every runtime reset (each test, each restart of the client) starts the registry afresh.
const bool registered = [] {
  rt::onEveryRuntimeReset(&GameGlobals::resetAll);
  return true;
}();
}  // namespace
