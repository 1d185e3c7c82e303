#pragma once
// The client's static registry: layout metrics of the 640 x 960 design on the device,
// the three display layers, build constants and session flags, the configuration
// tables that have a global of their own, the courtyard visitor, the fixed vocabulary
// tables and the phrase lists; plus the lookups, award codec and text helpers that
// every screen calls.
//
// Configuration rows are shared by every screen: lookups hand out const references
// into the tables. Copy a row before changing it. The only rows written in place are
// the marks the dress-up screen puts on `dress`.
//
// Nothing here is saved; `resetAll` brings every member back to its initial value
// (it runs at every runtime reset, so each test starts from a fresh registry). The
// members are defined in GameGlobals.cpp rather than inline, so that any use of the
// registry links the object that registers that reset.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Display.h"
#include "platform/Json.h"

// One error-code row of the packaged error-text file.
struct ErrorInfoRow {
  std::string name;
  std::string intr;
  bool operator==(const ErrorInfoRow&) const = default;
};

// A reward: the kind word, the thing within the kind (empty for kinds without one,
// such as coin) and the count.
struct AwardRecord {
  std::string award;
  std::string id;
  long long num = 0;

  // Tolerant read of a reply's award object (`award`, `id`, `num`; other fields ignored).
  static AwardRecord fromJson(const rt::Json& obj);
  // {award, id, num}; `id` is left out when empty.
  rt::Json toJson() const;
  bool operator==(const AwardRecord&) const = default;
};

class GameGlobals {
 public:
#ifdef QL_IS_TEST
  static constexpr bool kIsTestBuild = true;
#else
  static constexpr bool kIsTestBuild = false;
#endif

  // Every member the client changes while it runs, at its initial value. The reset
  // assigns a fresh one, so no member can be missed by it; the names below are the
  // members of the one `state`.
  struct State {
    // ----- layout metrics (design units; set once at start from the screen size) -----
    double myScale = 1.5;
    double fullHeight = 960;
    double topY = 0;
    double bottomY = 960;
    double gapHeight = 0;

    // ----- display layers, made and added by the main class at start (`top` in front) -----
    std::shared_ptr<rt::Sprite> bottom;
    std::shared_ptr<rt::Sprite> middle;
    std::shared_ptr<rt::Sprite> top;

    // ----- build constants, session flags and session state -----
    std::string version = "3.1.0";
    bool isTest = kIsTestBuild;
    bool isIOS = false;
    bool isString = true;
    bool isJoinCampFight = false;
    bool isShowNotice = false;
    std::string nowPage;  // "room", "forecourt", "mountain", "refinRoom", "export"
    std::vector<std::string> qvUser;
    std::string _socketHost;
    int _socketPort = 0;
    std::shared_ptr<rt::DisplayObject> guideTask;
    rt::Json payTimes;
    rt::Json month_card;
    std::vector<std::string> sect_role_names;
    std::vector<ErrorInfoRow> errorInfo;
    // table name -> rows, for every table without a global of its own
    rt::Json config = rt::Json::object();

    // ----- courtyard visitor -----
    rt::Json nowVisitor = rt::Json::array();
    bool isNewVisitor = false;
    std::string nowVisitorName;
    std::string nowVisitorStr;

    // ----- configuration tables with a global of their own (arrays of rows) -----
    rt::Json itemInfo = rt::Json::array();
    rt::Json wuXue = rt::Json::array();
    rt::Json tech = rt::Json::array();
    rt::Json arena_rank = rt::Json::array();
    rt::Json explore_rank = rt::Json::array();
    rt::Json family_arena_rank_award = rt::Json::array();
    rt::Json login_award = rt::Json::array();
    rt::Json new_regist_award = rt::Json::array();
    rt::Json seven_award = rt::Json::array();
    rt::Json avt_list = rt::Json::array();
    rt::Json pay_list = rt::Json::array();
    rt::Json recharge = rt::Json::array();
    rt::Json battle_list = rt::Json::array();
    rt::Json battle = rt::Json::array();
    rt::Json point_exchange = rt::Json::array();
    // pools of lines: [action - 1][label - 1][pool 0..4] -> list of texts
    rt::Json speak_config = rt::Json::array();
    rt::Json speak_label = rt::Json::array();
    rt::Json breakBody = rt::Json::array();
    rt::Json specialSkill = rt::Json::array();
    rt::Json blessedSpot = rt::Json::array();
    rt::Json noticeInfo = rt::Json::array();
    rt::Json serverList = rt::Json::array();
    rt::Json family_manor = rt::Json::array();
    rt::Json garden_drug = rt::Json::array();
    rt::Json dress = rt::Json::array();

