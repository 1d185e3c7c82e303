#pragma once
// Draws the display tree through an SDL_Renderer: vector shapes as triangles (one
// path for every rotation and scale), text fields as one cached texture per field,
// bitmaps from picture files or from pixels in memory, alpha multiplied down the
// tree, rectangular masks as clip rectangles. Per-call overhead dominates small
// shapes on the software renderer, so what does not change is kept ready: shape
// triangles per graphics version, text textures per content version, big opaque
// vector looks as textures, and consecutive shapes go out in one geometry call.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/Display.h"
#include "platform/Geometry.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Color;

// Benchmarks built against older trees test for drawStageChanges with this.
#define QL_RENDERER_DRAWS_CHANGES 1

namespace rt::sdl {

class FontSet;

namespace detail {
struct ObjCache;
// A box with elliptical corners in output pixels: a rectangle (no corners), a rounded
// rectangle, or an ellipse (corners of half the size).
struct PixBox {
  double l, t, r, b, rx, ry;
};
}  // namespace detail

// Decoded picture files by path, shared by all renderers. A file that cannot be read
// is reported once on stderr and then draws as nothing.
class PictureCache {
 public:
  // Relative paths are looked up as given, then under `root` (the resources folder).
  explicit PictureCache(std::string root = "") : root_(std::move(root)) {}
  ~PictureCache();
  PictureCache(const PictureCache&) = delete;
  PictureCache& operator=(const PictureCache&) = delete;

  // ARGB8888 pixels of the picture, or nullptr when it cannot be read.
  SDL_Surface* get(const std::string& path);
  // True when the picture reads and every pixel of it is opaque.
  bool opaque(const std::string& path);
  const std::string& lastError() const { return lastError_; }
  int loads() const { return loads_; }
  int failures() const { return failures_; }

 private:
  std::string resolve(const std::string& path) const;
  std::string root_;
  std::unordered_map<std::string, SDL_Surface*> pictures_;  // nullptr: known bad
  std::unordered_map<std::string, bool> opaque_;
  std::string lastError_;
  int loads_ = 0, failures_ = 0;
};

struct RenderStats {
  std::uint64_t frames = 0;
  std::uint64_t objectsDrawn = 0;    // leaves drawn (shapes, texts, bitmaps)
  std::uint64_t textRenders = 0;     // text textures (re)made
  std::uint64_t textDraws = 0;
  std::uint64_t shapeTextures = 0;   // vector looks (re)drawn into a texture
  std::uint64_t tessellations = 0;   // shape triangles (re)built
  std::uint64_t geometryCalls = 0;   // SDL draw calls issued
  std::uint64_t culled = 0;          // leaves outside the output or the clip
  std::uint64_t presents = 0;        // change draws that found something to draw
  std::uint64_t pixelsDrawn = 0;     // output pixels of the regions redrawn
  std::uint64_t occluded = 0;        // leaves skipped under an opaque leaf
};

// Pixel rectangle [x0, x1) x [y0, y1) of the output.
struct PixRect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
  long long area() const { return empty() ? 0 : static_cast<long long>(x1 - x0) * (y1 - y0); }
  PixRect meet(const PixRect& o) const;
  PixRect join(const PixRect& o) const;
  bool holds(const PixRect& o) const { return o.empty() || (o.x0 >= x0 && o.y0 >= y0 && o.x1 <= x1 && o.y1 <= y1); }
  bool operator==(const PixRect&) const = default;
};

// Liveness of one SDL_Renderer, so that textures cached on display objects are only
// destroyed while their renderer exists.
struct RenderContext {
  SDL_Renderer* renderer = nullptr;
};

class Renderer {
 public:
  // `owns`: destroy the SDL_Renderer with this object.
  Renderer(SDL_Renderer* r, std::shared_ptr<FontSet> fonts, std::shared_ptr<PictureCache> pictures, bool owns = false);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Draws `root` with its children; `toPixels` maps root's own space to output pixels.
  void draw(DisplayObject& root, const Matrix& toPixels);
  // Clears the output and draws the stage with its screen fit, the device screen
  // scaled to the whole output.
  void drawStage(Stage& stage);
  // Draws the stage as drawStage does, but only where something changed since the last
  // drawStage or drawStageChanges on this renderer: the old and new places of every
  // leaf that moved, changed, appeared or went, with everything under and over them
  // there. The output must keep its pixels between calls (a surface does; a window's
  // renderer draws through a canvas, see keepCanvas). Returns false when nothing
  // changed: there is then nothing to present.
  bool drawStageChanges(Stage& stage);
  // The next drawStageChanges redraws everything (a window was exposed, a test wants it).
  void invalidate();
  // Regions the last drawStageChanges redrew (empty when it drew nothing).
  const std::vector<PixRect>& lastDamage() const { return damage_; }
  // For an output whose pixels do not last from one present to the next (a window):
  // drawing goes to a canvas texture kept here, copied to the output on each change.
  void keepCanvas(bool on);
  // A software renderer drawing straight onto this surface: translucent solid fills are
  // blended here by the CPU, exactly as SDL's blended fill does, several pixels at a time.
  void setDirectSurface(SDL_Surface* s) { direct_ = s; }
  // The stage's design -> output pixels for an output of w x h.
  static Matrix stageMatrix(const Stage& stage, int outW, int outH);

