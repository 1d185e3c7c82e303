#pragma once
// One player hanging on the same map, in the hang view's player list: the figure and the
// name (red while the player bears hatred); players in the child's own room show the
// button to spar ("切磋", a peaceful map) or rob ("PK", a free map).
#include "Item/ListRow.h"
#include "platform/Display.h"

class PlayerItem : public ListRow {
 public:
  static constexpr std::uint32_t kHatredColor = 0xFF0000;
  static constexpr std::uint32_t kNameColor = 0x999999;

  PlayerItem();
  void setThing(const rt::Json& entry) override;
  rt::Sprite* pk_bt() const { return pk_bt_; }

 private:
  rt::MovieClip* nv_mc_ = nullptr;
  rt::TextField* name_txt_ = nullptr;
  rt::Sprite* pk_bt_ = nullptr;
  rt::TextField* pk_txt_ = nullptr;
};
QL_LIST_ROW(PlayerItem);