    bool operator==(const State&) const = default;
  };
  static State state;

  // The names every screen uses, one for each member of `state`.
  static double& myScale;
  static double& fullHeight;
  static double& topY;
  static double& bottomY;
  static double& gapHeight;
  static std::shared_ptr<rt::Sprite>& bottom;
  static std::shared_ptr<rt::Sprite>& middle;
  static std::shared_ptr<rt::Sprite>& top;
  static std::string& version;
  static bool& isTest;
  static bool& isIOS;
  static bool& isString;
  static bool& isJoinCampFight;
  static bool& isShowNotice;
  static std::string& nowPage;
  static std::vector<std::string>& qvUser;
  static std::string& _socketHost;
  static int& _socketPort;
  static std::shared_ptr<rt::DisplayObject>& guideTask;
  static rt::Json& payTimes;
  static rt::Json& month_card;
  static std::vector<std::string>& sect_role_names;
  static std::vector<ErrorInfoRow>& errorInfo;
  static rt::Json& config;
  static rt::Json& nowVisitor;
  static bool& isNewVisitor;
  static std::string& nowVisitorName;
  static std::string& nowVisitorStr;
  static rt::Json& itemInfo;
  static rt::Json& wuXue;
  static rt::Json& tech;
  static rt::Json& arena_rank;
  static rt::Json& explore_rank;
  static rt::Json& family_arena_rank_award;
  static rt::Json& login_award;
  static rt::Json& new_regist_award;
  static rt::Json& seven_award;
  static rt::Json& avt_list;
  static rt::Json& pay_list;
  static rt::Json& recharge;
  static rt::Json& battle_list;
  static rt::Json& battle;
  static rt::Json& point_exchange;
  static rt::Json& speak_config;
  static rt::Json& speak_label;
  static rt::Json& breakBody;
  static rt::Json& specialSkill;
  static rt::Json& blessedSpot;
  static rt::Json& noticeInfo;
  static rt::Json& serverList;
  static rt::Json& family_manor;
  static rt::Json& garden_drug;
  static rt::Json& dress;

  // ----- fixed vocabulary (index 0 holds "" where a list starts at 1) -----
  static const std::vector<std::uint32_t> equip_colors;  // 0..5, grey to red
  static const std::vector<std::string> colorTxts;       // 1..5
  static const std::vector<std::string> serverArenaTitles;  // 1..4
  static const std::vector<std::string> sectArenaTitles;    // 1..8
  static const std::vector<std::string> camps;              // 1..3
  static const std::vector<std::string> gemTxts;            // 1..5
  static const std::vector<std::string> attrs;              // 1..5
  static const std::vector<std::string> typeTxts;           // 1..5
  static const std::vector<std::string> typeTxts2;          // 1..5
  static const std::vector<std::string> skills;             // 1..5
  static const std::vector<std::string> typeSkills;         // 0..10
  static const std::vector<std::string> typeInnerBook;      // 1..12
  static const std::vector<std::string> seedTypes;          // 1..5

  // Entry `index` of a vocabulary list, "" when out of range (a server index is never trusted).
  static const std::string& word(const std::vector<std::string>& list, long long index);
  static const std::string& word(const std::vector<std::string>& list, const rt::Json& index);
  // Colour by quality, grade or star; out-of-range values take the lowest (grey).
  static std::uint32_t equipColor(long long index);
  static std::uint32_t equipColor(const rt::Json& index);

  // Restores every member to its initial value.
  static void resetAll();

  // Numbers that come from the server may be passed as rt::Json: those overloads read them
  // tolerantly (a text "3" is 3, anything unreadable 0), where the implicit conversion of
  // a value to a C++ number would throw on a text.

  // ===== configuration lookups =====
  // Rows come back as const references into the shared tables; "none" is a null value.
  // `value` may be a number or a text: matching is by text or by integer as each lookup says.
  static const rt::Json& getObjByConf(const std::string& conf, const std::string& key, const rt::Json& value);
  static std::string getKeyByConf(const std::string& conf, const std::string& key);
  static const rt::Json& getThingInfo(const rt::Json& id);
  static const rt::Json& getWuGongInfo(const rt::Json& id);
  static const rt::Json& getServerList(const rt::Json& id);        // none when missing
  static const rt::Json& getPayList(const rt::Json& id);
  static const rt::Json& getRecharge(const rt::Json& id);
  static const rt::Json& getSpecialSkill(const rt::Json& id);
  static const rt::Json& getBreakBody(const rt::Json& lv);
  static const rt::Json& getNPC(const rt::Json& id);               // none when missing
  static const rt::Json& getAvt(const rt::Json& id);
  static const rt::Json& getPointExchangeID(const rt::Json& id);   // none when missing
  static int returnDressID(const rt::Json& n);
  static const rt::Json& getBattle(const rt::Json& npc_id, const rt::Json& zhangJie);

