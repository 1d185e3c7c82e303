/*
 * Runs the donation screen, where herbs or premium currency are given and the server's and the
 * player's totals together open milestone awards. show() sends two requests: MedicineInit() fills
 * the ranking, the maxima and the own total, MedicineList() the feed and the server total. A
 * donation passes through clickDonate(), a question and MedicineDonate(), which books what was
 * spent and asks for the first state again. The other requests are tied to open_ and end with the
 * screen, but a donation's reply is tied to replies_, because its booking has to happen even after
 * close().
 */
#include "arenas/YaoShen.h"

#include <algorithm>
#include <cmath>

#include "Item/ClickBox.h"
#include "Item/YSAwardItem.h"
#include "Item/YSRankItem.h"
#include "core/DianJiBangZhu.h"
#include "core/HttpQQ.h"
#include "core/LoadSwf.h"
#include "core/ScreenKit.h"
#include "core/SignedIn.h"
#include "core/TiShi.h"
#include "gdata/Bag.h"
#include "gdata/LocalData.h"
#include "gdata/Purse.h"
#include "gevent/GameEvent.h"
#include "inventory/HuoDeWuPing.h"
#include "platform/Fields.h"
#include "utils/GameGlobals.h"

namespace {

using message_box::say;

constexpr int kHelpPage = 41;
constexpr double kAwardPitch = 53;
constexpr double kRankPitch = 110;
constexpr double kMostBooked = 9e15;  // within the phone's exact integers
const char* const kConf = "medicine_conf";
const char* const kRed = "#FF0000";

std::string conf(const char* key) { return GameGlobals::getKeyByConf(kConf, key); }

// Escapes the text itself, so callers hand over raw names; a nickname holding a "<" would
// otherwise break the feed's HTML.
std::string red(const std::string& text) {
  return std::string("<font color=\"") + kRed + "\">" + rt::escapeHtml(text) + "</font>";
}

// Rounds down to a full hundred: 1234 gives 12.34, then 12, then 1200, and anything from 0 to 99
// gives 0.
long long hundreds(long long n) { return static_cast<long long>(std::floor(static_cast<double>(n) / 100.0)) * 100; }


}  // namespace

YaoShen& YaoShen::getInstance() { return rt::instanceOf<YaoShen>(); }

YaoShen::YaoShen() {
  name = "YaoShen";
  mc_ = LoadSwf::Instance().getSwfElement("YS_MC");
  auto* root = mc_.get();
  join_mc_ = rt::child<rt::Sprite>(root, "join_mc");
  award_mc_ = rt::child<rt::Sprite>(root, "award_mc");
  rank_mc_ = rt::child<rt::Sprite>(root, "rank_mc");
  feed_ = rt::child<rt::TextField>(root, "txt");
  joinY_ = join_mc_->y;
  awardY_ = award_mc_->y;
  rankY_ = rank_mc_->y;

  // The milestones: server total "#" own total "#" award; one without its three parts
  // is no milestone.
  long long id = 0;
  for (const std::string& entry : rt::splitText(conf("total_award"), ",")) {
    const auto parts = rt::splitText(entry, "#");
    if (parts.size() != 3) continue;
    // The id counts accepted entries only, since a skipped one never reaches the increment. The
    // totals stay text: server is later compared with the claim keys and sent back as it stands,
    // while markRows() reads both as numbers.
    milestones_.push_back({{"award", parts[2]}, {"server", parts[0]}, {"boby", parts[1]}, {"id", ++id}});
  }
  award_list_ = std::make_shared<ClickBox>("YSAwardItem", 580, 530);
  rt::child<rt::Sprite>(award_mc_, "mcc")->addChild(award_list_);
  // The milestones come from the configuration alone, so the rows are built once; later replies
  // change only their marks.
  award_list_->ceartBox(milestones_, kAwardPitch);
  rank_list_ = std::make_shared<ClickBox>("YSRankItem", 580, 520, false);
  rt::child<rt::Sprite>(rank_mc_, "mcc")->addChild(rank_list_);

  rt::child<rt::TextField>(root, "yb_num")->setText(rt::fieldText(conf("yb_num"), "_", 0));
  award_mc_->visible = false;
  rank_mc_->visible = false;
  ScreenKit::stretchTall(*rt::child<rt::DisplayObject>(root, "bg"));
  rt::child<rt::DisplayObject>(root, "back_mc")->y = GameGlobals::topY;
  addChild(mc_);
}

