/*
 * Drives one popup and its nested panels from a single pet record held in pet_. show() wires the
 * buttons into the scope open_ and draws the record with fill(); a click handler then checks its
 * input, in most cases asks for confirmation, and sends a command. The reply handlers check the
 * data and put it in the store before they adjust the local counts of items, books or coins.
 * Partners and books are picked on the pet screen and come back as events held in picking_, while
 * the naming dialog has its own scope, naming_. Values that a reply needs travel inside the
 * lambdas from the moment of the click, so the booking matches what was sent.
 */
#include "pets/ChongWuXinXi.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Item/PetFrames.h"
#include "core/HttpQQ.h"
#include "core/LoadSwf.h"
#include "core/ScreenKit.h"
#include "core/SignedIn.h"
#include "core/TiShi.h"
#include "core/XiuGaiMingZi.h"
#include "gdata/Bag.h"
#include "gevent/GameEvent.h"
#include "pets/ChongWu.h"
#include "pets/PetStore.h"
#include "platform/Fields.h"
#include "utils/GameGlobals.h"

using rt::Json;
using message_box::ask;
using message_box::say;

// Set by clickMerge() and clickAwaken(), reset by closePartnerPanel() and clickBack(). It is
// static and public, so other code can test it without reaching for the popup instance.
bool ChongWuXinXi::isSelectPet = false;

namespace {

// Keys of the pet_item counts. kReturn is also the base for pillOf(): types 1 to 5 give 1004 to
// 1008, so changing it moves the five pill ids as well.
constexpr long long kCore = 1001, kTaming = 1002, kReturn = 1003;
// Unlike the ids above, this item is spent from the bag in GainAct(), not from the pet_item
// counts.
constexpr long long kAwakeningItem = 5043;
// Has to agree with the size of j_, which the class declares with a literal 8; the slot loops
// index j_ up to this bound.
constexpr size_t kSlots = 8;
// Nine digits limit a typed count to 999999999, the same value at which clickStep() stops.
constexpr size_t kMaxDigits = 9;

// Looked up by a skill row's type in clickSlot(). The empty entry at 0 puts the first word at 1,
// so new words belong at the end.
const std::vector<std::string> kEffects = {"",     "回春", "破甲", "连击", "闪避", "反震", "暴击", "吸血",
                                           "中毒", "魅惑", "眩晕", "体力", "智力", "力量", "耐力", "敏捷"};

// Fixed texts for one use of the shared use_mc panel. line1 and line2 are joined with a newline
// into one field, and the pill's name ends in a dash because openItemPanel() appends the element's
// word.
struct ItemPanel {
  const char* title;
  const char* name;
  const char* line1;
  const char* line2;
};
// Indexed with n - 1, where n comes from the buttons w_1 to w_4. The order must also agree with
// the cases in clickUse().
const ItemPanel kPanels[4] = {
    {"升级", "内丹", "内丹可提升宠物等级，每颗内丹增加一定的经验", "您可以点击数字输入数量并别喂养"},
    {"提资", "五行资质丹-", "五行资质丹可提升宠物资质，资质提升攻击力增加", "每种宠物只能喂养相对应的五行资质丹"},
    {"驯养", "驯兽丹", "驯养可能改变宠物的性格和技能", "驯养不影响宠物的星等和五行，等级，攻击"},
    {"归元", "归元丹", "归元可将宠物等级重置为1级", "宠物经验的80%将变为内丹返还"},
};

// Finds a descendant by a slash-separated path, such as num_mc/num_txt, as a T. Callers use the
// result without a null test, so the artwork must contain each name asked for.
template <class T>
T* at(rt::DisplayObject* root, const std::string& path) {
  return rt::child<T>(root, path);
}
const Json& skillRow(const Json& id) { return GameGlobals::getObjByConf("pet_inner_skill", "id", id); }
// pid names the species row, while id names the single pet; commands send id and the tables are
// searched with pid.
const Json& speciesOf(const Json& pet) { return GameGlobals::getObjByConf("pet_list", "id", rt::jget(pet, "pid")); }
// The awakening level is the number of entries in gain, not a field of its own. The entries' v
// values are summed separately in fill().
size_t awakenings(const Json& pet) { return rt::jarr(rt::jget(pet, "gain")).size(); }
long long countOf(long long id) { return rt::jint(rt::jget(pets::info(), "pet_item"), std::to_string(id)); }
// The element's own pill; an element out of range has none of the five.
long long pillOf(const Json& pet) { return kReturn + rt::jint(pet, "type"); }

// The typed count: digits only, at most nine, read without throwing; empty is 0.
long long fieldCount(const std::string& s) {
  // Tested before the loop, so that at most nine digits reach the arithmetic and n cannot
  // overflow.
  if (s.size() > kMaxDigits) return 0;
  long long n = 0;
  for (char c : s) {
    // One stray character rejects the whole text instead of keeping the digits before it: 12a
    // gives 0, which clickUse() treats as no amount, while 120 builds up as 1, 12, 120.
    if (c < '0' || c > '9') return 0;
    n = n * 10 + (c - '0');
  }
  return n;
}

}  // namespace

ChongWuXinXi& ChongWuXinXi::getInstance() { return rt::instanceOf<ChongWuXinXi>(); }

