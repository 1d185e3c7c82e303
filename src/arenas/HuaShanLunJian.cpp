/*
 * Runs the tournament screen as four panels of one clip: the entrance, the hall, the bracket view
 * and the stake panel. The constructor finds the parts and reads the brackets once; show wires the
 * taps anew on open_ and asks for the state, and close clears them. The general state lives in
 * data_ and one bracket's bouts in detail_, and the draw methods read from these two. The frame
 * set on a row's type_mc is itself state, since clickAction reads it back to decide what a tap
 * does. Request callbacks are wrapped by open_.guard, which ties them to the current opening.
 */
#include "arenas/HuaShanLunJian.h"

#include <algorithm>

#include "Item/ServerGuessBox.h"
#include "Item/ServerGuessItem.h"
#include "core/DianJiBangZhu.h"
#include "core/HttpQQ.h"
#include "core/LoadSwf.h"
#include "core/ScreenKit.h"
#include "core/SignedIn.h"
#include "core/TiShi.h"
#include "events/PiKi.h"
#include "gevent/GameEvent.h"
#include "platform/Fields.h"
#include "utils/GameGlobals.h"
#include "utils/GameSound.h"
#include "utils/ReplyFields.h"

namespace {

using message_box::say;

constexpr int kHelpPage = 36;
constexpr int kStages = 3;
constexpr double kBoutPitch = 140;
const char* const kNames[HuaShanLunJian::kBrackets] = {"天榜", "地榜", "人榜", "玄榜", "黄榜"};


long long num(const std::string& s) { return rt::jint(rt::Json(s)); }

template <class T>
T* part(rt::DisplayObject* root, const std::string& name) {
  return rt::child<T>(root, name);
}

}  // namespace


HuaShanLunJian& HuaShanLunJian::getInstance() { return rt::instanceOf<HuaShanLunJian>(); }

HuaShanLunJian::HuaShanLunJian() {
  name = "HuaShanLunJian";
  mc_ = LoadSwf::Instance().getSwfElement("HSLJ_MC");
  auto* root = mc_.get();
  join_mc_ = part<rt::Sprite>(root, "join_mc");
  daTing_mc_ = part<rt::Sprite>(root, "daTing_mc");
  xiaZhu_mc_ = part<rt::Sprite>(root, "xiaZhu_mc");
  zhanDou_mc_ = part<rt::Sprite>(root, "zhanDou_mc");
  jinRu_mc_ = part<rt::MovieClip>(join_mc_, "jinRu_mc");
  stake_type_mc_ = part<rt::MovieClip>(xiaZhu_mc_, "type_mc");
  select_mc_ = part<rt::MovieClip>(zhanDou_mc_, "select_mc");
  baQiang_mc_ = part<rt::Sprite>(zhanDou_mc_, "baQiang_mc");
  my_zhanDou_mc_ = part<rt::Sprite>(zhanDou_mc_, "my_zhanDou_mc");
  my_mcc_ = part<rt::Sprite>(my_zhanDou_mc_, "mcc");
  no_mc_ = part<rt::Sprite>(zhanDou_mc_, "no_mc");
  // Done here and not in show, because a second stretch would move the background again.
  ScreenKit::stretchTall(*part<rt::DisplayObject>(root, "bg"));

  servers_ = std::make_shared<ServerGuessBox>();
  part<rt::Sprite>(xiaZhu_mc_, "mcc")->addChild(servers_);
  timer_ = rt::Timer::create(1000);

  // Brackets: "t_n" entries, the highest first; an absent entry leaves its bracket empty.
  const std::string lvType = GameGlobals::getKeyByConf("server_arena_conf", "lv_type");
  // An empty setting yields no entries, so every bracket keeps has at false and a tap on its
  // action button does nothing.
  const std::vector<std::string> entries = lvType.empty() ? std::vector<std::string>{} : rt::splitText(lvType, ",");
  for (int i = 0; i < kBrackets; ++i) {
    list_[static_cast<size_t>(i)] = part<rt::Sprite>(daTing_mc_, "list_mc" + std::to_string(i));
    Bracket& b = brackets_[static_cast<size_t>(i)];
    if (static_cast<size_t>(i) < entries.size()) {
      // An entry "80_64" gives t 80 and 64 places; "80" alone gives 0 places.
      const std::vector<std::string> tn = rt::splitText(entries[static_cast<size_t>(i)], "_");
      b.has = true;
      b.t = num(tn[0]);
      b.places = tn.size() > 1 ? num(tn[1]) : 0;
    }
    rt::Sprite* row = list_[static_cast<size_t>(i)];
    part<rt::TextField>(row, "name_txt")->setText(kNames[i]);
    // label(i) also reads bracket i - 1, which an earlier pass has already filled, so the loop has
    // to run upwards.
    part<rt::TextField>(row, "lv_txt")->setText(label(i));
    part<rt::TextField>(row, "baoMing_mc/num_txt")->setText("0/" + std::to_string(b.places) + "人");
  }
  xiaZhu_mc_->visible = false;
  daTing_mc_->visible = false;
  zhanDou_mc_->visible = false;
  select_mc_->visible = false;
  jinRu_mc_->gotoAndStop(1);
  addChild(mc_);
}