  RenderStats& stats() { return stats_; }
  SDL_Renderer* sdl() const { return ctx_->renderer; }
  FontSet* fonts() const { return fonts_.get(); }

  // Vector looks of at least this many items, all opaque and drawn without rotation,
  // are kept as a texture (0 turns it off). Pays where each call costs much (a GPU
  // renderer); on the software renderer straight fills are cheaper than blending a
  // texture, so the bar is higher there.
  int shapeTextureThreshold = 24;

 private:
  struct Vtx;
  struct Span;
  struct LVRange;
  struct Item;
  using PixBox = detail::PixBox;
  using ObjCache = detail::ObjCache;
  void addSpan(int x0, int x1, int y);
  void boxSpans(const PixBox& outer, const PixBox* inner, const Rect& limit);
  void fillSpans(SDL_Color col);
  void addTriangles(const LVRange& range, const Matrix& m, double alpha);
  void paintAxisAligned(const Graphics& g, const void* cache, const Matrix& m, double alpha, const Rect& limit);
  void collect(DisplayObject* o, const Matrix& m, double alpha, bool isRoot, const Rect& clip);
  bool reuse(DisplayObject* o, ObjCache& cache, const Matrix& m, double alpha, const Rect& clip, const Rect& inner);
  void collectOwn(DisplayObject* o, ObjCache& cache, const Matrix& m, double alpha, const Rect& clip);
  void collectFrame(DisplayObject& root, const Matrix& toPixels);
  void paintRegion(const PixRect& region, bool clearFirst);
  void drawItem(const Item& it);
  void setSdlClip(const PixRect& r);
  bool fillDirect(SDL_Color col);
  bool trianglesDirect();
  void triangleSpans(const Vtx* tri);
  void drawGraphics(DisplayObject* o, const Graphics& g, const Matrix& m, double alpha);
  void drawText(TextField* tf, const Matrix& m, double alpha);
  void drawCaret(TextField* tf, const Matrix& m, double alpha);
  void drawBitmap(Bitmap* b, const Matrix& m, double alpha);
  void drawTextureQuad(SDL_Texture* tex, const Rect& local, const Matrix& m, double alpha);
  bool culled(const Rect& local, const Matrix& m);
  void flush();
  SDL_Texture* pictureTexture(const std::string& path);

  std::shared_ptr<RenderContext> ctx_;
  bool owns_;
  std::shared_ptr<FontSet> fonts_;
  std::shared_ptr<PictureCache> pictures_;
  RenderStats stats_;

  Matrix stageToPixels_;
  Rect viewport_, clip_;
  PixRect sdlClip_, output_, lastOutput_;
  bool clipSet_ = false;
  std::vector<Item> items_, prev_;  // leaves of this frame and of the last drawn one, in drawing order
  std::unordered_map<std::uint64_t, size_t> prevAt_;  // where a leaf is in prev_, by serial (made when asked)
  std::uint64_t look_ = 0;                           // the change stamp this frame's collect saw
  std::uint64_t masked_ = 0;                         // masked objects collected so far
  bool prevValid_ = false;
  bool software_ = false;  // SDL's software renderer: its scaled copies depend on the clip
  std::vector<PixRect> damage_;
  std::vector<size_t> opaqueItems_;
  SDL_Surface* direct_ = nullptr;
  bool canvasOn_ = false;
  SDL_Texture* canvas_ = nullptr;
  int canvasW_ = 0, canvasH_ = 0;
  std::vector<Vtx> batch_;  // untextured triangles waiting for one geometry call
  bool batchOpaque_ = true;  // opaque triangles go without blending
  std::vector<Span> spans_;  // pixel rows of the fill being made
  std::vector<Span> heldSpans_;  // a fill's rows, kept while the triangles before it land
  std::unordered_map<std::string, SDL_Texture*> pictureTextures_;
};

}  // namespace rt::sdl
