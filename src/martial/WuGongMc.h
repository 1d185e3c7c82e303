#pragma once
// The martial arts of the current child: the store's `wuXue` list, the operations through
// which every screen adds, raises, removes and looks up arts, the regrouping into the
// screen's tabs, and the training previews (damage, effect, step cost, refine return).
// The server decides every change; these only mirror its replies on the device.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/Display.h"
#include "platform/Runtime.h"

class WuGongMc : public rt::Sprite {
 public:
  static constexpr int kMasterGroup = 10;  // second id digit 1
  static constexpr int kSectGroup = 11;    // second id digit 2

  static WuGongMc& getInstance();
  // Re-sorts the store's list (normal arts by id, then masters' and sect arts by id), fills
  // the groups and tabs and hands the masters' arts to the masters.
  void setData();
  // Records a learnt or improved art: a known art gains one layer (and one cumulative layer)
  // when `lv` is 0, else takes `lv`; a layer past 9 carries into the realm; `state` and
  // `real_lv` above 0 replace them. An art not yet known is appended at layer 1, realm 1,
  // cumulative 1 whatever was passed. True when the art was known.
  bool changeItem(long long id, long long lv = 0, long long state = 0, long long real_lv = 0);
  // Removes the first record of art `id` (an art refined away); an absent id changes nothing.
  void delItem(long long id);
  // The stored record of art `id`, or nullptr.
  const rt::Json* getItem(long long id) const;
  // Removes every masters' and sect art (the child leaves its master).
  void delTech();
  // type 2: among the sect arts, type 1: among the masters' arts (as last regrouped);
  // any other type: in the stored list.
  bool isHave(long long id, int type) const;

  // Training previews, computed in doubles the way the server does.
  static long long getShangHai(long long tier, long long realLv);
  static std::string getEffect(long long type, long long tier, long long state);
  static std::string getUpNum(long long tier, long long layer, long long state);
  static long long getJingNum(long long tier, long long state);
  static std::string getHuaNum(long long tier, long long layer, long long state, bool withBase = true);

  // Group of an art id: 1-9 by its first digit, 10 and 11 for masters' and sect arts; 0 when
  // the id names no group (not a number).
  static int groupOf(const rt::Json& id);

  const std::array<std::vector<rt::Json>, 12>& groups() const { return groups_; }
  const std::vector<int>& tabs() const { return tabs_; }

  // Opens the screen on `parent` in a mode: 1 the view, 2 training.
  void show(rt::DisplayObjectContainer& parent, int mode);
  int mode = 1;

 private:
  WuGongMc() { name = "WuGongMc"; }
  template <class T>
  friend T& rt::instanceOf();

  std::array<std::vector<rt::Json>, 12> groups_;
  std::vector<int> tabs_;
};