// t is the level just below the bracket, and the bracket above sets its upper end. With t 80 for
// bracket 0 and 60 and 40 for the next two, the labels run 81 and up, 61-80 and 41-60. Entries
// fill the brackets from the front, so a present bracket i always has a present one above it.
std::string HuaShanLunJian::label(int i) const {
  if (i < 0 || i >= kBrackets || !brackets_[static_cast<size_t>(i)].has) return "";
  const long long t = brackets_[static_cast<size_t>(i)].t;
  if (i == 0) return std::to_string(t + 1) + "级以上";
  return std::to_string(t + 1) + "-" + std::to_string(brackets_[static_cast<size_t>(i - 1)].t) + "级";
}

// ---------- opening and closing ----------

void HuaShanLunJian::show(rt::DisplayObjectContainer& parent) {
  // Cleared first so that a second show without a close does not leave two sets of handlers.
  open_.clear();
  open_.own(timer_);
  parent.addChild(ptr());
  ScreenKit::slideIn(open_, *this, 0);
  join_mc_->visible = true;
  daTing_mc_->visible = false;
  xiaZhu_mc_->visible = false;
  zhanDou_mc_->visible = false;
  // Bout rows wire their button on open_ only when they are made, so rows kept from an earlier
  // opening would no longer answer a tap. Rows, ids and the children of my_mcc_ go together, and
  // showOwn builds them again from index 0.
  rows_.clear();
  rowIds_.clear();
  my_mcc_->removeChildren();

  ScreenKit::wireSilent(open_, *part<rt::Sprite>(mc_.get(), "back_bt"), [this] { close(); });
  ScreenKit::wireSilent(open_, *part<rt::Sprite>(mc_.get(), "help_bt"), [this] { clickHelp(); });
  ScreenKit::wireSilent(open_, *jinRu_mc_, [this] { clickEnter(); });
  for (int i = 0; i < kBrackets; ++i) {
    rt::Sprite* row = list_[static_cast<size_t>(i)];
    ScreenKit::wireSilent(open_, *part<rt::Sprite>(row, "type_mc"), [this, i] { clickAction(i); });
    ScreenKit::wireSilent(open_, *part<rt::Sprite>(row, "xiaZhu_mc"), [this, i] { clickStake(i); });
  }
  ScreenKit::wireSilent(open_, *part<rt::Sprite>(xiaZhu_mc_, "back_bt"), [this] { xiaZhu_mc_->visible = false; });
  ScreenKit::wireSilent(open_, *stake_type_mc_, [this] { clickConfirm(); });
  open_.on<GameEvent>(*servers_, GameEvent::CLICK_THIS, [this](GameEvent& e) { chosen_ = rt::jint(e.data); });
  ScreenKit::wireSilent(open_, *part<rt::Sprite>(zhanDou_mc_, "back_bt"), [this] {
    zhanDou_mc_->visible = false;
    daTing_mc_->visible = true;
  });
  ScreenKit::wireSilent(open_, *part<rt::Sprite>(select_mc_, "baQiang_bt"), [this] { showTop(); });
  ScreenKit::wireSilent(open_, *part<rt::Sprite>(select_mc_, "geRen_bt"), [this] { showOwn(); });
  for (int s = 1; s <= kStages; ++s) {
    auto* stage = part<rt::Sprite>(baQiang_mc_, "zhanDou_" + std::to_string(s));
    // The clips are numbered from 0 without gaps, and the first missing name ends the loop, so
    // their number follows the artwork.
    for (int j = 0; auto* clip = dynamic_cast<rt::Sprite*>(stage->getChildByName("zhanDou_" + std::to_string(j))); ++j) {
      ScreenKit::wireSilent(open_, *part<rt::Sprite>(clip, "zd_mc"), [this, clip] {
        // The clip pointer is the key under which showTop stores the battle id. A clip that has no
        // id yet sends nothing.
        const auto it = topIds_.find(clip);
        if (it != topIds_.end()) sendLog(it->second, -1);
      });
    }
  }
  open_.listen(*timer_, rt::Event::TIMER, [this](rt::Event&) { onTick(); });
  sendInfo();
}

