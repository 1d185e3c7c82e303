/*
 * Runs a dice board on which the player meets fugitives, fights them and decides the fate of those
 * caught, or hires someone for the rest. A click on the die locks the board; MapArrestWalk stores
 * the reply, the roll ends in landed, and turnEnd unlocks the board, after the replay if there was
 * a fight. A win opens a panel of four fates, answered through MapArrestChoice. The hire goes from
 * openStall through openHire to showResults and closeResults. open_ lasts as long as the dialog,
 * page_ holds the clicks of one stall page, and replay_ waits for a fight replay.
 */
#include "adventures/SSFEL.h"

#include "Item/SweepBox.h"
#include "core/DianJiBangZhu.h"
#include "core/HttpQQ.h"
#include "core/LoadSwf.h"
#include "core/ScreenKit.h"
#include "core/SignedIn.h"
#include "core/TiShi.h"
#include "events/PiKi.h"
#include "utils/ReplyFields.h"
#include "gevent/GameEvent.h"
#include "platform/Tween.h"
#include "utils/GameGlobals.h"

namespace {
// Entry k goes with portrait frame k + 1 in drawKeeper, so the order of the lines matters.
const char* const kKeeperTalk[SSFEL::kKeepers] = {
    "老汉在这山脚下摆摊三十年，哪条小路通向魔窟，没有我不知道的。少侠若信得过，雇个猎手替你走一趟。",
    "小女子虽是女流，手下的猎手却个个身手了得。银子到位，魔门余孽一个也跑不了。",
    "贫道云游至此，见魔气冲天，特来相助。出些香火钱，自有高人替少侠降妖除魔。",
    "俺是镖局出身，押人送货从不失手。少侠把要求说清楚，剩下的交给俺。",
    "江湖传言我是百晓生的徒弟，消息灵通得很。少侠若嫌奔波，我这里有现成的帮手。"};
const char* const kChat[8] = {
    "听说魔门余孽最怕正午的太阳，少侠白天出手胜算更大。", "前几日有人在侠客岛附近见过一伙黑衣人。",
    "九大派的秘籍丢了一本，掌门们急得团团转。",           "抓到的余孽若肯悔改，也不妨给他一条生路。",
    "山崖下常有宝箱，眼尖的人都发了财。",                 "我这摊子的茶水不收钱，少侠随便坐。",
    "魔窟里机关重重，莫要孤身犯险。",                     "最近世界频道里抢红包的人可真多。"};
// Picked at random in openCatch for show; the line is not sent with the fate chosen.
const char* const kReaction[6] = {"他面如死灰，一言不发。",   "他连声求饶，磕头如捣蒜。", "他冷笑一声：“我师兄会替我报仇！”",
                                  "他低头不语，似有悔意。",   "他眼珠乱转，还想着逃跑。", "他长叹一声：“时也命也。”"};

int draw(int n) {
  const int i = static_cast<int>(rt::Runtime::get().random() * n);
  return i < 0 ? 0 : (i >= n ? n - 1 : i);
}
std::string awardText(const rt::Json& a) { return a.is_object() ? GameGlobals::getAwardStr(a) : ""; }
}  // namespace

SSFEL& SSFEL::getInstance() { return rt::instanceOf<SSFEL>(); }

SSFEL::~SSFEL() = default;

// k is the fate number from 1 to 4, the same number that is sent as the type of the choice. The
// success and failure texts follow the same order, so the three tables have to change together.
std::string SSFEL::fateButton(int k) {
  static const char* t[] = {"索要赎金6666，并放他一马", "抢走秘籍，并将其就地正法", "不为所动，押送侠客岛", "心生怜悯，对他晓以大义"};
  return k >= 1 && k <= 4 ? t[k - 1] : "";
}
// Each text stops where MapArrestChoice appends the second award.
std::string SSFEL::fateSuccess(int k) {
  static const char* t[] = {"恭喜，对方乖乖缴纳赎金，您获得", "恭喜，您获得", "恭喜，您获得了", "恭喜，感化成功，您获得了"};
  return k >= 1 && k <= 4 ? t[k - 1] : "";
}
std::string SSFEL::fateFailure(int k) {
  static const char* t[] = {"对方要钱不要命，服毒自尽", "你翻遍了他的全身，未找到秘籍，只能悻悻离去", "",
                            "奸猾之徒口是心非，趁你不备，偷偷溜走"};
  return k >= 1 && k <= 4 ? t[k - 1] : "";
}

