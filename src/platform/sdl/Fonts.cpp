#include "platform/sdl/Fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_SIZES_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <utility>

#include "platform/Utf8.h"

namespace rt::sdl {

namespace detail {

// The font file mapped read-only for the whole run (its pages are read as they are
// touched, and never through a stream of seeks and reads), with FreeType's own face on
// it for advances: one size object per pixel size, and for each size and style whether
// the advance read from the metrics table is what SDL_ttf's glyph metrics give.
struct FontFile {
  const unsigned char* bytes = nullptr;
  size_t size = 0;
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  std::map<int, FT_Size> sizes;
  std::map<int, bool> tableAgrees;  // key: px * 2 + bold

  ~FontFile() {
    if (face) FT_Done_Face(face);  // its sizes go with it
    if (library) FT_Done_FreeType(library);
    if (bytes) ::munmap(const_cast<unsigned char*>(bytes), size);
  }

  bool map(const std::string& path, long faceIndex) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
      void* at = ::mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
      if (at != MAP_FAILED) {
        bytes = static_cast<const unsigned char*>(at);
        size = static_cast<size_t>(st.st_size);
      }
    }
    ::close(fd);
    if (!bytes) return false;
    if (FT_Init_FreeType(&library) != 0) library = nullptr;
    if (library && FT_New_Memory_Face(library, bytes, static_cast<FT_Long>(size), faceIndex, &face) != 0) face = nullptr;
    return true;
  }

  // The advance in whole pixels from the metrics table, as hinting rounds it; -1 when it
  // cannot be read.
  int tableAdvance(char32_t c, int px) {
    if (!face) return -1;
    FT_Size& sz = sizes[px];
    if (!sz) {
      if (FT_New_Size(face, &sz) != 0) return sz = nullptr, -1;
      FT_Activate_Size(sz);
      if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(px)) != 0) return -1;
    }
    if (face->size != sz) FT_Activate_Size(sz);
    FT_UInt glyph = FT_Get_Char_Index(face, static_cast<FT_ULong>(c));
    FT_Fixed adv = 0;  // 16.16 pixels
    if (FT_Get_Advance(face, glyph, FT_LOAD_TARGET_LIGHT, &adv) != 0) return -1;
    return static_cast<int>(((adv >> 10) + 32) >> 6);
  }
};

}  // namespace detail

namespace {
bool ensureTtf(std::string& error) {
  if (TTF_WasInit() > 0) return true;
  if (TTF_Init() != 0) {
    error = std::string("the font library cannot start: ") + TTF_GetError();
    return false;
  }
  return true;
}
}  // namespace

// fonts-wqy-microhei's file; its first face is "WenQuanYi Micro Hei".
constexpr const char* kPackagedFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

FontLocation findFontPath() {
  FontLocation loc;
  if (const char* env = std::getenv("QL_FONT"); env && *env) {
    loc.path = env;
    return loc;
  }
  // The font where its package installs it: fontconfig, which reads its whole configuration
  // at each start (some 15 ms of CPU), is asked only when it is not there.
  if (::access(kPackagedFont, R_OK) == 0) {
    loc.path = kPackagedFont;
    return loc;
  }
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (!config) return loc;
  FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>("WenQuanYi Micro Hei:lang=zh-cn"));
  if (pat) {
    FcConfigSubstitute(config, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pat, &result);
    if (match) {
      FcChar8* file = nullptr;
      int index = 0;
      if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
        loc.path = reinterpret_cast<const char*>(file);
      if (FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch) loc.faceIndex = index;
      FcPatternDestroy(match);
    }
    FcPatternDestroy(pat);
  }
  FcConfigDestroy(config);
  return loc;
}

std::shared_ptr<FontSet> FontSet::open(const FontLocation& where, std::string& error) {
  auto set = std::shared_ptr<FontSet>(new FontSet());
  set->where_ = where;
  struct Shared {
    std::shared_ptr<std::unordered_map<std::uint64_t, float>> advances;
    std::shared_ptr<detail::FontFile> file;
  };
  static std::map<std::pair<std::string, long>, Shared> byFace;
  auto& shared = byFace[{where.path, where.faceIndex}];
  if (!shared.advances) shared.advances = std::make_shared<std::unordered_map<std::uint64_t, float>>();
  set->advances_ = shared.advances;
  if (where.path.empty()) {
    error = "no font found: install fonts-wqy-microhei or set QL_FONT to a .ttf/.ttc file";
    return set;
  }
  if (!shared.file) {
    auto file = std::make_shared<detail::FontFile>();
    if (!file->map(where.path, where.faceIndex)) {
      error = "font file \"" + where.path + "\" cannot be read";
      return set;
    }
    shared.file = file;
  }
  set->file_ = shared.file;
  if (!ensureTtf(error)) return set;
  set->usable_ = true;
  // Opening a face proves the file is a font, not just a readable file.
  if (!set->face(20, false)) {
    set->usable_ = false;
    error = "font file \"" + where.path + "\" is not a usable font: " + TTF_GetError();
  }
  return set;
}

