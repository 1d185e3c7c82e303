/*
 * Runs two exchanges on one screen: picking a grade opens show_mc_, whose yes button spends
 * fragments, and a combine button in he_mc_ checks the bag before its own yes button spends five
 * books. Taps are wired into open_, which show refills and close clears. Replies are guarded by
 * replies_ instead, so the store and bag are still updated after the screen has closed. nowInt
 * holds the picked grade and isHe tells whether the last combine check passed.
 */
#include "martial/TianJi.h"

#include "core/HttpQQ.h"
#include "core/LoadSwf.h"
#include "core/ScreenKit.h"
#include "core/SignedIn.h"
#include "core/TiShi.h"
#include "events/ShiJianCraftCards.h"
#include "gdata/Bag.h"
#include "gdata/LocalData.h"
#include "inventory/HuoDeWuPing.h"
#include "martial/CangJingGe.h"
#include "platform/Tween.h"
#include "utils/GameGlobals.h"

namespace {

using rt::Json;

constexpr double kPanelY = 193;

std::string tenTimes(int grade) { return std::to_string(10 * grade); }

}  // namespace

const std::array<const char*, 11> TianJi::wz = {"零", "一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};

TianJi& TianJi::getInstance() { return rt::instanceOf<TianJi>(); }

// Odd buttons take set 1 and even ones set 2; buttons 1 and 2 use grade 1 books, 3 and 4 grade 2.
// Button 3 is therefore set 1, grade 2.
TianJi::Combine TianJi::combineOf(int button) {
  switch (button) {
    case 1: return {1, 1};
    case 2: return {2, 1};
    case 3: return {1, 2};
    case 4: return {2, 2};
    default: return {0, 0};
  }
}

// Kind 7 at grade 2 gives 7002.
long long TianJi::bookId(int kind, int grade) { return static_cast<long long>(kind) * 1000 + grade; }

TianJi::TianJi() {
  name = "TianJi";
  mc_ = LoadSwf::Instance().getSwfElement("TJLR_MC");
  addChild(mc_);
  show_mc_ = rt::child<rt::Sprite>(mc_.get(), "show_mc");
  he_mc_ = rt::child<rt::Sprite>(mc_.get(), "he_mc");
  for (int g = 1; g <= kGrades; ++g) plain(g);
  show_mc_->visible = false;
  he_mc_->visible = false;
}

void TianJi::plain(int grade) {
  // The range test lets callers pass nowInt while it is 0, when no grade is marked.
  if (grade >= 1 && grade <= kGrades) rt::child<rt::MovieClip>(mc_.get(), "b_" + std::to_string(grade))->gotoAndStop(1);
}

void TianJi::show(rt::DisplayObjectContainer& parent) {
  // Dropping the old listeners first keeps a second show from wiring the buttons twice.
  open_.clear();
  parent.addChild(ptr());
  ScreenKit::slideIn(open_, *this, 0);
  rt::MovieClip* root = mc_.get();
  for (int g = 1; g <= kGrades; ++g)
    ScreenKit::wireClick(open_, *rt::child<rt::Sprite>(root, "cj_" + std::to_string(g)), [this, g] { clickGrade(g); });
  ScreenKit::wireClick(open_, *rt::child<rt::Sprite>(show_mc_, "yes_bt"), [this] { clickYes(); });
  ScreenKit::wireClick(open_, *rt::child<rt::Sprite>(show_mc_, "no_bt"), [this] { clickNo(); });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(root, "he_bt"), [this] { clickHe(); });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(root, "close_mc"), [this] { clickClose(); });
  for (int k = 1; k <= 4; ++k)
    ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(he_mc_, "select_bt" + std::to_string(k)), [this, k] { clickSelect(k); });
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(he_mc_, "yes_bt"), [this] { clickCombine(); });
  refreshCounters();
}

void TianJi::close() {
  // The marked grade has to be reset before nowInt is zeroed, since nowInt tells which one it is.
  plain(nowInt);
  nowInt = 0;
  show_mc_->visible = false;
  he_mc_->visible = false;
  open_.clear();
  removeFromParent();
}

void TianJi::clickClose() {
  // With the combine panel up, the first tap closes just that panel; the next one leaves the
  // screen.
  if (he_mc_->visible) {
    he_mc_->visible = false;
    return;
  }
  close();
}

// ----- scrolls for an art -----

void TianJi::refreshCounters() {
  playerFragment = rt::jarr(SignedIn::record(), "fragments");
  // Every counter starts at zero because the list may have no entry for a grade; the second loop
  // then overwrites those it finds.
  for (int g = 1; g <= kGrades; ++g)
    rt::child<rt::TextField>(mc_.get(), "t_" + std::to_string(g))->setText("0/" + tenTimes(g));
  for (const Json& f : playerFragment) {
    long long g = rt::jint(f, "id");
    if (g < 1 || g > kGrades) continue;
    rt::child<rt::TextField>(mc_.get(), "t_" + std::to_string(g))
        ->setText(std::to_string(rt::jint(f, "num")) + "/" + tenTimes(static_cast<int>(g)));
  }
}

