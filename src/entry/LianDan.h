#pragma once
// The alchemy furnace: the player picks one herb from the fruits in the bag and brews;
// the server decides the pill, its count and the fruits used (`GardenItemCombine`), and
// the furnace books both into the bag. The event poll pauses while the furnace is open.
#include <memory>

#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"

class LianDan : public rt::Sprite {
 public:
  static LianDan& getInstance();
  // Opens the furnace on `parent`, sliding down from 20 units above its place.
  void show(rt::DisplayObjectContainer& parent);
  bool isOpen() const { return parent() != nullptr; }

  // True while the furnace is open: the bag's fruit rows are then not for sale.
  bool isShow = false;

  // The `garden_drug` row of the chosen herb; null when none is chosen.
  const rt::Json& chosen() const { return chosen_; }
  rt::MovieClip* view() const { return mc_.get(); }

 private:
  LianDan();
  template <class T>
  friend T& rt::instanceOf();

  void clickSelect();
  void picked(const rt::Json& fruit);
  void clickSend();
  void clickBack();
  void GardenItemCombine(const rt::Json& data);
  void clearChoice();

  std::shared_ptr<rt::MovieClip> mc_;
  rt::Sprite* back_ = nullptr;
  rt::Sprite* select_bt_ = nullptr;
  rt::Sprite* send_bt_ = nullptr;
  rt::DisplayObject* yao_mc_ = nullptr;
  rt::TextField* name_txt_ = nullptr;
  rt::Json chosen_;
  rt::Scope open_;
  rt::Scope pick_;  // the bag's picker while it is open
};
