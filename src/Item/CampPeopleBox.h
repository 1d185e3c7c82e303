#pragma once
// The people of a stronghold in the camp war: one CampPeopleItem per entry, 50 units
// apart, the own camp left out on request. Rows are pooled by the entry's index and
// reused on every rebuild; a tick touches only the rows shown. An attack asked on a row
// reaches the owner as GameEvent CLICK_THIS with the entry's `uidkBaby` as `data`.
#include <memory>
#include <string>
#include <vector>

#include "Item/Box.h"
#include "Item/CampPeopleItem.h"

class CampPeopleBox : public Box {
 public:
  static constexpr double kRowSpace = 50;

  CampPeopleBox(double w, double h);
  // Shows the entries of `list` (entries that are no object are left out), without the
  // camp `myCamp` while `hideMyCamp` is on.
  void ceartPeopleBox(std::shared_ptr<rt::Json> list, bool hideMyCamp, const std::string& myCamp);
  // One tick of every row shown.
  void updatePeople();
  // Empties the rows shown.
  void clear();

  // The rows shown now.
  std::vector<CampPeopleItem*> myboxs;

 private:
  void clickAttack(CampPeopleItem& row);

};