void TianJi::clickGrade(int grade) {
  plain(nowInt);
  rt::child<rt::MovieClip>(mc_.get(), "b_" + std::to_string(grade))->gotoAndStop(2);
  nowInt = grade;
  show_mc_->visible = true;
  const std::string numeral = wz[static_cast<size_t>(grade)];
  rt::child<rt::TextField>(show_mc_, "txt")
      ->setText("需要使用" + tenTimes(grade) + "个" + numeral + "阶残片兑换一个" + numeral + "阶武功");
  bool enough = false;
  // Grade 3 needs 30 fragments: with 30 the yes and no buttons appear, with 29 show_txt takes
  // their place.
  for (const Json& f : rt::jarr(SignedIn::record(), "fragments"))
    if (rt::jint(f, "id") == grade && rt::jint(f, "num") >= 10LL * grade) enough = true;
  rt::child<rt::DisplayObject>(show_mc_, "yes_bt")->visible = enough;
  rt::child<rt::DisplayObject>(show_mc_, "no_bt")->visible = enough;
  rt::child<rt::DisplayObject>(show_mc_, "show_txt")->visible = !enough;
}

void TianJi::clickYes() {
  if (nowInt == 0) return;
  // The grade travels with the request, so the reply charges the right fragments even if another
  // grade was tapped meanwhile.
  const int grade = nowInt;
  HttpQQ::toRequest(HttpQQ::ComposeFragment, replies_.guard([this, grade](const Json& d) { ComposeFragment(d, grade); }),
                    {{"id", grade}});
}

// Takes the price off the stored fragments, for instance 45 of grade 3 become 15, and then
// redraws. refreshCounters reads the store, so it has to follow the deduction.
void TianJi::ComposeFragment(const Json& d, int grade) {
  if (isOpen() && GameGlobals::top) ShiJianCraftCards::showCompose(*GameGlobals::top, d);
  Json& list = SignedIn::store("TianJi::ComposeFragment").data["fragments"];
  if (list.is_array()) {
    for (Json& f : list) {
      if (!f.is_object() || rt::jint(f, "id") != grade) continue;
      f["num"] = rt::jint(f, "num") - 10LL * grade;
      break;
    }
  }
  refreshCounters();
  CangJingGe::getInstance().setData();
  show_mc_->visible = false;
  plain(nowInt);
}

void TianJi::clickNo() {
  show_mc_->visible = false;
  plain(nowInt);
}

// ----- books into a book of the next grade -----

void TianJi::clickHe() {
  he_mc_->visible = true;
  ScreenKit::slideIn(open_, *he_mc_, kPanelY);
  // An earlier check does not carry over: the confirm button does nothing until a combine button
  // passes again.
  isHe = false;
  clearSlots(kSlots);
}

void TianJi::clearSlots(int upTo) {
  for (int i = 1; i <= upTo; ++i) {
    auto* slot = rt::child<rt::DisplayObject>(he_mc_, "book_mc" + std::to_string(i));
    rt::child<rt::DisplayObject>(slot, "book_mc")->visible = false;
    rt::child<rt::TextField>(slot, "book_name_txt")->setText("");
  }
}

// Fills the slots one by one as the books are found. A missing book stops the loop with isHe
// false, leaving the books found so far and the chart on view.
void TianJi::clickSelect(int button) {
  if (!SignedIn::bag("TianJi::clickSelect").has(kProps, kChart)) {
    TiShi::getInstance().show("您没有天机图谱，无法合成", true, false);
    return;
  }
  auto* chart = rt::child<rt::DisplayObject>(he_mc_, "book_mc" + std::to_string(kSlots));
  rt::child<rt::DisplayObject>(chart, "book_mc")->visible = true;
  const Combine c = combineOf(button);
  now_shu_type = c.set;
  now_shu_lv = c.grade;
  // Clears slots 1 to 5 and leaves slot 6, where the chart has just been shown.
  clearSlots(kBooks);
  for (int i = 1; i <= kBooks; ++i) {
    // Set 2 shifts the kind by five: slot 3 at grade 2 looks for kind 8, book 8002.
    const long long id = bookId(c.set == 1 ? i : i + kBooks, c.grade);
    const std::string bookName = rt::jstr(GameGlobals::getObjByConf("inner_skill", "id", Json(id)), "name");
    if (!SignedIn::bag("TianJi::clickSelect").has(kInnerBooks, id)) {
      isHe = false;
      TiShi::getInstance().show("您缺少内功心法[" + bookName + "]，无法合成", true, false);
      return;
    }
    auto* slot = rt::child<rt::DisplayObject>(he_mc_, "book_mc" + std::to_string(i));
    rt::child<rt::DisplayObject>(slot, "book_mc")->visible = true;
    rt::child<rt::TextField>(slot, "book_name_txt")->setText(bookName);
  }
  isHe = true;
  TiShi::getInstance().show("一旦合成将无法返回，继续请点击天机图谱下方的确定按钮哦！", true, false);
}

void TianJi::clickCombine() {
  if (!isHe) return;
  // A copy of the selection goes with the request, since another button may change both fields
  // before the reply.
  const Combine asked{now_shu_type, now_shu_lv};
  // The request names the grade to be made, one above the books used: grade 1 books send lv 2.
  HttpQQ::toRequest(HttpQQ::InnerCombine, replies_.guard([this, asked](const Json& d) { InnerCombine(d, asked); }),
                    {{"t", asked.set}, {"lv", asked.grade + 1}});
}

// Takes one of each of the five books off the bag, worked out from the asked set and grade in the
// same way as clickSelect did. isHe is dropped so that another combine has to be checked against
// the reduced bag.
void TianJi::InnerCombine(const Json& d, const Combine& asked) {
  HuoDeWuPing::showOrBook(isOpen(), "合成成功，获得心法", AwardRecord{"book", rt::jstr(d), 1});
  isHe = false;
  clearSlots(kSlots);
  for (int i = 1; i <= kBooks; ++i)
    SignedIn::bag("TianJi::InnerCombine").changeBook(bookId(asked.set == 1 ? i : i + kBooks, asked.grade), -1);
}
