/*
 * Runs the tower screen on one stored state, data_, and one scope, open_, which holds the
 * handlers, tweens, delays and reply guards of an opening. show() wires the buttons and asks for
 * the state; StairInfo() stores the whole reply, and later replies overwrite single fields before
 * draw() puts them on the clip. A challenge goes through StairPkBoss(), which notes outcome and
 * awards, then waits for the replay to close or goes straight to replayClosed(). That method
 * reports a loss, a plain win or the first award, and announce() walks through the rest.
 */
#include "arenas/XueZhanGMD.h"

#include "Item/ClickBox.h"
#include "Item/YSRankItem.h"
#include "core/DianJiBangZhu.h"
#include "core/HttpQQ.h"
#include "core/LoadSwf.h"
#include "core/ScreenKit.h"
#include "core/TiShi.h"
#include "events/PiKi.h"
#include "utils/ReplyFields.h"
#include "gevent/GameEvent.h"
#include "platform/Fields.h"
#include "utils/GameGlobals.h"

namespace {

using message_box::ask;
using message_box::say;

constexpr int kGuards = 3;
constexpr int kElements = 5;
constexpr int kHelpPage = 40;
constexpr int kRankHelpPage = 43;
constexpr double kRefreshRedrawMs = 1000;
constexpr double kGuardSlideSeconds = 0.5;
constexpr double kGuardGapSeconds = 0.2;
constexpr double kGuardOutLeft = -260;
constexpr double kGuardOutRight = 700;
constexpr double kRankPitch = 110;
const char* const kConf = "stair_conf";
const char* const kTreasureColor = "#9900FF";


// Copies the fields of `from` named in `keys` that the reply carries into `to`.
void patch(rt::Json& to, const rt::Json& from, std::initializer_list<const char*> keys) {
  // A reply that is no object changes nothing, and a field it lacks keeps its old value. A field
  // it carries is replaced whole, not merged: a buff of {"1":2} over {"1":1,"3":4} loses element
  // 3, so callers rely on replies carrying the full set.
  if (!from.is_object()) return;
  for (const char* k : keys) {
    if (from.contains(k)) to[k] = from[k];
  }
}

}  // namespace

XueZhanGMD& XueZhanGMD::getInstance() { return rt::instanceOf<XueZhanGMD>(); }

XueZhanGMD::XueZhanGMD() {
  name = "XueZhanGMD";
  mc_ = LoadSwf::Instance().getSwfElement("XZGMD_MC");
  auto* root = mc_.get();
  join_mc_ = rt::child<rt::Sprite>(root, "join_mc");
  game_mc_ = rt::child<rt::Sprite>(root, "game_mc");
  rank_mc_ = rt::child<rt::Sprite>(root, "rank_mc");
  for (int i = 1; i <= kGuards; ++i) {
    guards_.push_back(rt::child<rt::Sprite>(game_mc_, "npc_mc" + std::to_string(i)));
    // The resting positions are read before any slide moves the clips; slideGuards() brings the
    // guardians back to them. guards_ counts from 0 and the clips from 1, so npc_mc1 is
    // guards_[0].
    guardX_.push_back(guards_.back()->x);
  }
  for (int s = 1; s <= kElements; ++s) {
    auto* gq = rt::child<rt::Sprite>(game_mc_, "gq_mc" + std::to_string(s));
    rt::child<rt::TextField>(gq, "name_txt")->setText(GameGlobals::word(GameGlobals::typeTxts, s) + "系防御：");
    defence_.push_back(rt::child<rt::TextField>(gq, "num_txt"));
  }
  ScreenKit::stretchTall(*rt::child<rt::DisplayObject>(root, "bg"));
  rt::child<rt::DisplayObject>(root, "back_mc")->y = GameGlobals::topY;
  joinY_ = join_mc_->y;
  rankY_ = rank_mc_->y;
  rank_mc_->visible = false;
  rank_list_ = std::make_shared<ClickBox>("YSRankItem", 580, 520, false);
  rt::child<rt::Sprite>(rank_mc_, "mcc")->addChild(rank_list_);
  subHurt_ = rt::fieldInt(GameGlobals::getKeyByConf(kConf, "sub_hurt"), "_", 0);
  addChild(mc_);
}

// ---------- opening and closing ----------

