#include "platform/sdl/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <unordered_map>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/sdl/Fonts.h"

namespace rt::sdl {

struct Renderer::Vtx {
  SDL_Vertex v;
};

namespace {

constexpr double kPi = 3.14159265358979323846;

// A triangle corner in the object's own space with its straight (not premultiplied) colour.
struct LV {
  float x, y;
  SDL_Color c;
};

enum class Kind : std::uint8_t { Other, Shape, Sprite, Text, Bitmap, Container };

// A texture kept for one object on one renderer, with the keys it was made for.
struct CachedTex {
  std::weak_ptr<RenderContext> ctx;
  RenderContext* raw = nullptr;
  SDL_Texture* tex = nullptr;
  std::uint64_t version = 0;
  double scaleX = 0, scaleY = 0;
  std::string align;
  const void* data = nullptr;
  int w = 0, h = 0;
  Rect place;  // where the texture lies in the object's own space
  CachedTex() = default;
  CachedTex(const CachedTex&) = delete;
  CachedTex& operator=(const CachedTex&) = delete;
  ~CachedTex() { release(); }
  void release() {
    if (tex && !ctx.expired()) SDL_DestroyTexture(tex);
    tex = nullptr;
  }
};

}  // namespace

namespace detail {
struct ObjCache {
  static constexpr std::uint32_t kMagic = 0x514C5243;
  std::uint32_t magic = kMagic;
  Kind kind = Kind::Other;
  // Vector look: triangles in local space, rebuilt when the drawing or the level of
  // detail it was made for changes.
  std::uint64_t geomVersion = 0;
  double geomDetail = 0;
  std::vector<LV> tris;
  std::vector<std::pair<size_t, size_t>> itemTris;  // each item's triangles in `tris`
  bool hasPath = false;
  Rect bounds;
  bool opaque = true;
  double lastScaleX = 0, lastScaleY = 0;
  std::vector<std::unique_ptr<CachedTex>> texs;
  // The leaves this subtree gave the last time one renderer collected it, with what it
  // was collected under: while nothing in it changes and it is collected under the same,
  // it gives the same leaves again.
  struct Given {
    const void* renderer = nullptr;
    std::uint64_t look = 0;  // the change stamp seen then
    Matrix m;
    double alpha = 0;
    Rect clip, inner;
    size_t count = 0;
    std::uint64_t first = 0, last = 0;  // serials of the first and last leaf
    size_t at = 0;                      // where the first leaf was, in that frame's leaves
    bool masked = false;                // a masked object lies inside
  } given;
  // A long container's children's bounds in its own space, kept while nothing under it
  // changes, ordered along an axis when the children are (a list), so that the
  // children in view are found by a binary search.
  struct KidIndex {
    std::uint64_t stamp = 0;
    std::vector<Rect> rects;      // empty for an invisible child
    std::vector<double> lo, hi;   // along the axis: the start (carried over empty rects),
                                  // and the running maximum of the ends
    int axis = -1;                // 0 x, 1 y, -1 not ordered
  };
  std::unique_ptr<KidIndex> kids;

  CachedTex& texFor(const std::shared_ptr<RenderContext>& ctx) {
    std::erase_if(texs, [](const std::unique_ptr<CachedTex>& t) { return t->ctx.expired(); });
    for (auto& t : texs)
      if (t->raw == ctx.get()) return *t;
    auto t = std::make_unique<CachedTex>();
    t->ctx = ctx;
    t->raw = ctx.get();
    texs.push_back(std::move(t));
    return *texs.back();
  }
};
}  // namespace detail

namespace {
using detail::ObjCache;

Kind classify(DisplayObject* o) {
  if (dynamic_cast<TextField*>(o)) return Kind::Text;
  if (dynamic_cast<Bitmap*>(o)) return Kind::Bitmap;
  if (dynamic_cast<Sprite*>(o)) return Kind::Sprite;
  if (dynamic_cast<Shape*>(o)) return Kind::Shape;
  if (o->isContainer()) return Kind::Container;
  return Kind::Other;
}

ObjCache& cacheOf(DisplayObject* o) {
  auto* c = static_cast<ObjCache*>(o->renderCache.get());
  if (!c || c->magic != ObjCache::kMagic) {
    auto fresh = std::make_shared<ObjCache>();
    fresh->kind = classify(o);
    c = fresh.get();
    o->renderCache = std::move(fresh);
  }
  return *c;
}

// Pixel coordinates from doubles that may be huge or not numbers at all (a bad position
// must draw nothing, not overflow a conversion).
inline int toInt(double v) {
  if (!(v == v)) return 0;
  return static_cast<int>(std::clamp(v, -1e8, 1e8));
}

double pixelScale(const Matrix& m) { return std::sqrt(std::fabs(m.a * m.d - m.b * m.c)); }

bool finiteItem(const Graphics::Item& it) {
  for (double v : {it.x, it.y, it.w, it.h, it.radius, it.lineWidth, it.fillAlpha, it.lineAlpha})
    if (!std::isfinite(v)) return false;
  for (const Point& p : it.points)
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
  return true;
}

bool axisAligned(const Matrix& m) { return m.b == 0 && m.c == 0 && m.a > 0 && m.d > 0; }

SDL_Color colorOf(std::uint32_t rgb, double alpha) {
  double a = alpha > 0 ? std::min(alpha, 1.0) : 0.0;
  return SDL_Color{static_cast<Uint8>((rgb >> 16) & 0xFF), static_cast<Uint8>((rgb >> 8) & 0xFF),
                   static_cast<Uint8>(rgb & 0xFF), static_cast<Uint8>(std::lround(a * 255))};
}

// ---------- tessellation ----------

class Tess {
 public:
  explicit Tess(std::vector<LV>& out) : out_(out) {}

  void tri(Point a, Point b, Point c, SDL_Color col) {
    out_.push_back({static_cast<float>(a.x), static_cast<float>(a.y), col});
    out_.push_back({static_cast<float>(b.x), static_cast<float>(b.y), col});
    out_.push_back({static_cast<float>(c.x), static_cast<float>(c.y), col});
  }

  void fillConvex(const std::vector<Point>& p, SDL_Color col) {
    for (size_t i = 1; i + 1 < p.size(); ++i) tri(p[0], p[i], p[i + 1], col);
  }

  // Ear clipping: handles the concave outlines a path can make; a self-crossing one
  // falls back to a fan.
  void fillPolygon(std::vector<Point> p, SDL_Color col) {
    if (p.size() > 3 && p.front().x == p.back().x && p.front().y == p.back().y) p.pop_back();
    if (p.size() < 3) return;
    double area = 0;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) area += (p[j].x - p[i].x) * (p[j].y + p[i].y);
    if (area < 0) std::reverse(p.begin(), p.end());  // one winding, so that a positive cross is a convex corner
    std::vector<size_t> idx(p.size());
    for (size_t i = 0; i < idx.size(); ++i) idx[i] = i;
    size_t guard = 0;
    while (idx.size() > 3 && guard < 4 * p.size() * p.size()) {
      bool clipped = false;
      for (size_t i = 0; i < idx.size(); ++i) {
        size_t ia = idx[(i + idx.size() - 1) % idx.size()], ib = idx[i], ic = idx[(i + 1) % idx.size()];
        Point a = p[ia], b = p[ib], c = p[ic];
        double cross = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        ++guard;
        if (cross <= 0) continue;  // reflex corner
        bool inside = false;
        for (size_t k : idx) {
          if (k == ia || k == ib || k == ic) continue;
          if (inTriangle(p[k], a, b, c)) {
            inside = true;
            break;
          }
        }
        if (inside) continue;
        tri(a, b, c, col);
        idx.erase(idx.begin() + static_cast<long>(i));
        clipped = true;
        break;
      }
      if (!clipped) break;
    }
    if (idx.size() >= 3) {
      std::vector<Point> rest;
      for (size_t k : idx) rest.push_back(p[k]);
      fillConvex(rest, col);
    }
  }

