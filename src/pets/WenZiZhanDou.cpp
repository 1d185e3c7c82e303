/*
 * Tells a hang as a story in txt_ and keeps the loot list in item_txt_. initData() sets the totals
 * that the next heartbeat is compared with, so it has to run before pushData(). pushData() works
 * out what was gained, queues a story and starts the timer; onTick() then moves step_ through the
 * story, one passage a tick. The words are picked by HangPhrases, with the wording chosen by mode_
 * and the camp of the map row.
 */
#include "pets/WenZiZhanDou.h"

#include "core/SignedIn.h"
#include "platform/Fields.h"
#include "utils/GameGlobals.h"
#include "utils/HangLoot.h"
#include "utils/HangPhrases.h"
#include "utils/HangStatics.h"

namespace HP = HangPhrases;

namespace {

// The counted entries of a tally: keys of the hang kinds only.
template <class F>
void forEachLoot(const rt::Json& tally, F fn) {
  for (const auto& [key, count] : rt::jobj(tally).items()) {
    auto k = HangLoot::splitKey(key);
    if (k && HangLoot::isHangKind(k->kind)) fn(key, *k, rt::jint(count));
  }
}

std::string lootHtml(const HangLoot::Key& k) { return rt::escapeHtml(HangLoot::lootName(k.kind, k.id)); }

}  // namespace

WenZiZhanDou::WenZiZhanDou(rt::TextField* txt, rt::TextField* itemTxt, int mode)
    : txt_(txt), item_txt_(itemTxt), mode_(mode) {
  timer_ = rt::Timer::create(kTickMs);
  life_.own(timer_);
  life_.listen(*timer_, rt::Event::TIMER, [this](rt::Event&) { onTick(); });
}

void WenZiZhanDou::initData(const rt::Json& tally, const rt::Json& coin) {
  // Escaped once here, since the name is put into HTML passages from now on.
  name_ = rt::escapeHtml(rt::jstr(rt::jget(SignedIn::record(), "playerInfo"), "nickname"));
  totals_ = rt::jobj(tally);
  totalCoin_ = rt::jint(coin);
  txt_->setHtmlText("");
  // Without a current hang the map row, the monsters, the queue and the step keep their earlier
  // values, and the loot list is not redrawn.
  if (HangStatics::UPID > 0) {
    mapRow_ = GameGlobals::getObjByConf("copy_map", "id", HangStatics::UPID);
    monsters_ = rt::splitText(rt::jstr(mapRow_, "monster_name"), "，");
    queue_ = 0;
    step_ = 0;
    drawLootList();
  }
}

void WenZiZhanDou::pushData(const rt::Json& tally, const rt::Json& coin) {
  ++queue_;
  rt::Json delta = rt::Json::object();
  // The server sends running totals, not gains. A key that goes from 3 to 5 yields a delta of 2, a
  // key not seen before yields its full count, and an unchanged key is left out, so that an empty
  // delta means nothing was found.
  forEachLoot(tally, [&](const std::string& key, const HangLoot::Key&, long long count) {
    if (!totals_.contains(key)) {
      delta[key] = count;
    } else if (long long d = count - rt::jint(totals_[key]); d != 0) {
      delta[key] = d;
    }
  });
  delta_ = std::move(delta);
  deltaCoin_ = rt::jint(coin) - totalCoin_;
  totals_ = rt::jobj(tally);
  totalCoin_ = rt::jint(coin);
  startGuaJi();
}

void WenZiZhanDou::startGuaJi() {
  // A heartbeat that arrives in the middle of a story leaves the running timer and its pace alone.
  if (!timer_->running()) timer_->start();
}

void WenZiZhanDou::stopGuaJi() {
  timer_->stop();
  step_ = 0;
  txt_->setHtmlText(name_ + "正在打坐休息...<br>");
}

std::string WenZiZhanDou::camp() const { return rt::jstr(mapRow_, "camp"); }

bool WenZiZhanDou::storyHasLoot() const { return !story_.empty() || storyCoin_ > 0; }

void WenZiZhanDou::append(const std::string& html) { txt_->appendHtmlText(html); }

