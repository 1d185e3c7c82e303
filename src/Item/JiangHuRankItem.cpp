/*
 * Draws a ranking row for either a piece of equipment or a pet. setEquip and setPet share
 * setCommon for the rank, owner and score, then look up their own table row, keep it in thing and
 * take the label from it.
 */
#include "Item/JiangHuRankItem.h"

#include "utils/GameGlobals.h"

namespace {
constexpr std::uint32_t kWhite = 0xFFFFFF, kBlack = 0x000000;
// Lives as long as the program, so petRow can return a reference to it when nothing matches.
const rt::Json kNone;
}  // namespace

JiangHuRankItem::JiangHuRankItem() {
  attachArt("Item.JiangHuRankItem");
  // Taps land on the row itself rather than on one of its texts.
  mouseChildren = false;
  num_txt_ = rt::child<rt::TextField>(art(), "num_txt");
  rank_bg_ = rt::child<rt::MovieClip>(art(), "rank_bg");
  bg_ = rt::child<rt::DisplayObject>(art(), "bg");
  name_txt_ = rt::child<rt::TextField>(art(), "name_txt");
  sroce_txt_ = rt::child<rt::TextField>(art(), "sroce_txt");
  equip_name_txt_ = rt::child<rt::TextField>(art(), "equip_name_txt");
}

const rt::Json& JiangHuRankItem::petRow(const rt::Json& pid) {
  const rt::Json& table = rt::jarr(rt::jget(GameGlobals::config, "pet_list"));
  // An empty pid leaves before the loop, so it is not loosely compared with the table's ids.
  if (rt::isEmptyValue(pid)) return kNone;
  for (const rt::Json& row : table)
    if (rt::looseEquals(rt::jget(row, "id"), pid)) return row;
  return kNone;
}

void JiangHuRankItem::setCommon(const rt::Json& entry, bool striped) {
  obj = entry;
  const long long rank = rt::jint(entry, "rank");
  const bool medal = rank >= 1 && rank <= 3;
  // Rank 2 shows frame 2 with a white number; rank 7 shows frame 4 with a black one.
  rank_bg_->gotoAndStop(medal ? static_cast<int>(rank) : 4);
  num_txt_->setText(rt::jstr(entry, "rank"));
  num_txt_->setTextColor(medal ? kWhite : kBlack);
  bg_->visible = striped;
  name_txt_->setText(rt::jstr(entry, "name"));
  sroce_txt_->setText(rt::jstr(entry, "score"));
}

void JiangHuRankItem::setEquip(const rt::Json& entry, bool striped) {
  setCommon(entry, striped);
  const rt::Json& equip = rt::jget(entry, "equip");
  const std::string tpl = rt::jstr(equip, "tpl_eid");
  // Set to null when the entry has no template, so a reused row does not hand on its previous
  // piece.
  thing = tpl.empty() ? rt::Json() : GameGlobals::getThingInfo(rt::jget(equip, "tpl_eid"));
  std::string label = rt::jstr(thing, "name");
  const long long strengthen = rt::jint(equip, "strengthen");
  if (strengthen > 0) label += "(+" + std::to_string(strengthen) + ")";
  equip_name_txt_->setText(label);
  // The fifth digit of the template is its grade; a shorter id has none and shows grey.
  const long long grade = tpl.size() >= 5 && tpl[4] >= '0' && tpl[4] <= '9' ? tpl[4] - '0' : -1;
  // Template "12034" gives grade 4; a fifth character that is not a digit gives -1, like a short
  // id.
  equip_name_txt_->setTextColor(GameGlobals::equipColor(grade));
}

void JiangHuRankItem::setPet(const rt::Json& entry, bool striped) {
  setCommon(entry, striped);
  thing = petRow(rt::jget(rt::jget(entry, "info"), "pid"));
  equip_name_txt_->setText(rt::jstr(thing, "name"));
  // A pet missing from the table gets -1, the same value as a piece without a grade.
  equip_name_txt_->setTextColor(GameGlobals::equipColor(thing.is_null() ? rt::Json(-1) : rt::jget(thing, "lv")));
}