void XueZhanGMD::show(rt::DisplayObjectContainer& parent) {
  // Handlers of an earlier opening have to go first: show() may be called again without close(),
  // and a button would then act twice.
  open_.clear();
  GameGlobals::isString = false;
  parent.addChild(ptr());
  join_mc_->visible = true;
  join_mc_->alpha = 1;
  join_mc_->y = joinY_;
  game_mc_->visible = false;
  awaitingReplay_ = false;
  chain_.clear();
  // A scope cleared in the middle of a reroll can leave guardians off the stage or halfway, so an
  // opening puts them back.
  for (size_t i = 0; i < guards_.size(); ++i) guards_[i]->x = guardX_[i];

  auto* root = mc_.get();
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(root, "back_mc/back_bt"), [this] { close(); });
  ScreenKit::wireClick(open_, *rt::child<rt::Sprite>(join_mc_, "help_bt"), [this] { clickHelp(kHelpPage); });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(join_mc_, "join_bt"), [this] { clickEnter(); });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(join_mc_, "join_bt2"), [this] { clickEnter(); });
  ScreenKit::wireClick(open_, *rt::child<rt::Sprite>(game_mc_, "help_bt"), [this] { clickHelp(kHelpPage); });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(game_mc_, "back_bt"), [this] { close(); });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(game_mc_, "rank_bt"), [this] { clickRank(); });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(game_mc_, "sx_bt"), [this] { clickRefresh(); });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(game_mc_, "add_sx_bt"), [this] { clickBuy("refresh"); });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(game_mc_, "add_life_bt"), [this] { clickBuy("life"); });
  for (int n = 1; n <= kGuards; ++n) {
    ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(guards_[n - 1], "td_bt"), [this, n] { clickChallenge(n); });
  }
  for (int s = 1; s <= kElements; ++s) {
    auto* add = rt::child<rt::Sprite>(game_mc_, "gq_mc" + std::to_string(s) + "/add_bt");
    ScreenKit::wireSilent(open_, *add, [this, s] { clickPoint(s); });
  }
  ScreenKit::wireClick(open_, *rt::child<rt::Sprite>(rank_mc_, "help_bt"), [this] { clickHelp(kRankHelpPage); });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(rank_mc_, "back"), [this] { rank_mc_->visible = false; });
  // The replay of a challenge ends with the replay screen's close; other screens' replays
  // close through it too, so only the one this screen opened is answered.
  open_.on<GameEvent>(PiKi::getInstance(), GameEvent::CLOSE, [this](GameEvent&) {
    if (!awaitingReplay_) return;
    awaitingReplay_ = false;
    replayClosed();
  });
  HttpQQ::toRequest(HttpQQ::StairInfo, open_.guard([this](const rt::Json& d) { StairInfo(d); }));
}

void XueZhanGMD::close() {
  GameGlobals::isString = true;
  // Clearing the scope ends what this opening started, so no tween, delay or reply works on a
  // closed screen. data_ stays, but the next show() asks for it again.
  open_.clear();
  awaitingReplay_ = false;
  removeFromParent();
}

void XueZhanGMD::clickEnter() {
  rt::tween(join_mc_->ptr())
      .y(joinY_ - ScreenKit::kSlideRise)
      .alpha(0)
      .ease(rt::Ease::StrongOut)
      .then([this] {
        // The pages are swapped only when the slide ends; hiding the join page earlier would cut
        // its fade short. show() undoes the raised y and the alpha of 0.
        join_mc_->visible = false;
        game_mc_->visible = true;
      })
      .in(open_)
      .over(ScreenKit::kSlideSeconds);
}

void XueZhanGMD::clickHelp(int page) { DianJiBangZhu::getInstance().show(*GameGlobals::top, page); }

// ---------- the state ----------

rt::Json& XueZhanGMD::uInfo() {
  // Creates the object when the state lacks it or holds another type there, so draw() and patch()
  // can work before StairInfo() has answered. The reference points into data_ and must not be kept
  // across StairInfo(), which replaces the whole document.
  if (!data_["uInfo"].is_object()) data_["uInfo"] = rt::Json::object();
  return data_["uInfo"];
}

void XueZhanGMD::StairInfo(const rt::Json& d) {
  data_ = d.is_object() ? d : rt::Json::object();
  draw();
}

