// Text through SDL_ttf with the CJK font: metrics, drawing, caching, and what happens
// without a usable font.
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "sdl_support.h"

using namespace rt;
using namespace sdl_support;

using SdlText = DrawTest;

namespace {
std::shared_ptr<TextField> field(const std::string& text, double size = 24, std::uint32_t color = 0x000000) {
  auto tf = std::make_shared<TextField>();
  tf->defaultTextFormat.size = size;
  tf->defaultTextFormat.color = color;
  tf->setWidth(300);
  tf->setHeight(60);
  tf->setText(text);
  return tf;
}

// Horizontal extent of the ink in a row band: {first x, last x}, {-1, -1} when none.
std::pair<int, int> inkSpan(const BitmapDataPtr& b, int y0, int y1) {
  int first = -1, last = -1;
  for (int x = 0; x < b->width(); ++x)
    for (int y = y0; y < y1; ++y)
      if ((b->getPixel32(x, y) >> 24) > 0) {
        if (first < 0) first = x;
        last = x;
        break;
      }
  return {first, last};
}
}  // namespace

TEST_F(SdlText, ChineseTextHasWidthAndDrawsInItsBand) {
  const std::string words = "青罗江湖，闭关修炼";
  double w = textMeasurer().width(words, 24, false);
  EXPECT_GT(w, 24 * 9 * 0.8);  // nine full-width characters
  EXPECT_LT(w, 24 * 9 * 1.2);
  auto tf = field(words);
  ASSERT_EQ(tf->numLines(), 1);
  double lineH = tf->lines()[0].height;
  EXPECT_GT(lineH, 24 * 0.9);
  auto b = drawOf(*tf, 300, 60);
  int band = inked(b, 0, 2, 300, static_cast<int>(2 + lineH));
  EXPECT_GT(band, 300) << "the characters left no pixels";
  EXPECT_EQ(inked(b, 0, static_cast<int>(2 + lineH) + 1, 300, 60), 0) << "ink below the line";
  auto [first, last] = inkSpan(b, 0, 60);
  EXPECT_LE(first, 6);
  EXPECT_NEAR(last, 2 + w, 4) << "drawn width strays from the measured width";
}

// Layout reads advances without loading glyphs; they must be those of the glyphs drawn,
// or lines would be laid out wider or narrower than they show.
TEST_F(SdlText, MeasuredAdvancesAreThoseOfTheDrawnGlyphs) {
  auto& fonts = *sharedFonts();
  std::u32string chars = U"青萝游戏已有更新，建议您及时体验新版本哦（）“”《》…！？：；、。铜钱元宝侠客第句服境";
  for (char32_t c = 0x20; c < 0x7F; ++c) chars += c;
  int checked = 0;
  for (int px : {12, 16, 18, 20, 22, 24, 26, 28, 30, 36, 48, 56}) {
    for (bool bold : {false, true}) {
      for (char32_t c : chars) {
        ASSERT_EQ(fonts.advance(c, px, bold), fonts.glyphAdvance(c, px, bold))
            << "U+" << std::hex << static_cast<unsigned>(c) << std::dec << " at " << px << (bold ? " bold" : "");
        ++checked;
      }
    }
  }
  EXPECT_GT(checked, 2000);
}

TEST_F(SdlText, ColourSizeAndBoldAreHonoured) {
  auto red = drawOf(*field("红色", 30, 0xFF0000), 300, 60);
  int reddish = 0;
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 300; ++x) {
      Rgba p = rgba(red->getPixel32(x, y));
      if (p.a == 255) {
        EXPECT_EQ(p.r, 255);
        EXPECT_EQ(p.g, 0);
        ++reddish;
      }
    }
  EXPECT_GT(reddish, 20);

  auto small = inkSpan(drawOf(*field("大小", 16), 300, 60), 0, 60);
  auto large = inkSpan(drawOf(*field("大小", 32), 300, 60), 0, 60);
  EXPECT_GT(large.second - large.first, (small.second - small.first) * 3 / 2);

  auto plain = drawOf(*field("粗体", 24), 300, 60);
  auto boldField = field("", 24);
  boldField->setHtmlText("<b>粗体</b>");
  auto bold = drawOf(*boldField, 300, 60);
  EXPECT_GT(inked(bold, 0, 0, 300, 60), inked(plain, 0, 0, 300, 60));
}

TEST_F(SdlText, AlignmentPlacesTheLineInTheBox) {
  struct Case {
    const char* align;
    int minFirst, maxFirst;
  };
  double w = textMeasurer().width("居中", 24, false);
  int centre = static_cast<int>((300 - w) / 2);
  for (auto c : {Case{"left", 0, 6}, Case{"center", centre - 4, centre + 4},
                 Case{"right", static_cast<int>(300 - 2 - w) - 4, static_cast<int>(300 - 2 - w) + 4}}) {
    SCOPED_TRACE(c.align);
    auto tf = field("居中");
    tf->setAlign(c.align);
    auto [first, last] = inkSpan(drawOf(*tf, 300, 60), 0, 60);
    EXPECT_GE(first, c.minFirst);
    EXPECT_LE(first, c.maxFirst);
  }
}

