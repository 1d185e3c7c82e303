/*
 * Each day one riddle is drawn at random, and its index, date and marks are kept in the store;
 * dayCheck compares the date and then picks the unanswered or the answered look. A right answer
 * changes the look at once and claims its coin after a short delay, while a share claims only
 * after WeChat's result event. Three scopes separate the lifetimes: taps end with the screen, the
 * share wait ends with the screen or its result, and claims run on after a close.
 */
#include "social/DaTi.h"

#include <cmath>

#include "core/DianJiBangZhu.h"
#include "core/HttpQQ.h"
#include "core/LoadSwf.h"
#include "core/ScreenKit.h"
#include "core/SignedIn.h"
#include "core/TiShi.h"
#include "gdata/LocalData.h"
#include "gdata/Purse.h"
#include "gevent/GameEvent.h"
#include "utils/GameGlobals.h"
#include "utils/GameSound.h"
#include "utils/ShareWeChat.h"

namespace {
constexpr int kHelpPage = 5;

// Characters of martial-arts fiction; ten clues are the name put into English word for word.
const DaTi::Riddle kSet[DaTi::kRiddles] = {
    {"独孤九剑的传人，华山派大弟子，嗜酒如命，一生笑傲江湖。", "令狐冲"},
    {"在华山思过崖面壁，反倒学成了剑宗绝学，最爱和小师妹喝酒。", "令狐冲"},
    {"Order Fox Rush", "令狐冲"},
    {"守了一辈子襄阳城，降龙十八掌练得最扎实，被人唤作“靖哥哥”。", "郭靖"},
    {"Outer Wall Peace", "郭靖"},
    {"断了一条臂膀，十六年后在断肠崖底与姑姑重逢。", "杨过"},
    {"Poplar Passed By", "杨过"},
    {"古墓里长大，一身白衣，不食人间烟火，擅使玉女素心剑。", "小龙女"},
    {"Little Dragon Girl", "小龙女"},
    {"明教教主，身负九阳神功与乾坤大挪移，在光明顶力挽狂澜。", "张无忌"},
    {"Open Up Fear Nothing", "张无忌"},
    {"日月神教教主，葵花宝典练到极致，一枚绣花针便是兵器。", "东方不败"},
    {"East Side Never Loses", "东方不败"},
    {"扬州丽春院出身，不会什么武功，却封了公爵，娶了七位夫人。", "韦小宝"},
    {"Leather Little Treasure", "韦小宝"},
    {"大理王子，凌波微步逃命第一，六脉神剑时灵时不灵。", "段誉"},
    {"丐帮帮主，契丹血统，降龙十八掌威震天下，雁门关前自尽。", "乔峰"},
    {"本姓萧的丐帮前帮主，聚贤庄一战杀得群雄胆寒。", "萧峰"},
    {"Tall Mountain Peak", "乔峰"},
    {"少林小和尚，误打误撞破了珍珑棋局，得了七十年功力。", "虚竹"},
    {"桃花岛主，精通奇门遁甲，弹指神通了得，人称东邪。", "黄药师"},
    {"Yellow Medicine Master", "黄药师"},
    {"贪吃好酒的叫花子头领，为一只叫花鸡传了傻小子降龙掌，人称北丐。", "洪七公"},
    {"全真教祖师的师弟，会左右互搏，一把年纪还爱捉弄人，人称老顽童。", "周伯通"},
    {"白驼山主，蛤蟆功独步天下，倒练九阴真经而疯，人称西毒。", "欧阳锋"},
    {"大理皇帝出家为僧，一阳指救人无数，人称南帝。", "一灯大师"},
    {"全真教创派祖师，第一次华山论剑夺得九阴真经，人称中神通。", "王重阳"},
    {"桃花岛主的女儿，聪明绝顶，做得一手好菜，后来当了丐帮帮主。", "黄蓉"},
    {"Yellow Hibiscus", "黄蓉"},
    {"峨眉派掌门，倚天剑在手，对魔教中人从不手软。", "灭绝师太"},
    {"元朝郡主，为了心上人背弃父兄，要他为自己画一辈子眉。", "赵敏"},
    {"武当派开山祖师，太极拳和太极剑的创始人，活了一百多岁。", "张三丰"},
    {"武当山上悟出太极，百岁高龄仍能一招退敌的真人。", "张三丰"},
    {"金毛狮王，眼瞎心不瞎，明教护教法王，张无忌的义父。", "谢逊"},
    {"雪山飞狐，身负血海深仇，刀法得自祖传。", "胡斐"},
    {"缥缈峰灵鹫宫之主，练就天山六阳掌，身形永如女童。", "天山童姥"},
    {"逍遥派掌门，北冥神功的主人，被弟子暗算困于山谷。", "无崖子"},
    {"星宿派老怪，化功大法害人无数，自称星宿老仙。", "丁春秋"},
    {"华山派掌门，人称君子剑，暗中却自宫练剑。", "岳不群"},
    {"华山掌门之女，与大师兄青梅竹马，后来嫁给了林家少镖头。", "岳灵珊"},
    {"福威镖局少镖头，家破人亡，为报仇练了辟邪剑法。", "林平之"},
    {"日月神教圣姑，绿竹巷里抚琴，最后与浪子结为连理。", "任盈盈"},
    {"被囚西湖梅庄地牢十二年，吸星大法的主人。", "任我行"},
    {"吸尽别人的内力，却被体内的异种真气反噬。", "任我行"},
    {"天地会总舵主，“平生不识陈近南，便称英雄也枉然”。", "陈近南"},
    {"恶人谷里长大的双胞胎之一，嬉皮笑脸，鬼主意最多。", "小鱼儿"},
    {"移花宫养大的双胞胎之一，冷面无情却心地善良。", "花无缺"},
    {"四条眉毛，灵犀一指能夹住天下任何兵器。", "陆小凤"},
    {"盗帅，来去无踪，只留下一缕郁金香气。", "楚留香"},
    {"小李飞刀，例不虚发，为情所苦了一生。", "李寻欢"},
    {"荒原上长大的少年剑客，出剑最快，只求公平一战。", "阿飞"},
    {"边城浪子，左手握着一柄漆黑的刀，走路一瘸一拐。", "傅红雪"},
    {"万梅山庄庄主，剑神，吹的是剑上的血。", "西门吹雪"},
    {"白云城主，一招天外飞仙，与剑神决战紫禁之巅。", "叶孤城"},
    {"大漠中长大的射雕英雄，成吉思汗的金刀驸马。", "郭靖"},
    {"全真教出身，却在古墓中学了玉女心经，与姑姑双剑合璧。", "杨过"},
    {"被五位高手轮番输入真气，命悬一线，全靠九阳真经保住性命。", "张无忌"},
    {"一招亢龙有悔，打狗棒不离手，天下叫花子都听他的。", "洪七公"},
    {"九阴白骨爪，与丈夫并称黑风双煞，后来双目失明。", "梅超风"},
    {"铁掌水上漂，铁掌帮帮主，却有个冒充他招摇撞骗的兄弟。", "裘千仞"},
    {"吃过莽牯朱蛤，百毒不侵，见了神仙姐姐就走不动路。", "段誉"},
    {"四大恶人之首，人称恶贯满盈，用腹语说话。", "段延庆"},
    {"一心复国的姑苏公子，“以彼之道，还施彼身”。", "慕容复"},
    {"熟读天下武学典籍却不会半招武功，琅嬛福地里的神仙姐姐。", "王语嫣"},
    {"人称“小东邪”，十六岁生日收到了满天烟花，心里只有大哥哥。", "郭襄"},
    {"峨眉派创派祖师，一生未嫁，心中记挂着一位神雕大侠。", "郭襄"},
    {"冰火岛上长大的孩子，十岁中了玄冥神掌的寒毒。", "张无忌"},
    {"武当七侠之五，娶了天鹰教的姑娘，在冰火岛上生下儿子。", "张翠山"},
    {"紫衫龙王，明教四大法王之一，容貌绝美，来自波斯。", "黛绮丝"},
    {"逍遥派弟子，人称聪辩先生，一心摆着一盘珍珑棋局。", "苏星河"},
};

LocalData& riddleStore(const char* who) { return SignedIn::store(who); }
}  // namespace

