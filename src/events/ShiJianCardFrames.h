#pragma once
// The frames of the card symbol YXSJ_MC, by what each shows. The frames of the
// courtyard's cards, the activity and family result cards and the crafting and training
// cards are kept in symbols of their own ("YXSJ_F" + frame, in
// ui/myUI/events/ShiJianFrames.json). They join the card symbol as timeline children of
// their frame the first time one of those frames shows, so that every card reads its
// children straight from the card symbol, whichever file laid them out.
#include <vector>

#include "platform/Display.h"

namespace shijian::frame {
// The outcome card and the queue's own cards.
constexpr int ItemGain = 1;        // an item or coin with its icon, which describes it when touched
constexpr int TripGain = 2;        // attributes or experience won on a trip
constexpr int Story = 3;           // a line of text alone
constexpr int ArtResult = 4;       // an art raised on a trip, or a failed raise
constexpr int ChildNews = 20;      // the child's head with a line: an art learnt, a book, an achievement
constexpr int ArenaRank = 25;
constexpr int TombRank = 26;
constexpr int AdoptionOffer = 27;
constexpr int TrainingArt = 50;    // an art raised in training
constexpr int TrainingGain = 51;   // attributes or cultivation won in training
constexpr int Empty = 52;          // no words: what the client cannot tell
constexpr int TrainingFind = 53;   // an item or fragment found in training
constexpr int TavernWork = 60;
constexpr int FragmentGift = 61;   // a fragment or coins for an invitation or a phone binding
constexpr int ArenaChallenge = 90;
constexpr int MineResult = 110;
constexpr int FamilyMineResult = 111;
// The courtyard's cards.
constexpr int Visitor = 10;
constexpr int ThanksText = 11;
constexpr int ThanksItem = 12;
constexpr int ThanksNewArt = 13;
constexpr int ThanksArtUp = 14;
constexpr int Letters = 21;
constexpr int WishItem = 30;
constexpr int WishBook = 31;
constexpr int WishArtUp = 32;
// The activity, family and sect result cards.
constexpr int EquipRanking = 28;
constexpr int BlessedSpot = 100;
constexpr int ManorBounty = 120;
constexpr int ManorExchange = 121;
constexpr int ManorCapture = 122;
constexpr int SectTask = 130;
constexpr int SectRanking = 131;
constexpr int SectMeditation = 132;
constexpr int WorldBoss = 140;
constexpr int Tournament = 150;
constexpr int TournamentBet = 151;
constexpr int EventRanking = 175;
// The crafting and training cards.
constexpr int ComposeArt = 40;
constexpr int ComposeArtUp = 41;
constexpr int ComposeEquip = 42;
constexpr int SeparateEquip = 43;
constexpr int EquipBlood = 44;
constexpr int EquipUpStar = 45;
constexpr int EquipStrengthen = 46;
constexpr int CrystaltCombine = 47;
constexpr int EquipForging = 48;
constexpr int EquipCrystaltCombine = 49;
constexpr int MeltingTreasure = 54;
constexpr int EquipForgeChg = 55;
constexpr int CombineTreasure = 56;
constexpr int RefineArtLost = 70;
constexpr int RefineArt = 71;
constexpr int RefineArtKept = 72;
constexpr int TechStudy = 80;
constexpr int GetPet = 170;
}  // namespace shijian::frame

class ShiJianCardFrames {
 public:
  // The frames these symbols lay out.
  static const std::vector<int>& frames();
  // Adds the frames to `card` once per card symbol; a child that the card symbol already
  // has on that frame keeps the card symbol's look.
  static void ensure(rt::MovieClip& card);
};