// The timer is stopped as well as unhooked; the next show asks for the state, and the reply starts
// it again if a phase is running. Removal from the parent is what turns isOpen false.
void HuaShanLunJian::close() {
  open_.clear();
  timer_->stop();
  removeFromParent();
}

void HuaShanLunJian::clickHelp() {
  GameSound::playOnceSound("sound_dj1", 0.5);
  DianJiBangZhu::getInstance().show(*GameGlobals::top, kHelpPage);
}

// ---------- the state and its clock ----------

void HuaShanLunJian::sendInfo() {
  HttpQQ::toRequest(HttpQQ::ServerArenaInfo, open_.guard([this](const rt::Json& d) { ServerArenaInfo(d); }));
}

void HuaShanLunJian::ServerArenaInfo(const rt::Json& d) {
  // A reply that is not an object becomes an empty one, which reads as a finished tournament
  // without the isEnd mark.
  data_ = d.is_object() ? d : rt::Json::object();
  signDown_ = std::max(0LL, rt::jint(data_, "signDownTime"));
  startDown_ = std::max(0LL, rt::jint(data_, "startDownTime"));
  endDown_ = std::max(0LL, rt::jint(data_, "endDownTime"));
  // The first countdown above 0 names the phase, in the order sign-up, preparation, fighting.
  // onTick picks its counter in the same order, so the text and the number belong together.
  phase_ = signDown_ > 0 ? "正在报名 " : startDown_ > 0 ? "战斗准备中 " : endDown_ > 0 ? "论剑中  " : "";
  if (phase_.empty()) {
    timer_->stop();
    part<rt::TextField>(join_mc_, "type_time_txt")->setText("论剑已结束");
    part<rt::TextField>(daTing_mc_, "type_time_txt")->setText("论剑已结束");
  } else if (!timer_->running()) {
    timer_->start();
  }
  // Frame 2 stands for a finished tournament; both frames lead to the hall.
  jinRu_mc_->gotoAndStop(rt::jint(data_, "isEnd") == 1 ? 2 : 1);
}

void HuaShanLunJian::onTick() {
  // Only the current phase counts down; the later counters keep the values the server sent.
  long long* left = signDown_ > 0 ? &signDown_ : startDown_ > 0 ? &startDown_ : endDown_ > 0 ? &endDown_ : nullptr;
  if (!left) return;
  --*left;
  const std::string txt = phase_ + "剩余时间:" + GameGlobals::returnTime(*left);
  part<rt::TextField>(join_mc_, "type_time_txt")->setText(txt);
  part<rt::TextField>(daTing_mc_, "type_time_txt")->setText(txt);
  // The timer stops before the new request, so no further tick eats into the next phase's counter
  // while the reply is on its way. With 1 second left, this tick writes a remaining time of 0 and
  // asks again.
  if (*left == 0) {
    timer_->stop();
    sendInfo();
  }
}