  // A band of `width` centred on the outline, mitred at the corners.
  void stroke(const std::vector<Point>& p, bool closed, double width, SDL_Color col) {
    size_t n = p.size();
    if (n < 2) return;
    double hw = width / 2;
    auto normal = [](Point a, Point b) {
      double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
      if (len == 0) return Point{0, 0};
      return Point{-dy / len, dx / len};
    };
    std::vector<Point> outer(n), inner(n);
    for (size_t i = 0; i < n; ++i) {
      bool hasPrev = closed || i > 0, hasNext = closed || i + 1 < n;
      Point np = hasPrev ? normal(p[(i + n - 1) % n], p[i]) : Point{0, 0};
      Point nn = hasNext ? normal(p[i], p[(i + 1) % n]) : Point{0, 0};
      if (!hasPrev) np = nn;
      if (!hasNext) nn = np;
      Point mid{np.x + nn.x, np.y + nn.y};
      double len = std::hypot(mid.x, mid.y);
      Point off{0, 0};
      if (len > 1e-9) {
        mid = {mid.x / len, mid.y / len};
        double cosHalf = mid.x * nn.x + mid.y * nn.y;
        double k = hw / std::max(cosHalf, 0.25);  // limit long spikes at sharp corners
        off = {mid.x * k, mid.y * k};
      } else {
        off = {nn.x * hw, nn.y * hw};
      }
      outer[i] = {p[i].x + off.x, p[i].y + off.y};
      inner[i] = {p[i].x - off.x, p[i].y - off.y};
    }
    size_t segs = closed ? n : n - 1;
    for (size_t i = 0; i < segs; ++i) {
      size_t j = (i + 1) % n;
      tri(outer[i], outer[j], inner[j], col);
      tri(outer[i], inner[j], inner[i], col);
    }
  }

 private:
  static bool inTriangle(Point p, Point a, Point b, Point c) {
    auto side = [](Point p1, Point p2, Point p3) { return (p1.x - p3.x) * (p2.y - p3.y) - (p2.x - p3.x) * (p1.y - p3.y); };
    double d1 = side(p, a, b), d2 = side(p, b, c), d3 = side(p, c, a);
    bool neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
    return !(neg && pos);
  }
  std::vector<LV>& out_;
};

int segmentsFor(double radiusPx, int minSeg, int maxSeg) {
  return std::clamp(toInt(std::ceil(radiusPx * 0.7)) + minSeg, minSeg, maxSeg);
}

std::vector<Point> ellipsePoints(double cx, double cy, double rx, double ry, int n) {
  std::vector<Point> p;
  p.reserve(n);
  for (int i = 0; i < n; ++i) {
    double t = 2 * kPi * i / n;
    p.push_back({cx + rx * std::cos(t), cy + ry * std::sin(t)});
  }
  return p;
}

std::vector<Point> roundRectPoints(double x, double y, double w, double h, double r, int perCorner) {
  std::vector<Point> p;
  if (r <= 0) return {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
  struct Corner {
    double cx, cy, start;
  } corners[4] = {{x + w - r, y + r, -kPi / 2}, {x + w - r, y + h - r, 0}, {x + r, y + h - r, kPi / 2},
                  {x + r, y + r, kPi}};
  for (auto& c : corners)
    for (int i = 0; i <= perCorner; ++i) {
      double t = c.start + (kPi / 2) * i / perCorner;
      p.push_back({c.cx + r * std::cos(t), c.cy + r * std::sin(t)});
    }
  return p;
}

// Triangles of one drawing item at a level of detail (pixels per local unit).
void tessellateItem(const Graphics::Item& it, double detail, Tess& t, bool& opaque) {
  std::vector<Point> outline;
  bool closed = true;
  switch (it.kind) {
    case Graphics::Kind::Rect:
      if (it.w <= 0 || it.h <= 0) return;
      outline = {{it.x, it.y}, {it.x + it.w, it.y}, {it.x + it.w, it.y + it.h}, {it.x, it.y + it.h}};
      break;
    case Graphics::Kind::RoundRect:
      if (it.w <= 0 || it.h <= 0) return;
      outline = roundRectPoints(it.x, it.y, it.w, it.h, it.radius, segmentsFor(it.radius * detail, 2, 16) / 2 + 1);
      break;
    case Graphics::Kind::Circle:
    case Graphics::Kind::Ellipse: {
      double rx = it.w / 2, ry = it.h / 2;
      if (rx <= 0 || ry <= 0) return;
      outline = ellipsePoints(it.x + rx, it.y + ry, rx, ry, segmentsFor(std::max(rx, ry) * detail, 12, 128));
      break;
    }
    case Graphics::Kind::Path:
      outline = it.points;
      closed = outline.size() > 2 && outline.front().x == outline.back().x && outline.front().y == outline.back().y;
      if (closed) outline.pop_back();
      break;
  }
  if (it.filled && it.fillAlpha > 0 && outline.size() >= 3) {
    if (it.fillAlpha < 1) opaque = false;
    SDL_Color c = colorOf(it.fillColor, it.fillAlpha);
    if (it.kind == Graphics::Kind::Path) t.fillPolygon(outline, c);
    else t.fillConvex(outline, c);
  }
  if (it.lineWidth > 0 && it.lineAlpha > 0 && outline.size() >= 2) {
    if (it.lineAlpha < 1) opaque = false;
    // A stroke never gets thinner than one pixel.
    double w = std::max(it.lineWidth, detail > 0 ? 1.0 / detail : it.lineWidth);
    t.stroke(outline, closed, w, colorOf(it.lineColor, it.lineAlpha));
  }
}

// Triangles of a whole drawing, with where each item's triangles lie in `out`.
void tessellate(const Graphics& g, double detail, std::vector<LV>& out, std::vector<std::pair<size_t, size_t>>& ranges,
                bool& opaque) {
  out.clear();
  ranges.clear();
  opaque = true;
  Tess t(out);
  for (auto& it : g.items()) {
    size_t from = out.size();
    if (finiteItem(it)) tessellateItem(it, detail, t, opaque);
    ranges.emplace_back(from, out.size());
  }
}

SDL_Rect toSdlRect(const Rect& r) {
  int l = toInt(std::floor(r.x)), t = toInt(std::floor(r.y));
  int rr = toInt(std::ceil(r.right())), b = toInt(std::ceil(r.bottom()));
  return SDL_Rect{l, t, std::max(0, rr - l), std::max(0, b - t)};
}

}  // namespace

struct Renderer::Item {
  DisplayObject* obj = nullptr;  // valid only during the frame that collected it
  std::uint64_t serial = 0;
  Kind kind = Kind::Other;
  Matrix m;
  double alpha = 1;
  Rect clip;              // the masks' clip in output pixels
  PixRect box;            // the pixels it may touch, within the clip and the output
  PixRect opaque;         // pixels it covers wholly with opaque colour
  std::uint64_t version = 0;
  const void* data = nullptr;
  std::uint32_t flags = 0;
  bool clipExact = true;  // false: a scaled copy, whose pixels SDL's software blitter varies with the clip

  bool sameLook(const Item& o) const {
    return serial == o.serial && kind == o.kind && m.a == o.m.a && m.b == o.m.b && m.c == o.m.c && m.d == o.m.d &&
           m.tx == o.m.tx && m.ty == o.m.ty && alpha == o.alpha && clip.x == o.clip.x && clip.y == o.clip.y &&
           clip.width == o.clip.width && clip.height == o.clip.height && box == o.box && version == o.version &&
           data == o.data && flags == o.flags;
  }
};

// ---------------- PictureCache ----------------

PictureCache::~PictureCache() {
  for (auto& [path, s] : pictures_)
    if (s) SDL_FreeSurface(s);
}

std::string PictureCache::resolve(const std::string& path) const {
  if (path.empty() || path[0] == '/' || root_.empty()) return path;
  if (std::ifstream(path, std::ios::binary).good()) return path;
  return root_ + "/" + path;
}

bool PictureCache::opaque(const std::string& path) {
  auto it = opaque_.find(path);
  if (it != opaque_.end()) return it->second;
  bool all = false;
  if (SDL_Surface* s = get(path)) {
    all = true;
    for (int y = 0; y < s->h && all; ++y) {
      auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const char*>(s->pixels) + y * s->pitch);
      for (int x = 0; x < s->w; ++x)
        if ((row[x] >> 24) != 0xFF) {
          all = false;
          break;
        }
    }
  }
  opaque_[path] = all;
  return all;
}

SDL_Surface* PictureCache::get(const std::string& path) {
  auto it = pictures_.find(path);
  if (it != pictures_.end()) return it->second;
  std::string file = resolve(path);
  SDL_Surface* loaded = file.empty() ? nullptr : IMG_Load(file.c_str());
  SDL_Surface* argb = nullptr;
  if (loaded) {
    argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
  }
  if (argb) {
    ++loads_;
  } else {
    ++failures_;
    const char* why = SDL_GetError();
    lastError_ = "picture \"" + path + "\" cannot be read: " + (why && *why ? why : "not a picture");
    std::fprintf(stderr, "qingluo: %s\n", lastError_.c_str());
  }
  pictures_[path] = argb;
  return argb;
}

// ---------------- Renderer ----------------

// Defined before the constructor: the members hold vectors of them.
struct Renderer::Span {
  SDL_Rect r;
};

struct Renderer::LVRange {
  const void* first;
  size_t count;
};

Renderer::Renderer(SDL_Renderer* r, std::shared_ptr<FontSet> fonts, std::shared_ptr<PictureCache> pictures, bool owns)
    : ctx_(std::make_shared<RenderContext>()), owns_(owns), fonts_(std::move(fonts)),
      pictures_(pictures ? std::move(pictures) : std::make_shared<PictureCache>()) {
  ctx_->renderer = r;
}