SSFEL::SSFEL() {
  name = "SSFEL";
  mc_ = LoadSwf::Instance().getSwfElement("SSFEL_MC");
  addChild(mc_);
  rt::MovieClip* mc = mc_.get();
  board_ = std::make_unique<DiceBoard>(*mc);
  join_mc_ = rt::child<rt::Sprite>(mc, "join_mc");
  bottom_mc_ = rt::child<rt::Sprite>(mc, "bottom_mc");
  die_ = rt::child<rt::Sprite>(bottom_mc_, "shai_mc");
  back_mc_ = rt::child<rt::Sprite>(mc, "back_mc");
  get_task_mc_ = rt::child<rt::Sprite>(mc, "get_task_mc");
  npc_num_txt_ = rt::child<rt::TextField>(get_task_mc_, "npc_num_txt");
  rw_num_txt_ = rt::child<rt::TextField>(get_task_mc_, "rw_num_txt");
  jieGuo_mc_ = rt::child<rt::MovieClip>(mc, "jieGuo_mc");
  show_txt_ = rt::child<rt::TextField>(jieGuo_mc_, "show_txt");
  close_bt_ = rt::child<rt::Sprite>(jieGuo_mc_, "close_bt");
  for (int k = 0; k < 4; ++k) type_mc_[k] = rt::child<rt::Sprite>(jieGuo_mc_, "type_mc" + std::to_string(k + 1));
  panTan_mc_ = rt::child<rt::MovieClip>(mc, "panTan_mc");
  award_mc_ = rt::child<rt::Sprite>(mc, "award_mc");
  // The resting heights are saved before a slide or fade moves these panels; later openings return
  // to them.
  joinY_ = join_mc_->y;
  resultY_ = jieGuo_mc_->y;
  stallY_ = panTan_mc_->y;
  board_->hideCountdown();
  jieGuo_mc_->visible = false;
  panTan_mc_->visible = false;
  award_mc_->visible = false;
  list_ = std::make_shared<SweepBox>(460, 355);
  rt::child<rt::Sprite>(award_mc_, "mcc")->addChild(list_);

  // The bars are set against the edges of the visible stage. get_task_mc_ starts 10 below the back
  // bar: with topY at 0 and a bar 80 high, its y is 90.
  bottom_mc_->y = DiceBoard::barY(*bottom_mc_);
  back_mc_->y = GameGlobals::topY;
  get_task_mc_->y = GameGlobals::topY + back_mc_->height() + 10;
}

// ===================== opening and leaving =====================

void SSFEL::show(rt::DisplayObjectContainer& parent) {
  open_.clear();
  page_.clear();
  replay_.clear();
  parent.addChild(ptr());
  // clickJoin leaves this panel hidden, transparent and moved up, so all three are put back on
  // each opening.
  join_mc_->visible = true;
  join_mc_->alpha = 1;
  join_mc_->y = joinY_;
  board_->open(open_);
  board_->setCounter(0);
  GameGlobals::isString = false;
  board_->figure().gotoAndStop(rt::jint(rt::jget(SignedIn::record(), "playerInfo"), "sex") == 2 ? 2 : 1);
  // Counts the chats at the stall in this opening; clickBack reports the total.
  chats_ = 0;
  chest_ = false;

  for (const char* b : {"join_bt", "join_bt2"})
    ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(join_mc_, b), [this] { clickJoin(); });
  ScreenKit::wireClick(open_, *rt::child<rt::Sprite>(join_mc_, "help_bt"),
                       [] { DianJiBangZhu::getInstance().show(*GameGlobals::top, kJoinHelp); });
  ScreenKit::wireClick(open_, *rt::child<rt::Sprite>(bottom_mc_, "help_bt"),
                       [] { DianJiBangZhu::getInstance().show(*GameGlobals::top, kBoardHelp); });
  ScreenKit::wireSilent(open_, *die_, [this] { clickDie(); });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(bottom_mc_, "wt_bt"), [this] { openStall(); });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(back_mc_, "back_bt"), [this] { clickBack(); });
  ScreenKit::wireSilent(open_, *close_bt_, [this] { closeResult(); });
  // The handler copies k and passes it on with the reply, since the result texts depend on the
  // fate chosen.
  for (int k = 1; k <= 4; ++k)
    ScreenKit::wireSilent(open_, *type_mc_[k - 1], [this, k] {
      HttpQQ::toRequest(HttpQQ::MapArrestChoice, open_.guard([this, k](const rt::Json& d) { MapArrestChoice(k, d); }),
                         {{"type", k}});
    });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(award_mc_, "ok_bt"), [this] { closeResults(); });
  HttpQQ::toRequest(HttpQQ::MapArrestInit, open_.guard([this](const rt::Json& d) { MapArrestInit(d); }));
}

