#include "platform/sdl/Fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <utility>

#include "platform/Utf8.h"

namespace rt::sdl {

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

FontLocation findFontPath() {
  FontLocation loc;
  if (const char* env = std::getenv("QL_FONT"); env && *env) {
    loc.path = env;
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
  static std::map<std::pair<std::string, long>, std::shared_ptr<std::unordered_map<std::uint64_t, float>>> byFace;
  auto& shared = byFace[{where.path, where.faceIndex}];
  if (!shared) shared = std::make_shared<std::unordered_map<std::uint64_t, float>>();
  set->advances_ = shared;
  if (where.path.empty()) {
    error = "no font found: install fonts-wqy-microhei or set QL_FONT to a .ttf/.ttc file";
    return set;
  }
  if (!std::ifstream(where.path, std::ios::binary).good()) {
    error = "font file \"" + where.path + "\" cannot be read";
    return set;
  }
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
  TTF_Font* f = TTF_OpenFontIndex(where_.path.c_str(), px, where_.faceIndex);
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
  TTF_Font* f = face(px, bold);
  float adv = 0;
  if (f) {
    int minx, maxx, miny, maxy, a = 0;
    if (TTF_GlyphMetrics32(f, static_cast<Uint32>(c), &minx, &maxx, &miny, &maxy, &a) == 0)
      adv = static_cast<float>(a);
  }
  advances[key] = adv;
  return adv;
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
