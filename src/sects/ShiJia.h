#pragma once
// The family home "世家" of a player who raises two children: the family's name, level and
// cultivation, its standing in the manor cities, the master child, the order in which
// the two children fight, the family's naming, and the doors to the family arena, the
// blessed spot, the mine and the manor cities. The server keeps the family; the home
// draws what `FamilyInit` sends and keeps the manor standing for the manor screen.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"

class ShiJia : public rt::Sprite {
 public:
  // The family's standing in the manor cities, as the last FamilyInit sent it; the
  // manor screen changes its post (`addr_id`, `rid`) after a resignation or a won seat.
  static rt::Json manorObj;

  static ShiJia& getInstance();
  void show(rt::DisplayObjectContainer& parent);
  void close();
  bool isOpen() const { return parent() != nullptr; }

  rt::MovieClip* view() const { return mc_.get(); }
  // The fighting order as held: the two child numbers, first fighter first.
  const std::vector<std::string>& pkOrder() const { return pkSort_; }

 private:
  ShiJia();
  template <class T>
  friend T& rt::instanceOf();

  void FamilyInit(const rt::Json& d);
  void BabySet(const rt::Json& d);
  void PkSort(const rt::Json& d);
  void BabyFamilyName(const rt::Json& d);

  void clickSwitch();
  void clickSelect();
  void openNaming(bool first);
  void stopNaming();
  void drawStanding();
  void drawBabies();
  void drawMaster();
  void placeBabies(bool animate);
  void setOrder(const std::string& pksort);

  std::shared_ptr<rt::MovieClip> mc_;
  rt::Sprite* baby_[2] = {nullptr, nullptr};
  rt::Sprite* select_mc_ = nullptr;
  rt::TextField* sj_name_txt_ = nullptr;
  std::vector<std::string> pkSort_ = {"1", "2"};
  rt::Scope open_;
  rt::Scope naming_;  // the naming dialog's two events while it is open
};