// Formats thousandths with integer arithmetic, so nothing is rounded: 12045 splits into 12 and 45
// and gives 12.045.
std::string ChongWuXinXi::aptitude(long long v) {
  // The sign is taken off first because -500 / 1000 is 0 in integer division and the minus would
  // be lost; this way the result is -0.500.
  std::string sign = v < 0 ? "-" : "";
  long long a = v < 0 ? -v : v;
  std::string frac = std::to_string(a % 1000);
  // The remainder lies between 0 and 999, so its text has one to three digits and the padding
  // length cannot go negative: 7 becomes 007.
  return sign + std::to_string(a / 1000) + "." + std::string(3 - frac.size(), '0') + frac;
}

// Adds the damage of the pet's star to a per-level share for the levels above 1. Both table texts
// are comma lists with one entry per star, and the figure is the second underscore field of an
// entry. With a base of 100, 2.5 per level and level 4, the result is 100 + trunc(2.5 * 3) = 107.
long long ChongWuXinXi::baseDamage(const Json& pet) {
  long long star = rt::jint(pet, "star");
  std::string base = rt::fieldText(GameGlobals::getKeyByConf("pet_conf", "base_hurt"), ",", star - 1);
  std::string per = rt::fieldText(GameGlobals::getKeyByConf("pet_conf", "lv_hurt"), ",", star - 1);
  // Level 1 adds nothing, and max keeps a level below 1 from subtracting damage.
  double levels = static_cast<double>(std::max<long long>(rt::jint(pet, "lv") - 1, 0));
  // The per-level part is cut to a whole number once, after the multiplication.
  return static_cast<long long>(std::trunc(rt::fieldNum(base, "_", 1))) +
         static_cast<long long>(std::trunc(rt::fieldNum(per, "_", 1) * levels));
}

// Takes the popup's artwork once and keeps raw pointers into it; they stay usable while mc_ holds
// the tree, so these children must not be removed. Click handlers are wired in show() instead,
// because clickBack() clears them at each closing.
ChongWuXinXi::ChongWuXinXi() {
  name = "ChongWuXinXi";
  mc_ = LoadSwf::Instance().getSwfElement("CWXX_MC");
  addChild(mc_);
  rt::DisplayObject* r = mc_.get();
  img_mc_ = at<rt::MovieClip>(r, "img_mc");
  name_txt_ = at<rt::TextField>(r, "name_txt");
  myName_txt_ = at<rt::TextField>(r, "myName_txt");
  xing_ = at<rt::MovieClip>(r, "xing");
  lv_txt_ = at<rt::TextField>(r, "lv_txt");
  exp_txt_ = at<rt::TextField>(r, "exp_txt");
  type_txt_ = at<rt::TextField>(r, "type_txt");
  character_txt_ = at<rt::TextField>(r, "character_txt");
  hurt_txt_ = at<rt::TextField>(r, "hurt_txt");
  base_hurt_txt_ = at<rt::TextField>(r, "base_hurt_txt");
  point_txt_ = at<rt::TextField>(r, "point_txt");
  up_mc_ = at<rt::DisplayObject>(r, "up_mc");
  jue_lv_txt_ = at<rt::TextField>(r, "jue_lv_txt");
  jue_add_txt_ = at<rt::TextField>(r, "jue_add_txt");
  jue_mc_ = at<rt::MovieClip>(r, "jue_mc");
  score_txt_ = at<rt::TextField>(r, "score_txt");
  for (size_t i = 0; i < kSlots; ++i) {
    j_[i] = at<rt::MovieClip>(r, "j_" + std::to_string(i + 1));
    j_[i]->gotoAndStop(1);
  }
  use_mc_ = at<rt::DisplayObjectContainer>(r, "use_mc");
  use_title_ = at<rt::TextField>(use_mc_, "title_txt");
  item_mc_ = at<rt::MovieClip>(use_mc_, "item_mc");
  item_name_txt_ = at<rt::TextField>(use_mc_, "item_name_txt");
  num_mc_ = at<rt::DisplayObject>(use_mc_, "num_mc");
  num_field_ = at<rt::TextField>(use_mc_, "num_mc/num_txt");
  // The field's limits mirror what fieldCount() accepts, so text typed within them is not turned
  // into 0.
  num_field_->restrictChars = "0123456789";
  num_field_->maxChars = static_cast<int>(kMaxDigits);
  // The owned count is the panel's own num_txt, beside the stepper's field of that name.
  for (auto& c : use_mc_->children())
    if (c->name == "num_txt")
      if (auto* t = dynamic_cast<rt::TextField*>(c.get())) owned_txt_ = t;
  // Fallback for when the loop found nothing. The loop looks at direct children, so it does not
  // meet the stepper's field, which sits one level deeper inside num_mc.
  if (!owned_txt_) owned_txt_ = at<rt::TextField>(use_mc_, "num_txt");
  use_show_txt_ = at<rt::TextField>(use_mc_, "show_txt");
  study_mc_ = at<rt::DisplayObjectContainer>(r, "study_mc");
  skill_img_ = at<rt::DisplayObject>(study_mc_, "skill_img");
  skill_name_txt_ = at<rt::TextField>(study_mc_, "skill_name_txt");
  jn_show_mc_ = at<rt::DisplayObjectContainer>(r, "jn_show_mc");
  lianHe_mc_ = at<rt::DisplayObjectContainer>(r, "lianHe_mc");
  // lian_mc and compte_mc are two faces of the merge panel: clickMerge() shows the first, and
  // PetCompose() swaps to the second for the result.
  merge_choose_ = at<rt::DisplayObject>(lianHe_mc_, "lian_mc");
  merge_result_ = at<rt::DisplayObject>(lianHe_mc_, "compte_mc");
  merge_add_ = at<rt::DisplayObject>(lianHe_mc_, "lian_mc/add_bt");
  jueXing_mc_ = at<rt::DisplayObjectContainer>(r, "jueXing_mc");
  awaken_add_ = at<rt::DisplayObject>(jueXing_mc_, "lian_mc/add_bt");
  awaken_show_txt_ = at<rt::TextField>(jueXing_mc_, "lian_mc/show_txt");
  // The casts give the braced list one element type; pointers of different types would leave the
  // loop's list type undeduced.
  for (rt::DisplayObject* p : {static_cast<rt::DisplayObject*>(use_mc_), static_cast<rt::DisplayObject*>(study_mc_),
                               static_cast<rt::DisplayObject*>(jn_show_mc_), static_cast<rt::DisplayObject*>(lianHe_mc_),
                               static_cast<rt::DisplayObject*>(jueXing_mc_)})
    p->visible = false;
  // Takes the third part of the setting between # signs and splits it into rows. The first row
  // belongs to star 2, an offset that gainField() applies.
  gainRows_ = rt::splitText(rt::fieldText(GameGlobals::getKeyByConf("base", "gain"), "#", 2), ",");
}