std::shared_ptr<FontSet> FontSet::openDefault() {
  std::string error;
  auto set = open(findFontPath(), error);
  if (!set->usable()) std::fprintf(stderr, "qingluo: %s; texts will not be drawn\n", error.c_str());
  return set;
}

FontSet::~FontSet() {
  if (TTF_WasInit() <= 0) return;
  for (auto& [key, f] : faces_) TTF_CloseFont(f);
}

TTF_Font* FontSet::face(int px, bool bold) {
  if (!usable_) return nullptr;
  px = std::clamp(px, 1, 400);
  int key = px * 2 + (bold ? 1 : 0);
  auto it = faces_.find(key);
  if (it != faces_.end()) return it->second;
  // Many sizes can pass by while something is tweened in scale: keep a bounded set.
  if (faces_.size() >= 64) {
    for (auto& [k, f] : faces_) TTF_CloseFont(f);
    faces_.clear();
  }
  SDL_RWops* rw = SDL_RWFromConstMem(file_->bytes, static_cast<int>(std::min<size_t>(file_->size, INT32_MAX)));
  TTF_Font* f = rw ? TTF_OpenFontIndexRW(rw, 1, px, where_.faceIndex) : nullptr;
  if (!f) return nullptr;
  ++facesOpened_;
  TTF_SetFontKerning(f, 0);
  TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
  if (bold) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
  faces_[key] = f;
  return f;
}

double FontSet::advance(char32_t c, int px, bool bold) {
  std::uint64_t key = (static_cast<std::uint64_t>(c) << 20) | (static_cast<std::uint64_t>(px & 0x7FFFF) << 1) |
                      (bold ? 1u : 0u);
  auto& advances = *advances_;
  auto it = advances.find(key);
  if (it != advances.end()) return it->second;
  if (!usable_) return advances[key] = 0;
  px = std::clamp(px, 1, 400);
  float adv = 0;
  if (tableServes(c, px, bold)) adv = static_cast<float>(std::max(0, file_->tableAdvance(c, px)));
  else adv = static_cast<float>(glyphAdvance(c, px, bold));
  advances[key] = adv;
  return adv;
}

int FontSet::glyphAdvance(char32_t c, int px, bool bold) {
  TTF_Font* f = face(px, bold);
  int minx, maxx, miny, maxy, a = 0;
  if (f && TTF_GlyphMetrics32(f, static_cast<Uint32>(c), &minx, &maxx, &miny, &maxy, &a) == 0) return a;
  return 0;
}

bool FontSet::tableServes(char32_t c, int px, bool bold) {
  // Hinting leaves the advances of the full-width (CJK) characters as the table has them;
  // those of Latin letters it may round otherwise, so they are measured on the glyph.
  const bool fullWidth = (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
                         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
                         (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6);
  if (!fullWidth) return false;
  auto [at, fresh] = file_->tableAgrees.try_emplace(px * 2 + (bold ? 1 : 0), false);
  if (fresh) {
    // Checked once per size and style against the glyphs themselves.
    bool same = true;
    for (char32_t k : {U'国', U'，', U'。', U'（'}) same = same && file_->tableAdvance(k, px) == glyphAdvance(k, px, bold);
    at->second = same;
  }
  return at->second;
}

double FontSet::lineSkip(int px) {
  TTF_Font* f = face(px, false);
  return f ? TTF_FontLineSkip(f) : std::round(px * 1.25);
}

int FontSet::ascent(int px, bool bold) {
  TTF_Font* f = face(px, bold);
  return f ? TTF_FontAscent(f) : px;
}

namespace {
// A font size in whole pixels, whatever number the layout passes.
int pixelsOf(double size) { return size > 1 ? static_cast<int>(std::lround(std::min(size, 400.0))) : 1; }
}  // namespace

double TtfMeasurer::width(const std::string& s, double size, bool bold) {
  int px = pixelsOf(size);
  double w = 0;
  for (char32_t c : utf8::decode(s)) w += fonts_->advance(c, px, bold);
  return w;
}

double TtfMeasurer::lineHeight(double size) {
  return fonts_->lineSkip(pixelsOf(size));
}

bool installTextMeasurer(const std::shared_ptr<FontSet>& fonts) {
  if (!fonts || !fonts->usable()) return false;
  rt::setTextMeasurer(std::make_unique<TtfMeasurer>(fonts));
  return true;
}

}  // namespace rt::sdl
