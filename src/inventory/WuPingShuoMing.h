#pragma once
// The description of one thing named by an ItemRef, its award kind word and id
// ({"type": "item", "id": 1101}, {"type": "coin", "id": 0}, {"type": "fid", "id": 3}):
// a large picture, the name and a text, from the tables only. The namings that the reward popup shares with it (numerals, herbs, gems, seeds, the
// equipment-fragment picture) live here.
#include <memory>
#include <string>

#include "platform/Scope.h"

#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Runtime.h"

class WuPingShuoMing : public rt::Sprite {
 public:
  static WuPingShuoMing& getInstance();
  void show(rt::DisplayObjectContainer& parent, const rt::Json& itemRef);
  bool isOpen() const { return parent() != nullptr; }
  const rt::Json& shown() const { return ref_; }

  // ----- namings shared with the reward popup -----
  // True for a text of decimal digits only (an id that can name a row).
  static bool isNumber(const std::string& id);
  // An item id strictly between 6000 and 7000: an equipment fragment.
  static bool isEquipFragment(const std::string& id);
  // The grade numeral of a fragment scroll ("三"); "" for an id that is no number.
  static std::string numeral(const std::string& id);
  // The herb row of `garden_drug` entry herb - 1; empty beyond the table or for no number.
  static const rt::Json& herbRow(const std::string& herb);
  static std::string herbName(const std::string& herb);
  // "体魄石[3级]" of "1#3"; "" for an id not of the form type#level.
  static std::string gemName(const std::string& id);
  // The herb, the grade word and "种子" of "herb#grade"; "" for each part it lacks.
  static std::string seedName(const std::string& id);
  // The slot picture of an equipment fragment (its third digit) into `holder`, sized w x h,
  // with the grade badge (its fourth digit) over the lower left corner, badgeW x badgeH
  // (0: the badge's own size).
  static void drawFragment(rt::DisplayObjectContainer& holder, const std::string& id, double w, double h,
                           double badgeW = 0, double badgeH = 0);
  // Character k of a text, counted from 1; "" past its end.
  static std::string digit(const std::string& id, size_t k);

 private:
  WuPingShuoMing();
  template <class T>
  friend T& rt::instanceOf();
  void fill(const std::string& type, const std::string& id);
  void clickClose();

  std::shared_ptr<rt::MovieClip> mc_;
  rt::Sprite* mcc_ = nullptr;
  rt::TextField* name_txt_ = nullptr;
  rt::TextField* txt_ = nullptr;
  rt::Sprite* close_mc_ = nullptr;
  rt::Scope open_;
  rt::Json ref_;
};