TEST_F(SdlText, WrappedLinesDrawOneBelowAnother) {
  auto tf = field("一二三四五六七八九十一二三四五六七八九十");
  tf->setWidth(130);
  tf->setHeight(200);
  tf->setWordWrap(true);
  ASSERT_GE(tf->numLines(), 3);
  auto b = drawOf(*tf, 140, 200);
  double y = 2;
  for (auto& line : tf->lines()) {
    EXPECT_GT(inked(b, 0, static_cast<int>(y), 130, static_cast<int>(y + line.height)), 50);
    EXPECT_LE(inkSpan(b, static_cast<int>(y), static_cast<int>(y + line.height)).second, 130);
    y += line.height;
  }
}

TEST_F(SdlText, PasswordFieldsDrawBulletsNotTheText) {
  auto secret = field("abc");
  secret->displayAsPassword = true;
  secret->setText("abc");
  auto asStars = field("***");
  auto a = drawOf(*secret, 300, 60), b = drawOf(*asStars, 300, 60);
  EXPECT_EQ(a->pixels(), b->pixels());
}

TEST_F(SdlText, FocusedInputFieldShowsACaretAfterItsText) {
  auto tf = field("输入");
  tf->type = "input";
  app.stage().addChild(tf);
  auto caretColumn = [&] {
    auto b = drawOf(*tf, 300, 60);
    int x = static_cast<int>(2 + tf->lines()[0].width);
    return inked(b, x - 1, 4, x + 2, 20);
  };
  int unfocused = caretColumn();
  app.stage().setFocus(tf.get());
  EXPECT_GT(caretColumn(), unfocused + 8);
  tf->typeText("中");
  EXPECT_GT(caretColumn(), 8) << "the caret follows the text";
}

// One face serves every size of its style in turn: a text draws the same whatever sizes and
// styles were drawn before it, as from a font set that drew nothing else.
TEST_F(SdlText, ATextDrawsAlikeWhateverSizesWereDrawnBeforeIt) {
  std::string error;
  auto fresh = sdl::FontSet::open(sdl::findFontPath(), error);
  ASSERT_TRUE(fresh->usable()) << error;
  sdl::SdlSnapshotter alone(fresh, pictures);
  const std::string words = "青罗江湖 Abc 123";
  auto expected = alone.draw(*field(words, 24), 300, 60);
  ASSERT_GT(inked(expected, 0, 0, 300, 60), 100);
  for (auto [size, bold] : {std::pair{16.0, false}, {30.0, true}, {24.0, true}, {48.0, false}, {24.0, false}}) {
    SCOPED_TRACE(std::to_string(size) + (bold ? " bold" : ""));
    auto before = field("", size);
    before->setHtmlText(bold ? "<b>其他字号 xyz</b>" : "其他字号 xyz");
    (void)drawOf(*before, 300, 60);
    auto b = drawOf(*field(words, 24), 300, 60);
    int differ = 0;
    for (int y = 0; y < 60; ++y)
      for (int x = 0; x < 300; ++x) differ += b->getPixel32(x, y) != expected->getPixel32(x, y);
    EXPECT_EQ(differ, 0);
  }
}

TEST_F(SdlText, ManySizesInOneFieldAllDraw) {
  // More sizes than the font set keeps open at once.
  std::string html;
  for (int size = 8; size < 76; ++size) html += "<font size=\"" + std::to_string(size) + "\">字</font>";
  auto tf = std::make_shared<TextField>();
  tf->setWordWrap(true);
  tf->setWidth(600);
  tf->setHeight(900);
  tf->setHtmlText(html);
  auto b = drawOf(*tf, 600, 900);
  EXPECT_GT(inked(b, 0, 0, 600, 900), 5000);
}

// A face at a whole pixel size can draw a line wider than the layout measured it at
// that scale (a 22-unit font drawn at 16 pixels on a screen 0.706 of the design): the
// line's last character is drawn whole all the same, at every scale a screen gives.
TEST_F(SdlText, ALineKeepsItsLastCharacterWholeAtEveryScale) {
  const std::string line = "世家携手登塔，每层三位护法把守。击败护法即可登";
  const std::string last = "登";
  auto ink = [&](const std::string& text, double scale) {
    auto holder = std::make_shared<Sprite>();
    auto tf = field(text, 22);
    tf->setWidth(520);
    tf->scaleX = scale;
    tf->scaleY = scale;
    holder->addChild(tf);
    return inked(drawOf(*holder, 1700, 120), 0, 0, 1700, 120);
  };
  for (double scale : {0.40625, 0.5, 0.70625, 0.8, 1.0, 1.6875, 2.4, 3.2}) {
    SCOPED_TRACE(scale);
    const int whole = ink(line, scale), without = ink(line.substr(0, line.size() - last.size()), scale);
    const int alone = ink(last, scale);
    ASSERT_GT(alone, 0);
    EXPECT_GE(whole - without, alone * 8 / 10) << "the last character lost part of its ink";
  }
}

