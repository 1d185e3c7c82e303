#pragma once
// The equipment panel (装备): what the current child wears, in five body slots, the
// amulet slot (6) and four treasure slots. It is also where the rest of the client
// reads the worn pieces (the bag's picker, the detail, the attribute sheet, the inner
// skills): `equips` and `equipInfos` 1-6, `treasures` and `treasureInfos` 1-4, each
// entry null while its slot is empty. It sends no command of its own; a slot's buttons
// open the bag's picker on the slot's category, or the detail of the piece worn there.
//
// The lists are kept without the artwork: the snapshot's `init` runs whether or not the
// panel was ever opened, and the symbol is made on the first opening.
#include <array>
#include <memory>
#include <string>

#include "gdata/MartialArts.h"
#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"

class ZhuangBei : public rt::Sprite {
 public:
  static constexpr int kSlots = 6;      // body slots 1-5, the amulet slot 6
  static constexpr int kAmuletSlot = 6;
  static constexpr int kTreasures = MartialArts::kTreasureSlots;

  static ZhuangBei& getInstance();

  // Rebuilds every slot from the store for the current child.
  void init();
  void show(rt::DisplayObjectContainer& parent);
  void close();

  // Places a worn piece (or, with isAmulet, an amulet) in its slot; the caller has
  // checked that the current child wears it.
  void setEquip(const rt::Json& record, bool isAmulet = false);
  // Empties the body slot named by the second digit of an equipment template id, or the
  // amulet slot.
  void offEquip(const rt::Json& tplId, bool isAmulet = false);
  // Places a worn treasure in the slot of its `pos`.
  void setTreasure(const rt::Json& record);
  void offTreasure(long long slot);

  // The body slot (1-5) of an equipment template id, its second digit; 0 when the id is
  // no five-digit number or the digit lies outside 1-5.
  static int slotOf(const rt::Json& tplEid);
  // The grade (1-5) of an equipment template id, its fifth digit; 0 when not readable.
  static int gradeOf(const rt::Json& tplEid);

  bool isOpen() const { return parent() != nullptr; }

  std::array<rt::Json, kSlots + 1> equips;
  std::array<rt::Json, kSlots + 1> equipInfos;
  std::array<rt::Json, kTreasures + 1> treasures;
  std::array<rt::Json, kTreasures + 1> treasureInfos;
  int now_pos = 0;
  bool isShow = false;

 private:
  ZhuangBei() { name = "ZhuangBei"; }
  template <class T>
  friend T& rt::instanceOf();

  void build();
  void drawSlot(int slot);
  void drawTreasure(int slot);
  void clickReplace(int slot);
  void clickShow(int slot);
  void clickTreasure(int slot);
  void clickShowTreasure(int slot);
  void clickHelp();
  void openPicker(int category, int type = 0);

  std::shared_ptr<rt::MovieClip> mc_;
  std::array<rt::TextField*, kSlots + 1> equip_txt_{};
  std::array<rt::Sprite*, kSlots + 1> replace_bt_{};
  std::array<rt::Sprite*, kSlots + 1> show_bt_{};
  std::array<rt::Sprite*, kTreasures + 1> treasure_mc_{};
  std::array<rt::Sprite*, kTreasures + 1> treasure_bt_{};
  std::array<rt::Sprite*, kTreasures + 1> show_treasure_bt_{};
  rt::Sprite* close_mc_ = nullptr;
  rt::Sprite* back_ = nullptr;
  rt::Sprite* help_bt_ = nullptr;
  rt::Scope open_;
};