// ---------- the hall ----------

void HuaShanLunJian::clickEnter() {
  join_mc_->visible = false;
  daTing_mc_->visible = true;
  drawHall();
}

long long HuaShanLunJian::stakeOf(int i) const { return rt::jint(rt::jat(rt::jarr(data_, "stakeData"), i)); }

// Redraws the five rows from data_ and the countdowns, so it can be called again after any local
// change, as the sign-up and stake replies do.
void HuaShanLunJian::drawHall() {
  const bool isEnd = rt::jint(data_, "isEnd") == 1;
  const rt::Json& signLv = rt::jget(data_, "signLv");
  for (int i = 0; i < kBrackets; ++i) {
    const Bracket& b = brackets_[static_cast<size_t>(i)];
    rt::Sprite* row = list_[static_cast<size_t>(i)];
    part<rt::TextField>(row, "baoMing_mc/num_txt")
        ->setText(std::to_string(rt::jint(rt::jat(rt::jarr(data_, "lvCount"), i))) + "/" + std::to_string(b.places) + "人");
    auto* baoMing = part<rt::DisplayObject>(row, "baoMing_mc");
    auto* win = part<rt::DisplayObject>(row, "win_mc");
    auto* type = part<rt::MovieClip>(row, "type_mc");
    // The has test keeps an absent bracket, whose t is 0, from matching a signLv of 0.
    const bool signedHere = b.has && rt::looseEquals(signLv, rt::Json(b.t));
    if (!isEnd) {
      baoMing->visible = true;
      win->visible = false;
      // These frames drive clickAction: 1 signs up, 2 tells a signed player to wait, 3 is for a
      // bracket the player has not joined, and 4 opens the bouts. Frame 5, set below after the
      // end, opens them too.
      type->gotoAndStop(signedHere ? (startDown_ > 0 ? 2 : 4) : (signDown_ > 0 ? 1 : 3));
    } else {
      baoMing->visible = false;
      win->visible = true;
      const rt::Json& w = rt::jat(rt::jarr(data_, "winData"), i);
      // Only a winner without both name and server counts as none; one with a server alone keeps
      // an empty name.
      const bool none = rt::jstr(w, "name").empty() && rt::jstr(w, "sid").empty();
      part<rt::TextField>(row, "win_mc/player_txt")->setText(none ? "暂无" : rt::jstr(w, "name"));
      part<rt::TextField>(row, "win_mc/server_txt")->setText(none ? "暂无" : rt::jstr(w, "sid") + "服");
      type->gotoAndStop(5);
    }
    // A stake shows frame 2 even after the end; frame 3 is for an ended tournament without a stake
    // here.
    part<rt::MovieClip>(row, "xiaZhu_mc")->gotoAndStop(stakeOf(i) != 0 ? 2 : isEnd ? 3 : 1);
  }
}

