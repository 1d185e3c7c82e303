#pragma once
// One area tab of the server chooser: "内测区" for the closed-beta area 0, otherwise the
// area's numeral followed by "区"; its highlight `bg` marks the area on show.
#include <string>

#include "Item/ListRow.h"

class ServerQuItem : public ListRow {
 public:
  ServerQuItem();
  void setServer(long long area, int index, bool selected);
  void setSelect(bool selected);
  bool selected() const;
  int index() const { return index_; }
  long long area() const { return area_; }
  std::string label() const;

  // The tab's text for an area number.
  static std::string areaLabel(long long area);

 private:
  rt::TextField* txt_ = nullptr;
  rt::DisplayObject* bg_ = nullptr;
  int index_ = 0;
  long long area_ = 0;
};