Renderer::~Renderer() {
  SDL_Renderer* r = ctx_->renderer;
  if (canvas_) SDL_DestroyTexture(canvas_);
  for (auto& [path, tex] : pictureTextures_)
    if (tex) SDL_DestroyTexture(tex);
  // Textures cached on display objects are freed with the SDL renderer from here on.
  ctx_.reset();
  if (owns_ && r) SDL_DestroyRenderer(r);
}

Matrix Renderer::stageMatrix(const Stage& stage, int outW, int outH) {
  Matrix toOut;
  toOut.a = static_cast<double>(outW) / std::max(1, stage.fullScreenWidth());
  toOut.d = static_cast<double>(outH) / std::max(1, stage.fullScreenHeight());
  return toOut * stage.fitMatrix();
}

void Renderer::drawStage(Stage& stage) {
  SDL_Renderer* r = ctx_->renderer;
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(r, &w, &h);
  SDL_RenderSetClipRect(r, nullptr);
  SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
  SDL_RenderClear(r);
  draw(stage, stageMatrix(stage, w, h));
  // What was drawn is what a later change draw compares with.
  prev_.swap(items_);
  prevValid_ = true;
}

void Renderer::draw(DisplayObject& root, const Matrix& toPixels) {
  ++stats_.frames;
  collectFrame(root, toPixels);
  paintRegion(output_, false);
  prevValid_ = false;
}

