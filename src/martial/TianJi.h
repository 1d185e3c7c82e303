#pragma once
// The elder of the back mountain: 10N fragment scrolls of grade N buy a grade-N martial
// art for the current child (the server picks it), and with the chart 天机图谱 in the bag
// the five inner-skill books of one set and grade combine into one of the next grade.
// Every number shown is the store's; the server decides each exchange.
#include <array>
#include <memory>
#include <string>

#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"

class TianJi : public rt::Sprite {
 public:
  static constexpr int kGrades = 9;
  static constexpr int kSlots = 6;  // five source books and the chart
  static constexpr int kBooks = 5;
  static constexpr long long kChart = 5009;
  static constexpr int kProps = 5;       // bag category of the chart
  static constexpr int kInnerBooks = 9;  // bag category of the books

  // A combine button's set (1: kinds 1-5, 2: kinds 6-10) and source grade.
  struct Combine {
    int set;
    int grade;
  };
  static Combine combineOf(int button);
  // The inner-skill book of kind k and grade g: k, "00", g.
  static long long bookId(int kind, int grade);

  static TianJi& getInstance();
  void show(rt::DisplayObjectContainer& parent);
  void close();
  bool isOpen() const { return parent() != nullptr; }

  rt::Json playerFragment = rt::Json::array();
  int nowInt = 0;
  int now_shu_type = 0;
  int now_shu_lv = 0;
  bool isHe = false;
  static const std::array<const char*, 11> wz;

 private:
  TianJi();
  template <class T>
  friend T& rt::instanceOf();

  void refreshCounters();
  void clickGrade(int grade);
  void clickYes();
  void clickNo();
  void ComposeFragment(const rt::Json& d, int grade);
  void clickHe();
  void clearSlots(int upTo);  // slots 1 to upTo lose their picture and name
  void clickSelect(int button);
  void clickCombine();
  void InnerCombine(const rt::Json& d, const Combine& asked);
  void clickClose();
  void plain(int grade);

  std::shared_ptr<rt::MovieClip> mc_;
  rt::Sprite* show_mc_ = nullptr;
  rt::Sprite* he_mc_ = nullptr;
  rt::Scope open_;
  // The exchange and combine replies, which book whether it is open or not; only their
  // cards and the elder's own view wait for it.
  rt::Scope replies_;
};
