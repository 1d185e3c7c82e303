// Each dialog drawn offscreen through the runtime's snapshotter with the real font:
// its picture is saved as a PNG and its message must leave ink in its band.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "core/DianJiBangZhu.h"
#include "core/DuiHua.h"
#include "core/HengFuTiShi.h"
#include "core/JiaZai.h"
#include "core/PingJia.h"
#include "core/QingLuo.h"
#include "core/ShengJi.h"
#include "core/TiShi.h"
#include "core/XiuGaiMingZi.h"
#include "entry/BangZhu.h"
#include "entry/GongLue.h"
#include "entry/JHGL.h"
#include "entry/TiShiGL.h"
#include "entry/YinDao2.h"
#include "gdata/LocalData.h"
#include "platform/sdl_support.h"
#include "support/Screens.h"

using namespace testing_support;

namespace {

// Opens each dialog in turn, draws it offscreen with the real font, saves the picture and proves
// that the message is visible. The proof is a comparison: the dialog is drawn once as it stands
// and once with its message field emptied, and the pixels that differ inside the field's bounds
// are the message's ink. The fixture supplies the font, the snapshotter and a small player record,
// since no client is started here to fill them in.
class DialogRenderTest : public ScreenTest {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp skips the test body, so a missing font is reported once and not as
    // a missing message.
    ASSERT_TRUE(sdl_support::sharedFonts()->usable()) << "the CJK font (fonts-wqy-microhei) is needed";
    rt::sdl::installTextMeasurer(sdl_support::sharedFonts());
    app.rt().snapshotter =
        std::make_unique<rt::sdl::SdlSnapshotter>(sdl_support::sharedFonts(), std::make_shared<rt::sdl::PictureCache>());
    QingLuo::data = std::make_shared<LocalData>();
    QingLuo::data->data["playerInfo"] = {{"nickname", "李逍遥"}, {"lv", 3}, {"hp", 120}, {"sex", 1}};
    QingLuo::data->data["info"] = {{"curBaby", "1"}};
    GameGlobals::config["base"] = rt::Json::array({{{"key", "QQ_group"}, {"value", "88886666"}}});
  }
  // The store and the text measurer are global and outlive the fixture, so both are reset to keep
  // them from reaching the next test.
  void TearDown() override {
    QingLuo::data.reset();
    rt::setTextMeasurer(nullptr);
  }

  // Pixels that differ between two pictures inside `band` (picture coordinates).
  static int differing(const rt::BitmapData& a, const rt::BitmapData& b, rt::Rect band) {
    int n = 0;
    // Clips the band to the picture, dropping fractions: a band from -12.5 to 700.4 on a 640-wide
    // picture scans x from 0 to 639. An empty band or one wholly outside gives 0. Only a's size is
    // used, so b must be at least as large.
    int x0 = std::max(0, static_cast<int>(band.x)), y0 = std::max(0, static_cast<int>(band.y));
    int x1 = std::min(a.width(), static_cast<int>(band.right())), y1 = std::min(a.height(), static_cast<int>(band.bottom()));
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x)
        if (a.getPixel32(x, y) != b.getPixel32(x, y)) ++n;
    return n;
  }
};

struct RenderCase {
  const char* name;
  std::function<void()> open;
  // A function and not a pointer, because it is called only after open() has run and the view is
  // there to be asked for.
  std::function<rt::DisplayObject*()> root;
  const char* field;  // the message field, by path under the root
  // Time between opening and drawing. The HengFuTiShi row sets 560, as that banner only passes by
  // and has to be caught while it shows.
  double settleMs = 1200;
};