PixRect PixRect::meet(const PixRect& o) const {
  PixRect r{std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
  return r.empty() ? PixRect{} : r;
}

PixRect PixRect::join(const PixRect& o) const {
  if (empty()) return o;
  if (o.empty()) return *this;
  return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

namespace {

// The pixels a rectangle touches.
PixRect pixOut(const Rect& r) {
  if (!(r.width > 0) || !(r.height > 0)) return {};
  SDL_Rect s = toSdlRect(r);
  return {s.x, s.y, s.x + s.w, s.y + s.h};
}

Rect grown(const Rect& r, double by) { return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by}; }

Rect toRect(const PixRect& p) {
  return {static_cast<double>(p.x0), static_cast<double>(p.y0), static_cast<double>(p.x1 - p.x0),
          static_cast<double>(p.y1 - p.y0)};
}

// Pixel i is covered when its centre i + 0.5 lies in [x0, x1).
inline int firstPixel(double x) { return toInt(std::ceil(x - 0.5)); }

// Containers with a mask, or with at least this many children, look at each child's
// bounds before walking into it: a long list walks only the rows in view.
constexpr size_t kCullChildren = 16;
// Regions redrawn separately before they are joined into fewer.
constexpr size_t kMaxRegions = 6;
// Opaque leaves looked at for what they hide.
constexpr size_t kOccluders = 8;


// The children's bounds of a long container, rebuilt when something under it changed.
const ObjCache::KidIndex& kidIndex(DisplayObjectContainer* o, ObjCache& cache) {
  if (!cache.kids) cache.kids = std::make_unique<ObjCache::KidIndex>();
  ObjCache::KidIndex& ix = *cache.kids;
  const auto& kids = o->children();
  if (ix.stamp == o->changeStamp() && ix.rects.size() == kids.size()) return ix;
  ix.rects.resize(kids.size());
  for (size_t i = 0; i < kids.size(); ++i) {
    DisplayObject* k = kids[i].get();
    ix.rects[i] = k->visible && !k->isMask() ? k->localMatrix().applyRect(k->localBounds()) : Rect{};
  }
  ix.axis = -1;
  for (int axis : {1, 0}) {
    ix.lo.assign(kids.size(), -INFINITY);
    ix.hi.assign(kids.size(), -INFINITY);
    double lo = -INFINITY, hi = -INFINITY;
    bool ordered = true;
    for (size_t i = 0; i < kids.size() && ordered; ++i) {
      const Rect& r = ix.rects[i];
      if (!r.isEmpty()) {
        double start = axis ? r.y : r.x, end = axis ? r.bottom() : r.right();
        if (!(start >= lo) || !std::isfinite(start) || !std::isfinite(end)) ordered = false;
        lo = start;
        hi = std::max(hi, end);
      }
      ix.lo[i] = lo;
      ix.hi[i] = hi;
    }
    if (ordered) {
      ix.axis = axis;
      break;
    }
  }
  DisplayObject::lookStamp();  // a later change stamps the container anew
  ix.stamp = o->changeStamp();
  return ix;
}

}  // namespace

void Renderer::collectFrame(DisplayObject& root, const Matrix& toPixels) {
  SDL_Renderer* r = ctx_->renderer;
  int w = 0, h = 0;
  if (canvasOn_ && canvas_) {
    w = canvasW_, h = canvasH_;
  } else {
    SDL_GetRendererOutputSize(r, &w, &h);
  }
  SDL_RendererInfo info;
  software_ = SDL_GetRendererInfo(r, &info) == 0 && info.name && std::string(info.name) == "software";
  viewport_ = {0, 0, static_cast<double>(w), static_cast<double>(h)};
  output_ = {0, 0, w, h};
  // Masks are given in stage space; the root may sit anywhere on the stage.
  stageToPixels_ = dynamic_cast<Stage*>(&root) ? toPixels : toPixels * root.concatenatedMatrix().inverted();
  items_.clear();
  prevAt_.clear();
  look_ = DisplayObject::lookStamp();
  collect(&root, toPixels, 1.0, true, viewport_);
  opaqueItems_.clear();
  for (size_t i = 0; i < items_.size(); ++i)
    if (!items_[i].opaque.empty()) opaqueItems_.push_back(i);
  if (opaqueItems_.size() > kOccluders) {
    std::partial_sort(opaqueItems_.begin(), opaqueItems_.begin() + kOccluders, opaqueItems_.end(),
                      [&](size_t a, size_t b) { return items_[a].opaque.area() > items_[b].opaque.area(); });
    opaqueItems_.resize(kOccluders);
    std::sort(opaqueItems_.begin(), opaqueItems_.end());
  }
}

void Renderer::collect(DisplayObject* o, const Matrix& parentM, double parentAlpha, bool isRoot, const Rect& clip) {
  double alpha = parentAlpha * o->alpha;
  Matrix m = isRoot ? parentM : parentM * o->localMatrix();
  // Not drawn: also a transparency that is not a number, or a position that is not one.
  // A mask limits others and is not drawn itself, nor is anything inside it.
  if (!o->visible || o->isMask() || !(alpha > 0.002) || !std::isfinite(m.a) || !std::isfinite(m.b) ||
      !std::isfinite(m.c) || !std::isfinite(m.d) || !std::isfinite(m.tx) || !std::isfinite(m.ty))
    return;
  Rect c = clip;
  if (o->mask) {
    ++masked_;
    c = clip.intersect(stageToPixels_.applyRect(o->mask->getBounds(nullptr)));
    if (c.isEmpty()) return;
  }
  ObjCache& cache = cacheOf(o);
  const bool holder = cache.kind == Kind::Sprite || cache.kind == Kind::Container;
  if (holder && reuse(o, cache, m, alpha, clip, c)) return;
  const size_t first = items_.size();
  const std::uint64_t maskedBefore = masked_;
  collectOwn(o, cache, m, alpha, c);
  if (holder) {
    ObjCache::Given& g = cache.given;
    // A mask may lie outside the subtree and move without marking it: a subtree with a
    // masked object inside is walked again, down to that object.
    g.masked = masked_ != maskedBefore;
    g.renderer = this;
    g.look = look_;
    g.m = m;
    g.alpha = alpha;
    g.clip = clip;
    g.inner = c;
    g.count = items_.size() - first;
    g.at = first;
    g.first = g.count ? items_[first].serial : 0;
    g.last = g.count ? items_.back().serial : 0;
  }
}

namespace {
bool sameMatrix(const Matrix& a, const Matrix& b) {
  return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx && a.ty == b.ty;
}
bool sameRect(const Rect& a, const Rect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
}  // namespace

// A subtree in which nothing changed since this renderer last collected it, collected
// under the same matrix, transparency and clip, gives the leaves it gave then: they are
// taken from the last frame whole, without walking it.
bool Renderer::reuse(DisplayObject* o, ObjCache& cache, const Matrix& m, double alpha, const Rect& clip,
                     const Rect& inner) {
  ObjCache::Given& g = cache.given;
  if (g.renderer != this || g.masked || !prevValid_ || o->changeStamp() > g.look || g.alpha != alpha ||
      !sameMatrix(g.m, m) || !sameRect(g.clip, clip) || !sameRect(g.inner, inner))
    return false;
  if (g.count == 0) return true;
  // Mostly the leaves lie where they lay the frame before; else they are looked up.
  size_t at = g.at;
  if (at >= prev_.size() || prev_[at].serial != g.first) {
    if (prevAt_.empty())
      for (size_t i = 0; i < prev_.size(); ++i) prevAt_.emplace(prev_[i].serial, i);
    auto f = prevAt_.find(g.first);
    if (f == prevAt_.end()) return false;
    at = f->second;
  }
  // The first and the last leaf, that many apart: the leaves between are the subtree's.
  if (at + g.count > prev_.size() || prev_[at + g.count - 1].serial != g.last) return false;
  size_t from = items_.size();
  items_.insert(items_.end(), prev_.begin() + static_cast<long>(at), prev_.begin() + static_cast<long>(at + g.count));
  g.at = from;
  // Pictures in memory change without their bitmaps knowing.
  for (size_t i = from; i < items_.size(); ++i)
    if (items_[i].kind == Kind::Bitmap) items_[i].version = static_cast<const BitmapData*>(items_[i].data)->version();
  return true;
}

void Renderer::collectOwn(DisplayObject* o, ObjCache& cache, const Matrix& m, double alpha, const Rect& c) {
  PixRect clipPx = pixOut(c).meet(output_);
  auto leaf = [&](Kind kind, const Rect& local, double margin) -> Item* {
    Rect px = m.applyRect(local);
    if (local.isEmpty() || px.intersect(c).isEmpty()) {
      ++stats_.culled;
      return nullptr;
    }
    Item& it = items_.emplace_back();
    it.obj = o;
    it.serial = o->serial();
    it.kind = kind;
    it.m = m;
    it.alpha = alpha;
    it.clip = c;
    it.box = pixOut(grown(px, margin)).meet(clipPx);
    return &it;
  };
  auto graphicsLeaf = [&](const Graphics& g) {
    if (g.empty()) return;
    Item* it = leaf(Kind::Shape, g.bounds(), 1.5);
    if (!it) return;
    it->version = g.version();
    it->data = &g;
    // The biggest opaque rectangle of the look hides what lies under it.
    if (!axisAligned(m)) return;
    for (auto& gi : g.items()) {
      if (gi.kind != Graphics::Kind::Rect || !gi.filled || !finiteItem(gi) || gi.w <= 0 || gi.h <= 0) continue;
      if (colorOf(gi.fillColor, gi.fillAlpha * alpha).a != 255) continue;
      PixRect p{firstPixel(m.a * gi.x + m.tx), firstPixel(m.d * gi.y + m.ty), firstPixel(m.a * (gi.x + gi.w) + m.tx),
                firstPixel(m.d * (gi.y + gi.h) + m.ty)};
      p = p.meet(clipPx);
      if (p.area() > it->opaque.area()) it->opaque = p;
    }
  };
  switch (cache.kind) {
    case Kind::Shape:
      graphicsLeaf(static_cast<Shape*>(o)->graphics);
      break;
    case Kind::Text: {
      if (!fonts_ || !fonts_->usable()) break;
      auto* tf = static_cast<TextField*>(o);
      Rect box = tf->localBounds();
      bool caret = tf->type == "input" && tf->stage() && tf->stage()->focus() == tf;
      // The caret follows the text, which may run past the box.
      Rect reach = caret ? box.unite({0, 0, tf->textWidth() + 4, tf->textHeight() + 4}) : box;
      Item* it = leaf(Kind::Text, reach, 1.5);
      if (!it) break;
      if (caret && m.applyRect(box).intersect(c).isEmpty()) it->box = {};  // the field itself is not drawn
      const std::string& align = tf->defaultTextFormat.align;
      it->version = tf->contentVersion();
      it->flags = (align == "left" ? 0u : align == "center" ? 1u : align == "right" ? 2u : 3u) | (caret ? 4u : 0u);
      it->clipExact = !software_ || !axisAligned(m) || (m.a == 1 && m.d == 1);
      break;
    }
    case Kind::Bitmap: {
      auto* b = static_cast<Bitmap*>(o);
      const BitmapDataPtr& data = b->bitmapData();
      if (!data || data->width() <= 0 || data->height() <= 0) break;
      Rect local{0, 0, static_cast<double>(data->width()), static_cast<double>(data->height())};
      Item* it = leaf(Kind::Bitmap, local, 1.5);
      if (!it) break;
      it->version = data->version();
      it->data = data.get();
      it->flags = b->smoothing ? 1u : 0u;
      it->clipExact = !software_ || !axisAligned(m) || (m.a == 1 && m.d == 1);
      if (axisAligned(m) && alpha >= 254.5 / 255 && data->pixels().empty() && !data->sourcePath().empty() &&
          pictures_->opaque(data->sourcePath())) {
        Rect px = m.applyRect(local);
        // A pixel in from every edge: the copy's own rounding and filtering stay inside.
        it->opaque = PixRect{toInt(std::ceil(px.x)) + 1, toInt(std::ceil(px.y)) + 1, toInt(std::floor(px.right())) - 1,
                             toInt(std::floor(px.bottom())) - 1}
                         .meet(clipPx);
      }
      break;
    }
    case Kind::Sprite:
      graphicsLeaf(static_cast<Sprite*>(o)->graphics);
      [[fallthrough]];
    case Kind::Container: {
      auto* holder = static_cast<DisplayObjectContainer*>(o);
      const auto& kids = holder->children();
      const ObjCache::KidIndex* ix = kids.size() >= kCullChildren ? &kidIndex(holder, cache) : nullptr;
      bool cull = o->mask || ix;
      size_t from = 0, to = kids.size();
      if (ix && ix->axis >= 0 && std::fabs(m.a * m.d - m.b * m.c) > 1e-12) {
        // The children in view lie between the first whose running end passes the clip's
        // start and the first that starts after the clip's end.
        Rect local = m.inverted().applyRect(grown(c, 3));
        double lo = ix->axis ? local.y : local.x, hi = ix->axis ? local.bottom() : local.right();
        from = static_cast<size_t>(std::upper_bound(ix->hi.begin(), ix->hi.end(), lo) - ix->hi.begin());
        to = static_cast<size_t>(std::lower_bound(ix->lo.begin(), ix->lo.end(), hi) - ix->lo.begin());
        stats_.culled += kids.size() - (to > from ? to - from : 0);
      }
      for (size_t i = from; i < to; ++i) {
        DisplayObject* k = kids[i].get();
        if (cull && k->visible) {
          Rect b = grown(ix ? m.applyRect(ix->rects[i]) : (m * k->localMatrix()).applyRect(k->localBounds()), 2);
          if (!(b.intersect(c).width > 0)) {
            ++stats_.culled;
            continue;
          }
        }
        collect(k, m, alpha, false, c);
        if (kids.size() <= i || kids[i].get() != k) break;  // cannot happen: nothing runs while collecting
      }
      break;
    }
    case Kind::Other:
      break;
  }
}

bool Renderer::culled(const Rect& local, const Matrix& m) {
  if (local.isEmpty() || m.applyRect(local).intersect(clip_).isEmpty()) {
    ++stats_.culled;
    return true;
  }
  return false;
}

void Renderer::setSdlClip(const PixRect& rc) {
  if (clipSet_ ? rc == sdlClip_ : rc.holds(output_)) return;
  flush();
  sdlClip_ = rc;
  if (rc.holds(output_)) {
    SDL_RenderSetClipRect(ctx_->renderer, nullptr);
    clipSet_ = false;
  } else {
    SDL_Rect s{rc.x0, rc.y0, std::max(0, rc.x1 - rc.x0), std::max(0, rc.y1 - rc.y0)};
    SDL_RenderSetClipRect(ctx_->renderer, &s);
    clipSet_ = true;
  }
}

void Renderer::paintRegion(const PixRect& region, bool clearFirst) {
  SDL_Renderer* r = ctx_->renderer;
  clipSet_ = false;
  sdlClip_ = output_;
  SDL_RenderSetClipRect(r, nullptr);
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
  if (region.empty()) return;
  stats_.pixelsDrawn += static_cast<std::uint64_t>(region.area());
  // Nothing under an opaque leaf that covers the whole region needs drawing.
  size_t start = 0;
  for (size_t k = opaqueItems_.size(); k-- > 0;)
    if (items_[opaqueItems_[k]].opaque.holds(region)) {
      start = opaqueItems_[k];
      clearFirst = false;
      break;
    }
  if (clearFirst) {
    setSdlClip(region);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_Rect all{region.x0, region.y0, region.x1 - region.x0, region.y1 - region.y0};
    SDL_RenderFillRect(r, &all);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
  }
  Rect limit = grown(toRect(region), 2);
  for (size_t i = start; i < items_.size(); ++i) {
    const Item& it = items_[i];
    PixRect part = it.box.meet(region);
    if (part.empty()) continue;
    bool hidden = false;
    for (size_t k : opaqueItems_)
      if (k > i && items_[k].opaque.holds(part)) {
        hidden = true;
        break;
      }
    if (hidden) {
      ++stats_.occluded;
      continue;
    }
    setSdlClip(pixOut(it.clip).meet(output_).meet(region));
    clip_ = it.clip.intersect(limit);
    drawItem(it);
  }
  flush();
  if (clipSet_) SDL_RenderSetClipRect(r, nullptr);
  clipSet_ = false;
  sdlClip_ = output_;
}

void Renderer::drawItem(const Item& it) {
  switch (it.kind) {
    case Kind::Shape:
      drawGraphics(it.obj, *static_cast<const Graphics*>(it.data), it.m, it.alpha);
      break;
    case Kind::Text:
      drawText(static_cast<TextField*>(it.obj), it.m, it.alpha);
      break;
    case Kind::Bitmap:
      drawBitmap(static_cast<Bitmap*>(it.obj), it.m, it.alpha);
      break;
    default:
      break;
  }
}

namespace {

// Joins regions that touch or overlap, then the cheapest pairs, until few are left.
void mergeRegions(std::vector<PixRect>& rs) {
  std::erase_if(rs, [](const PixRect& p) { return p.empty(); });
  if (rs.size() > 64) {
    PixRect all;
    for (auto& p : rs) all = all.join(p);
    rs = {all};
    return;
  }
  for (bool joined = true; joined;) {
    joined = false;
    for (size_t i = 0; i < rs.size() && !joined; ++i)
      for (size_t j = i + 1; j < rs.size(); ++j) {
        PixRect a = rs[i], b = rs[j];
        bool touch = a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1;
        if (touch || a.join(b).area() <= a.area() + b.area()) {
          rs[i] = a.join(b);
          rs.erase(rs.begin() + static_cast<long>(j));
          joined = true;
          break;
        }
      }
  }
  while (rs.size() > kMaxRegions) {
    size_t bi = 0, bj = 1;
    long long best = -1;
    for (size_t i = 0; i < rs.size(); ++i)
      for (size_t j = i + 1; j < rs.size(); ++j) {
        long long cost = rs[i].join(rs[j]).area() - rs[i].area() - rs[j].area();
        if (best < 0 || cost < best) best = cost, bi = i, bj = j;
      }
    rs[bi] = rs[bi].join(rs[bj]);
    rs.erase(rs.begin() + static_cast<long>(bj));
  }
}

// Marks the entries of the longest strictly rising run of `seq` (entries equal to `none`
// take no part).
std::vector<char> keptInOrder(const std::vector<size_t>& seq, size_t none) {
  std::vector<char> kept(seq.size(), 0);
  std::vector<size_t> tails;                          // index in seq of the smallest tail of each length
  std::vector<size_t> before(seq.size(), SIZE_MAX);  // the entry before it in its run
  for (size_t j = 0; j < seq.size(); ++j) {
    if (seq[j] == none) continue;
    auto pos = std::lower_bound(tails.begin(), tails.end(), seq[j], [&](size_t t, size_t v) { return seq[t] < v; });
    if (pos != tails.begin()) before[j] = *(pos - 1);
    if (pos == tails.end()) tails.push_back(j);
    else *pos = j;
  }
  for (size_t j = tails.empty() ? SIZE_MAX : tails.back(); j != SIZE_MAX; j = before[j]) kept[j] = 1;
  return kept;
}

}  // namespace

void Renderer::invalidate() {
  prev_.clear();
  prevValid_ = false;
}

void Renderer::keepCanvas(bool on) {
  canvasOn_ = on;
  if (!on && canvas_) {
    SDL_DestroyTexture(canvas_);
    canvas_ = nullptr;
  }
  invalidate();
}

bool Renderer::drawStageChanges(Stage& stage) {
  SDL_Renderer* r = ctx_->renderer;
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(r, &w, &h);
  if (canvasOn_) {
    if (!canvas_ || canvasW_ != w || canvasH_ != h) {
      if (canvas_) SDL_DestroyTexture(canvas_);
      canvas_ = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, std::max(1, w), std::max(1, h));
      canvasW_ = w, canvasH_ = h;
      invalidate();
    }
    if (canvas_) SDL_SetRenderTarget(r, canvas_);
  }
  ++stats_.frames;
  collectFrame(stage, stageMatrix(stage, w, h));
  damage_.clear();
  if (!prevValid_ || prev_.empty() != items_.empty() || output_ != lastOutput_) {
    damage_.push_back(output_);
  } else {
    // Each leaf is looked for where it was. Leaves that kept their order among
    // themselves (the longest run of rising old places) stay; the others changed places
    // with something and are redrawn where they were and where they are.
    std::vector<char> seen(prev_.size(), 0);
    std::unordered_map<std::uint64_t, size_t> where;
    std::vector<size_t> oldAt(items_.size(), prev_.size());
    size_t next = 0;
    for (size_t j = 0; j < items_.size(); ++j) {
      const Item& it = items_[j];
      size_t k = prev_.size();
      if (next < prev_.size() && prev_[next].serial == it.serial) {
        k = next;
      } else {
        if (where.empty())
          for (size_t i = 0; i < prev_.size(); ++i) where.emplace(prev_[i].serial, i);
        if (auto f = where.find(it.serial); f != where.end()) k = f->second;
      }
      if (k == prev_.size() || seen[k]) {
        damage_.push_back(it.box);
        continue;
      }
      seen[k] = 1;
      next = k + 1;
      oldAt[j] = k;
    }
    std::vector<char> kept = keptInOrder(oldAt, prev_.size());
    for (size_t j = 0; j < items_.size(); ++j) {
      size_t k = oldAt[j];
      if (k == prev_.size()) continue;
      if (!kept[j] || !items_[j].sameLook(prev_[k])) {
        damage_.push_back(items_[j].box);
        damage_.push_back(prev_[k].box);
      }
    }
    for (size_t k = 0; k < prev_.size(); ++k)
      if (!seen[k]) damage_.push_back(prev_[k].box);
    mergeRegions(damage_);
    // A scaled copy drawn by the software blitter is redrawn whole wherever it is touched.
    for (bool grew = true; grew;) {
      grew = false;
      for (const Item& it : items_) {
        if (it.clipExact) continue;
        for (auto& d : damage_)
          if (!d.meet(it.box).empty() && !d.holds(it.box)) {
            d = d.join(it.box);
            grew = true;
          }
      }
      if (grew) mergeRegions(damage_);
    }
  }
  lastOutput_ = output_;
  bool drew = !damage_.empty();
  for (const PixRect& d : damage_) paintRegion(d, true);
  prev_.swap(items_);
  prevValid_ = true;
  if (canvasOn_ && canvas_) {
    SDL_SetRenderTarget(r, nullptr);
    if (drew) {
      SDL_SetTextureBlendMode(canvas_, SDL_BLENDMODE_NONE);
      SDL_RenderCopy(r, canvas_, nullptr, nullptr);
    }
  }
  if (drew) ++stats_.presents;
  return drew;
}

namespace {

// Horizontal extent of the box on the row whose pixel centres lie at `yc`.
using detail::PixBox;

bool boxSpan(const PixBox& b, double yc, double& l, double& r) {
  if (yc < b.t || yc >= b.b) return false;
  double inset = 0;
  if (b.rx > 0 && b.ry > 0) {
    double dy = 0;
    if (yc < b.t + b.ry) dy = (b.t + b.ry - yc) / b.ry;
    else if (yc > b.b - b.ry) dy = (yc - (b.b - b.ry)) / b.ry;
    if (dy > 0) inset = b.rx * (1 - std::sqrt(std::max(0.0, 1 - dy * dy)));
  }
  l = b.l + inset;
  r = b.r - inset;
  return r > l;
}

}  // namespace

void Renderer::addSpan(int x0, int x1, int y) {
  if (x1 <= x0) return;
  // Rows with the same extent as the row above grow that rectangle instead.
  if (!spans_.empty()) {
    SDL_Rect& last = spans_.back().r;
    if (last.x == x0 && last.w == x1 - x0 && last.y + last.h == y) {
      ++last.h;
      return;
    }
  }
  spans_.push_back({SDL_Rect{x0, y, x1 - x0, 1}});
}

void Renderer::boxSpans(const PixBox& outer, const PixBox* inner, const Rect& limit) {
  int j0 = std::max(firstPixel(outer.t), toInt(std::floor(limit.y)));
  int j1 = std::min(firstPixel(outer.b), toInt(std::ceil(limit.bottom())));
  if (j0 >= j1) return;
  // Rows between these edges all have the same extent; only rows crossing a curved
  // corner are worked out one by one.
  double edges[6] = {outer.t + outer.ry, outer.b - outer.ry, 0, 0, 0, 0};
  int nEdges = 2;
  if (inner) {
    for (double e : {inner->t, inner->t + inner->ry, inner->b - inner->ry, inner->b}) edges[nEdges++] = e;
  }
  int cuts[8] = {j0, j1};
  int nCuts = 2;
  for (int i = 0; i < nEdges; ++i) cuts[nCuts++] = std::clamp(firstPixel(edges[i]), j0, j1);
  // At most eight: sorted by insertion (GCC misreads std::sort's bounds on so short an array).
  for (int i = 1; i < nCuts; ++i)
    for (int k = i; k > 0 && cuts[k - 1] > cuts[k]; --k) std::swap(cuts[k - 1], cuts[k]);
  auto curved = [](const PixBox& b, double yc) {
    return b.rx > 0 && b.ry > 0 && (yc < b.t + b.ry || yc > b.b - b.ry) && yc >= b.t && yc < b.b;
  };
  auto row = [&](int j) {
    double yc = j + 0.5, ol, orr, il, ir;
    if (!boxSpan(outer, yc, ol, orr)) return;
    int a = firstPixel(ol), d = firstPixel(orr);
    if (inner && boxSpan(*inner, yc, il, ir)) {
      int b = std::max(a, firstPixel(il)), c = std::min(d, firstPixel(ir));
      if (b < c) {
        addSpan(a, b, j);
        addSpan(c, d, j);
        return;
      }
    }
    addSpan(a, d, j);
  };
  for (int k = 0; k + 1 < nCuts; ++k) {
    int from = cuts[k], to = cuts[k + 1];
    if (from >= to) continue;
    double mid = (from + to) / 2.0;
    bool straight = !curved(outer, mid) && !(inner && curved(*inner, mid));
    if (!straight || to - from < 3) {
      for (int j = from; j < to; ++j) row(j);
      continue;
    }
    // One row says it for the whole band.
    size_t before = spans_.size();
    int bottomBefore = before ? spans_[before - 1].r.y + spans_[before - 1].r.h : 0;
    row(from);
    int grow = to - from - 1;
    for (size_t i = before; i < spans_.size(); ++i) spans_[i].r.h += grow;
    if (before && spans_[before - 1].r.y + spans_[before - 1].r.h == bottomBefore + 1 && bottomBefore == from)
      spans_[before - 1].r.h += grow;  // the row joined the rectangle above
  }
}

void Renderer::fillSpans(SDL_Color col) {
  if (spans_.empty()) return;
  flush();
  SDL_Renderer* r = ctx_->renderer;
  if (fillDirect(col)) {
    spans_.clear();
    return;
  }
  SDL_SetRenderDrawBlendMode(r, col.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(r, col.r, col.g, col.b, col.a);
  static_assert(sizeof(Span) == sizeof(SDL_Rect));
  SDL_RenderFillRects(r, reinterpret_cast<const SDL_Rect*>(spans_.data()), static_cast<int>(spans_.size()));
  ++stats_.geometryCalls;
  spans_.clear();
}

namespace {

// SDL's blended fill of ARGB8888, to the bit: each channel d becomes
// d * (255 - a) / 255 + c * a / 255 (integer divisions), the alpha d * (255 - a) / 255 + a.
// x / 255 == (x + 1 + (x >> 8)) >> 8 for every product of two bytes.
void blendRow(std::uint32_t* px, int n, SDL_Color col) {
  const unsigned a = col.a, inva = 255 - a;
  const unsigned pr = col.r * a / 255, pg = col.g * a / 255, pb = col.b * a / 255;
  int i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i mul = _mm_set1_epi16(static_cast<short>(inva));
  const __m128i one = _mm_set1_epi16(1);
  // Channel order in memory: b, g, r, a.
  const __m128i add = _mm_setr_epi16(static_cast<short>(pb), static_cast<short>(pg), static_cast<short>(pr),
                                     static_cast<short>(a), static_cast<short>(pb), static_cast<short>(pg),
                                     static_cast<short>(pr), static_cast<short>(a));
  auto half = [&](__m128i v) {
    __m128i x = _mm_mullo_epi16(v, mul);
    x = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one), _mm_srli_epi16(x, 8)), 8);
    return _mm_add_epi16(x, add);
  };
  for (; i + 4 <= n; i += 4) {
    __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(px + i));
    __m128i lo = half(_mm_unpacklo_epi8(v, zero)), hi = half(_mm_unpackhi_epi8(v, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(px + i), _mm_packus_epi16(lo, hi));
  }
#endif
  for (; i < n; ++i) {
    std::uint32_t d = px[i];
    unsigned da = d >> 24, dr = (d >> 16) & 0xFF, dg = (d >> 8) & 0xFF, db = d & 0xFF;
    px[i] = ((inva * da / 255 + a) << 24) | ((inva * dr / 255 + pr) << 16) | ((inva * dg / 255 + pg) << 8) |
            (inva * db / 255 + pb);
  }
}

}  // namespace