// Acts on the frame drawHall gave the button, so a new or renumbered frame has to be changed in
// both places.
void HuaShanLunJian::clickAction(int i) {
  const Bracket& b = brackets_[static_cast<size_t>(i)];
  if (!b.has) return;  // a bracket without its entry in "lv_type"
  // Kept beyond this call, because showTop looks up the winner by it when the reply comes or its
  // button is tapped.
  viewBracket_ = i;
  switch (part<rt::MovieClip>(list_[static_cast<size_t>(i)], "type_mc")->currentFrame()) {
    case 1: {
      const long long lv = rt::jint(rt::jget(SignedIn::record(), "playerInfo"), "lv");
      // The lower end is open and the upper end closed: with t 40 and 60 above it, level 40 is
      // refused while 41 and 60 fit. Bracket 0 has no upper end.
      const bool fits = lv > b.t && (i == 0 || lv <= brackets_[static_cast<size_t>(i - 1)].t);
      if (!fits) {
        say("您的等级不符合要求");
        return;
      }
      TiShi::getInstance().show("报名后将不能更改，确定报名吗?", true, true, open_.guard([this, i] {
        HttpQQ::toRequest(HttpQQ::ServerArenaSign, open_.guard([this, i](const rt::Json&) { ServerArenaSign(i); }));
      }));
      return;
    }
    case 2:
      say("请等待论剑开始");
      return;
    case 3:
      if (startDown_ > 0) {
        say("论剑暂未开放，请稍等");
        return;
      }
      // No detail is requested on this path; the view opens with the notice alone, and both bout
      // panels are hidden.
      openView(i);
      my_zhanDou_mc_->visible = false;
      baQiang_mc_->visible = false;
      no_mc_->visible = true;
      part<rt::TextField>(no_mc_, "info_txt")->setText("您没有报名该榜论剑,请等待结束,可查看8强战斗");
      return;
    // Frames 4 and 5 fetch the bracket's bouts. The server is given the bracket's t as id, not the
    // row index.
    default:
      HttpQQ::toRequest(HttpQQ::ServerArenaInfoLv,
                        open_.guard([this, i](const rt::Json& d) { ServerArenaInfoLv(i, d); }),
                        {{"id", std::to_string(b.t)}});
  }
}

// Brings data_ up to date locally instead of asking for the state again: the count of bracket i
// goes up by one, say from 12 to 13, and signLv takes its t, so drawHall moves the button off the
// sign-up frame.
void HuaShanLunJian::ServerArenaSign(int i) {
  say("恭喜，报名成功，请等待论剑开始");
  rt::Json counts = rt::Json::array();
  // The list is rebuilt at full length, so a missing or short lvCount ends up with one number per
  // bracket.
  for (int k = 0; k < kBrackets; ++k) counts.push_back(rt::jint(rt::jat(rt::jarr(data_, "lvCount"), k)) + (k == i ? 1 : 0));
  data_["lvCount"] = counts;
  data_["signLv"] = brackets_[static_cast<size_t>(i)].t;
  drawHall();
}

// ---------- the bracket view ----------

void HuaShanLunJian::openView(int i) {
  daTing_mc_->visible = false;
  zhanDou_mc_->visible = true;
  part<rt::TextField>(zhanDou_mc_, "name_txt")->setText(kNames[i]);
  part<rt::TextField>(zhanDou_mc_, "lv_txt")->setText(label(i));
}

void HuaShanLunJian::ServerArenaInfoLv(int i, const rt::Json& d) {
  detail_ = d.is_object() ? d : rt::Json::object();
  openView(i);
  // After the end the top eight come first and the buttons allow a change to the own bouts; before
  // it the reply leads straight to the own bouts.
  if (rt::jint(data_, "isEnd") == 1) {
    select_mc_->visible = true;
    showTop();
  } else {
    showOwn();
  }
}

// Fills one row per own bout, making rows only when there are not enough and reusing the rest. A
// redraw therefore keeps what earlier replays have revealed. rows_ and rowIds_ grow together and
// share the index.
void HuaShanLunJian::showOwn() {
  my_zhanDou_mc_->visible = true;
  baQiang_mc_->visible = false;
  no_mc_->visible = false;
  select_mc_->gotoAndStop(2);
  const rt::Json& bouts = rt::jarr(detail_, "selfArr");
  const bool isEnd = rt::jint(data_, "isEnd") == 1;
  for (size_t k = 0; k < bouts.size(); ++k) {
    if (k >= rows_.size()) {
      auto row = LoadSwf::Instance().getSwfElement("FightMc1");
      row->y = static_cast<double>(k) * kBoutPitch;
      my_mcc_->addChild(row);
      rows_.push_back(row);
      rowIds_.emplace_back();
      const int index = static_cast<int>(k);
      // The id is read at the tap, not captured, since a later draw may put another bout in this
      // row.
      ScreenKit::wireSilent(open_, *part<rt::Sprite>(row.get(), "look_bt"),
                            [this, index] { sendLog(rowIds_[static_cast<size_t>(index)], index); });
      if (!isEnd) {
        // Before the end the player sees one bout at a time, its result hidden until its replay.
        row->visible = k == 0;
        // Hidden by alpha because fillBout sets visible on these two clips at every draw and would
        // undo hiding done that way. ServerArenaLog sets the alpha back to 1.
        part<rt::DisplayObject>(row.get(), "lose_mc1")->alpha = 0;
        part<rt::DisplayObject>(row.get(), "lose_mc2")->alpha = 0;
      }
    }
    rt::MovieClip& row = *rows_[k];
    fillBout(row, bouts[k], false);
    rowIds_[k] = rt::jstr(rt::jat(bouts[k], 3));
    part<rt::TextField>(&row, "num_txt")->setText("第" + GameGlobals::returnDX(rt::jat(bouts[k], 0)) + "场");
  }
}