void SSFEL::clickBack() {
  // While a turn holds the lock the dialog cannot be left, so a roll, countdown or fight is not
  // cut off by the back button.
  if (board_->locked()) return;
  // The chats go out as one number, and only when there were any. The callback does nothing and is
  // not tied to open_, which is cleared next.
  if (chats_ > 0) HttpQQ::toRequest(HttpQQ::MapArrestTalk, [](const rt::Json&) {}, {{"num", chats_}});
  open_.clear();
  page_.clear();
  replay_.clear();
  board_->close();
  GameGlobals::isString = true;
  removeFromParent();
}

// restY is the height saved by the constructor, not the panel's current y, which may be partway
// through an earlier slide.
void SSFEL::slide(rt::DisplayObject& panel, double restY) {
  panel.visible = true;
  ScreenKit::slideIn(open_, panel, restY);
}

// Sends nothing: it only fades the panel out over half a second while moving it up, then hides it,
// which uncovers the board loaded since show.
void SSFEL::clickJoin() {
  rt::tween(join_mc_->ptr())
      .alpha(0)
      .y(joinY_ - ScreenKit::kSlideRise)
      .ease(rt::Ease::StrongOut)
      .then([this] { join_mc_->visible = false; })
      .in(open_)
      .over(0.5);
}

// ===================== the board =====================

void SSFEL::MapArrestInit(const rt::Json& data) {
  // pass_ is kept apart from record_ because the two are replaced at different times: a walk
  // brings a new record_, and a hire may bring a new pass_.
  record_ = rt::jobj(data, "info");
  pass_ = rt::jobj(record_, "pass");
  const long long pos = rt::jint(record_, "pos");
  if (DiceBoard::validCode(pos)) board_->placeOn(DiceBoard::squareOf(pos));
  // This order matters: drawFugitives hides the isOver_mc marks, and applyCaught then sets them
  // again for those caught.
  drawFugitives();
  applyCaught();
  taskLine();
}

void SSFEL::drawFugitives() {
  // kLast is itself a square, so the loop includes it. All squares are hidden first, and only
  // those with a fugitive come back.
  for (int i = 0; i <= DiceBoard::kLast; ++i) board_->square(i)->visible = false;
  for (const auto& [key, npc] : rt::jobj(record_, "npc").items()) {
    // The key of each entry is the position code as text. It is turned into a number and checked
    // before squareOf maps it to a square; entries with an invalid code are skipped.
    const long long code = rt::jint(rt::Json(key));
    if (!DiceBoard::validCode(code)) continue;
    rt::MovieClip* s = board_->square(DiceBoard::squareOf(code));
    s->visible = true;
    rt::child<rt::MovieClip>(s, "tou")->gotoAndStop(1);
    rt::child<rt::TextField>(s, "name_txt")->setText(rt::jstr(npc, "name"));
    rt::child<rt::DisplayObject>(s, "isOver_mc")->visible = false;
  }
}

void SSFEL::applyCaught() {
  // The count is made afresh from pass_. Each entry counts, also one whose fate is still open:
  // three entries with one of type "0" give 3, and only the other two can be marked on the board.
  caught_ = 0;
  for (const auto& [key, entry] : rt::jobj(pass_).items()) {
    const long long code = rt::jint(rt::Json(key));
    if (rt::jstr(entry, "type") == "0") {
      openCatch(code);  // a fate left unchosen is asked again
    } else if (DiceBoard::validCode(code)) {
      rt::child<rt::DisplayObject>(board_->square(DiceBoard::squareOf(code)), "isOver_mc")->visible = true;
    }
    ++caught_;
  }
  npc_num_txt_->setText("魔门余孽：" + std::to_string(caught_) + "/" + std::to_string(kFugitives));
}

void SSFEL::taskLine() {
  std::string line = "任务进度：0/1";
  // An object as value means that the manual has been found. The last entry decides the line, and
  // without entries it stays at 0/1.
  for (const auto& [key, v] : rt::jobj(record_, "award_pos").items()) line = v.is_object() ? "任务进度：1/1" : "任务进度：0/1";
  rw_num_txt_->setText(line);
}