bool Renderer::fillDirect(SDL_Color col) {
  SDL_Renderer* r = ctx_->renderer;
  if (!direct_ || direct_->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_GetRenderTarget(r)) return false;
  SDL_RenderFlush(r);  // what was queued lands first
  PixRect limit = (clipSet_ ? sdlClip_ : output_).meet({0, 0, direct_->w, direct_->h});
  // An opaque fill is the colour as SDL maps it, written with ordinary stores: SDL's own
  // fill streams past the caches, which costs more than the write for small rectangles.
  const std::uint32_t solid = 0xFF000000u | (std::uint32_t{col.r} << 16) | (std::uint32_t{col.g} << 8) | col.b;
  for (const Span& s : spans_) {
    PixRect p = PixRect{s.r.x, s.r.y, s.r.x + s.r.w, s.r.y + s.r.h}.meet(limit);
    for (int y = p.y0; y < p.y1; ++y) {
      auto* row = reinterpret_cast<std::uint32_t*>(static_cast<char*>(direct_->pixels) + y * direct_->pitch) + p.x0;
      if (col.a == 255) std::fill_n(row, p.x1 - p.x0, solid);
      else blendRow(row, p.x1 - p.x0, col);
    }
  }
  ++stats_.geometryCalls;
  return true;
}