// A bout is a list: its number at 0, the two fighters at 1 and 2, the battle id at 3. It serves
// both the own rows and the top-eight clips.
void HuaShanLunJian::fillBout(rt::Sprite& clip, const rt::Json& bout, bool topEight) {
  const rt::Json& first = rt::jobj(rt::jat(bout, 1));
  const rt::Json& second = rt::jobj(rt::jat(bout, 2));
  part<rt::MovieClip>(&clip, "head_mc1")->gotoAndStop(rt::jint(first, "sex") == 2 ? 2 : 1);
  part<rt::TextField>(&clip, "server_txt1")->setText(rt::jstr(first, "sid") + "服");
  part<rt::TextField>(&clip, "name_txt1")->setText(rt::jstr(first, "name"));
  // An empty second fighter means there was no opponent: that side, the replay buttons and both
  // loser marks are hidden.
  const bool two = !second.empty();
  for (const char* n : {"head_mc2", "server_txt2", "name_txt2", "zd_mc"}) part<rt::DisplayObject>(&clip, n)->visible = two;
  if (auto* look = clip.getChildByName("look_bt")) look->visible = two;
  auto* lose1 = part<rt::DisplayObject>(&clip, "lose_mc1");
  auto* lose2 = part<rt::DisplayObject>(&clip, "lose_mc2");
  if (!two) {
    lose1->visible = lose2->visible = false;
    return;
  }
  part<rt::MovieClip>(&clip, "head_mc2")->gotoAndStop(rt::jint(second, "sex") == 2 ? 2 : 1);
  part<rt::TextField>(&clip, "server_txt2")->setText(rt::jstr(second, "sid") + "服");
  part<rt::TextField>(&clip, "name_txt2")->setText(rt::jstr(second, "name"));
  // Only the first fighter's win is read; 1 marks the second as loser, and any other value marks
  // the first.
  const bool firstWon = rt::jint(first, "win") == 1;
  if (topEight) {
    lose2->visible = firstWon;
    lose1->visible = !firstWon;
  } else {
    lose1->visible = !firstWon;
    lose2->visible = firstWon;
  }
}

void HuaShanLunJian::showTop() {
  baQiang_mc_->visible = true;
  no_mc_->visible = false;
  my_zhanDou_mc_->visible = false;
  select_mc_->gotoAndStop(1);
  // The winner comes from the general state, while the stages below come from the detail of the
  // bracket.
  const rt::Json& w = rt::jat(rt::jarr(data_, "winData"), viewBracket_);
  part<rt::MovieClip>(baQiang_mc_, "win_head_mc")->gotoAndStop(rt::jint(w, "sex") == 2 ? 2 : 1);
  part<rt::TextField>(baQiang_mc_, "win_name_txt")->setText(rt::jstr(w, "name"));
  part<rt::TextField>(baQiang_mc_, "win_server_txt")->setText(rt::jstr(w, "sid").empty() ? "" : rt::jstr(w, "sid") + "服");
  const rt::Json& stages = rt::jarr(detail_, "battleArr");
  for (int s = 1; s <= kStages; ++s) {
    auto* stage = part<rt::Sprite>(baQiang_mc_, "zhanDou_" + std::to_string(s));
    // With two stages in battleArr, zhanDou_1 and zhanDou_2 show and zhanDou_3 is hidden.
    stage->visible = stages.size() >= static_cast<size_t>(s);
    if (!stage->visible) continue;
    const rt::Json& bouts = rt::jarr(stages[static_cast<size_t>(s - 1)]);
    for (size_t j = 0; j < bouts.size(); ++j) {
      auto* clip = dynamic_cast<rt::Sprite*>(stage->getChildByName("zhanDou_" + std::to_string(j)));
      if (!clip || rt::jarr(bouts[j]).empty()) continue;  // more bouts than clips, or an empty entry
      fillBout(*clip, bouts[j], true);
      topIds_[clip] = rt::jstr(rt::jat(bouts[j], 3));
    }
  }
}

