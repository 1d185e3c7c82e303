/*
 * Grafts separately drawn layout symbols onto their frames of the card symbol; the frame list says
 * what to graft and also tells the card's setFrame when grafting is needed.
 */
#include "events/ShiJianCardFrames.h"

#include <memory>
#include <string>

#include "core/LoadSwf.h"

const std::vector<int>& ShiJianCardFrames::frames() {
  using namespace shijian::frame;
  // The highest frame must stay last: ensure lengthens the timeline to back(), here 175.
  static const std::vector<int> list = {
      Visitor,         ThanksText,    ThanksItem,    ThanksNewArt,    ThanksArtUp,     Letters,
      EquipRanking,    WishItem,      WishBook,      WishArtUp,       ComposeArt,      ComposeArtUp,
      ComposeEquip,    SeparateEquip, EquipBlood,    EquipUpStar,     EquipStrengthen, CrystaltCombine,
      EquipForging,    EquipCrystaltCombine,         MeltingTreasure, EquipForgeChg,   CombineTreasure,
      RefineArtLost,   RefineArt,     RefineArtKept, TechStudy,       BlessedSpot,     ManorBounty,
      ManorExchange,   ManorCapture,  SectTask,      SectRanking,     SectMeditation,  WorldBoss,
      Tournament,      TournamentBet, GetPet,        EventRanking};
  return list;
}

void ShiJianCardFrames::ensure(rt::MovieClip& card) {
  // Remembered by the card symbol itself, which lives as long as its card object.
  static std::weak_ptr<rt::EventDispatcher> done;
  if (done.lock().get() == &card) return;
  done = card.weak_from_this();

  int shown = card.currentFrame();
  if (card.totalFrames() < frames().back()) card.setTotalFrames(frames().back());
  for (int f : frames()) {
    auto layout = LoadSwf::Instance().getSwfElement("YXSJ_F" + std::to_string(f));
    // The card has to stand on f before the name check below, which looks among the children then
    // present.
    card.gotoAndStop(f);
    // Copied, because removeChild changes the layout's own list during the loop.
    std::vector<rt::DisplayObjectPtr> parts = layout->children();
    for (auto& part : parts) {
      if (!part->name.empty() && card.getChildByName(part->name)) continue;
      layout->removeChild(part.get());
      card.addTimelineChild(part, f, f);
    }
  }
  card.gotoAndStop(shown);
}