// The fugitives are keyed by position code written as text, so code 12 is looked up as "12". The
// name comes from the latest record_, which each walk replaces.
std::string SSFEL::fugitiveName(long long pos) const {
  return rt::jstr(rt::jget(rt::jget(record_, "npc"), std::to_string(pos)), "name");
}

// ===================== a turn =====================

void SSFEL::clickDie() {
  // One turn at a time: a click while the board is locked sends no second walk.
  if (board_->locked()) return;
  // Held until the turn ends or the walk ends without its reply.
  board_->lock();
  HttpQQ::toRequest(HttpQQ::MapArrestWalk, open_.guard([this](const rt::Json& d) { MapArrestWalk(d); }), {}, "post",
                    true, false, true, open_.guard([this] { board_->unlock(); }));
}

void SSFEL::MapArrestWalk(const rt::Json& data) {
  record_ = rt::jobj(data, "map");
  const int face = static_cast<int>(rt::jint(data, "walk_num"));
  manual_ = rt::jget(data, "awardPos");
  // Without a fight this becomes null instead of keeping the last turn's fight, and landed tells
  // the two cases apart by is_object.
  fight_ = replies::isFight(rt::jget(data, "pk")) ? rt::jget(data, "pk") : rt::Json();
  pending_ = rt::jint(record_, "pos");
  // With an invalid position no roll starts and landed never runs, so the lock has to be released
  // here.
  if (!DiceBoard::validCode(pending_)) {
    board_->rest();
    board_->unlock();
    return;
  }
  // The face and the target square both come from the reply; the client draws no number of its own
  // for the roll.
  board_->roll(face, DiceBoard::squareOf(pending_), [this] { landed(); });
}

void SSFEL::landed() {
  // With a fight the turn is not over yet: the board stays locked through the countdown and the
  // replay, until fightClosed calls turnEnd. Without one it ends at once.
  if (fight_.is_object()) {
    const std::string who = rt::jstr(rt::jget(fight_, "user2"), "name");
    board_->countdown("您遭遇魔门余孽" + who + "，即将开始战斗", [this] {
      replay_.clear();
      // Set before the replay is shown, so that its closing is caught.
      replay_.listen(PiKi::getInstance(), GameEvent::CLOSE, [this](rt::Event&) {
        replay_.clear();
        fightClosed();
      });
      PiKi::getInstance().show(*GameGlobals::top, rt::Json{{"info", fight_}});
    });
  } else {
    turnEnd();
  }
  // Shown on landing in both cases, so with a fight it comes before the countdown has run out.
  if (manual_.is_object()) manualFound();
}

void SSFEL::manualFound() {
  TiShi::getInstance().show("恭喜，找到九大派丢失的秘籍，任务完成\n获得奖励:" + awardText(manual_), true, false);
  rw_num_txt_->setText("任务进度：1/1");
}

void SSFEL::fightClosed() {
  board_->hideCountdown();
  // The turn ends before the result is looked at, so the board is unlocked after a win and a loss
  // alike.
  turnEnd();
  // Anything but a win field equal to a non-empty uid is a loss.
  if (rt::jstr(fight_, "win") != HttpQQ::uid || HttpQQ::uid.empty()) {
    openLoss();
    return;
  }
  // A win opens the choice of fate for the fugitive on the square just reached. A walk does not
  // touch pass_, so the count is raised by hand.
  openCatch(rt::jint(record_, "pos"));
  ++caught_;
  npc_num_txt_->setText("悬赏进度：" + std::to_string(caught_) + "/" + std::to_string(kFugitives));
}

void SSFEL::turnEnd() {
  board_->rest();
  board_->unlock();
  // Only a turn that ends on the start square goes on to glide home and offer the stall.
  if (!DiceBoard::isStart(rt::jint(record_, "pos"))) return;
  board_->glideHome();
  TiShi::getInstance().show("又回到了起点，魔门余孽还是没有消灭完，是否委托他人帮你完成呢？", true, true,
                            open_.guard([this] { openStall(); }));
}

// ===================== catches and losses =====================

