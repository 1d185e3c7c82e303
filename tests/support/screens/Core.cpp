// The screen table's entries of the client core: the whole client, and the core's dialogs.
#include "support/screens/Table.h"

#include "core/DianJiBangZhu.h"
#include "core/DuiHua.h"
#include "core/HengFuTiShi.h"
#include "core/JiaZai.h"
#include "core/QingLuo.h"
#include "core/ShengJi.h"
#include "core/TiShi.h"
#include "core/XiuGaiMingZi.h"
#include "utils/GameGlobals.h"

namespace testing_support::screens {

// Apart from the whole client, the openers return the dialog's view, not the singleton. The raw
// pointer carries no ownership, so the dialog has to keep its view alive while the entry is in
// use.
std::vector<ScreenEntry> coreScreens() {
  return {
      // The whole client from a device that has signed in before, to the courtyard.
      {"QingLuo", [](ScreenDriver& d) { return startClient(d); }, nullptr, true, 600, 12},
      {"TiShi",
       [](ScreenDriver&) {
         // The callbacks are empty, so a tapped button sets off nothing beyond the dialog's own
         // behaviour.
         TiShi::getInstance().show("确定要出游吗？", true, true, [] {}, [] {}, "前往出游升级", [] {});
         return TiShi::getInstance().view().get();
       },
       tapping("no_bt")},
      {"JiaZai",
       [](ScreenDriver&) {
         // Dereferences the bottom layer, which must therefore exist before this entry opens.
         JiaZai::getInstance().show(*GameGlobals::bottom);
         return JiaZai::getInstance().view().get();
       },
       [](ScreenDriver&, rt::DisplayObject&) { JiaZai::getInstance().closeLoading(); }},
      {"HengFuTiShi",
       [](ScreenDriver&) {
         // No time passes between the two calls, so the second message arrives while the first is
         // still pending. The closer taps nothing: it lets 3200 ms run for both.
         HengFuTiShi::getInstance().show(top(), "一");
         HengFuTiShi::getInstance().show(top(), "二");
         return HengFuTiShi::getInstance().view().get();
       },
       [](ScreenDriver& d, rt::DisplayObject&) { d.app.advance(3200); }},
      {"ShengJi",
       [](ScreenDriver&) {
         ShengJi::getInstance().show(top());
         return ShengJi::getInstance().view().get();
       },
       tapping("close_mc")},
      {"DuiHua",
       [](ScreenDriver&) {
         DuiHua::getInstance().show(top(), std::vector<DialogueLine>{{"left", 1, 1, "路人：你好"}}, [] {}, "继续");
         return DuiHua::getInstance().view().get();
       },
       [](ScreenDriver& d, rt::DisplayObject&) {
         // Three rounds of a tap and 1000 ms, 3 seconds in all, for a dialogue of one line. The
         // count is fixed and does not look at the dialogue, so more lines may need more rounds.
         for (int i = 0; i < 3; ++i) {
           d.app.tapAt(320, 500);
           d.app.advance(1000);
         }
       }},
      {"DianJiBangZhu",
       [](ScreenDriver&) {
         DianJiBangZhu::getInstance().show(top(), 1);
         return DianJiBangZhu::getInstance().view().get();
       },
       tapping("close_mc")},
      {"XiuGaiMingZi",
       [](ScreenDriver&) {
         XiuGaiMingZi::getInstance().show(top(), 1, false);
         return XiuGaiMingZi::getInstance().view().get();
       },
       tapping("close_mc")},
  };
}

}  // namespace testing_support::screens