// field counts from 1 here. A 3-star pet reads row index 1, and gainField(4) gives that row's
// fourth underscore field. A star without a row gives an empty text, which clickAwakenUse() takes
// as having no price.
std::string ChongWuXinXi::gainField(int field) const {
  long long row = rt::jint(pet_, "star") - 2;
  if (row < 0 || row >= static_cast<long long>(gainRows_.size())) return "";
  return rt::fieldText(gainRows_[static_cast<size_t>(row)], "_", field - 1);
}

// Can be called again while the popup is open. Clearing open_ first drops the previous opening's
// handlers; otherwise one press would run them twice.
void ChongWuXinXi::show(rt::DisplayObjectContainer& parent, const Json& pet) {
  open_.clear();
  parent.addChild(ptr());
  ScreenKit::slideIn(open_, *this, 0);
  // Anything that is not an object is replaced by an empty one, so the rest of the class can look
  // up fields by name.
  pet_ = pet.is_object() ? pet : Json::object();
  rt::DisplayObject* r = mc_.get();
  // Handlers found by path go into open_ along with the slots, so clickBack() removes them in one
  // step.
  auto wire = [this, r](const std::string& path, std::function<void()> fn) {
    ScreenKit::wireSilent(open_, *at<rt::DisplayObject>(r, path), std::move(fn));
  };
  // The captured index counts from 0 and matches the skills array, although the artwork names the
  // slots j_1 to j_8.
  for (size_t i = 0; i < kSlots; ++i) ScreenKit::wireSilent(open_, *j_[i], [this, i] { clickSlot(i); });
  for (int n = 1; n <= 4; ++n) wire("w_" + std::to_string(n), [this, n] { openItemPanel(n); });
  wire("use_mc/num_mc/act_bt", [this] { clickStep(-1); });
  wire("use_mc/num_mc/add_bt", [this] { clickStep(1); });
  wire("use_mc/use_bt", [this] { clickUse(); });
  wire("use_mc/back", [this] { use_mc_->visible = false; });
  wire("study_bt", [this] { clickStudy(); });
  // The pet screen is opened with 4 to choose a book and, further down, with 1 to choose a
  // partner. The choice itself arrives through the listeners in picking_.
  wire("study_mc/skill_img", [] { ChongWu::getInstance().show(*GameGlobals::top, 4); });
  wire("study_mc/use_bt", [this] { clickStudyUse(); });
  wire("study_mc/back", [this] {
    study_mc_->visible = false;
    // Closing the panel also ends the wait for a book, so a later pick on the pet screen no longer
    // changes book_.
    picking_.clear();
  });
  wire("jn_show_mc/back", [this] { jn_show_mc_->visible = false; });
  wire("jn_show_mc/close_mc", [this] { jn_show_mc_->visible = false; });
  wire("lianHe_bt", [this] { clickMerge(); });
  wire("lianHe_mc/lian_mc/add_bt", [] { ChongWu::getInstance().show(*GameGlobals::top, 1); });
  wire("lianHe_mc/lian_mc/use_bt", [this] { clickMergeUse(); });
  wire("lianHe_mc/back", [this] { closePartnerPanel(*lianHe_mc_); });
  wire("lianHe_mc/compte_mc/close_bt", [this] { closePartnerPanel(*lianHe_mc_); });
  wire("jue_bt", [this] { clickAwaken(); });
  wire("jueXing_mc/lian_mc/add_bt", [] { ChongWu::getInstance().show(*GameGlobals::top, 1); });
  wire("jueXing_mc/lian_mc/use_bt", [this] { clickAwakenUse(); });
  wire("jueXing_mc/back", [this] { closePartnerPanel(*jueXing_mc_); });
  wire("modify_bt", [this] { clickRename(); });
  wire("free_bt", [this] { clickFree(); });
  wire("back", [this] { clickBack(); });
  fill();
}