// ---------- replays ----------

void HuaShanLunJian::sendLog(const std::string& id, int row) {
  HttpQQ::toRequest(HttpQQ::ServerArenaLog, open_.guard([this, row](const rt::Json& d) { ServerArenaLog(d, row); }),
                    {{"id", id}});
}

void HuaShanLunJian::ServerArenaLog(const rt::Json& d, int row) {
  if (replies::isFight(d)) PiKi::getInstance().show(*GameGlobals::top, rt::Json{{"info", d}});
  // The view may have changed before the reply came, so rows are revealed only while the own bouts
  // are on screen.
  if (row < 0 || !my_zhanDou_mc_->visible || !zhanDou_mc_->visible) return;
  const size_t k = static_cast<size_t>(row);
  // After the replay of row 0 its result appears together with row 1. The last row has no
  // successor and only gets its result.
  if (k + 1 < rows_.size()) rows_[k + 1]->visible = true;
  if (k < rows_.size()) {
    part<rt::DisplayObject>(rows_[k].get(), "lose_mc1")->alpha = 1;
    part<rt::DisplayObject>(rows_[k].get(), "lose_mc2")->alpha = 1;
  }
}

// ---------- stakes ----------

void HuaShanLunJian::clickStake(int i) {
  stakeBracket_ = i;
  const long long stake = stakeOf(i);
  // Starts from the stake already placed, or 0 for none, so a choice left over from another
  // bracket cannot be confirmed here.
  chosen_ = stake;
  const bool isEnd = rt::jint(data_, "isEnd") == 1;
  servers_->ceartBox(GameGlobals::serverList, stake, !isEnd && stake == 0);
  // The same three frames as the row's stake button; clickConfirm acts on frame 1 only, which
  // means open and not yet staked.
  stake_type_mc_->gotoAndStop(stake != 0 ? 2 : isEnd ? 3 : 1);
  xiaZhu_mc_->visible = true;
}

void HuaShanLunJian::clickConfirm() {
  if (stake_type_mc_->currentFrame() != 1) return;
  // Nothing to confirm until a server is chosen: a stake of 0 would be no stake at all.
  if (chosen_ == 0) return;
  TiShi::getInstance().show("一经下注，不可更必，确定吗？", true, true, open_.guard([this] {
    rt::Json stakes = rt::Json::array();
    std::string ids;
    // The request carries the stakes of all five brackets in order, with the old values for the
    // others. Choosing server 17 for bracket 2 with server 5 already on bracket 0 sends
    // "5,0,17,0,0".
    for (int k = 0; k < kBrackets; ++k) {
      const long long v = k == stakeBracket_ ? chosen_ : stakeOf(k);
      stakes.push_back(v);
      ids += (k ? "," : "") + std::to_string(v);
    }
    // drawHall reads the stake from here when the reply arrives.
    data_["stakeData"] = stakes;
    HttpQQ::toRequest(HttpQQ::ServerArenaStake, open_.guard([this](const rt::Json&) { ServerArenaStake(); }),
                      {{"w_ids", ids}});
  }));
}

void HuaShanLunJian::ServerArenaStake() {
  say("下注成功,奖励将在论剑结束后发放");
  drawHall();
  xiaZhu_mc_->visible = false;
}
