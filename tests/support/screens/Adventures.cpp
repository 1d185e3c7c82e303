// The screen table's entries of the adventures: the tavern, the trials, the story, the
// bounty hunt, the outing.
#include "support/screens/Table.h"

#include "adventures/ChengZhangZhiLu.h"
#include "adventures/JiuGuan.h"
#include "adventures/LiLian.h"
#include "adventures/SSFEL.h"
#include "adventures/WaiChu.h"
#include "core/QingLuo.h"

namespace testing_support::screens {

std::vector<ScreenEntry> adventuresScreens() {
  return {
      {"JiuGuan",
       [](ScreenDriver& d) {
         QingLuo::data->data["isFirstPub"] = false;  // the first visit's dialogue would cover the dialog
         JiuGuan::getInstance().show(top());
         d.settle(700);
         return &JiuGuan::getInstance();
       },
       tapping("back")},
      {"LiLian",
       [](ScreenDriver&) {
         LiLian::getInstance().show(top());
         return &LiLian::getInstance();
       },
       tapping("back_bt")},
      {"ChengZhangZhiLu",
       [](ScreenDriver& d) {
         loadStoryTables();
         ChengZhangZhiLu::getInstance().show(top());
         d.settle(700);
         return &ChengZhangZhiLu::getInstance();
       },
       // The map has no back of its own: the hub's tab bar and close take it out.
       [](ScreenDriver&, rt::DisplayObject&) { ChengZhangZhiLu::getInstance().close(); }},
      {"SSFEL",
       [](ScreenDriver&) {
         loadStandInTables({"arrest_conf"});
         SSFEL::getInstance().show(top());
         return &SSFEL::getInstance();
       },
       tapping("back_bt")},
      {"WaiChu",
       [](ScreenDriver&) {
         loadStandInTables({"task", "walk_map", "walk_map_conf", "base", "item"});
         WaiChu::getInstance().show(top());
         return &WaiChu::getInstance();
       },
       tapping("back_bt")},
  };
}

}  // namespace testing_support::screens