void SSFEL::openCatch(long long pos) {
  // Remembers whose fate is being decided, so that MapArrestChoice can mark the right square. The
  // position is the current one after a fight, or the key of an open entry when applyCaught asks
  // again.
  pending_ = pos;
  jieGuo_mc_->gotoAndStop(1);
  slide(*jieGuo_mc_, resultY_);
  show_txt_->setText("您抓住了" + fugitiveName(pos) + "," + kReaction[draw(6)]);
  // No close button here: the panel is left by choosing one of the four fates.
  close_bt_->visible = false;
  for (int k = 1; k <= 4; ++k) {
    type_mc_[k - 1]->visible = true;
    rt::child<rt::TextField>(type_mc_[k - 1], "txt")->setText(fateButton(k));
  }
}

void SSFEL::openLoss() {
  // The second frame is for a lost fight. Nothing is left to decide, so the fate buttons go and
  // the close button comes back.
  jieGuo_mc_->gotoAndStop(2);
  slide(*jieGuo_mc_, resultY_);
  show_txt_->setText("战斗失败： 你不敌" + fugitiveName(rt::jint(record_, "pos")) + "，眼睁睁看着他扬长而去…");
  close_bt_->visible = true;
  for (auto* t : type_mc_) t->visible = false;
}

void SSFEL::MapArrestChoice(int k, const rt::Json& data) {
  // Only noted here; the chest is announced by closeResult, after the player has confirmed the
  // text below.
  chest_ = rt::jbool(data, "red_status");
  const rt::Json& award = rt::jarr(data, "award");
  // The first award is the bounty and is listed whatever the outcome. The second is added only
  // when succ is set: for fate 2 the text is fateSuccess(2) followed by that award. An award that
  // is not an object adds nothing.
  std::string txt = "您完成悬赏任务，获得奖励" + awardText(rt::jat(award, 0)) + "\n\n";
  txt += rt::jbool(data, "succ") ? fateSuccess(k) + awardText(rt::jat(award, 1)) : fateFailure(k);
  if (DiceBoard::validCode(pending_))
    rt::child<rt::DisplayObject>(board_->square(DiceBoard::squareOf(pending_)), "isOver_mc")->visible = true;
  TiShi::getInstance().show(txt, true, false, open_.guard([this] { closeResult(); }));
}

// Reached from the close button after a loss and from the confirmed text after a choice; without a
// chest it just hides the panel.
void SSFEL::closeResult() {
  jieGuo_mc_->visible = false;
  chestNotice("您捣毁魔窟，找到了蓝色心法宝箱*1，魔门余孽将盗出秘籍扔下山崖，少侠速去世界拾取！");
}

void SSFEL::chestNotice(const char* text) {
  // chest_ is used up by the notice, so one find is announced once even if another panel closes
  // later.
  if (!chest_) return;
  chest_ = false;
  TiShi::getInstance().show(text, true, false);
}

// ===================== the stall and the hire =====================

void SSFEL::openStall() {
  // The stall and the hire page share panTan_mc_ as frames 1 and 2, so the clicks wired for one
  // are dropped before the other is set up.
  page_.clear();
  panTan_mc_->gotoAndStop(1);
  slide(*panTan_mc_, stallY_);
  rt::child<rt::DisplayObject>(panTan_mc_, "zb_mc")->visible = false;
  drawKeeper();
  ScreenKit::wireSilent(page_, *rt::child<rt::Sprite>(panTan_mc_, "hr_bt"), [this] { drawKeeper(); });
  ScreenKit::wireSilent(page_, *rt::child<rt::Sprite>(panTan_mc_, "pt_bt"), [this] {
    rt::child<rt::TextField>(panTan_mc_, "talk_txt")->setText(kChat[draw(8)]);
    ++chats_;
  });
  ScreenKit::wireSilent(page_, *rt::child<rt::Sprite>(panTan_mc_, "pq_bt"), [this] { openHire(); });
  ScreenKit::wireSilent(page_, *rt::child<rt::Sprite>(panTan_mc_, "close"), [this] { panTan_mc_->visible = false; });
}

void SSFEL::drawKeeper() {
  // The draw may repeat the keeper already shown. Frames count from 1 and the texts from 0, hence
  // the k + 1 below.
  const int k = draw(kKeepers);
  rt::child<rt::MovieClip>(panTan_mc_, "tx_mc")->gotoAndStop(k + 1);
  rt::child<rt::TextField>(panTan_mc_, "talk_txt")->setText(kKeeperTalk[k]);
}