  // A random line of the child: action 1..3, the account's personality label, the child's sex.
  static std::string getSpeak(int action, const rt::Json& label_type, const rt::Json& sex);
  // Adoption story 1..4 with "XXX" replaced by the current child's nickname.
  static std::string returnGetChild(long long id);
  static std::string returnGetChild(const rt::Json& id);
  // Every occurrence of `from` in `str` replaced by `to`.
  static std::string replaceAllBySplit(const std::string& str, const std::string& from, const std::string& to);

  // ===== attribute and number texts =====
  static std::string getAttrTxt(const std::string& txt);
  static std::string getAttrStr(const rt::Json& obj);
  static std::string getAttrRate(const std::string& txt);
  static std::string getBloodAttr(const rt::Json& obj);
  static std::string getJueXingStr(const rt::Json& data);
  static std::string getQualityTxt(const rt::Json& quality);
  static std::string returnDX(double n);
  static std::string returnDX(const rt::Json& n);

  // ===== award codec, texts and icons =====
  static AwardRecord getAwardObj(const std::string& str);
  static std::string getAwardStr(const AwardRecord& obj, bool isNumber = true, bool isShowAdd = true);
  static std::string getAwardStr(const rt::Json& obj, bool isNumber = true, bool isShowAdd = true);
  // Picture symbol of an award; "" when the kind has none (an unknown `attr`).
  static std::string getAwardIcon(const AwardRecord& obj);
  // Empties `mcc` and puts the award's icon in it, sized w x h when w is not 0.
  static void creatBitMapByType(rt::DisplayObjectContainer& mcc, const AwardRecord& obj, double w = 0, double h = 0);
  static void creatBitMapByType(rt::DisplayObjectContainer& mcc, const rt::Json& obj, double w = 0, double h = 0);
  // A smoothed picture of the picture-library symbol `str`; w x h when w is not 0.
  static std::shared_ptr<rt::Bitmap> creatBitMap(const std::string& str, double w = 0, double h = 0);

  // ===== event phrases and the courtyard visitor =====
  static std::string getHuoDeWuGong(const rt::Json& id, bool isAvt = false, int type = 0);
  static std::string getJingDian(long long id);
  static std::string getJingDian(const rt::Json& id);
  static std::string getWuGongTiSheng(const rt::Json& id = {});
  static std::string getJinBi();
  static std::string getFuJinBi();
  static std::string getAddAtt();
  static std::string getFuAtt();
  static std::string getExp();
  static std::string getItem();
  static std::string getExpStr(const rt::Json& n = {});
  static void getVisitor(long long id);
  static void getVisitor(const rt::Json& id);
  // The phrase list named as the registry names it ("xzb1" ... "xzb12", "show_txts"),
  // read-only; empty for an unknown name.
  static const std::vector<std::string>& phrases(const std::string& list);
  // The seven NPC visitor names; name k belongs with greeting k of "xzb10".
  static const std::vector<std::string>& visitorNames();

  // ===== other =====
  // 1, -1 or 0 by numeric `id`, ascending.
  static int sortOnFragment(const rt::Json& a, const rt::Json& b);
  // A strict-weak-order form of the same, for std::sort and std::stable_sort.
  static bool fragmentLess(const rt::Json& a, const rt::Json& b) { return sortOnFragment(a, b) < 0; }
  static void playSound(const std::string& str, double n);
  static std::string returnHours(double n);
  static std::string returnHours(const rt::Json& n);
  static std::string returnTime(long long n, bool isHours = true);
  static std::string returnTime(const rt::Json& n, bool isHours = true);
  static std::string getTimeStr(double n, int type = 1);
  static std::string getTimeStr(const rt::Json& n, int type = 1);
  // Epoch ms of 00:00:00 device time on "year/month/day", plus `dayMs`; NaN when
  // malformed. Dated events of the configuration tables start and end by it.
  static double localDayStart(const std::string& date, double dayMs = 0);
};