// PetFree() ends here too, after it has written the new pet list, so setData() runs when the store
// is already up to date.
void ChongWuXinXi::clickBack() {
  ChongWu::getInstance().setData();
  // A partner is never waited for once the popup is gone: the pet screen's taps open details again.
  if (isSelectPet) {
    lianHe_mc_->visible = false;
    jueXing_mc_->visible = false;
    isSelectPet = false;
  }
  // The three scopes end together: the picks, the naming dialog, and the popup's own buttons and
  // guarded replies all belong to the opening that closes here.
  picking_.clear();
  naming_.clear();
  open_.clear();
  removeFromParent();
}

// ----- the view -----

void ChongWuXinXi::fill() {
  // fill() redraws the main view from pet_ and the tables; the panels above it are filled by their
  // own openers. Since the view is reused for other pets, its branches clear fields as well as set
  // them, and a new branch has to do the same.
  const Json& species = speciesOf(pet_);
  petFrame(*img_mc_, rt::jint(species, "img"));
  name_txt_->setText(rt::jstr(species, "name"));
  name_txt_->setTextColor(GameGlobals::equipColor(rt::jget(pet_, "star")));
  std::string own = rt::jstr(pet_, "name");
  myName_txt_->setText(own.empty() ? rt::jstr(species, "name") : own);
  petFrame(*xing_, rt::jint(pet_, "star"));
  lv_txt_->setText(rt::jstr(pet_, "lv"));
  // A need of 0 experience is shown as full level rather than as a fraction over 0.
  long long need = rt::jint(GameGlobals::getObjByConf("pet_up", "exp_lv", rt::jget(pet_, "lv")), "exp_num");
  exp_txt_->setText(need == 0 ? "已满级" : rt::jstr(pet_, "exp") + "/" + std::to_string(need));
  type_txt_->setText(GameGlobals::word(GameGlobals::typeTxts, rt::jget(species, "type")));
  character_txt_->setText(rt::jstr(GameGlobals::getObjByConf("character", "id", rt::jget(pet_, "lable_id")), "name"));
  hurt_txt_->setText(rt::jstr(pet_, "hurt"));
  // hurt above comes ready in the record, while this base figure is worked out locally from star
  // and level.
  base_hurt_txt_->setText(std::to_string(baseDamage(pet_)));
  point_txt_->setText(aptitude(rt::jint(pet_, "body")));
  const Json& skills = rt::jarr(rt::jget(pet_, "skills"));
  for (size_t i = 0; i < kSlots; ++i) {
    rt::MovieClip& slot = *j_[i];
    auto* name = at<rt::TextField>(&slot, "name_txt");
    auto* picture = at<rt::MovieClip>(&slot, "img_mc");
    // An empty slot shows no skill's picture: its first frame is a skill type's as well.
    picture->visible = i < skills.size();
    if (i < skills.size()) {
      slot.gotoAndStop(2);
      const Json& row = skillRow(skills[i]);
      petFrame(*picture, rt::jint(row, "type"));
      name->setText(rt::jstr(row, "name"));
      // The color index is the skill's level plus one, so a level 1 skill has the color of a
      // 2-star pet's name.
      name->setTextColor(GameGlobals::equipColor(rt::jint(row, "lv") + 1));
    } else {
      slot.gotoAndStop(1);
      name->setText("");
    }
  }
  const Json& take = rt::jget(rt::jget(pets::info(), "pet_list"), "take");
  const Json& id = rt::jget(pet_, "id");
  // The null test comes first so that a record without an id is not marked, whatever an empty
  // place in take compares equal to.
  up_mc_->visible = !id.is_null() && (rt::looseEquals(rt::jget(take, "1"), id) || rt::looseEquals(rt::jget(take, "2"), id));
  size_t n = awakenings(pet_);
  std::string star = rt::jstr(pet_, "star");
  if (n > 0) {
    // Each v is a percentage, and they are added, not compounded: entries of 10 and 12 read as
    // 22%.
    long long sum = 0;
    for (const Json& g : rt::jarr(rt::jget(pet_, "gain"))) sum += rt::jint(g, "v");
    jue_lv_txt_->setText(std::to_string(n) + "/" + star);
    jue_add_txt_->setText("攻击+" + std::to_string(sum) + "%");
    petFrame(*jue_mc_, static_cast<long long>(n), 6);
  } else {
    // A 1-star pet cannot awaken, as clickAwaken() also checks, so it gets a blank and not 0/1.
    jue_lv_txt_->setText(rt::jint(pet_, "star") == 1 ? "" : "0/" + star);
    jue_add_txt_->setText("");
    // Frame 6 stands for no awakening; fillBlock() uses the same frame for a count of 0.
    jue_mc_->gotoAndStop(6);
  }
  score_txt_->setText(rt::jnum(rt::jget(pet_, "score")) == 0 ? "暂无" : rt::jstr(pet_, "score"));
}

