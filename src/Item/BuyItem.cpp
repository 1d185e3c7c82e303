/*
 * Fills a pack row from its "pay" record. The constructor keeps the children that setThing writes
 * to; title and picture are bitmaps whose names are built from the record's `name` and `img`, and
 * their holders are emptied before each fill so that a reused row shows one of each.
 */
#include "Item/BuyItem.h"

#include "utils/GameGlobals.h"

namespace {
// The one wide title picture.
constexpr long long kWideTitle = 14;
}

BuyItem::BuyItem() {
  attachArt("Item.BuyItem");
  money_txt_ = rt::child<rt::TextField>(art(), "money_txt");
  add_txt_ = rt::child<rt::TextField>(art(), "add_txt");
  only_txt_ = rt::child<rt::TextField>(art(), "only_txt");
  name_mc_ = rt::child<rt::Sprite>(art(), "name_mc");
  light_mc_ = rt::child<rt::MovieClip>(art(), "light_mc");
  img_mc_ = rt::child<rt::Sprite>(art(), "img_mc");
  rt::child<rt::DisplayObject>(art(), "use_bt");
}

std::string BuyItem::onlyText(const rt::Json& row) {
  struct Limit {
    const char* key;
    const char* before;
    const char* after;
  };
  static const Limit kLimits[] = {{"limit_times", "限购", "次"},
                                  {"day_limit", "每日", "次"},
                                  {"month_limit", "每月", "次"},
                                  {"week_limit", "每周", "次"},
                                  {"discount", "送", "%铜钱"}};
  // The order of the table decides: with `day_limit` 3 and `discount` 10 the text is "每日3次", and
  // the bonus goes unmentioned. A value of 0 is passed over.
  for (const Limit& l : kLimits)
    if (rt::jint(row, l.key) > 0) return l.before + rt::jstr(row, l.key) + l.after;
  return rt::jstr(row, "name2") + "礼包";
}

void BuyItem::setThing(const rt::Json& data) {
  obj = data;
  money_txt_->setText(rt::jstr(data, "money"));
  std::string add;
  // The line break belongs to the coin line, so a pack without coins starts directly with its
  // description.
  if (rt::jint(data, "coin") > 0) add = "铜钱+" + rt::jstr(data, "coin") + "\n";
  add_txt_->setText(add + rt::jstr(data, "add_dec"));
  only_txt_->setText(onlyText(data));
  name_mc_->removeChildren();
  const bool wide = rt::jint(data, "name") == kWideTitle;
  name_mc_->addChild(GameGlobals::creatBitMap("T_buy_txt" + rt::jstr(data, "name"), wide ? 240 : 82.35, wide ? 21 : 21.35));
  // `light` counts from 0 and frames from 1: 0 shows frame 1.
  light_mc_->gotoAndStop(static_cast<int>(rt::jint(data, "light")) + 1);
  img_mc_->removeChildren();
  img_mc_->addChild(GameGlobals::creatBitMap("T_buy" + rt::jstr(data, "img"), 120, 120));
}
