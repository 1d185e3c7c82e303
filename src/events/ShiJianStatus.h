#pragma once
// The status codes of the polled events: which card shows a record, which card kind
// its close follows, and the word the event history opens its line with.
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

struct StatusRow {
  CardForm form = CardForm::Outcome;
  int kind = kind::Outcome;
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