void Renderer::addTriangles(const LVRange& range, const Matrix& m, double alpha) {
  auto* tris = static_cast<const LV*>(range.first);
  for (size_t i = 0; i < range.count; ++i) {
    const LV& lv = tris[i];
    SDL_Color col = lv.c;
    if (alpha < 1) col.a = static_cast<Uint8>(std::lround(lv.c.a * alpha));
    bool opaque = col.a == 255;
    if (!batch_.empty() && opaque != batchOpaque_) flush();
    batchOpaque_ = opaque;
    SDL_Vertex v;
    v.position = {static_cast<float>(m.a * lv.x + m.c * lv.y + m.tx), static_cast<float>(m.b * lv.x + m.d * lv.y + m.ty)};
    v.color = col;
    v.tex_coord = {0, 0};
    batch_.push_back({v});
  }
}

void Renderer::paintAxisAligned(const Graphics& g, const void* cache, const Matrix& m, double alpha, const Rect& limit) {
  const ObjCache& c = *static_cast<const ObjCache*>(cache);
  double sx = std::fabs(m.a), sy = std::fabs(m.d);
  size_t index = 0;
  for (auto& it : g.items()) {
    size_t item = index++;
    if (!finiteItem(it)) continue;
    if (it.kind == Graphics::Kind::Path) {
      if (item < c.itemTris.size()) {
        auto [from, to] = c.itemTris[item];
        addTriangles(LVRange{c.tris.data() + from, to - from}, m, alpha);
      }
      continue;
    }
    if (it.w <= 0 || it.h <= 0) continue;
    double x0 = m.a * it.x + m.tx, x1 = m.a * (it.x + it.w) + m.tx;
    double y0 = m.d * it.y + m.ty, y1 = m.d * (it.y + it.h) + m.ty;
    PixBox box{std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1), 0, 0};
    if (it.kind == Graphics::Kind::RoundRect) {
      box.rx = it.radius * sx;
      box.ry = it.radius * sy;
    } else if (it.kind != Graphics::Kind::Rect) {
      box.rx = it.w / 2 * sx;
      box.ry = it.h / 2 * sy;
    }
    if (it.filled && it.fillAlpha > 0) {
      boxSpans(box, nullptr, limit);
      fillSpans(colorOf(it.fillColor, it.fillAlpha * alpha));
    }
    if (it.lineWidth > 0 && it.lineAlpha > 0) {
      // Centred on the outline, never thinner than a pixel.
      double hx = std::max(it.lineWidth * sx, 1.0) / 2, hy = std::max(it.lineWidth * sy, 1.0) / 2;
      bool round = box.rx > 0;
      PixBox outer{box.l - hx, box.t - hy, box.r + hx, box.b + hy, round ? box.rx + hx : 0, round ? box.ry + hy : 0};
      PixBox inner{box.l + hx, box.t + hy, box.r - hx, box.b - hy, round ? std::max(0.0, box.rx - hx) : 0,
                   round ? std::max(0.0, box.ry - hy) : 0};
      boxSpans(outer, inner.r > inner.l && inner.b > inner.t ? &inner : nullptr, limit);
      fillSpans(colorOf(it.lineColor, it.lineAlpha * alpha));
    }
  }
}