// ---------- opening and closing ----------

void YaoShen::show(rt::DisplayObjectContainer& parent) {
  // show() can run on a screen that is already open; without this a button would be wired twice
  // and one click would ask twice.
  open_.clear();
  GameGlobals::isString = false;
  join_mc_->visible = true;
  join_mc_->alpha = 1;
  join_mc_->y = joinY_;
  ScreenKit::slideIn(open_, *this, 0);
  parent.addChild(ptr());

  auto* root = mc_.get();
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(root, "back_mc/back_bt"), [this] { close(); });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(root, "back"), [this] { close(); });
  ScreenKit::wireClick(open_, *rt::child<rt::Sprite>(root, "help_bt"), [this] { clickHelp(); });
  ScreenKit::wireClick(open_, *rt::child<rt::Sprite>(join_mc_, "help_bt"), [this] { clickHelp(); });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(join_mc_, "join_bt"), [this] { clickEnter(); });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(join_mc_, "join_bt2"), [this] { clickEnter(); });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(root, "jy_1"), [this] { clickDonate(1, "pt"); });
  // The maximum is read at the click, not at the wiring, so each MedicineInit() reply changes what
  // this button gives.
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(root, "jy_10"), [this] { clickDonate(herbMax_, "pt"); });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(root, "jq_1"), [this] { clickDonate(1, "yb"); });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(root, "jq_10"), [this] { clickDonate(ybMax_, "yb"); });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(root, "award_bt"), [this] { clickAwards(); });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(root, "rank_bt"), [this] { clickRank(); });
  ScreenKit::wireClick(open_, *rt::child<rt::Sprite>(award_mc_, "help_bt"), [this] { clickHelp(); });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(award_mc_, "back"), [this] { award_mc_->visible = false; });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(rank_mc_, "back"), [this] { rank_mc_->visible = false; });
  open_.on<GameEvent>(*award_list_, GameEvent::CLICK_THIS, [this](GameEvent& e) {
    clickMilestone(e.data);
  });
  sendInit();
  sendList();
}

void YaoShen::close() {
  GameGlobals::isString = true;
  // Only open_ is cleared. replies_ is left alone, so a donation already sent is still booked.
  open_.clear();
  removeFromParent();
}

void YaoShen::sendInit() {
  HttpQQ::toRequest(HttpQQ::MedicineInit, open_.guard([this](const rt::Json& d) { MedicineInit(d); }));
}

void YaoShen::sendList() {
  HttpQQ::toRequest(HttpQQ::MedicineList, open_.guard([this](const rt::Json& d) { MedicineList(d); }));
}

void YaoShen::clickEnter() {
  rt::tween(join_mc_->ptr())
      .y(joinY_ - ScreenKit::kSlideRise)
      .alpha(0)
      .ease(rt::Ease::StrongOut)
      .then([this] { join_mc_->visible = false; })
      .in(open_)
      .over(ScreenKit::kSlideSeconds);
}

void YaoShen::clickHelp() { DianJiBangZhu::getInstance().show(*GameGlobals::top, kHelpPage); }

// ---------- the state and the feed ----------

void YaoShen::MedicineInit(const rt::Json& d) {
  init_ = d.is_object() ? d : rt::Json::object();
  rt::Json rows = rt::Json::array();
  long long place = 0;
  for (const auto& entry : rt::jarr(init_, "rank")) {
    rt::Json row = entry.is_object() ? entry : rt::Json::object();
    row["rank"] = ++place;
    row["kind"] = "ys";
    rows.push_back(std::move(row));
  }
  rank_list_->ceartBox(rows, kRankPitch);

  const rt::Json& info = rt::jget(init_, "info");
  // A maximum already used up (or over-used) leaves nothing to donate.
  herbMax_ = std::max(0LL, rt::fieldInt(conf("pt_num"), "_", 1) - rt::jint(info, "pt_num"));
  ybMax_ = std::max(0LL, rt::fieldInt(conf("yb_num"), "_", 1) - rt::jint(info, "yb_num"));
  // Herbs are capped twice, by the donations left and by the bag: 10 allowed and 4 used leave 6,
  // but with 2 herbs in the bag herbMax_ is 2.
  herbMax_ = std::min(herbMax_, std::max(0LL, SignedIn::bag("YaoShen::MedicineInit").count(kHerb)));
  auto* root = mc_.get();
  rt::child<rt::TextField>(root, "jx_cy_max")->setText("捐赠X" + std::to_string(herbMax_));
  rt::child<rt::TextField>(root, "jx_yb_max")->setText("捐赠X" + std::to_string(ybMax_));
  ownTotal_ = rt::jint(info, "total");
  // The server's total is shown in full hundreds and the own one exactly; the milestone panel
  // treats the two the same way.
  rt::child<rt::TextField>(root, "f_num")->setText(std::to_string(hundreds(rt::jint(init_, "count"))));
  rt::child<rt::TextField>(root, "p_num")->setText(rt::jstr(info, "total"));
}