void SSFEL::openHire() {
  page_.clear();
  panTan_mc_->visible = false;
  panTan_mc_->gotoAndStop(2);
  slide(*panTan_mc_, stallY_);
  rt::child<rt::DisplayObject>(panTan_mc_, "zb_mc")->visible = false;
  // Never below 0, so the price cannot turn negative. With 4 left and a price of 10 the panel
  // shows 40; the sum is for display, as the request carries only the requirement.
  const int left = std::max(0, kFugitives - caught_);
  const long long price = rt::jint(rt::Json(GameGlobals::getKeyByConf("arrest_conf", "yb_finish")));
  rt::child<rt::TextField>(panTan_mc_, "num_txt")->setText(std::to_string(left));
  rt::child<rt::TextField>(panTan_mc_, "money_txt")->setText(std::to_string(price * left));
  selected_ = 0;
  for (int k = 1; k <= 4; ++k) {
    rt::child<rt::DisplayObject>(panTan_mc_, "chen_" + std::to_string(k))->visible = false;
    ScreenKit::wireSilent(page_, *rt::child<rt::Sprite>(panTan_mc_, "select_bt" + std::to_string(k)),
                          [this, k] { clickRequirement(k); });
  }
  ScreenKit::wireSilent(page_, *rt::child<rt::Sprite>(panTan_mc_, "start_bt"), [this] { clickStart(); });
  ScreenKit::wireSilent(page_, *rt::child<rt::Sprite>(panTan_mc_, "close"), [this] { panTan_mc_->visible = false; });
}

void SSFEL::clickRequirement(int k) {
  // A second click on the same requirement takes it back: from 2, a click on 3 gives 3, and
  // another on 3 gives 0, which clickStart refuses.
  selected_ = selected_ == k ? 0 : k;
  for (int i = 1; i <= 4; ++i)
    rt::child<rt::DisplayObject>(panTan_mc_, "chen_" + std::to_string(i))->visible = i == selected_;
}

void SSFEL::clickStart() {
  if (selected_ == 0) {
    TiShi::getInstance().show("请选择雇主要求！", true, false);
    return;
  }
  HttpQQ::toRequest(HttpQQ::MapArrestEntrust, open_.guard([this](const rt::Json& d) { MapArrestEntrust(d); }),
                    {{"type", selected_}});
}

void SSFEL::MapArrestEntrust(const rt::Json& data) {
  // Stays on show for the kHireMs between the reply and the results.
  rt::child<rt::DisplayObject>(panTan_mc_, "zb_mc")->visible = true;
  manual_ = rt::jget(data, "awardPos");
  // A reply without the caught fugitives keeps the board's own.
  if (replies::carriesMap(rt::jget(data, "info"), "pass")) pass_ = rt::jobj(rt::jget(data, "info"), "pass");
  hired_ = rt::jarr(data, "all");
  // Copied because a click on another requirement during the wait can still change selected_.
  hireType_ = selected_;
  // The delay hangs on open_, not page_, so closing or reopening the stall meanwhile does not
  // cancel the results.
  open_.delay(kHireMs, [this] { showResults(); });
}

void SSFEL::showResults() {
  page_.clear();
  panTan_mc_->visible = false;
  list_->ceartSweepList2(hired_, hireType_);
  // One flagged row is enough, and several still lead to a single notice.
  for (const rt::Json& row : rt::jarr(hired_))
    if (rt::jbool(row, "red_status")) chest_ = true;
  award_mc_->visible = true;
  // The panel starts transparent at half size and grows to full size in 0.3 seconds.
  award_mc_->alpha = 0;
  award_mc_->scaleX = 0.5;
  award_mc_->scaleY = 0.5;
  rt::tween(award_mc_->ptr()).alpha(1).scale(1).ease(rt::Ease::BackOut).in(open_).over(0.3);
}

void SSFEL::closeResults() {
  award_mc_->visible = false;
  const char* chest = "您击败了魔门余孽，获得《心法宝箱》*1，他趁你不备，将一件物品扔下山崖，赶紧去世界聊天频道抢红包吧！";
  // The two messages come one after the other: the chest notice waits until the manual's text is
  // confirmed, or comes at once when no manual was found.
  if (manual_.is_object()) {
    TiShi::getInstance().show("恭喜，找到九大派丢失的秘籍，任务完成\n获得奖励:" + awardText(manual_), true, false,
                              open_.guard([this, chest] { chestNotice(chest); }));
    rw_num_txt_->setText("任务进度：1/1");
  } else {
    chestNotice(chest);
  }
  // Runs without waiting for the messages. It marks the squares from pass_, which the hire may
  // have replaced, and opens the fate panel for an entry still at type "0".
  applyCaught();
}
