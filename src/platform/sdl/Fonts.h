#pragma once
// The CJK font through SDL_ttf: one face opened at each pixel size in use (a face set to
// another size drops SDL_ttf's cache of its rendered glyphs, so texts of two sizes drawn in
// turn would render every glyph again; a new face costs some 4 ms at its first glyph), glyph
// advances cached, and a text measurer over the same metrics so that layout and
// drawing agree. Layout measures one character at a time, so kerning is off. The font
// file is mapped into memory once for the run and every face reads it there; an
// advance of a full-width (CJK) character is read from the font's metrics table
// (FreeType's advance without loading the glyph), where that gives what SDL_ttf's glyph
// metrics give.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/Display.h"

typedef struct _TTF_Font TTF_Font;

namespace rt::sdl::detail {
struct FontFile;
}

namespace rt::sdl {

// The font file to use: $QL_FONT when set, else the file that fonts-wqy-microhei installs,
// else what fontconfig picks for "WenQuanYi Micro Hei" with Chinese coverage. `faceIndex`
// is the face inside a collection (.ttc). Empty when nothing is found.
struct FontLocation {
  std::string path;
  long faceIndex = 0;
};
FontLocation findFontPath();

class FontSet {
 public:
  // Opens the font; on failure `error` says why and the set is not usable (measuring
  // then falls back to nothing and text is not drawn).
  static std::shared_ptr<FontSet> open(const FontLocation& where, std::string& error);
  // findFontPath + open, reporting a failure on stderr. Never null.
  static std::shared_ptr<FontSet> openDefault();
  ~FontSet();

  bool usable() const { return usable_; }
  const std::string& path() const { return where_.path; }

  // A face at a pixel size (clamped to 1..400); nullptr when the font is unusable.
  TTF_Font* face(int px, bool bold);
  // Horizontal advance of one code point at a pixel size.
  double advance(char32_t c, int px, bool bold);
  double lineSkip(int px);
  int ascent(int px, bool bold);

  // How many faces were opened (the benchmark shows that sizes are reused).
  int facesOpened() const { return facesOpened_; }
  // The advance as SDL_ttf measures the glyph (loading it): what advance() matches.
  int glyphAdvance(char32_t c, int px, bool bold);

 private:
  FontSet() = default;
  // Whether the advance of `c` at this size and style may be read from the metrics table.
  bool tableServes(char32_t c, int px, bool bold);
  FontLocation where_;
  bool usable_ = false;
  std::map<int, TTF_Font*> faces_;  // key: px * 2 + bold
  // Shared by every set opened on the same face for the whole run: a new set (a new
  // window, a new start) measures without reading the font file again.
  std::shared_ptr<std::unordered_map<std::uint64_t, float>> advances_;
  // The mapped file and its advances table, shared like the advances.
  std::shared_ptr<detail::FontFile> file_;
  int facesOpened_ = 0;
};

// Layout metrics from the real font, in design units (1 unit = 1 px at scale 1).
class TtfMeasurer : public rt::TextMeasurer {
 public:
  explicit TtfMeasurer(std::shared_ptr<FontSet> fonts) : fonts_(std::move(fonts)) {}
  double width(const std::string& utf8, double size, bool bold) override;
  double lineHeight(double size) override;

 private:
  std::shared_ptr<FontSet> fonts_;
};

// Installs the TTF measurer when the font is usable; otherwise leaves the estimate in
// place. Returns whether the real metrics are now in use.
bool installTextMeasurer(const std::shared_ptr<FontSet>& fonts);

}  // namespace rt::sdl