void WenZiZhanDou::onTick() {
  const bool human = mode_ == 0;
  switch (step_) {
    case 0:
      // Copied for the whole story: the loot is told several ticks later, and a heartbeat in
      // between replaces delta_ and deltaCoin_.
      story_ = delta_;
      storyCoin_ = deltaCoin_;
      txt_->setHtmlText(name_ + "正在探索地图...<br>");
      step_ = 10;
      break;
    case 10: {
      monster_ = rt::escapeHtml(HP::pick(monsters_));
      std::string line = HP::pick(HP::txt_str_1) + ",从" + HP::pick(HP::txt_str_2) + HP::pick(HP::txt_str_3) + "中" +
                         HP::pick(HP::txt_str_4) + "出一" + monster_ + ",长得";
      if (human) {
        const bool villain = camp() == "邪";
        line += HP::pick(villain ? HP::txt_str_5_1 : HP::txt_str_5_2) + ",手持" + HP::pick(HP::txt_str_6) +
                (villain ? "!<br>" : ".<br>");
      } else {
        line += HP::pick(HP::txt_str_5_3) + "!<br>";
      }
      append(line);
      step_ = 20;
      break;
    }
    case 20:
      if (human) {
        append(monster_ + HP::pick(camp() == "邪" ? HP::txt_str_10_1 : HP::txt_str_10_2) + "!<br>");
      } else {
        append(monster_ + "正" + HP::replaceAll(HP::pick(HP::txt_str_10_3), "XXX", name_) + "!<br>");
      }
      step_ = 21;
      break;
    case 21:
      if (human) {
        append(name_ + HP::pick(HP::txt_str_11_1) + ".<br>");
        step_ = 30;
      } else {
        append(name_ + HP::pick(HP::txt_str_11_2) + "冲向猎物.<br>");
        // A beast map has no fight passage, so step 30 is skipped here.
        step_ = storyHasLoot() ? 40 : 41;
      }
      break;
    case 30:
      append(name_ + rt::escapeHtml(HP::withArts(HP::pick(HP::txt_str_21))) + ".<br>");
      step_ = storyHasLoot() ? 40 : 41;
      break;
    case 40: {
      const std::string loot = lootText();
      drawLootList();
      append(human ? name_ + HP::pick(HP::txt_str_31_1) + loot + ".<br>" : HP::pick(HP::txt_str_31_3) + loot + ".<br>");
      step_ = 80;
      break;
    }
    case 41:
      append(human ? name_ + HP::pick(HP::txt_str_31_2) + ".<br>" : HP::pick(HP::txt_str_31_4) + ".<br>");
      step_ = 80;
      break;
    // Step 80 rests here tick after tick until a story is queued, then the next tick starts at
    // step 0. A copy map story runs through 0, 10, 20, 21, 30, 40 or 41, and 80: seven ticks, or
    // 28 seconds.
    default:
      if (queue_ > 0) {
        --queue_;
        step_ = 0;
      } else {
        step_ = 80;
      }
      append(name_ + (human ? "正在打坐恢复内力...<br>" : "正在布置陷阱...<br>"));
      break;
  }
  append(kSeparator);
  // Scrolled after the append, because maxScrollV() depends on the lines just added.
  txt_->setScrollV(txt_->maxScrollV());
}

std::string WenZiZhanDou::lootText() const {
  std::string out;
  forEachLoot(story_, [&](const std::string&, const HangLoot::Key& k, long long count) {
    // Items and gems run on in one line, while the other kinds end in a line break.
    if (k.kind == "item" || k.kind == "gem") {
      out += lootHtml(k) + "x" + std::to_string(count);
    } else {
      out += lootHtml(k) + " x" + std::to_string(count) + "<br>";
    }
  });
  if (storyCoin_ > 0) out += "铜钱+" + std::to_string(storyCoin_);
  return out;
}

void WenZiZhanDou::drawLootList() {
  std::string out;
  forEachLoot(totals_, [&](const std::string&, const HangLoot::Key& k, long long count) {
    out += lootHtml(k) + " x" + std::to_string(count) + "<br>";
  });
  if (totalCoin_ > 0) out += "铜钱+" + std::to_string(totalCoin_);
  item_txt_->setHtmlText(out);
}