// An index outside the set falls back to the first riddle, so riddle(-1) and riddle(70) both give
// entry 0.
const DaTi::Riddle& DaTi::riddle(int index) { return kSet[index >= 0 && index < kRiddles ? index : 0]; }

DaTi& DaTi::getInstance() { return rt::instanceOf<DaTi>(); }

DaTi::DaTi() {
  name = "DaTi";
  mc_ = LoadSwf::Instance().getSwfElement("DT_MC");
  ti_ = rt::child<rt::Sprite>(mc_.get(), "ti");
  txt_ = rt::child<rt::TextField>(mc_.get(), "ti/txt");
  an_txt_ = rt::child<rt::TextField>(mc_.get(), "an_txt");
  bt_ = rt::child<rt::Sprite>(mc_.get(), "bt");
  yes_mc_ = rt::child<rt::MovieClip>(mc_.get(), "yes_mc");
  yes_txt_ = rt::child<rt::TextField>(mc_.get(), "yes_txt");
  share_mc_ = rt::child<rt::MovieClip>(mc_.get(), "share_mc");
  close_mc_ = rt::child<rt::Sprite>(mc_.get(), "close_mc");
  help_bt_ = rt::child<rt::Sprite>(mc_.get(), "help_bt");
  get_mc_ = rt::child<rt::Sprite>(mc_.get(), "get_mc");
  get_share_mc_ = rt::child<rt::MovieClip>(mc_.get(), "get_mc/share_mc");
  get_close_mc_ = rt::child<rt::Sprite>(mc_.get(), "get_mc/close_mc");
  addChild(mc_);
  get_mc_->visible = false;
  yes_mc_->gotoAndStop(1);
  const long long stored = rt::jint(SignedIn::record(), "ankInt");
  // The range is tested on the wide value before narrowing to int: 69 is kept, 70 or -1 becomes 0.
  ankInt_ = stored >= 0 && stored < kRiddles ? static_cast<int>(stored) : 0;
  // Show runs this check again. If the day changed here, that second check finds the date already
  // stored and keeps the riddle just drawn.
  dayCheck();
}

