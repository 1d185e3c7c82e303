#pragma once
// The status codes of the polled events: which card shows a record, which card kind
// its close follows, the frame of its card and the word the event history opens its
// line with; and the types of the entries of an outcome record.
#include <string>

#include "platform/Json.h"

namespace shijian {

// How the queue draws a record.
enum class CardForm {
  Outcome,         // one card per entry of the record's `list`
  ArenaRank,       // 5 and 23
  TombRank,        // 15
  TavernWork,      // 11
  InviteFragment,  // 13
  MineResult,      // 35, 36 and 39
  Activity,        // the activity, family and sect result cards
};

// Card kinds: the queue's kinds close with a queue step; the yard cards and the
// action cards close by themselves.
namespace kind {
constexpr int Outcome = 1;
constexpr int Visitor = 2;
constexpr int Letters = 3;
constexpr int Thanks = 4;  // also the wish card
constexpr int ArenaRank = 5;
constexpr int TavernWork = 11;
constexpr int TombRank = 15;
constexpr int FamilyArenaRank = 23;
constexpr int BlessedSpot = 24;
constexpr int Ranking = 25;
constexpr int ArenaChallenge = 124;
}  // namespace kind

// Statuses the cards tell apart within one form.
namespace status {
constexpr long long Trip = 1;
constexpr long long Achievement = 19;
constexpr long long FamilyArenaRank = 23;
constexpr long long FamilyMine = 35;
constexpr long long MinePunished = 39;
}  // namespace status

// The types of the entries of an outcome record.
namespace entry {
constexpr long long Art = 1;            // an art studied: learnt, or a failed raise
constexpr long long SecretPath = 2;     // a way to a map found, perhaps with an item
constexpr long long ArtUp = 3;          // an art raised (id 0: the raise went wrong)
constexpr long long CoinGain = 4;
constexpr long long CoinLoss = 5;
constexpr long long AttrGain = 6;
constexpr long long AttrLoss = 7;
constexpr long long Experience = 8;
constexpr long long ItemFind = 9;
constexpr long long RareFind = 10;      // an item, or an art fragment
constexpr long long MasterFavour = 17;  // a master's favour grew
constexpr long long Cultivation = 18;
constexpr long long AdoptionOffer = 22;
constexpr long long InnerBook = 27;
constexpr long long Treasure = 28;
constexpr long long MeridianBook = 29;
constexpr long long Nothing = 99;       // nothing to tell: the empty card
}  // namespace entry

struct StatusRow {
  CardForm form = CardForm::Outcome;
  int kind = kind::Outcome;
  int frame = 0;  // the card of an activity record; 0 for a status without one
};

// The row of a status code; codes outside the table are outcome records.
StatusRow statusRow(long long status);
// True for the statuses that have a card of their own (not the outcome card).
bool hasOwnCard(long long status);
// True for the kinds whose close takes the queue's next card.
bool isQueueKind(int kind);
// The history word of a record ("游历", "邀请", ...); "" for the statuses without one.
std::string statusLabel(const rt::Json& record);

}  // namespace shijian