// Draws one side of a partner panel, either the main pet or the partner, so it works from its
// argument and not from pet_. merge must fit the artwork: merge blocks have eight skill names and
// jue_mc, awakening blocks have jx_txt instead.
void ChongWuXinXi::fillBlock(rt::DisplayObjectContainer& b, const Json& pet, bool merge) const {
  const Json& species = speciesOf(pet);
  petFrame(*at<rt::MovieClip>(&b, "img_mc1"), rt::jint(species, "img"));
  auto* name = at<rt::TextField>(&b, "name_txt1");
  name->setText(rt::jstr(species, "name"));
  name->setTextColor(GameGlobals::equipColor(rt::jget(pet, "star")));
  petFrame(*at<rt::MovieClip>(&b, "xing1"), rt::jint(pet, "star"));
  at<rt::TextField>(&b, "lv_txt1")->setText(rt::jstr(pet, "lv"));
  at<rt::TextField>(&b, "zz_txt")->setText("资质:" + aptitude(rt::jint(pet, "body")));
  size_t n = awakenings(pet);
  if (!merge) {
    at<rt::TextField>(&b, "jx_txt")->setText("觉醒：Lv" + std::to_string(n));
    return;
  }
  const Json& skills = rt::jarr(rt::jget(pet, "skills"));
  for (size_t i = 0; i < kSlots; ++i)
    at<rt::TextField>(&b, "jn_1_" + std::to_string(i + 1))->setText(i < skills.size() ? rt::jstr(skillRow(skills[i]), "name") : "");
  petFrame(*at<rt::MovieClip>(&b, "jue_mc"), n == 0 ? 6 : static_cast<long long>(n), 6);
}

// Shared by the item panels and the study panel. Fields past the last skill are blanked, so no
// names remain from a pet with more skills.
void ChongWuXinXi::names(rt::DisplayObjectContainer& panel) const {
  const Json& skills = rt::jarr(rt::jget(pet_, "skills"));
  for (size_t i = 0; i < kSlots; ++i)
    at<rt::TextField>(&panel, "jn_1_" + std::to_string(i + 1))->setText(i < skills.size() ? rt::jstr(skillRow(skills[i]), "name") : "");
}

// The gate for replies that carry a record. When the store refuses it, pet_ and the view stay as
// they were, and callers must return before they charge items or remove a partner.
bool ChongWuXinXi::storeRecord(const Json& pet) {
  if (!pets::storePet("ChongWuXinXi::storeRecord", pet)) return false;
  // pet_ has to change before fill(), which reads everything from it.
  pet_ = pet;
  fill();
  return true;
}

// Shows one skill in detail; a click on an empty slot does nothing. The effect text joins the
// type's word and effect_base, so type 6 with a base of 15 reads 暴击15%.
void ChongWuXinXi::clickSlot(size_t slot) {
  const Json& skills = rt::jarr(rt::jget(pet_, "skills"));
  if (slot >= skills.size()) return;
  const Json& row = skillRow(skills[slot]);
  petFrame(*at<rt::MovieClip>(jn_show_mc_, "img_mc"), rt::jint(row, "type"));
  at<rt::TextField>(jn_show_mc_, "name_txt")->setText(rt::jstr(row, "name"));
  at<rt::TextField>(jn_show_mc_, "tj_txt")
      ->setText(GameGlobals::word(kEffects, rt::jint(row, "type")) + rt::jstr(row, "effect_base") + "%");
  at<rt::TextField>(jn_show_mc_, "desc_txt")->setText(rt::jstr(row, "desc1"));
  jn_show_mc_->visible = true;
  ScreenKit::slideIn(open_, *jn_show_mc_, 180);
}

// ----- the item panels -----

void ChongWuXinXi::openItemPanel(int n) {
  // openItemPanel() sets up the one panel that four items share: n selects texts, picture and
  // owned count. Cores and pills, 1 and 2, are fed by amount and show the stepper; taming and the
  // reset use one item at a time.
  const ItemPanel& p = kPanels[n - 1];
  long long type = rt::jint(pet_, "type");
  use_title_->setText(p.title);
  long long owned = kCore;
  if (n == 1) {
    item_mc_->gotoAndStop(1);
    item_name_txt_->setText(p.name);
  } else if (n == 2) {
    // The pill pictures follow the three other items: types 1 to 5 use frames 4 to 8, and any
    // other type passes 0.
    petFrame(*item_mc_, type >= 1 && type <= 5 ? 3 + type : 0);
    item_name_txt_->setText(std::string(p.name) + GameGlobals::word(GameGlobals::typeTxts, type));
    owned = pillOf(pet_);
  } else {
    item_mc_->gotoAndStop(n == 3 ? 2 : 3);
    item_name_txt_->setText(p.name);
    owned = n == 3 ? kTaming : kReturn;
  }
  num_mc_->visible = n <= 2;
  owned_txt_->setText("现有:" + std::to_string(countOf(owned)));
  use_show_txt_->setText(std::string(p.line1) + "\n" + p.line2);
  names(*use_mc_);
  // Count and field start together at zero, so an amount entered for one item does not carry over
  // to the next.
  count_ = 0;
  num_field_->setText("0");
  // Remembered for clickUse(), since all four items share one use button.
  panel_ = n;
  use_mc_->visible = true;
  ScreenKit::slideIn(open_, *use_mc_, 180);
}

// Called with -1 or 1, so the two tests keep count_ between 0 and 999999999. A larger step would
// need a clamp.
void ChongWuXinXi::clickStep(long long by) {
  if (by < 0 && count_ <= 0) return;
  // The count stops where the field can still hold it.
  if (by > 0 && count_ >= 999999999) return;
  count_ += by;
  num_field_->setText(std::to_string(count_));
}