void DaTi::show(rt::DisplayObjectContainer& parent) {
  open_.clear();
  // Opening anew drops a share result still awaited; claims_ is left alone so that a claim on its
  // way still finishes.
  share_.clear();
  parent.addChild(ptr());
  ScreenKit::wireClick(open_, *bt_, [this] { clickAnswer(); });
  ScreenKit::wireClick(open_, *share_mc_, [this] { clickShare(); });
  ScreenKit::wireClick(open_, *get_share_mc_, [this] { clickShare(); });
  ScreenKit::wireClick(open_, *help_bt_, [this] { clickHelp(); });
  ScreenKit::wireSilent(open_, *get_close_mc_, [this] { get_mc_->visible = false; });
  ScreenKit::wireSilent(open_, *close_mc_, [this] { close(); });
  // Checking on each opening moves an instance kept overnight on to the new day's riddle.
  dayCheck();
}

void DaTi::close() {
  open_.clear();
  share_.clear();
  // CLOSE goes out while the sprite still has its parent, so a listener that asks isOpen is told
  // true.
  dispatchEvent(GameEvent(GameEvent::CLOSE));
  removeFromParent();
}

// True comes only once for a new day, because the date is stored in the same call. Whoever
// receives it has to draw the new riddle, as dayCheck does; the index is not touched here.
bool DaTi::setDate() {
  const int today = rt::Runtime::get().localNow().date;
  LocalData& store = riddleStore("DaTi::setDate");
  if (rt::jint(store.data, "ankDate") == today) return false;
  store.data["ankDate"] = today;
  store.data["ankIsOk"] = false;
  store.data["isShareAnk"] = false;
  store.saveData();
  return true;
}

void DaTi::dayCheck() {
  if (setDate()) {
    // Scales the random number to an index: 0.5 gives 35 and 0.999 gives 69. The test below
    // catches a result of exactly 1, which would give 70, one past the end.
    ankInt_ = static_cast<int>(std::floor(kRiddles * rt::Runtime::get().random()));
    if (ankInt_ < 0 || ankInt_ >= kRiddles) ankInt_ = 0;
    LocalData& store = riddleStore("DaTi::dayCheck");
    // Stored at once, so that a restart on the same day brings back the same riddle.
    store.data["ankInt"] = ankInt_;
    store.saveData();
    showUnanswered();
  } else if (rt::jbool(SignedIn::record(), "ankIsOk")) {
    showAnswered();
    // The answered mark is stored before the server has replied, so the claim is sent again on
    // each check. If the first one was lost this one collects the reward; if not, the repeat flag
    // keeps the "already answered" notice away.
    claimAnswer(true);
  } else {
    showUnanswered();
  }
  // Read after setDate, which clears the share mark on a new day and so brings the badges back.
  setBadges(!rt::jbool(SignedIn::record(), "isShareAnk"));
}

void DaTi::showUnanswered() {
  txt_->setText(riddle(ankInt_).clue);
  an_txt_->setText("");
  // A reward panel left visible from the previous day is put away too.
  get_mc_->visible = false;
  yes_txt_->visible = false;
  bt_->visible = true;
  share_mc_->gotoAndStop(1);
  yes_mc_->gotoAndStop(1);
}

void DaTi::showAnswered() {
  txt_->setText(riddle(ankInt_).clue);
  // The answer is written here because this look is also shown on reopening, when nobody has typed
  // it.
  an_txt_->setText(riddle(ankInt_).answer);
  yes_mc_->gotoAndPlay(2);
  yes_txt_->visible = true;
  // With the button hidden, a further tap cannot start a second claim.
  bt_->visible = false;
  share_mc_->gotoAndStop(2);
}

