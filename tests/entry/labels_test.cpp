// The labels a new player reads on the home scenes and the HUD: each one readable on the
// plate it sits on (a contrast of at least 4.5 to 1) and inside that plate and the
// visible screen, with the scene where the scene switcher puts it, at a standard, a tall
// and a tablet screen.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "entry/scene_fixture.h"

namespace scene_test {
namespace {

double luminance(std::uint32_t rgb) {
  auto channel = [](std::uint32_t v) {
    double c = v / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel((rgb >> 16) & 0xFF) + 0.7152 * channel((rgb >> 8) & 0xFF) + 0.0722 * channel(rgb & 0xFF);
}

double contrast(std::uint32_t a, std::uint32_t b) {
  double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

class LabelsTest : public HomeSceneTest, public ::testing::WithParamInterface<std::pair<int, int>> {
 public:
  LabelsTest() : HomeSceneTest(GetParam().first, GetParam().second) {}
  using HomeSceneTest::roomAtEntry;
  // The scenes at the scroll the scene switcher gives them.
  void yardAtEntry() {
    if (GameGlobals::nowPage == "room") {
      ASSERT_TRUE(tapIn(room(), "forecourt_bt"));
    }
    yard().drag.stop();
    yard().x = -498;
  }
  rt::DisplayObject* inRoom(const char* name) { return rt::findByPath(room().background(), name); }
  rt::DisplayObject* inYard(const char* name) { return rt::findByPath(yard().background(), name); }
};

struct Label {
  const char* what;
  std::function<void(LabelsTest&)> scene;
  std::function<rt::DisplayObject*(LabelsTest&)> button;  // a button whose child "label" is read
};

TEST_P(LabelsTest, EachLabelIsReadableOnItsPlateAndOnScreen) {
  enter();
  using T = LabelsTest;
  auto room = [](T& t) { t.roomAtEntry(); };
  auto yard = [](T& t) { t.yardAtEntry(); };
  auto inRoom = [](const char* name) { return [name](T& t) { return t.inRoom(name); }; };
  auto inYard = [](const char* name) { return [name](T& t) { return t.inYard(name); }; };
  const Label labels[] = {
      {"留言", room, inRoom("ly_bt")},
      {"每日一题", room, inRoom("dati")},
      {"外出", yard, inYard("shop_bt")},
  };
  const rt::Stage& stage = app.stage();
  rt::Point topLeft = stage.screenToDesign({0, 0});
  rt::Point bottomRight = stage.screenToDesign({static_cast<double>(stage.fullScreenWidth()),
                                                static_cast<double>(stage.fullScreenHeight())});
  for (const Label& l : labels) {
    SCOPED_TRACE(l.what);
    l.scene(*this);
    auto* button = dynamic_cast<rt::Sprite*>(l.button(*this));
    ASSERT_NE(button, nullptr);
    auto* label = rt::child<rt::TextField>(button, "label");
    ASSERT_EQ(label->text(), l.what);
    // The ink of the centred text, in the button's space.
    rt::Rect box = label->getBounds(button);
    rt::Rect ink{box.x + (box.width - label->textWidth()) / 2, box.y + 2, label->textWidth(), label->textHeight()};
    rt::Point mid{ink.x + ink.width / 2, ink.y + ink.height / 2};
    // The plate: the last filled item of the button's look under the text's middle.
    const rt::Graphics::Item* plate = nullptr;
    for (const auto& item : button->graphics.items())
      if (item.filled && rt::Rect{item.x, item.y, item.w, item.h}.contains(mid.x, mid.y)) plate = &item;
    ASSERT_NE(plate, nullptr) << "the label lies on no plate of its button";
    EXPECT_TRUE(ink.x >= plate->x && ink.y >= plate->y && ink.x + ink.width <= plate->x + plate->w &&
                ink.y + ink.height <= plate->y + plate->h)
        << "the text runs off its plate";
    EXPECT_GE(contrast(label->textColor(), plate->fillColor), 4.5);
    rt::Rect onStage = label->getBounds(nullptr);
    rt::Rect inkOnStage{onStage.x + (onStage.width - label->textWidth() * onStage.width / box.width) / 2, onStage.y,
                        label->textWidth() * onStage.width / box.width, onStage.height};
    EXPECT_GE(inkOnStage.x, topLeft.x);
    EXPECT_LE(inkOnStage.x + inkOnStage.width, bottomRight.x);
    EXPECT_GE(inkOnStage.y, topLeft.y);
    EXPECT_LE(inkOnStage.y + inkOnStage.height, bottomRight.y);
  }
}

TEST_P(LabelsTest, TheDoneMarkOfTheNewcomerTaskLeavesItsTextWhole) {
  enter();
  auto* panel = rt::findByPath(GameGlobals::guideTask.get(), "XSRW_MC/content_mc");
  ASSERT_NE(panel, nullptr);
  auto* text = rt::child<rt::TextField>(panel, "show_txt");
  auto* mark = rt::findByPath(panel, "over_mc");
  ASSERT_NE(mark, nullptr);
  text->setText("完成一次外出任务");
  rt::Rect t = text->getBounds(panel), m = mark->getBounds(panel);
  // The mark may underline the text, never run through it.
  EXPECT_GE(m.y, t.y + 2 + text->textHeight() - 2);
}

INSTANTIATE_TEST_SUITE_P(ScreenSizes, LabelsTest,
                         ::testing::Values(std::make_pair(640, 960), std::make_pair(1080, 2160), std::make_pair(1536, 2048)));

}  // namespace
}  // namespace scene_test
