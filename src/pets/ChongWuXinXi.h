#pragma once
// The pet detail: one pet's figures, and where the player raises it: cores for levels,
// aptitude pills of its element, taming, the reset to level 1, a skill taught from a
// book, a merge with a partner, an awakening that sacrifices a partner of the same star
// and element, a new name and its release. Opening draws the record it is given; every
// action is one command whose reply carries the pet's new record, which replaces the
// shown one and the pet's entry in the store. A partner or a book is chosen on the pet
// screen opened as a picker.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"

class ChongWuXinXi : public rt::Sprite {
 public:
  static ChongWuXinXi& getInstance();
  // True exactly while the merge or the awakening panel waits for a partner.
  static bool isSelectPet;

  void show(rt::DisplayObjectContainer& parent, const rt::Json& pet);
  void clickBack();

  bool isOpen() const { return parent() != nullptr; }
  const rt::Json& pet() const { return pet_; }

  // The figures the view shows, from the pet's record and the tables.
  static long long baseDamage(const rt::Json& pet);
  static std::string aptitude(long long thousandths);

 private:
  ChongWuXinXi();
  template <class T>
  friend T& rt::instanceOf();

  void fill();
  void fillBlock(rt::DisplayObjectContainer& block, const rt::Json& pet, bool merge) const;
  void names(rt::DisplayObjectContainer& panel) const;
  bool storeRecord(const rt::Json& pet);
  std::string gainField(int field) const;

  void clickSlot(size_t slot);
  void openItemPanel(int n);
  void clickStep(long long by);
  void clickUse();
  void clickStudy();
  void clickStudyUse();
  void clickMerge();
  void clickMergeUse();
  void clickAwaken();
  void clickAwakenUse();
  void pickPartner(const rt::Json& pet, bool awakening);
  void closePartnerPanel(rt::DisplayObject& panel);
  void clickRename();
  void clickFree();

  void PetUp(const rt::Json& data, long long n);
  void PetBodyUp(const rt::Json& data, long long n);
  void PetRefine(const rt::Json& data);
  void PetDown(const rt::Json& data);
  void PetStudy(const rt::Json& data, long long book);
  void PetCompose(const rt::Json& data, const rt::Json& partner);
  void GainAct(const rt::Json& data, const rt::Json& partner, long long coin, long long pills);
  void PetRename(const rt::Json& data);
  void PetFree(const rt::Json& data);

  std::shared_ptr<rt::MovieClip> mc_;
  rt::MovieClip* img_mc_ = nullptr;
  rt::TextField *name_txt_ = nullptr, *myName_txt_ = nullptr, *lv_txt_ = nullptr, *exp_txt_ = nullptr;
  rt::TextField *type_txt_ = nullptr, *character_txt_ = nullptr, *hurt_txt_ = nullptr, *base_hurt_txt_ = nullptr;
  rt::TextField *point_txt_ = nullptr, *jue_lv_txt_ = nullptr, *jue_add_txt_ = nullptr, *score_txt_ = nullptr;
  rt::MovieClip *xing_ = nullptr, *jue_mc_ = nullptr;
  rt::DisplayObject* up_mc_ = nullptr;
  std::array<rt::MovieClip*, 8> j_{};

  rt::DisplayObjectContainer* use_mc_ = nullptr;
  rt::TextField *use_title_ = nullptr, *item_name_txt_ = nullptr, *owned_txt_ = nullptr, *use_show_txt_ = nullptr;
  rt::MovieClip* item_mc_ = nullptr;
  rt::DisplayObject* num_mc_ = nullptr;
  rt::TextField* num_field_ = nullptr;

  rt::DisplayObjectContainer* study_mc_ = nullptr;
  rt::DisplayObject* skill_img_ = nullptr;
  rt::TextField* skill_name_txt_ = nullptr;

  rt::DisplayObjectContainer* jn_show_mc_ = nullptr;

  rt::DisplayObjectContainer* lianHe_mc_ = nullptr;
  rt::DisplayObject *merge_choose_ = nullptr, *merge_result_ = nullptr, *merge_add_ = nullptr;
  rt::DisplayObjectContainer* jueXing_mc_ = nullptr;
  rt::DisplayObject* awaken_add_ = nullptr;
  rt::TextField* awaken_show_txt_ = nullptr;

  rt::Json pet_;
  rt::Json partner_;
  long long book_ = 0;
  long long count_ = 0;
  int panel_ = 1;
  // The pets' awakening rows of the base table, read once when the popup is built.
  std::vector<std::string> gainRows_;

  rt::Scope open_;
  rt::Scope picking_;  // the pet screen's picks while a panel waits for one
  rt::Scope naming_;   // the naming dialog while it names this pet
};