void YaoShen::MedicineList(const rt::Json& d) {
  list_ = d.is_object() ? d : rt::Json::object();
  feedTotal_ = rt::jint(list_, "count");
  // feedLine() only adds to the text, so it is emptied first or each reply would repeat the feed.
  feed_->setHtmlText("");
  const rt::Json& rows = rt::jarr(list_, "list");
  // Walks from the last row to the first and appends, so the last row sent ends up on top.
  for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
    feedLine(rt::jstr(*it, "nickname"), rt::jstr(*it, "num"), true, false);
  }
}

void YaoShen::feedLine(const std::string& who, const std::string& num, bool redCount, bool atTop) {
  const std::string line = red(who) + "捐献" + rt::escapeHtml(num) + "颗神奇草药，治愈病人数量+" +
                           (redCount ? red(num) : rt::escapeHtml(num)) + "<br>";
  // Rows from the server go to the end; a donation made here goes in front of them without asking
  // for the list again.
  feed_->setHtmlText(atTop ? line + feed_->htmlText() : feed_->htmlText() + line);
}

// ---------- donating ----------

void YaoShen::clickDonate(long long count, const std::string& type) {
  // The maximum buttons arrive here with 0 once herbMax_ or ybMax_ is used up, and no question is
  // asked then.
  if (count <= 0) {
    say("您没有草药或捐献次数已达到上限");
    return;
  }
  // The configured coins are per donation: 5 donations at 200 announce 1000. The message after the
  // reply uses the server's own figure instead.
  const double coins = rt::fieldNum(conf(type == "yb" ? "award_one_yb" : "award_one_pt"), "_", 0);
  TiShi::getInstance().show("捐赠" + std::to_string(count) + "次可获得" +
                                rt::numText(static_cast<double>(count) * coins) + "铜钱，确定吗？",
                            true, true, open_.guard([this, count, type] {
                              // Two scopes are at work: open_ drops the question with the screen,
                              // while the reply runs under replies_ and reaches MedicineDonate()
                              // after close(). count and type travel along because the booking
                              // needs them.
                              HttpQQ::toRequest(HttpQQ::MedicineDonate,
                                                replies_.guard([this, count, type](const rt::Json& d) {
                                                  MedicineDonate(d, count, type);
                                                }),
                                                {{"num", count}, {"type", type}});
                            }));
}

void YaoShen::MedicineDonate(const rt::Json& d, long long count, const std::string& type) {
  // The herbs or the premium currency given, and the extra award, are booked whether the
  // screen is still open or not; its message, totals and feed belong to the open screen.
  const bool shown = isOpen();
  if (shown) sendInit();
  const rt::Json& extras = rt::jarr(d, "ws_award");
  const bool extra = !extras.empty();
  // Only the first extra award is read; without one the award stays empty and is not booked.
  const AwardRecord award = extra ? AwardRecord::fromJson(extras[0]) : AwardRecord{};
  const long long coin = rt::jint(d, "coin");
  const long long prestige = rt::jint(d, "add_MPoint");
  // A reply without coins shows no message, yet the bookings below still run.
  if (coin > 0) {
    std::string txt = "捐献成功,获得奖励\n铜钱";
    if (extra) {
      txt += ":" + std::to_string(coin) + "\n获得奖励:\n" + GameGlobals::getAwardStr(award);
    } else {
      txt += std::to_string(coin);
    }
    if (prestige > 0) txt += "\n药王声望+" + std::to_string(prestige);
    if (shown) say(txt);
  }
  // The extra award is booked by its kind, whatever the coins.
  if (extra) HuoDeWuPing::book(award);

  if (type == "yb") {
    Purse& purse = SignedIn::purse("YaoShen::MedicineDonate");
    const double cost = rt::fieldNum(conf("yb_num"), "_", 0);
    // The purse books a difference, so the new balance is worked out first: 100 held, a price of
    // 10 and a count of 3 give 70 and book -30. The clamp keeps the double in a range where the
    // cast to long long is defined.
    const double left = static_cast<double>(purse.premium()) - cost * static_cast<double>(count);
    purse.book(Purse::Currency::Premium, static_cast<long long>(std::clamp(left, -kMostBooked, kMostBooked)) - purse.premium());
  } else {
    // Any type other than "yb" costs one herb per donation.
    SignedIn::bag("YaoShen::MedicineDonate").changeItem(kHerb, -count);
  }
  if (!shown) return;
  // feedTotal_ is otherwise set only by MedicineList(), which is not requested here, so the count
  // is added by hand. ownTotal_ is replaced by the server's figure once the reply to sendInit()
  // arrives.
  feedTotal_ += count;
  ownTotal_ += count;
  feedLine(rt::jstr(rt::jget(SignedIn::record(), "playerInfo"), "nickname"), std::to_string(count), false, true);
}