// Sends the command that belongs to panel_. The amount is read from the text field, not from
// count_, and n is captured so that the reply handler charges exactly the amount sent.
void ChongWuXinXi::clickUse() {
  // Taken at the click, so the confirmation still names this pet if pet_ has been replaced by the
  // time it is answered.
  Json id = rt::jget(pet_, "id");
  long long n = fieldCount(num_field_->text());
  switch (panel_) {
    case 1:
      // Empty text, a stray character and a plain 0 all arrive here as 0.
      if (n == 0) return say("请输入正确的内丹数量");
      return HttpQQ::toRequest(HttpQQ::PetUp, open_.guard([this, n](const Json& d) { PetUp(d, n); }), {{"id", id}, {"num", n}});
    case 2:
      if (n == 0) return say("请输入正确的资质丹数量");
      return HttpQQ::toRequest(HttpQQ::PetBodyUp, open_.guard([this, n](const Json& d) { PetBodyUp(d, n); }),
                               {{"id", id}, {"num", n}});
    case 3:
      // Two guards are needed: the outer one ties the dialog's answer to this opening, the inner
      // one the reply that comes later still.
      return ask("驯养可将改变宠物的性格和技能，确定吗？", open_.guard([this, id] {
                   HttpQQ::toRequest(HttpQQ::PetRefine, open_.guard([this](const Json& d) { PetRefine(d); }), {{"id", id}});
                 }));
    // Covers panel 4, the reset.
    default:
      return ask("归元会将宠物等级重置为1级，宠物经验的80%将变为内丹返还，该操作不可逆转，确定吗？", open_.guard([this, id] {
                   HttpQQ::toRequest(HttpQQ::PetDown, open_.guard([this](const Json& d) { PetDown(d); }), {{"id", id}});
                 }));
  }
}

// Level and experience come from the new record; the spent cores are subtracted locally. The
// message counts 100 points per core, so 30 cores read as 3000.
void ChongWuXinXi::PetUp(const Json& data, long long n) {
  if (!storeRecord(data)) return;
  say("内丹使用成功，宠物增加了" + std::to_string(n * 100) + "点经验");
  pets::takeCount("ChongWuXinXi::PetUp", "pet_item", std::to_string(kCore), n);
  use_mc_->visible = false;
}

// One pill is announced as one thousandth of aptitude, so 25 pills read as 0.025.
void ChongWuXinXi::PetBodyUp(const Json& data, long long n) {
  // The pill of the element the pet had when it was fed.
  long long pill = pillOf(pet_);
  if (!storeRecord(data)) return;
  say("资质丹使用成功，宠物增加了" + aptitude(n) + "点资质");
  pets::takeCount("ChongWuXinXi::PetBodyUp", "pet_item", std::to_string(pill), n);
  use_mc_->visible = false;
}

// Charges one taming pill, and only after the record was accepted.
void ChongWuXinXi::PetRefine(const Json& data) {
  if (!storeRecord(data)) return;
  say("宠物驯养成功");
  pets::takeCount("ChongWuXinXi::PetRefine", "pet_item", std::to_string(kTaming), 1);
  use_mc_->visible = false;
}

// This reply wraps the record in info, next to num, the cores given back; for feeding and taming
// the reply is the record itself.
void ChongWuXinXi::PetDown(const Json& data) {
  const char* who = "ChongWuXinXi::PetDown";
  if (!storeRecord(rt::jget(data, "info"))) return;
  say("宠物已经归元，获得内丹" + rt::jstr(rt::jget(data, "num")) + "颗");
  // max keeps a negative num from lowering the core count.
  pets::addCount(who, "pet_item", std::to_string(kCore), std::max<long long>(rt::jint(data, "num"), 0));
  pets::takeCount(who, "pet_item", std::to_string(kReturn), 1);
  use_mc_->visible = false;
}

// ----- study -----

void ChongWuXinXi::clickStudy() {
  // Every opening starts without a book, so that the button never teaches a book the panel does not show.
  book_ = 0;
  // The picture is made transparent and not invisible, because it is also the button that show()
  // wires to open the book picker.
  skill_img_->alpha = 0;
  skill_name_txt_->setText("");
  names(*study_mc_);
  picking_.clear();
  // The event's data is the skill id itself. Storing it in book_ is what lets clickStudyUse()
  // proceed, and the call to clickBack() then closes the pet screen that served as picker.
  picking_.on<GameEvent>(ChongWu::getInstance(), GameEvent::CLICK_STUDY, [this](GameEvent& e) {
    book_ = rt::jint(e.data);
    skill_img_->alpha = 1;
    skill_name_txt_->setText(rt::jstr(skillRow(e.data), "name"));
    ChongWu::getInstance().clickBack();
  });
  study_mc_->visible = true;
  ScreenKit::slideIn(open_, *study_mc_, 180);
}

// Book and pet id are copied before the dialog opens, so another pick made meanwhile changes
// neither what is taught nor which book is charged.
void ChongWuXinXi::clickStudyUse() {
  long long book = book_;
  if (book == 0) return say("请先选择要学习的技能书");
  // Ids are compared, so this rejects just the identical skill. A different skill of the same type
  // passes, and the dialog warns that it will be overwritten.
  for (const Json& s : rt::jarr(rt::jget(pet_, "skills")))
    if (rt::jint(s) == book) return say("该宠物已有此技能，不能重复学习");
  Json id = rt::jget(pet_, "id");
  ask("注意！学习技能时，会覆盖同类型技能，确定要学习吗？", open_.guard([this, id, book] {
        HttpQQ::toRequest(HttpQQ::PetStudy, open_.guard([this, book](const Json& d) { PetStudy(d, book); }),
                          {{"id", id}, {"skill_id", book}});
      }));
}