void XueZhanGMD::draw() {
  const rt::Json& u = uInfo();
  auto* g = game_mc_;
  rt::child<rt::TextField>(g, "sx_txt")->setText(rt::jstr(u, "refresh"));
  rt::child<rt::TextField>(g, "life_txt")->setText(rt::jstr(u, "life"));
  rt::child<rt::TextField>(g, "ceng_txt")->setText("第" + rt::jstr(u, "lv") + "层");
  rt::child<rt::TextField>(g, "sw_txt")->setText("声望：" + rt::jstr(data_, "prestige"));
  rt::child<rt::TextField>(g, "num_txt")->setText(rt::jstr(u, "point"));

  const rt::Json& bosses = rt::jget(u, "boss_type");
  if (bosses.is_object()) {
    for (const auto& [key, boss] : bosses.items()) {
      // The key has to be the plain number of a guardian: "2" picks guards_[1], while "02" and "4"
      // are skipped.
      const long long i = rt::jint(rt::Json(key));
      if (i < 1 || i > kGuards || key != std::to_string(i)) continue;  // only the three guardians
      auto* guard = guards_[static_cast<size_t>(i - 1)];
      rt::child<rt::MovieClip>(guard, "head_mc")->gotoAndStop(1);
      // The floor text is escaped before the font tag is added; escaping the finished title would
      // show the tag as text.
      std::string title = rt::escapeHtml(rt::jstr(u, "lv") + "层护法");
      if (rt::jnum(boss, "treasure") != 0) title += std::string("<font color=\"") + kTreasureColor + "\">[宝]</font>";
      rt::child<rt::TextField>(guard, "npc_name_txt")->setHtmlText(title);
      rt::child<rt::MovieClip>(guard, "xing")->gotoAndStop(static_cast<int>(i));
      rt::child<rt::TextField>(guard, "type_txt")
          ->setText(GameGlobals::word(GameGlobals::typeTxts, rt::jget(boss, "attr")) + "系");
    }
  }

  // Elements missing from buff would otherwise keep the figure of the previous draw.
  for (auto* t : defence_) t->setText("0");
  const rt::Json& buff = rt::jget(u, "buff");
  if (buff.is_object()) {
    for (const auto& [key, points] : buff.items()) {
      const long long s = rt::jint(rt::Json(key));
      if (s < 1 || s > kElements || key != std::to_string(s)) continue;  // only the five elements
      // With subHurt_ at 2, three points in element 4 put "6%" into defence_[3].
      defence_[static_cast<size_t>(s - 1)]->setText(rt::numText(rt::jnum(points) * static_cast<double>(subHurt_)) +
                                                    "%");
    }
  }
}

// ---------- rerolls, purchases and defence ----------

void XueZhanGMD::clickRefresh() {
  ask("移形换位可改变挑战npc的五行，确定吗？", open_.guard([this] {
        HttpQQ::toRequest(HttpQQ::StairRefreshBoss,
                          open_.guard([this](const rt::Json& d) { StairRefreshBoss(d); }));
      }));
}

void XueZhanGMD::StairRefreshBoss(const rt::Json& d) {
  patch(uInfo(), d, {"boss_type", "refresh"});
  // The new guardians are in the state at once but are drawn only after the old ones have left.
  // The last of the three starts at 0.4 s and slides for 0.5 s, so it is out at 0.9 s, just before
  // the redraw at 1000 ms; longer slides or gaps need a longer kRefreshRedrawMs.
  slideGuards(false, 0);
  open_.delay(kRefreshRedrawMs, [this] {
    draw();
    // The guardians left to the left; without this jump they would come back from there instead of
    // from the right.
    for (auto* g : guards_) g->x = kGuardOutRight;
    slideGuards(true, 0);
  });
}

void XueZhanGMD::slideGuards(bool in, double delaySeconds) {
  for (size_t i = 0; i < guards_.size(); ++i) {
    // With no base delay the guardians start at 0, 0.2 and 0.4 s. Going in, each has its own
    // target; going out, they share one.
    rt::tween(guards_[i]->ptr())
        .x(in ? guardX_[i] : kGuardOutLeft)
        .ease(rt::Ease::StrongOut)
        .delay(delaySeconds + kGuardGapSeconds * static_cast<double>(i))
        .in(open_)
        .over(kGuardSlideSeconds);
  }
}

void XueZhanGMD::clickBuy(const std::string& type) {
  // One setting holds both figures, the price before the daily limit: "20_5" would ask for 20 and
  // name 5 as the most per day. The limit is only shown here and does not hold the request back.
  const std::string conf = GameGlobals::getKeyByConf(kConf, type == "life" ? "yb_buy_life" : "yb_buy_refresh");
  const std::string cost = rt::fieldText(conf, "_", 0);
  const std::string most = rt::fieldText(conf, "_", 1);
  const std::string what = type == "life" ? "生命值" : "移形换位";
  ask("确定花费" + cost + "元宝，增加一次" + what + "吗？每日最多可增加" + most + "次", open_.guard([this, type] {
        HttpQQ::toRequest(HttpQQ::StairBuy, open_.guard([this, type](const rt::Json& d) { StairBuy(d, type); }),
                          {{"type", type}});
      }));
}

void XueZhanGMD::StairBuy(const rt::Json& d, const std::string& type) {
  patch(uInfo(), d, {type == "life" ? "life" : "refresh"});
  draw();
}

