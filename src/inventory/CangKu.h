#pragma once
// The bag's screen (仓库): the categories of the bag model (`SignedIn::bag(who)`) under
// five group tabs, one row list per category, refilled from the model's change signal
// once made, shown or not. It is the item picker of other screens: opened on one
// category it reports the chosen row with GameEvent SELECK_THING (books with
// SELECT_BOOK), and dispatches CLOSE only when the player leaves it by its own controls.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "gdata/BagCategory.h"
#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"

class GameEvent;
class ThingBox;

class CangKu : public rt::Sprite {
 public:
  static constexpr int kFruits = BagCategory::kFruits;
  static constexpr int kSeeds = BagCategory::kSeeds;

  static CangKu& getInstance();

  // ----- the screen -----
  // Browse mode: slides in, shows the category shown last; the tabs switch.
  void show(rt::DisplayObjectContainer& parent);
  // Opens on category n: its group chosen and n shown. `type` (with n 8) lists only the
  // pieces of that body slot; `clickBT` lets the tabs switch; `isDispatchEvent` with
  // `select_type` (1 awakening material, 2 smelting) is the forging-choice mode.
  void showAndNoSelect(rt::DisplayObjectContainer& parent, int n, int type = 0, bool clickBT = false,
                       bool isDispatchEvent = false, int select_type = 0);
  // The quick picker: no slide-in, the highlight never changes.
  void showSuperSpeedSelectMc(rt::DisplayObjectContainer& parent, int n);
  // Takes the bag off its parent without dispatching CLOSE.
  void close(int n = 0);

  // Marks the row of item `id` in the category shown as the one already chosen (the
  // travel bag's packed item); a pick of it again reports it as such. 0 marks none.
  void markChosen(const rt::Json& id);

  bool isOpen() const { return parent() != nullptr; }
  int category() const { return nowBoxInt; }
  bool isPicker() const { return !isClickBT; }
  // The rows the category shown lists.
  const std::vector<rt::Json>& rows() const;
  // The row list of category n (nullptr before the first opening).
  ThingBox* list(int n) const;

  int nowBoxInt = 0;
  int nowBaseClick_int = 0;
  bool isClickBT = true;
  bool isDispatchEvent = false;
  int select_type = 0;
  bool isNoSelect = false;
  bool isShowDanEquip = false;
  rt::Json xuan_id = 0;
  long long xuan_num = 0;
  long long nowClickBookID = 0;
  long long nowClickPaperID = 0;

  // Equipment fragments of grade g (the id's last digit) combine by (g - 1) x 20 + 40.
  static long long fragmentsNeeded(long long fragmentId);

 private:
  CangKu();
  template <class T>
  friend T& rt::instanceOf();

  void build();
  void refill(bool isShuaXin);
  void open(rt::DisplayObjectContainer& parent, int n, bool slide);
  void showBox(int n);
  void chooseGroup(int g, bool byPlayer);
  void clickTab(int group, int category);
  void clickThis(GameEvent& e);
  void clickEquip(GameEvent& e);
  void clickClose();

  // ----- the bag's actions (CangKuActions.cpp) -----
  void clickUse(GameEvent& e);
  void clickStudy(GameEvent& e);
  void clickCompose(GameEvent& e);
  void clickConvert(GameEvent& e);
  void clickBuy();
  void wear(const std::string& type, const rt::Json& record);
  void startBlueprint(long long id);
  void EquipCombine(const rt::Json& data);
  void InnerFragmentCombine(const rt::Json& data);
  void MeridiansFragmentCombine(const rt::Json& data);
  void UseSundries(const rt::Json& data);
  void InnerSkillStudy(const rt::Json& data);
  void SoulUse(const rt::Json& data);

  std::shared_ptr<rt::MovieClip> mc_;
  rt::Sprite* mcc_ = nullptr;
  rt::Sprite* buy_bt_ = nullptr;
  std::array<std::shared_ptr<rt::MovieClip>, BagCategory::kGroups> groupTabs_;
  std::array<std::shared_ptr<rt::Sprite>, BagCategory::kGroups> columns_;
  std::array<std::shared_ptr<rt::MovieClip>, BagCategory::kCount> categoryTabs_;
  std::array<std::shared_ptr<ThingBox>, BagCategory::kCount> tBoxs;
  rt::Scope life_;  // for the whole run, once made: the model's change signal
  rt::Scope open_;
  rt::Scope actions_;  // the replies of the bag's actions, which outlive a close
};