void Renderer::drawGraphics(DisplayObject* o, const Graphics& g, const Matrix& m, double alpha) {
  if (g.empty()) return;
  ObjCache& c = cacheOf(o);
  double s = pixelScale(m);
  bool straight = m.b == 0 && m.c == 0 && m.a != 0 && m.d != 0;
  // Triangles are needed for paths, and for everything turned by a rotation. Curves are
  // re-cut only when the on-screen size changes a lot.
  bool detailOk = c.geomDetail > 0 && s <= c.geomDetail * 1.5 && s >= c.geomDetail / 1.5;
  if (c.geomVersion != g.version() || (!detailOk && (!straight || c.hasPath))) {
    tessellate(g, s, c.tris, c.itemTris, c.opaque);
    c.hasPath = std::any_of(g.items().begin(), g.items().end(),
                            [](const Graphics::Item& it) { return it.kind == Graphics::Kind::Path; });
    c.geomVersion = g.version();
    c.geomDetail = std::max(s, 1e-6);
    c.bounds = g.bounds();
    ++stats_.tessellations;
  }
  if (culled(c.bounds, m)) return;
  ++stats_.objectsDrawn;

  if (!straight) {
    addTriangles(LVRange{c.tris.data(), c.tris.size()}, m, alpha);
    return;
  }

  bool steady = m.a == c.lastScaleX && m.d == c.lastScaleY;
  c.lastScaleX = m.a;
  c.lastScaleY = m.d;
  int items = static_cast<int>(g.items().size());
  if (shapeTextureThreshold > 0 && items >= shapeTextureThreshold && c.opaque && m.a > 0 && m.d > 0 && steady) {
    CachedTex& t = c.texFor(ctx_);
    if (t.version != g.version() || t.scaleX != m.a || t.scaleY != m.d) {
      flush();
      t.release();
      Rect b = c.bounds;
      int tw = std::clamp(toInt(std::ceil(b.width * m.a)) + 2, 1, 4096);
      int th = std::clamp(toInt(std::ceil(b.height * m.d)) + 2, 1, 4096);
      SDL_Renderer* r = ctx_->renderer;
      t.tex = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, tw, th);
      if (t.tex) {
        // Whole pixels of offset, so that the look lands exactly as if drawn directly.
        double fx = m.a * b.x + m.tx, fy = m.d * b.y + m.ty;
        double ox = std::floor(fx) - 1, oy = std::floor(fy) - 1;
        Matrix local{m.a, 0, 0, m.d, m.tx - ox, m.ty - oy};
        SDL_Texture* prev = SDL_GetRenderTarget(r);
        SDL_SetRenderTarget(r, t.tex);
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
        SDL_RenderClear(r);
        paintAxisAligned(g, &c, local, 1.0, {0, 0, static_cast<double>(tw), static_cast<double>(th)});
        flush();
        SDL_SetRenderTarget(r, prev);
        if (clipSet_) {
          SDL_Rect rc{sdlClip_.x0, sdlClip_.y0, sdlClip_.x1 - sdlClip_.x0, sdlClip_.y1 - sdlClip_.y0};
          SDL_RenderSetClipRect(r, &rc);
        }
        SDL_SetTextureBlendMode(t.tex, SDL_BLENDMODE_BLEND);
        // Kept in output pixels relative to the object's origin.
        t.place = {ox - m.tx, oy - m.ty, static_cast<double>(tw), static_cast<double>(th)};
        ++stats_.shapeTextures;
      }
      t.version = g.version();
      t.scaleX = m.a;
      t.scaleY = m.d;
    }
    if (t.tex) {
      flush();
      SDL_Renderer* r = ctx_->renderer;
      SDL_SetTextureAlphaMod(t.tex, static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255)));
      // The texture was made at this scale: place it on whole pixels.
      SDL_Rect dst{toInt(std::round(m.tx + t.place.x)), toInt(std::round(m.ty + t.place.y)),
                   toInt(t.place.width), toInt(t.place.height)};
      SDL_RenderCopy(r, t.tex, nullptr, &dst);
      ++stats_.geometryCalls;
      return;
    }
  }
  paintAxisAligned(g, &c, m, alpha, clip_);
}