// Books are counted under pet_book by skill id, apart from the pills in pet_item. A refused record
// leaves the panel and its listener in place.
void ChongWuXinXi::PetStudy(const Json& data, long long book) {
  if (!storeRecord(data)) return;
  say("宠物技能学习成功");
  pets::takeCount("ChongWuXinXi::PetStudy", "pet_book", std::to_string(book), 1);
  study_mc_->visible = false;
  picking_.clear();
}

// ----- merge and awakening -----

void ChongWuXinXi::clickMerge() {
  // clickMerge() opens the panel on its choosing face. The result face must be hidden again
  // because PetCompose() leaves it showing, and partner_ is emptied so that an earlier choice
  // cannot be sent.
  isSelectPet = true;
  partner_ = nullptr;
  merge_choose_->visible = true;
  merge_result_->visible = false;
  fillBlock(*at<rt::DisplayObjectContainer>(lianHe_mc_, "lian_mc/pet_1"), pet_, true);
  at<rt::DisplayObject>(lianHe_mc_, "lian_mc/pet_2")->visible = false;
  merge_add_->alpha = 1;
  // Both partner panels listen for the same event, so the old listener has to go first; then only
  // the panel opened last answers a pick.
  picking_.clear();
  picking_.on<GameEvent>(ChongWu::getInstance(), GameEvent::SELECK_THING, [this](GameEvent& e) { pickPartner(e.data, false); });
  lianHe_mc_->visible = true;
  ScreenKit::slideIn(open_, *lianHe_mc_, 180);
}

// Works like clickMerge() but has no result face. A pet below star 2 is turned away before
// isSelectPet is set, so nothing has to be undone.
void ChongWuXinXi::clickAwaken() {
  if (rt::jint(pet_, "star") < 2) return say("一星宠物无法觉醒");
  isSelectPet = true;
  partner_ = nullptr;
  fillBlock(*at<rt::DisplayObjectContainer>(jueXing_mc_, "lian_mc/pet_1"), pet_, false);
  at<rt::DisplayObject>(jueXing_mc_, "lian_mc/pet_2")->visible = false;
  awaken_add_->alpha = 1;
  std::string star = rt::jstr(pet_, "star");
  // The star is also the number of possible awakenings: a 3-star pet can do it three times, each
  // adding the percentage from the third field of its row.
  awaken_show_txt_->setText(star + "星宠物可以觉醒" + star + "次，每次增加基础伤害" + gainField(3) + "%");
  picking_.clear();
  picking_.on<GameEvent>(ChongWu::getInstance(), GameEvent::SELECK_THING, [this](GameEvent& e) { pickPartner(e.data, true); });
  jueXing_mc_->visible = true;
  ScreenKit::slideIn(open_, *jueXing_mc_, 180);
}

// A rejected pick returns before partner_ or the picker changes, so an earlier choice stands and
// the player can tap another pet.
void ChongWuXinXi::pickPartner(const Json& pet, bool awakening) {
  if (rt::looseEquals(rt::jget(pet, "id"), rt::jget(pet_, "id"))) return say("副宠不能选择与主宠同一个宠物");
  // Awakening needs an equal star and type. A merge takes any other pet, and clickMergeUse() asks
  // once more if its star is higher.
  if (awakening && (rt::jint(pet, "star") != rt::jint(pet_, "star") || rt::jint(pet, "type") != rt::jint(pet_, "type")))
    return say("副宠必须同主宠同一星级同一类型");
  partner_ = pet;
  rt::DisplayObjectContainer& panel = awakening ? *jueXing_mc_ : *lianHe_mc_;
  auto* block = at<rt::DisplayObjectContainer>(&panel, "lian_mc/pet_2");
  fillBlock(*block, pet, !awakening);
  block->visible = true;
  (awakening ? awaken_add_ : merge_add_)->alpha = 0;
  ChongWu::getInstance().clickBack();
}

// Flag, panel and listener end together, so that no pick is expected after the panel has gone.
void ChongWuXinXi::closePartnerPanel(rt::DisplayObject& panel) {
  isSelectPet = false;
  panel.visible = false;
  picking_.clear();
}

void ChongWuXinXi::clickMergeUse() {
  if (partner_.is_null()) return say("请选择需要合成的副宠");
  // Captured because PetCompose() must remove the partner that was sent, whatever partner_ holds
  // when the reply comes.
  Json partner = partner_;
  Json id = rt::jget(pet_, "id");
  // Built once and used on two paths: straight after the first dialog, or after the second
  // warning.
  auto send = open_.guard([this, id, partner] {
    HttpQQ::toRequest(HttpQQ::PetCompose, open_.guard([this, partner](const Json& d) { PetCompose(d, partner); }),
                      {{"id1", id}, {"id2", rt::jget(partner, "id")}});
  });
  // A main pet of star 3 with a partner of star 5 gets the extra warning; equal stars do not.
  bool higher = rt::jint(partner, "star") > rt::jint(pet_, "star");
  ask("注意！已觉醒宠物炼合时，觉醒等级将归零;炼合后副宠将消失，主宠的技能和星等可能会发生改变，确定炼合吗？",
      open_.guard([send, higher] {
        if (!higher) return send();
        ask("注意！！！\n当前副宠的星等高于主宠，确定炼合吗？", send);
      }));
}