TEST_F(DialogRenderTest, EveryDialogDrawsItsMessage) {
  // Looks the layer up when a dialog is opened, not when the table is built.
  auto top = []() -> rt::DisplayObjectContainer& { return *GameGlobals::top; };
  std::vector<DialogueLine> scene = {{"left", 1, 1, "游方郎中：小娃娃，要不要看看我的药？"}};
  const RenderCase cases[] = {
      {"TiShi", [] { TiShi::getInstance().show("服务器正被六大门派围攻，请稍候再访问", true, true); },
       [] { return TiShi::getInstance().view().get(); }, "mcc/show_txt"},
      {"JiaZai", [] { JiaZai::getInstance().show(*GameGlobals::bottom); }, [] { return JiaZai::getInstance().view().get(); }, "txt"},
      {"HengFuTiShi", [top] { HengFuTiShi::getInstance().show(top(), "小虎出游了"); },
       [] { return HengFuTiShi::getInstance().view().get(); }, "txt", 560},
      {"ShengJi", [top] { ShengJi::getInstance().show(top()); }, [] { return ShengJi::getInstance().view().get(); }, "name_txt"},
      {"PingJia", [top] { PingJia::getInstance().show(top()); }, [] { return PingJia::getInstance().view().get(); }, "show_txt"},
      {"DuiHua", [top, scene] { DuiHua::getInstance().show(top(), scene); }, [] { return DuiHua::getInstance().view().get(); },
       "left/txt"},
      {"DianJiBangZhu", [top] { DianJiBangZhu::getInstance().show(top(), 1); },
       [] { return DianJiBangZhu::getInstance().view().get(); }, "mcc/body_txt"},
      {"XiuGaiMingZi", [top] { XiuGaiMingZi::getInstance().show(top(), 1, false); },
       [] { return XiuGaiMingZi::getInstance().view().get(); }, "show_txt"},
      {"YinDao2", [top] { YinDao2::getInstance().show(top(), 7); }, [] { return YinDao2::getInstance().view().get(); }, "hint_7"},
      {"TiShiGL", [] { TiShiGL::getInstance().show("完成新手任务可以获得丰厚的奖励", 3); },
       [] { return TiShiGL::getInstance().view().get(); }, "mcc/show_txt"},
      {"BangZhu", [top] { BangZhu::getInstance().show(top()); }, [] { return BangZhu::getInstance().view().get(); },
       "txt_mc/body_txt"},
      {"GongLue", [top] { GongLue::getInstance().show(top()); }, [] { return GongLue::getInstance().view().get(); },
       "txt_mc/body_txt"},
      {"JHGL", [top] { JHGL::getInstance().show(top()); }, [] { return JHGL::getInstance().view().get(); }, "qq_txt"},
  };
  std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "dialog_renders";
  std::filesystem::create_directories(dir);
  auto& snap = *app.rt().snapshotter;
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.open();
    app.advance(c.settleMs);
    rt::DisplayObject* root = c.root();
    auto* tf = rt::child<rt::TextField>(root, c.field);
    // An empty field would make both pictures equal. Being fatal, this ends the whole loop, so the
    // dialogs after it are not drawn.
    ASSERT_FALSE(tf->text().empty());

    auto shown = snap.draw(*root, 640, 960);
    ASSERT_TRUE(shown);
    auto png = snap.encodePng(*shown);
    ASSERT_TRUE(png && png->size() > 8);
    // A PNG starts with an eight-byte signature whose second to fourth bytes are these letters,
    // hence also the size check above.
    EXPECT_EQ(png->substr(1, 3), "PNG");
    std::ofstream(dir / (std::string(c.name) + ".png"), std::ios::binary) << *png;

    std::string keep = tf->text();
    // Only this field changes between the two pictures, so a difference can't come from the
    // background or other texts. The text is put back before the bounds are taken, since an empty
    // field could measure smaller.
    tf->setText("");
    auto blank = snap.draw(*root, 640, 960);
    tf->setText(keep);
    rt::Rect band = tf->getBounds(root);
    // Exactly 40 differing pixels still fails; the margin keeps a few stray pixels from passing as
    // a message.
    EXPECT_GT(differing(*shown, *blank, band), 40) << "no ink in the band of " << c.field;
    // Dialogs open on either layer, so both are emptied before the next case.
    GameGlobals::top->removeChildren();
    GameGlobals::bottom->removeChildren();
  }
}

}  // namespace
