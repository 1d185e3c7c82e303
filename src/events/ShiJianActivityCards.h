#pragma once
// The activity and family result cards of the event queue: blessed spot (24),
// equipment ranking (25), phone binding or invitation (29, 30), manor bounty, exchange
// and capture (40 to 42), sect task, ranking and meditation (45 to 47), world boss (49),
// the two tournaments and their bets (50, 51, 53, 54), and the herb donation and tower
// rankings (57, 58). Each fills one frame of the card object from its record, needs no
// reply and lets the queue go on when closed.
#include <string>

#include "platform/Json.h"

class ShiJian;

class ShiJianActivityCards {
 public:
  // Shows the record's card (the frame its status names) on the card object the queue
  // stands on; a status without a card here shows the empty card.
  static void show(ShiJian& card, const rt::Json& record);

  // The awards of a tournament record, each as its text, a blank and a line break, then
  // the title line where the tables hold a title for the record's place.
  static std::string tournamentLines(const rt::Json& record);
  // The world boss's rank, skill and main awards (a line per list that has any), then
  // the name of its soul when the record carries one that the soul table knows.
  static std::string worldBossLines(const rt::Json& award);
  // The name of manor city `addr_id` (rows of `family_manor` counted from 1); "" when
  // the table has no such city.
  static std::string manorName(const rt::Json& addrId);
};