void XueZhanGMD::clickPoint(int element) {
  // Without free points no request is made. The count is not lowered here; it changes when
  // StairSetPoint() patches in the server's figures.
  if (rt::jnum(uInfo(), "point") <= 0) return;
  HttpQQ::toRequest(HttpQQ::StairSetPoint, open_.guard([this](const rt::Json& d) { StairSetPoint(d); }),
                    {{"type", element}});
}

void XueZhanGMD::StairSetPoint(const rt::Json& d) {
  patch(uInfo(), d, {"point", "buff"});
  draw();
}

// ---------- the challenge ----------

void XueZhanGMD::clickChallenge(int star) {
  HttpQQ::toRequest(HttpQQ::StairPkBoss, open_.guard([this](const rt::Json& d) { StairPkBoss(d); }),
                    {{"star", star}});
}

void XueZhanGMD::StairPkBoss(const rt::Json& d) {
  won_ = rt::jint(d, "win") == 1;
  chain_.clear();
  const rt::Json& awards = rt::jget(d, "award");
  if (awards.is_object()) {
    for (const auto& [key, award] : awards.items()) {
      // Arrays are passed over, and pass stays out of the chain; with nothing else won,
      // replayClosed() names the pass award from the configuration.
      if (award.is_array() || key == "pass") continue;
      if (key == "treasure") {
        // Goes to the front wherever its key stands in the reply, so the treasure is told first.
        chain_.insert(chain_.begin(), {"恭喜，您击败了携宝守关使，意外获得", award});
      } else if (key == "boss") {
        chain_.emplace_back("恭喜，您解救本层被囚武林人士，获赠", award);
      } else {
        chain_.emplace_back("恭喜，您在一处幽暗角落，意外发现了", award);
      }
    }
  }
  patch(uInfo(), rt::jget(d, "info"), {"lv", "life", "point", "boss_type"});
  // Prestige lies beside uInfo in data_, outside the patch above, so a win adds it by hand: 100
  // with a pass_award of "3_20" becomes 120.
  if (won_) {
    data_["prestige"] = rt::jint(data_, "prestige") +
                        rt::fieldInt(GameGlobals::getKeyByConf(kConf, "pass_award"), "_", 1);
  }
  draw();
  // No fight, nothing to replay: the outcome is told at once.
  const rt::Json& pk = rt::jget(d, "pk");
  if (!replies::isTeamFight(pk)) return replayClosed();
  // Set before the replay opens, so that its CLOSE finds the flag however soon it comes.
  awaitingReplay_ = true;
  PiKi::getInstance().showTeamPK(*GameGlobals::top, rt::Json{{"info", pk}});
}

void XueZhanGMD::replayClosed() {
  if (!won_) {
    say("挑战失败，生命值减1");
    return;
  }
  if (chain_.empty()) {
    // The prestige named is the pass award the climb adds, as configured.
    say("恭喜，挑战成功，进入下一层\n凌云塔声望+" +
        std::to_string(rt::fieldInt(GameGlobals::getKeyByConf(kConf, "pass_award"), "_", 1)));
    return;
  }
  announce(0);
}

void XueZhanGMD::announce(size_t i) {
  // Ends the chain: with two awards, OK on the second calls announce(2), which is past the end and
  // does nothing.
  if (i >= chain_.size()) return;
  const AwardRecord award = AwardRecord::fromJson(chain_[i].second);
  say(chain_[i].first + GameGlobals::getAwardStr(award, true, i == 0), open_.guard([this, i] { announce(i + 1); }));
}

// ---------- the ranking ----------

void XueZhanGMD::clickRank() {
  rank_mc_->visible = true;
  ScreenKit::slideIn(open_, *rank_mc_, rankY_);
  // The panel opens before the reply is there and keeps the rows of the last one until StairRank()
  // refills the list.
  HttpQQ::toRequest(HttpQQ::StairRank, open_.guard([this](const rt::Json& d) { StairRank(d); }));
}

void XueZhanGMD::StairRank(const rt::Json& d) {
  rt::Json rows = rt::Json::array();
  long long place = 0;
  for (const auto& entry : rt::jarr(d)) {
    rt::Json row = entry.is_object() ? entry : rt::Json::object();
    // The place comes from the order of the reply. An entry that is no object still becomes a row
    // and takes a place, so the third entry is ranked 3 even when the second was unusable.
    row["rank"] = ++place;
    // YaoShen fills the same kind of row with "ys"; this field tells the two rankings apart.
    row["kind"] = "xz";
    rows.push_back(std::move(row));
  }
  rank_list_->ceartBox(rows, kRankPitch);
}