// ---------- milestones and the ranking ----------

void YaoShen::clickAwards() {
  award_mc_->visible = true;
  ScreenKit::slideIn(open_, *award_mc_, awardY_);
  // Both totals are frozen when the panel opens, so its figures and marks agree until it is opened
  // again, even when a claim redraws the marks. With 1999 given in all, the panel counts 1900 and
  // a milestone at 1950 stays closed.
  panelServer_ = hundreds(feedTotal_);
  panelOwn_ = ownTotal_;
  rt::child<rt::TextField>(award_mc_, "f_num")->setText(std::to_string(panelServer_));
  rt::child<rt::TextField>(award_mc_, "p_num")->setText(std::to_string(panelOwn_));
  markRows();
}

void YaoShen::markRows() {
  // The first pass marks 2 where both totals are reached and 1 elsewhere. The claims have to come
  // after it, because their 3 overwrites either mark.
  for (size_t i = 0; i < award_list_->shownCount(); ++i) {
    auto* row = dynamic_cast<YSAwardItem*>(award_list_->row(i));
    if (!row) continue;
    const bool open = panelServer_ >= rt::jint(row->obj, "server") && panelOwn_ >= rt::jint(row->obj, "boby");
    row->mark(open ? 2 : 1);
  }
  const rt::Json& claimed = rt::jget(rt::jget(init_, "info"), "t_award");
  // Claims are an object keyed by the milestone's server total. Anything else, such as an empty
  // list, ends here with the marks of the first pass in place.
  if (!claimed.is_object()) return;
  for (const auto& [key, value] : claimed.items()) {
    (void)value;
    for (size_t i = 0; i < award_list_->shownCount(); ++i) {
      auto* row = dynamic_cast<YSAwardItem*>(award_list_->row(i));
      // Compared as text, so the key has to match the configured total character for character:
      // "1000" finds its row, "01000" would not.
      if (row && rt::jstr(row->obj, "server") == key) {
        row->mark(3);
        break;
      }
    }
  }
}

void YaoShen::clickMilestone(const rt::Json& row) {
  // The milestone is named by its server total, the same text that serves as its key in t_award.
  // The row is copied into the callback because MedicineAward() takes the award to show from it,
  // not from the reply.
  HttpQQ::toRequest(HttpQQ::MedicineAward,
                    open_.guard([this, row](const rt::Json& d) { MedicineAward(d, row); }),
                    {{"type", "t"}, {"ak", rt::jstr(row, "server")}});
}

void YaoShen::MedicineAward(const rt::Json& d, const rt::Json& row) {
  HuoDeWuPing::getInstance().show(*GameGlobals::top, "领取奖励成功", GameGlobals::getAwardObj(rt::jstr(row, "award")));
  // The claims change only with the reply's own (an object, or the server's empty list).
  const rt::Json& claims = rt::jget(rt::jget(d, "info"), "t_award");
  if (!claims.is_object() && !claims.is_array()) return;
  // init_ may hold no info object yet, so one is made before the claims are written to the place
  // where markRows() reads them.
  if (!init_["info"].is_object()) init_["info"] = rt::Json::object();
  init_["info"]["t_award"] = claims;
  markRows();
}

void YaoShen::clickRank() {
  rank_mc_->visible = true;
  ScreenKit::slideIn(open_, *rank_mc_, rankY_);
  sendList();
}