TEST_F(SdlText, TextTexturesAreMadeOnlyWhenTheTextChanges) {
  auto tf = field("缓存");
  sdl::Offscreen off(300, 60, sharedFonts(), pictures);
  auto& stats = off.renderer().stats();
  for (int i = 0; i < 5; ++i) off.renderer().draw(*tf, Matrix{});
  EXPECT_EQ(stats.textRenders, 1u);
  EXPECT_EQ(stats.textDraws, 5u);
  tf->setText("改了");
  off.renderer().draw(*tf, Matrix{});
  tf->x = 20;  // moving is not a change of the text
  tf->alpha = 0.5;
  off.renderer().draw(*tf, Matrix{});
  EXPECT_EQ(stats.textRenders, 2u);
  tf->setTextColor(0xFF0000);
  off.renderer().draw(*tf, Matrix{});
  EXPECT_EQ(stats.textRenders, 3u);
}

TEST_F(SdlText, MissingOrBrokenFontIsReportedAndNothingCrashes) {
  auto dir = std::filesystem::temp_directory_path();
  std::string notFont = (dir / "ql_not_a_font.ttf").string();
  std::ofstream(notFont) << "this is not a font";
  struct Case {
    const char* name;
    std::string path;
    const char* says;
  };
  const std::vector<Case> cases = {
      {"missing file", "/nonexistent/ql-font.ttf", "cannot be read"},
      {"not a font", notFont, "not a usable font"},
      {"nothing found", "", "no font found"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    auto fonts = sdl::FontSet::open({c.path, 0}, error);
    ASSERT_TRUE(fonts);
    EXPECT_FALSE(fonts->usable());
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
    EXPECT_NE(error.find(c.path), std::string::npos) << error;

    // The estimate measurer stays, so layout still works; text is simply not drawn.
    setTextMeasurer(nullptr);
    EXPECT_FALSE(sdl::installTextMeasurer(fonts));
    EXPECT_DOUBLE_EQ(textMeasurer().width("中文", 20, false), 40);
    auto tf = field("看不见的字");
    sdl::SdlSnapshotter blind(fonts, pictures);
    auto b = blind.draw(*tf, 300, 60);
    EXPECT_EQ(inked(b, 0, 0, 300, 60), 0);
  }
  std::filesystem::remove(notFont);
}

TEST_F(SdlText, FontSettingIsObeyedAndItsFailureReported) {
  const char* old = std::getenv("QL_FONT");
  std::string saved = old ? old : "";
  setenv("QL_FONT", "/nonexistent/chosen.ttf", 1);
  EXPECT_EQ(sdl::findFontPath().path, "/nonexistent/chosen.ttf");
  testing::internal::CaptureStderr();
  auto fonts = sdl::FontSet::openDefault();
  std::string err = testing::internal::GetCapturedStderr();
  if (old) setenv("QL_FONT", saved.c_str(), 1);
  else unsetenv("QL_FONT");
  EXPECT_FALSE(fonts->usable());
  EXPECT_NE(err.find("/nonexistent/chosen.ttf"), std::string::npos) << err;
  EXPECT_NE(err.find("will not be drawn"), std::string::npos) << err;
}

TEST_F(SdlText, AScrolledFieldDrawsFromItsFirstShownLine) {
  auto tf = field("一\n二\n三\n四\n五\n六");
  tf->setHeight(70);  // two lines and a part
  const double line = tf->lines()[0].height;
  auto before = drawOf(*tf, 300, 70);
  EXPECT_GT(inked(before, 0, 0, 300, static_cast<int>(line)), 50);
  tf->setScrollV(tf->maxScrollV());
  ASSERT_EQ(tf->scrollV(), 5);
  auto after = drawOf(*tf, 300, 70);
  // The box now shows lines five and six from its top; nothing is drawn below the box.
  // "五" at the top holds more ink than the single stroke of "一" did.
  EXPECT_GT(inked(after, 0, 0, 300, static_cast<int>(line)), inked(before, 0, 0, 300, static_cast<int>(line)));
  EXPECT_GT(inked(after, 0, static_cast<int>(line) + 2, 300, static_cast<int>(2 * line)), 50);
  EXPECT_EQ(inked(after, 0, static_cast<int>(2 * line) + 2, 300, 70), 0) << "no third line: there is none after six";
}
