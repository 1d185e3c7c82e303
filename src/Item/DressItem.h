#pragma once
// One cell of the costume screen: a costume (setItem) or a face accessory (setFace),
// drawn from a copy of its table row on which the screen has put the child's marks
// (`isBuy` owned, `flag` worn, `refine` the costume's refine texts). The cell keeps that
// row; the screen reads its `id` when the cell's state or refine button is touched.
#include <memory>
#include <string>

#include "platform/Display.h"
#include "platform/Json.h"

class DressItem : public rt::Sprite {
 public:
  // State button frames.
  static constexpr int kMake = 1, kWear = 2, kDressWorn = 3, kBuy = 4, kFaceWorn = 5;
  static constexpr int kLines = 4;

  DressItem();
  void setItem(const rt::Json& row);
  void setFace(const rt::Json& row);
  // A costume's refine lines 1..4 from a list of refine texts (lines past it empty).
  void setRefineLines(const rt::Json& attrs);

  const rt::Json& row() const { return row_; }
  rt::MovieClip& stateButton() const { return *now_bt_; }
  rt::DisplayObject& refineButton() const { return *lian_mc_; }
  int state() const;
  void setState(int frame);
  std::string line(int n) const;  // 1..4, then 5 for the accessory line

  // "kind:key_value" as a cell shows it: an element defence for "skillSubRate"
  // (金防5%), an attribute bonus otherwise (力+12).
  static std::string refineText(const std::string& attr);

 private:
  std::shared_ptr<rt::MovieClip> mc_;
  rt::TextField* name_txt_ = nullptr;
  rt::Sprite* tu_ = nullptr;
  rt::MovieClip* now_bt_ = nullptr;
  rt::DisplayObject* lian_mc_ = nullptr;
  rt::DisplayObject* buy_mc_ = nullptr;
  rt::TextField* price_txt_ = nullptr;
  rt::TextField* lines_[kLines] = {};
  rt::TextField* lineX_ = nullptr;
  rt::Json row_;
};
