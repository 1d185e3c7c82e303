/*
 * Switches one nest between its empty and its filled look. Because rows are reused, setEmpty() and
 * setPet() each set the visibility of all three parts, whatever the row showed before. The stored
 * record doubles as the state: hasPet() tests it for null, and PetBox uses that to ignore taps on
 * an empty nest.
 */
#include "Item/PetInfoItem.h"

#include "Item/PetFrames.h"
#include "utils/GameGlobals.h"

PetInfoItem::PetInfoItem() {
  rt::MovieClip& a = attachArt("Item.PetInfoItem");
  null_mc_ = rt::child<rt::DisplayObject>(&a, "null_mc");
  pet_mc_ = rt::child<rt::DisplayObject>(&a, "pet_mc");
  img_mc_ = rt::child<rt::MovieClip>(&a, "pet_mc/img_mc");
  name_txt_ = rt::child<rt::TextField>(&a, "pet_mc/name_txt");
  xing_ = rt::child<rt::MovieClip>(&a, "pet_mc/xing");
  lv_txt_ = rt::child<rt::TextField>(&a, "pet_mc/lv_txt");
  jn_num_txt_ = rt::child<rt::TextField>(&a, "pet_mc/jn_num_txt");
  type_txt_ = rt::child<rt::TextField>(&a, "pet_mc/type_txt");
  up_down_mc_ = rt::child<rt::MovieClip>(&a, "pet_mc/up_down_mc");
  my_name_txt_ = rt::child<rt::TextField>(&a, "pet_mc/my_name_txt");
  jue_mc_ = rt::child<rt::MovieClip>(&a, "jue_mc");
}

void PetInfoItem::setEmpty() {
  obj = nullptr;
  null_mc_->visible = true;
  pet_mc_->visible = false;
  jue_mc_->gotoAndStop(6);
  // The strip says the pet has no awakening: an empty nest has no pet to say it of.
  jue_mc_->visible = false;
}

void PetInfoItem::setPet(const rt::Json& pet, const rt::Json& take, const rt::Json& babys) {
  obj = pet;
  null_mc_->visible = false;
  pet_mc_->visible = true;
  jue_mc_->visible = true;
  // The pet's record holds only a species id; picture and name come from the config table.
  const rt::Json& species = GameGlobals::getObjByConf("pet_list", "id", rt::jget(pet, "pid"));
  petFrame(*img_mc_, rt::jint(species, "img"));
  name_txt_->setText(rt::jstr(species, "name"));
  name_txt_->setTextColor(GameGlobals::equipColor(rt::jget(pet, "star")));
  petFrame(*xing_, rt::jint(pet, "star"));
  lv_txt_->setText(rt::jstr(pet, "lv"));
  jn_num_txt_->setText(std::to_string(rt::jarr(rt::jget(pet, "skills")).size()));
  type_txt_->setText(GameGlobals::word(GameGlobals::typeTxts, rt::jget(pet, "type")));
  size_t gains = rt::jarr(rt::jget(pet, "gain")).size();
  // Three gains show frame 3. None shows frame 6, and so does a count beyond the clip's last
  // frame, instead of petFrame's usual fallback to 1.
  petFrame(*jue_mc_, gains == 0 ? 6 : static_cast<long long>(gains), 6);
  // The pet matches no child when it has no id: a take map without entries matches nothing.
  const rt::Json& id = rt::jget(pet, "id");
  std::string child;
  // Without this test a null id could be compared with an absent take entry, and the two might
  // count as equal.
  if (!id.is_null()) {
    if (rt::looseEquals(rt::jget(take, "1"), id)) child = "1";
    else if (rt::looseEquals(rt::jget(take, "2"), id)) child = "2";
  }
  // A match under "1" or "2" means that child has the pet in battle: frame 1, with the child's
  // nickname in brackets. No match gives frame 2 and clears the name left by an earlier pet.
  up_down_mc_->gotoAndStop(child.empty() ? 2 : 1);
  my_name_txt_->setText(child.empty() ? "" : "(" + rt::jstr(rt::jget(babys, child), "nickname") + ")");
}