bool DaTi::rewardShown() const { return get_mc_->visible; }

// Both share buttons, on the riddle and on the reward panel, lead to clickShare, so their badges
// change together.
void DaTi::setBadges(bool shown) {
  rt::child<rt::DisplayObject>(share_mc_, "addCoin")->visible = shown;
  rt::child<rt::DisplayObject>(get_share_mc_, "addCoin")->visible = shown;
}

void DaTi::clickAnswer() {
  const std::string typed = an_txt_->text();
  if (typed.empty()) return;
  // The whole text must match exactly: for the answer 令狐冲, neither 令狐 nor the name with a trailing
  // space passes.
  if (typed != riddle(ankInt_).answer) {
    TiShi::getInstance().show("再想想！要不求助下朋友？", true, false);
    return;
  }
  showAnswered();
  // The claim goes out even when the riddle is closed before it.
  claims_.delay(kClaimDelayMs, [this] {
    LocalData& store = riddleStore("DaTi::clickAnswer");
    // The mark is saved before the request goes out, so a later opening takes the repeat path of
    // dayCheck even if this claim gets no reply.
    store.data["ankIsOk"] = true;
    store.saveData();
    claimAnswer(false);
  });
}

void DaTi::claimAnswer(bool repeat) {
  HttpQQ::toRequest(HttpQQ::GiveCoin, claims_.guard([this, repeat](const rt::Json& d) { GiveCoin(d, repeat); }),
                    rt::Json{{"type", "answer"}});
}

// An object: granted now, with the new coin total; a text: granted already today.
void DaTi::GiveCoin(const rt::Json& data, bool repeat) {
  // Only a claim made by a fresh answer reports this; a repeat made by dayCheck stays silent.
  if (data.is_string()) {
    if (!repeat) TiShi::getInstance().show("今日已答题!", true, false);
    return;
  }
  if (!data.is_object()) return;
  // Shown for a repeated claim as well, when the server grants the coin only now.
  get_mc_->visible = true;
  SignedIn::purse("DaTi::GiveCoin").book(Purse::Currency::Coin, 0, rt::jget(data, "coin"));
  GameSound::playOnceSound("sound_dd", 0.5);
}

void DaTi::clickShare() {
  ShareWeChat& wechat = ShareWeChat::getInstance();
  // Ends the wait of an earlier tap; with two listeners a single shared result would claim twice.
  share_.clear();
  // Listening starts before shareMc1 is called, so a result reported during that call is not
  // missed.
  share_.on<GameEvent>(wechat, GameEvent::SHARE_OK, [this](GameEvent& e) {
    // The wait ends with the first result, so a later share started elsewhere through the same
    // ShareWeChat instance claims nothing here.
    share_.clear();
    shareResult(rt::jbool(e.data));
  });
  const rt::Rect size = ti_->localBounds();
  // Only the clip with the clue is handed over. The answer field lies outside it, so a solved
  // riddle can be shared without giving the answer away.
  wechat.shareMc1(*ti_, static_cast<int>(size.width), static_cast<int>(size.height), "谁能答出来？");
}

// Only a share that WeChat reports done claims its reward.
void DaTi::shareResult(bool ok) {
  if (!ok) {
    TiShi::getInstance().show("用户取消分享", true, false);
    return;
  }
  claimShare();
}

void DaTi::claimShare() {
  HttpQQ::toRequest(HttpQQ::GiveCoin, claims_.guard([this](const rt::Json& d) { GiveCoinShare(d); }),
                    rt::Json{{"type", "share"}});
}

void DaTi::GiveCoinShare(const rt::Json& data) {
  // Any other reply leaves the mark unset and the badges up, so the share reward still counts as
  // open. An object and a text both set the mark.
  if (!data.is_object() && !data.is_string()) return;
  LocalData& store = riddleStore("DaTi::GiveCoinShare");
  store.data["isShareAnk"] = true;
  store.saveData();
  setBadges(false);
  if (data.is_string()) {
    TiShi::getInstance().show("感谢分享!", true, false);
    return;
  }
  TiShi::getInstance().show("分享成功,获得5000铜钱,加速次数+3", true, false);
  // Unlike GiveCoin, nothing from the reply is booked here; loadUserInfo is called instead.
  SignedIn::shell("DaTi::GiveCoinShare").loadUserInfo();
}

void DaTi::clickHelp() { DianJiBangZhu::getInstance().show(*GameGlobals::top, kHelpPage); }
