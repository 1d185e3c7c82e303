/*
 * Turns an area number into a tab label and keeps the tab's index, which the column uses to find
 * and compare tabs. The highlight's visibility is the selected state.
 */
#include "Item/ServerQuItem.h"

#include "utils/GameGlobals.h"

ServerQuItem::ServerQuItem() {
  attachArt("Item.ServerQuItem");
  txt_ = rt::child<rt::TextField>(art(), "txt");
  bg_ = rt::child<rt::DisplayObject>(art(), "bg");
  bg_->visible = false;
}

std::string ServerQuItem::areaLabel(long long area) {
  // Area 0 has a fixed label, so it never reaches the numeral conversion.
  if (area == 0) return "内测区";
  return GameGlobals::returnDX(static_cast<double>(area)) + "区";
}

void ServerQuItem::setServer(long long area, int index, bool selected) {
  area_ = area;
  index_ = index;
  obj = index;
  txt_->setText(areaLabel(area));
  setSelect(selected);
}

void ServerQuItem::setSelect(bool selected) { bg_->visible = selected; }
bool ServerQuItem::selected() const { return bg_->visible; }
std::string ServerQuItem::label() const { return txt_->text(); }