// The partner leaves the store only once the main pet's new record is accepted. The result face is
// then drawn from pet_, which storeRecord() has just replaced, and the pet screen is refreshed
// last, after both changes.
void ChongWuXinXi::PetCompose(const Json& data, const Json& partner) {
  if (!storeRecord(data)) return;
  say("炼合成功，主宠已发生了变化哦");
  pets::removePet("ChongWuXinXi::PetCompose", rt::jget(partner, "id"));
  merge_choose_->visible = false;
  merge_result_->visible = true;
  fillBlock(*static_cast<rt::DisplayObjectContainer*>(merge_result_), pet_, true);
  ChongWu::getInstance().setData();
}

void ChongWuXinXi::clickAwakenUse() {
  if (partner_.is_null()) return say("请选择需要觉醒的副宠");
  // A star without its row in the table has no price: nothing is sent for it.
  std::string coin = gainField(4), pills = gainField(5);
  if (coin.empty() || pills.empty()) return;
  Json partner = partner_;
  Json id = rt::jget(pet_, "id");
  // The price is needed twice: as text in the dialog, and as the numbers c and p that GainAct()
  // charges later.
  long long c = rt::fieldInt(coin, "_", 0), p = rt::fieldInt(pills, "_", 0);
  ask("注意！觉醒副宠将会消失，同时需要消耗铜钱" + coin + "、琼浆玉露" + pills + "个，确定要觉醒吗？",
      open_.guard([this, id, partner, c, p] {
        HttpQQ::toRequest(HttpQQ::GainAct, open_.guard([this, partner, c, p](const Json& d) { GainAct(d, partner, c, p); }),
                          {{"id1", id}, {"id2", rt::jget(partner, "id")}, {"type", 3}});
      }));
}

// Charges the price quoted in the dialog and does not read the table again. Both amounts arrive
// positive and are negated here, since the calls take a signed change. The partner is used up too,
// so the panel closes instead of showing a result.
void ChongWuXinXi::GainAct(const Json& data, const Json& partner, long long coin, long long pills) {
  const char* who = "ChongWuXinXi::GainAct";
  if (!storeRecord(data)) return;
  say("觉醒成功");
  pets::addCoin(who, -coin);
  SignedIn::bag("ChongWuXinXi::GainAct").changeItem(kAwakeningItem, -pills);
  pets::removePet(who, rt::jget(partner, "id"));
  closePartnerPanel(*jueXing_mc_);
  ChongWu::getInstance().setData();
}

// ----- name and release -----

void ChongWuXinXi::clickRename() {
  // clickRename() borrows the shared naming dialog. Its listeners sit in naming_, apart from
  // open_, so they can end with the dialog while the popup's buttons keep working.
  XiuGaiMingZi& dialog = XiuGaiMingZi::getInstance();
  naming_.clear();
  // Returning before the listeners are added leaves none behind for a dialog that did not open.
  if (!dialog.show(*GameGlobals::top, 3, false)) return;
  naming_.on<GameEvent>(dialog, GameEvent::MODIFY_NAME, [this](GameEvent& e) {
    HttpQQ::toRequest(HttpQQ::PetRename, naming_.guard([this](const Json& d) { PetRename(d); }),
                      {{"name", rt::jstr(e.data)}, {"id", rt::jget(pet_, "id")}});
  });
  naming_.on<GameEvent>(dialog, GameEvent::CLOSE, [this](GameEvent&) { naming_.clear(); });
}

void ChongWuXinXi::PetRename(const Json& data) {
  // A record without its id names no pet: the dialog stays for another try.
  if (!data.is_object() || rt::jstr(data, "id").empty()) return;
  // The listeners go before clickClose(), so a CLOSE event sent by that call does not reach the
  // handler above.
  naming_.clear();
  XiuGaiMingZi::getInstance().clickClose();
  say("恭喜,名字修改成功！");
  storeRecord(data);
}

void ChongWuXinXi::clickFree() {
  Json id = rt::jget(pet_, "id");
  ask("宠物放生可获得一定的内丹，放生的宠物必须为1级，该操作不可逆转，确定放生吗？", open_.guard([this, id] {
        HttpQQ::toRequest(HttpQQ::PetFree, open_.guard([this](const Json& d) { PetFree(d); }), {{"id", id}});
      }));
}

// info holds a whole map of pets here, not one record, so it replaces the list's data and
// storeRecord() is not involved.
void ChongWuXinXi::PetFree(const Json& data) {
  const char* who = "ChongWuXinXi::PetFree";
  const Json& map = rt::jget(data, "info");
  if (!pets::isMap(map)) return;
  say("该宠物放生成功，获得内丹" + rt::jstr(rt::jget(data, "num")) + "颗");
  // A value that passed isMap() without being an object is stored as an empty object, so data
  // keeps one type.
  pets::section(who, "pet_list")["data"] = map.is_object() ? map : Json::object();
  pets::addCount(who, "pet_item", std::to_string(kCore), std::max<long long>(rt::jint(data, "num"), 0));
  // The shown pet has been released, so the popup closes; clickBack() also refreshes the pet
  // screen, which is why the store is written first.
  clickBack();
}