namespace {

bool sameColor(const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// Where the edge from `a` to `b` crosses the row through `y`. The two ends are taken in one
// order whichever triangle asks, so that triangles sharing the edge meet on the same pixel.
double edgeX(SDL_FPoint a, SDL_FPoint b, double y) {
  if (b.y < a.y || (b.y == a.y && b.x < a.x)) std::swap(a, b);
  return a.x + (y - a.y) * (static_cast<double>(b.x) - a.x) / (static_cast<double>(b.y) - a.y);
}

}  // namespace

// The pixels whose centres lie in the triangle, as rows: the rows and columns are half-open,
// so triangles that share an edge cover each pixel along it once.
void Renderer::triangleSpans(const Vtx* tri) {
  SDL_FPoint p[3] = {tri[0].v.position, tri[1].v.position, tri[2].v.position};
  for (const SDL_FPoint& v : p)
    if (!std::isfinite(v.x) || !std::isfinite(v.y)) return;
  std::sort(p, p + 3, [](const SDL_FPoint& l, const SDL_FPoint& r) { return l.y < r.y || (l.y == r.y && l.x < r.x); });
  const double w = direct_->w, h = direct_->h;
  const int j0 = static_cast<int>(std::max(0.0, std::ceil(p[0].y - 0.5)));
  const int j1 = static_cast<int>(std::min(h, std::ceil(p[2].y - 0.5)));
  for (int j = j0; j < j1; ++j) {
    const double y = j + 0.5;
    const double xl = edgeX(p[0], p[2], y);
    const double xs = y < p[1].y ? edgeX(p[0], p[1], y) : edgeX(p[1], p[2], y);
    const double lo = std::clamp(std::min(xl, xs), -1.0, w + 1), hi = std::clamp(std::max(xl, xs), -1.0, w + 1);
    addSpan(static_cast<int>(std::ceil(lo - 0.5)), static_cast<int>(std::ceil(hi - 0.5)), j);
  }
}

// Flat-coloured triangles straight onto the software surface, a colour's run at a time.
// SDL's rasterizer tests every pixel of each triangle's bounding box, which for the long thin
// triangles of a stroked line is most of the frame.
bool Renderer::trianglesDirect() {
  SDL_Renderer* r = ctx_->renderer;
  if (!direct_ || direct_->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_GetRenderTarget(r)) return false;
  const size_t n = batch_.size() / 3 * 3;
  for (size_t i = 0; i < n; i += 3)
    if (!sameColor(batch_[i].v.color, batch_[i + 1].v.color) || !sameColor(batch_[i].v.color, batch_[i + 2].v.color))
      return false;
  // A fill may be waiting in the rows for these triangles to land first.
  heldSpans_.clear();
  heldSpans_.swap(spans_);
  for (size_t i = 0; i < n;) {
    const SDL_Color col = batch_[i].v.color;
    for (; i < n && sameColor(batch_[i].v.color, col); i += 3) triangleSpans(&batch_[i]);
    fillDirect(col);
    spans_.clear();
  }
  spans_.swap(heldSpans_);
  batch_.clear();
  return true;
}

void Renderer::flush() {
  if (batch_.empty()) return;
  if (trianglesDirect()) return;
  static_assert(sizeof(Vtx) == sizeof(SDL_Vertex));
  SDL_Renderer* r = ctx_->renderer;
  SDL_SetRenderDrawBlendMode(r, batchOpaque_ ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(r, nullptr, reinterpret_cast<const SDL_Vertex*>(batch_.data()), static_cast<int>(batch_.size()),
                     nullptr, 0);
  ++stats_.geometryCalls;
  batch_.clear();
}

void Renderer::drawTextureQuad(SDL_Texture* tex, const Rect& local, const Matrix& m, double alpha) {
  flush();
  SDL_Renderer* r = ctx_->renderer;
  Uint8 a = static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
  ++stats_.geometryCalls;
  if (axisAligned(m)) {
    SDL_SetTextureAlphaMod(tex, a);
    SDL_FRect dst{static_cast<float>(m.a * local.x + m.tx), static_cast<float>(m.d * local.y + m.ty),
                  static_cast<float>(m.a * local.width), static_cast<float>(m.d * local.height)};
    SDL_RenderCopyF(r, tex, nullptr, &dst);
    return;
  }
  SDL_SetTextureAlphaMod(tex, 255);
  Point corners[4] = {m.apply({local.x, local.y}), m.apply({local.right(), local.y}),
                      m.apply({local.right(), local.bottom()}), m.apply({local.x, local.bottom()})};
  const SDL_FPoint uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i) {
    v[i].position = {static_cast<float>(corners[i].x), static_cast<float>(corners[i].y)};
    v[i].color = {255, 255, 255, a};
    v[i].tex_coord = uv[i];
  }
  const int idx[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(r, tex, v, 4, idx, 6);
}

void Renderer::drawText(TextField* tf, const Matrix& m, double alpha) {
  if (!fonts_ || !fonts_->usable()) return;
  Rect box = tf->localBounds();
  const auto& lines = tf->lines();
  if (culled(box, m)) return;
  double s = pixelScale(m);
  if (s <= 0) return;
  // Textures are made at steps of the scale, so that a tween of the scale reuses them.
  double qs = std::abs(s - 1) < 1e-3 ? 1.0 : std::exp2(std::round(std::log2(s) * 16) / 16);
  ObjCache& c = cacheOf(tf);
  CachedTex& t = c.texFor(ctx_);
  if (t.version != tf->contentVersion() || t.scaleX != qs || t.align != tf->defaultTextFormat.align) {
    t.release();
    t.version = tf->contentVersion();
    t.scaleX = qs;
    t.align = tf->defaultTextFormat.align;
    ++stats_.textRenders;

    const double gutter = 2;
    const std::string& align = tf->defaultTextFormat.align;
    struct Placed {
      double x, y;
      const TextField::LaidLine* line;
    };
    std::vector<Placed> placed;
    Rect extent;
    double y = gutter;
    // A scrolled field draws from its first shown line; lines wholly below the box are left out.
    for (size_t i = static_cast<size_t>(tf->scrollV() - 1); i < lines.size() && y < box.height; ++i) {
      const auto& l = lines[i];
      double x = gutter;
      if (align == "center") x = (box.width - l.width) / 2;
      else if (align == "right") x = box.width - gutter - l.width;
      if (l.width > 0) {
        placed.push_back({x, y, &l});
        extent = extent.unite({x, y, l.width, l.height});
      }
      y += l.height;
    }
    Rect area = extent.intersect(box);
    if (!area.isEmpty()) {
      // The runs drawn at the pixel size, where the layout's measure puts them.
      struct Drawn {
        SDL_Surface* surface;
        SDL_Rect dst;
      };
      std::vector<Drawn> drawn;
      TextMeasurer& measure = textMeasurer();
      for (auto& p : placed) {
        int lineAscent = 0;
        for (auto& run : p.line->runs)
          lineAscent = std::max(lineAscent, fonts_->ascent(toInt(std::round(run.size * qs)), run.bold));
        double penX = p.x;
        for (auto& run : p.line->runs) {
          int px = toInt(std::round(run.size * qs));
          // Measure first: measuring may open faces, and the set keeps only so many.
          double runW = measure.width(run.text, run.size, run.bold);
          int runAscent = fonts_->ascent(px, run.bold);
          TTF_Font* f = fonts_->face(px, run.bold);
          if (f && !run.text.empty()) {
            SDL_Color col = colorOf(run.color, 1);
            if (SDL_Surface* rs = TTF_RenderUTF8_Blended(f, run.text.c_str(), col)) {
              // Copy, not blend: blending onto the clear surface would darken the glyph edges.
              SDL_SetSurfaceBlendMode(rs, SDL_BLENDMODE_NONE);
              drawn.push_back({rs, SDL_Rect{toInt(std::round((penX - area.x) * qs)),
                                            toInt(std::round((p.y - area.y) * qs)) + lineAscent - runAscent, rs->w, rs->h}});
            }
          }
          penX += runW;
        }
      }
      // A face at a whole pixel size can draw a line a few pixels wider than the layout
      // measured it at this scale: the texture holds all of it and is laid on the width
      // the layout gave, so that no last character is cut off.
      const int laidW = std::clamp(toInt(std::ceil(area.width * qs)), 1, 4096);
      int tw = laidW;
      for (const Drawn& d : drawn) tw = std::max(tw, d.dst.x + d.dst.w);
      tw = std::min(tw, 4096);
      int th = std::clamp(toInt(std::ceil(area.height * qs)), 1, 4096);
      SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, tw, th, 32, SDL_PIXELFORMAT_ARGB8888);
      if (surf) {
        for (Drawn& d : drawn) SDL_BlitSurface(d.surface, nullptr, surf, &d.dst);
        t.tex = SDL_CreateTextureFromSurface(ctx_->renderer, surf);
        if (t.tex) {
          SDL_SetTextureBlendMode(t.tex, SDL_BLENDMODE_BLEND);
          SDL_SetTextureScaleMode(t.tex, SDL_ScaleModeLinear);
        }
        t.place = {area.x, area.y, laidW / qs, th / qs};
        SDL_FreeSurface(surf);
      }
      for (Drawn& d : drawn) SDL_FreeSurface(d.surface);
    }
  }
  if (t.tex) {
    ++stats_.objectsDrawn;
    ++stats_.textDraws;
    drawTextureQuad(t.tex, t.place, m, alpha);
  }
  if (tf->type == "input") drawCaret(tf, m, alpha);
}

void Renderer::drawCaret(TextField* tf, const Matrix& m, double alpha) {
  Stage* st = tf->stage();
  if (!st || st->focus() != tf) return;
  // After the last character, on the last line.
  const auto& lines = tf->lines();
  const double gutter = 2;
  double y = gutter, x = gutter, h = textMeasurer().lineHeight(tf->defaultTextFormat.size);
  Rect box = tf->localBounds();
  for (size_t i = 0; i < lines.size(); ++i) {
    const auto& l = lines[i];
    if (i + 1 < lines.size()) {
      y += l.height;
      continue;
    }
    const std::string& align = tf->defaultTextFormat.align;
    x = align == "center" ? (box.width - l.width) / 2 : align == "right" ? box.width - gutter - l.width : gutter;
    x += l.width;
    h = l.height;
  }
  Shape caret;
  caret.graphics.beginFill(tf->defaultTextFormat.color);
  caret.graphics.drawRect(x, y, std::max(1.0, 1.0 / std::max(1e-6, pixelScale(m))), h);
  drawGraphics(&caret, caret.graphics, m, alpha);
}

SDL_Texture* Renderer::pictureTexture(const std::string& path) {
  auto it = pictureTextures_.find(path);
  if (it != pictureTextures_.end()) return it->second;
  SDL_Texture* tex = nullptr;
  if (SDL_Surface* s = pictures_->get(path)) {
    tex = SDL_CreateTextureFromSurface(ctx_->renderer, s);
    if (tex) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  }
  pictureTextures_[path] = tex;
  return tex;
}

void Renderer::drawBitmap(Bitmap* b, const Matrix& m, double alpha) {
  const BitmapDataPtr& data = b->bitmapData();
  if (!data || data->width() <= 0 || data->height() <= 0) return;
  Rect local{0, 0, static_cast<double>(data->width()), static_cast<double>(data->height())};
  if (culled(local, m)) return;
  SDL_Texture* tex = nullptr;
  const auto& px = data->pixels();
  if (!px.empty() && px.size() >= static_cast<size_t>(data->width()) * data->height()) {
    CachedTex& t = cacheOf(b).texFor(ctx_);
    if (t.data != data.get() || t.version != data->version() || !t.tex) {
      if (!t.tex || t.w != data->width() || t.h != data->height()) {
        t.release();
        t.tex = SDL_CreateTexture(ctx_->renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, data->width(),
                                  data->height());
        if (t.tex) SDL_SetTextureBlendMode(t.tex, SDL_BLENDMODE_BLEND);
        t.w = data->width();
        t.h = data->height();
      }
      if (t.tex) SDL_UpdateTexture(t.tex, nullptr, px.data(), data->width() * 4);
      t.data = data.get();
      t.version = data->version();
    }
    tex = t.tex;
  } else if (!data->sourcePath().empty()) {
    tex = pictureTexture(data->sourcePath());
    // An opaque picture copied whole at its own size needs no blending: the software copy
    // then moves rows instead of mixing every pixel, and the pixels are the same.
    if (tex) {
      const bool copy = alpha >= 254.5 / 255 && m.a == 1 && m.d == 1 && m.b == 0 && m.c == 0 &&
                        pictures_->opaque(data->sourcePath());
      SDL_SetTextureBlendMode(tex, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    }
  }
  if (!tex) return;
  SDL_SetTextureScaleMode(tex, b->smoothing ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  ++stats_.objectsDrawn;
  drawTextureQuad(tex, local, m, alpha);
}

}  // namespace rt::sdl
