#pragma once
// The crafting and training result cards: forging, refining, dismantling and combining
// equipment and treasures, combining crystals, synthesising and training martial arts,
// learning from a master and hatching a pet. Each is opened by one screen's reply
// handler on the top layer, shows the outcome and mirrors part of it into the store
// (the calling screen books the rest). Closing one never continues the event queue.
// Each shows on the one card object, ShiJian::getInstance().
#include <string>

#include "platform/Display.h"
#include "platform/Json.h"

class ShiJian;

class ShiJianCraftCards {
 public:
  // The card kind of these cards: closed by their close button alone.
  static constexpr int kKind = 112;
  static constexpr double kFadeSeconds = 2;  // the icon of an art refined away

  static void showEquipStrengthen(rt::DisplayObjectContainer& parent, const rt::Json& piece,
                                  long long rate, const std::string& kind);
  static void showCompose(rt::DisplayObjectContainer& parent, const rt::Json& result);
  static void showComposeEquip(rt::DisplayObjectContainer& parent, const rt::Json& piece);
  static void showSeparateEquip(rt::DisplayObjectContainer& parent, const rt::Json& gain,
                                const std::string& kind);
  static void showMeltingTreasure(rt::DisplayObjectContainer& parent, const rt::Json& gain);
  static void showCombineTreasure(rt::DisplayObjectContainer& parent, const rt::Json& tplId);
  static void showEquipForging(rt::DisplayObjectContainer& parent, const rt::Json& piece);
  static void showEquipBlood(rt::DisplayObjectContainer& parent, const rt::Json& piece);
  static void showEquipUpStar(rt::DisplayObjectContainer& parent, const rt::Json& piece);
  static void showEquipForgeChg(rt::DisplayObjectContainer& parent, const rt::Json& oldPiece,
                                const rt::Json& newPiece, const std::string& kind);
  static void showCrystaltCombine(rt::DisplayObjectContainer& parent, const rt::Json& gain);
  static void showEquipCrystaltCombine(rt::DisplayObjectContainer& parent, const rt::Json& gain);
  static void showLianHua(rt::DisplayObjectContainer& parent, const rt::Json& result);
  static void showTechStudy(rt::DisplayObjectContainer& parent, const rt::Json& result);
  static void showGetPet(rt::DisplayObjectContainer& parent, const rt::Json& pet);

  // Replaces the row of the store's `list` whose `key` equals the piece's; the row it
  // replaced (null when none matched). The bag is rebuilt only after a replacement.
  static rt::Json replaceRow(const char* list, const char* key, const rt::Json& piece);

 private:
  static void open(rt::DisplayObjectContainer& parent, int frame);
  // Name, grade background and picture of a piece (template id `tplKey`).
  static void showPiece(ShiJian& card, const rt::Json& piece, bool treasure, const char* name = "name_txt",
                        const char* bg = "bg", const char* mcc = "mcc");
  static void showArt(ShiJian& card, const rt::Json& artId);
};
