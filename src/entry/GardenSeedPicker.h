#pragma once
// The herb garden's seed picker (`plant_mc`): the eleven herb kinds, each sowable at the
// grade `info.garden_sow` gives it or locked; one is chosen and sown on one plot or on
// every empty plot (`GardenSow`). A refused sow leaves the picker open.
#include <functional>
#include <memory>

#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Scope.h"

class GardenSeedPicker {
 public:
  static constexpr int kHerbs = 11;

  explicit GardenSeedPicker(rt::Sprite* view);
  // Opens for plot `pos`, or for every empty plot with 0; `sown(pos)` follows a sow.
  void open(int pos, std::function<void(int)> sown);
  void close();

  bool isOpen() const { return view_->visible; }
  int pos() const { return pos_; }
  int chosen() const { return chosen_; }
  rt::MovieClip* entry(int herb) const { return entries_[herb - 1]; }
  // The coin figure of grade `g` in a `lv_coin` text: four characters at 2 + (g - 1) * 7.
  static std::string coinFigure(const std::string& lvCoin, long long g);

 private:
  void fill();
  void clickEntry(int herb);
  void clickSow();
  void clickBack();
  void GardenSow(const rt::Json& data);

  rt::Sprite* view_;
  rt::MovieClip* entries_[kHerbs] = {};
  rt::DisplayObject* mark_ = nullptr;
  rt::Sprite* select_bt_ = nullptr;
  rt::Sprite* back_bt_ = nullptr;
  double restY_ = 0;
  int pos_ = 0;
  int chosen_ = 0;
  std::function<void(int)> sown_;
  rt::Scope open_;
};
