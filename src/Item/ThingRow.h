#pragma once
// What the bag's row classes share: the row type that the list's touch routing and the
// bag's handlers compare, the record the row's events carry (`obj`, a copy: lookups
// return rows of shared tables), the entry's id `_id`, the store record `myObj` of
// equipment, treasures and amulets, and the fill from one category entry. The
// artwork is the UI symbol "Item." + the class name; its `tu` holds the icon and its
// `xuan` is the highlight, hidden when made.
#include <string>

#include "Item/ListRow.h"
#include "platform/Display.h"
#include "platform/Json.h"

class ThingRow : public ListRow {
 public:
  // Fills the row from one entry of category `category` (the gem bag passes -1).
  virtual void setThing(const rt::Json& entry, int category) = 0;
  void setThing(const rt::Json& entry) override { setThing(entry, -1); }

  void showXuan(bool on);
  bool xuanShown() const;

  std::string type;
  rt::Json _id;
  rt::Json myObj;

 protected:
  explicit ThingRow(const std::string& className);
  rt::TextField& text(const std::string& path);
  rt::DisplayObject& part(const std::string& path);
  rt::MovieClip& clip(const std::string& path);
  // Empties `tu` and puts the picture in it: w x h (natural size when w is 0), x from its
  // left edge, raised by `rise`.
  void icon(const std::string& picture, double w = 0, double h = 0, double x = 0, double rise = 0);
  // `obj` takes the entry's `id` and `num`, and `num_mc/num_txt` shows "x" + the count.
  void takeCount(const rt::Json& entry, bool withId = true);
  // The worn badge and the wearer's name, and the awakening badge (frame 6 without any).
  void showWear(const rt::Json& record);
};

namespace thing_row {
// The configuration row, copied, of `table` (the joined item tables for "") whose `id` is `id`.
rt::Json configRow(const std::string& table, const rt::Json& id);
// The first n digits of a number's decimal text ("" when it is shorter).
std::string digits(const rt::Json& id, size_t from, size_t n);
}  // namespace thing_row
