#pragma once
// The tab column and its lists that the martial arts and the inner skills share: one
// reusable `QH_bt1` and one reusable `WuGongBox` per tab position, placed a fixed pitch
// apart; a tab tap selects its tab and shows its list, which slides in from below.
// The screen decides what the tabs are and what a row tap does; a tab taken away by a
// regroup keeps its button and list for the next time it comes back.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Scope.h"

class GameEvent;
class QH_bt1;
class WuGongBox;

class TabLists {
 public:
  struct Tab {
    std::string label;
    const std::vector<rt::Json>* records = nullptr;
  };
  using RowTap = std::function<void(GameEvent&)>;

  // `filter` gives the element the lists show (0 all) each time a list is shown.
  TabLists(double pitch, double listW, double listH, bool isInner, std::function<int()> filter = {});

  // The holders of the tab column and of the shown list, made once with the screen.
  void attach(rt::DisplayObjectContainer& tabs, rt::DisplayObjectContainer& lists);
  // Tab i becomes `tabs[i]`: its button labelled and unselected, its list given the
  // records; no list is shown until the screen shows one.
  void rebuild(const std::vector<Tab>& tabs);
  void select(size_t i);
  // Keeps the selected tab within the tabs left and draws it selected.
  void keepSelection();
  // Shows the selected tab's list: sliding in while wired to an open, else in place.
  void showList();
  // Wires the tab taps and the row taps (`tap`) through `open`, lists made later too.
  void wire(rt::Scope& open, RowTap tap);
  // Unselects the tab and lets go of the open (its scope is the screen's to clear).
  void close(bool emptyList);

  size_t index() const { return tab_; }
  size_t count() const { return shown_; }
  WuGongBox* box(size_t i) const;
  QH_bt1* tab(size_t i) const;

 private:
  void wireBox(WuGongBox& box);
  void clickTab(rt::MouseEvent& e);

  double pitch_, listW_, listH_;
  bool isInner_;
  std::function<int()> filter_;
  rt::DisplayObjectContainer* tabsMc_ = nullptr;
  rt::DisplayObjectContainer* listMc_ = nullptr;
  std::vector<std::shared_ptr<QH_bt1>> tabBts_;
  std::vector<std::shared_ptr<WuGongBox>> boxes_;
  size_t shown_ = 0;
  size_t tab_ = 0;
  rt::Scope* open_ = nullptr;
  RowTap tap_;
};
