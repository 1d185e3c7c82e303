#include "support/Looks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "Item/ListRow.h"

namespace testing_support::looks {

namespace {

using rt::DisplayObject;
using rt::Point;
using rt::Rect;

// Fills at least this opaque hide what lies under them.
constexpr double kOpaque = 0.85;
// A board at least this large in both directions, and smaller than the stage, is a panel.
constexpr double kPanelSide = 120;
// Half a unit of rounding is no fault.
constexpr double kSlack = 1;

std::string fmt(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%.0f", v);
  return b;
}
std::string at(Point p) { return "(" + fmt(p.x) + ", " + fmt(p.y) + ")"; }
std::string box(const Rect& r) { return "(" + fmt(r.x) + ", " + fmt(r.y) + ")–(" + fmt(r.right()) + ", " + fmt(r.bottom()) + ")"; }
std::string hex(std::uint32_t rgb) {
  char b[16];
  std::snprintf(b, sizeof b, "#%06x", rgb & 0xffffff);
  return b;
}

bool inside(const Rect& inner, const Rect& outer) {
  return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack && inner.right() <= outer.right() + kSlack &&
         inner.bottom() <= outer.bottom() + kSlack;
}

bool shown(const DisplayObject& o) {
  if (!o.stage()) return false;
  for (const DisplayObject* p = &o; p; p = p->parent())
    if (!p->visible || p->alpha <= 0) return false;
  return true;
}

double alphaOf(const DisplayObject& o) {
  double a = 1;
  for (const DisplayObject* p = &o; p; p = p->parent()) a *= p->alpha;
  return a;
}

bool under(const DisplayObject& o, const DisplayObject& root) {
  for (const DisplayObject* p = &o; p; p = p->parent())
    if (p == &root) return true;
  return false;
}

// The stage point passes the masks of the object and of its ancestors.
bool unmasked(const DisplayObject& o, Point p) {
  for (const DisplayObject* q = &o; q; q = q->parent())
    if (q->mask && !q->mask->hitTestPoint(p.x, p.y)) return false;
  return true;
}

// The rectangle clipped by the masks over the object.
Rect clipped(const DisplayObject& o, Rect r) {
  for (const DisplayObject* q = &o; q && !r.isEmpty(); q = q->parent())
    if (q->mask) r = r.intersect(q->mask->getBounds(nullptr));
  return r;
}

bool masked(const DisplayObject& o) {
  for (const DisplayObject* q = &o; q; q = q->parent())
    if (q->mask) return true;
  return false;
}

// A text as a fault line quotes it: its first characters.
std::string quote(const std::string& text) {
  size_t end = 0;
  for (int n = 0; end < text.size() && n < 16; ++n)
    do ++end;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xc0) == 0x80);
  std::string q = text.substr(0, end);
  for (char& c : q)
    if (c == '\n' || c == '\r') c = ' ';
  return "\"" + q + (end < text.size() ? "…" : "") + "\"";
}

const rt::Graphics* graphicsOf(const DisplayObject& o) {
  if (auto* s = dynamic_cast<const rt::Shape*>(&o)) return &s->graphics;
  if (auto* s = dynamic_cast<const rt::Sprite*>(&o)) return &s->graphics;
  return nullptr;
}

bool polygonHolds(const std::vector<Point>& pts, Point p) {
  bool in = false;
  for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++)
    if (((pts[i].y > p.y) != (pts[j].y > p.y)) &&
        (p.x < (pts[j].x - pts[i].x) * (p.y - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x))
      in = !in;
  return in;
}

// An opaque fill of the drawing holds the local point.
bool opaqueAt(const rt::Graphics& g, Point p) {
  using K = rt::Graphics::Kind;
  for (const auto& it : g.items()) {
    if (!it.filled || it.fillAlpha < kOpaque) continue;
    if (it.kind == K::Rect || it.kind == K::RoundRect) {
      if (Rect{it.x, it.y, it.w, it.h}.contains(p.x, p.y)) return true;
    } else if (it.kind == K::Path) {
      if (it.points.size() >= 3 && polygonHolds(it.points, p)) return true;
    } else {
      double rx = it.w / 2, ry = it.h / 2;
      if (rx <= 0 || ry <= 0) continue;
      double dx = (p.x - (it.x + rx)) / rx, dy = (p.y - (it.y + ry)) / ry;
      if (dx * dx + dy * dy <= 1) return true;
    }
  }
  return false;
}

// What the stage draws, in drawing order: every shown object with its place in it.
struct Drawn {
  const DisplayObject* obj;
  int order;
};
void collectDrawn(const DisplayObject& o, std::vector<Drawn>& out) {
  if (!o.visible || o.isMask()) return;
  out.push_back({&o, static_cast<int>(out.size())});
  if (o.isContainer())
    for (auto& c : static_cast<const rt::DisplayObjectContainer&>(o).children())
      if (c.get() != o.mask.get()) collectDrawn(*c, out);
}

// A later sibling of `o`, or what such a sibling holds: drawn over it in its own group.
bool siblingAfter(const DisplayObject& other, const DisplayObject& o) {
  const rt::DisplayObjectContainer* group = o.parent();
  if (!group || !under(other, *group) || &other == group) return false;
  const DisplayObject* branch = &other;
  while (branch->parent() != group) branch = branch->parent();
  return group->getChildIndex(branch) > group->getChildIndex(&o);
}

// A later sibling of `o` (or what it holds; with `anyLater`, anything drawn later) hides
// the stage point under an opaque fill or a picture.
const DisplayObject* opaqueOver(const std::vector<Drawn>& drawn, const DisplayObject& text, int order, Point p,
                                bool anyLater = false) {
  for (auto it = drawn.rbegin(); it != drawn.rend() && it->order > order; ++it) {
    const DisplayObject& o = *it->obj;
    if (!anyLater && !siblingAfter(o, text)) continue;
    if (alphaOf(o) < kOpaque) continue;
    bool holds = false;
    if (auto* g = graphicsOf(o)) {
      holds = !g->empty() && opaqueAt(*g, o.globalToLocal(p));
    } else if (dynamic_cast<const rt::Bitmap*>(&o)) {
      Point l = o.globalToLocal(p);
      holds = o.localBounds().contains(l.x, l.y);
    }
    if (holds && unmasked(o, p)) return &o;
  }
  return nullptr;
}

// A page of a screen: an opaque board as wide as the shown area and at least half as
// high (an entry panel, a rules page) that the screen lays over its own board on
// purpose. What lies wholly under a later page of the same screen is out of view.
struct Page {
  const DisplayObject* obj;
  int order;
  Rect area;  // stage units
};
std::vector<Page> pagesOf(const std::vector<Drawn>& drawn, const Rect& area) {
  std::vector<Page> out;
  for (const Drawn& d : drawn) {
    const rt::Graphics* g = graphicsOf(*d.obj);
    if (!g || alphaOf(*d.obj) < kOpaque) continue;
    for (const auto& it : g->items()) {
      using K = rt::Graphics::Kind;
      if (!it.filled || it.fillAlpha < kOpaque || (it.kind != K::Rect && it.kind != K::RoundRect)) continue;
      const Rect r = d.obj->concatenatedMatrix().applyRect({it.x, it.y, it.w, it.h});
      if (r.width >= area.width - kSlack && r.height >= area.height / 2) out.push_back({d.obj, d.order, r});
    }
  }
  return out;
}
bool underPage(const std::vector<Page>& pages, const DisplayObject& o, int order, const std::vector<Point>& pts) {
  for (const Page& page : pages) {
    if (page.order <= order || !siblingAfter(*page.obj, o)) continue;
    bool all = true;
    for (Point p : pts) all = all && page.area.contains(p.x, p.y) && unmasked(*page.obj, p);
    if (all) return true;
  }
  return false;
}

bool answersTaps(const DisplayObject& o) {
  if (o.hasEventListener(rt::MouseEvent::CLICK) || o.hasEventListener(rt::MouseEvent::MOUSE_DOWN) ||
      o.hasEventListener(rt::MouseEvent::MOUSE_UP))
    return true;
  // A list row's own buttons answer through the row's listener, by their names.
  if (o.name != "use_bt" && o.name != "no_bt" && o.name != "bai_bt") return false;
  for (const DisplayObject* p = o.parent(); p; p = p->parent())
    if (dynamic_cast<const ListRow*>(p)) return true;
  return false;
}

// A tap can reach it: it and every container above it let touches in.
bool tappable(const DisplayObject& o) {
  if (!o.isInteractive() || !o.mouseEnabled) return false;
  for (const rt::DisplayObjectContainer* p = o.parent(); p; p = p->parent())
    if (!p->mouseChildren) return false;
  return true;
}

// Points over the shown area, `step` design units apart, at the cells' centres.
std::vector<Point> grid(const Rect& area, double step) {
  std::vector<Point> out;
  for (double y = area.y + step / 2; y < area.bottom(); y += step)
    for (double x = area.x + step / 2; x < area.right(); x += step) out.push_back({x, y});
  return out;
}

// The innermost object that takes every tap on the stage: a popup or a panel in front
// of everything (the stage itself when nothing does).
const DisplayObject* frontCover(rt::Stage& stage) {
  const DisplayObject* front = nullptr;
  for (Point p : grid(shownArea(stage), 40)) {
    const DisplayObject* t = rt::hitTarget(stage, p);
    if (!front) front = t;
    while (!under(*t, *front)) front = front->parent();
  }
  return front ? front : &stage;
}

// What of the screen the player sees: the panel of it that lies in front of everything
// else, the whole screen, or nothing when another screen lies in front of it.
const DisplayObject* inView(rt::Stage& stage, const DisplayObject& screen) {
  const DisplayObject* front = frontCover(stage);
  if (under(*front, screen)) return front;
  return under(screen, *front) ? &screen : nullptr;
}

// Inside a panorama the player drags (a scene wider or taller than the stage), what lies
// off the stage is only out of view.
bool inPanorama(const DisplayObject& o, const Rect& area) {
  for (const DisplayObject* q = o.parent(); q; q = q->parent()) {
    if (!q->hasEventListener(rt::MouseEvent::MOUSE_DOWN)) continue;
    Rect b = q->getBounds(nullptr);
    if (b.width > area.width + kSlack || b.height > area.height + kSlack) return true;
  }
  return false;
}

struct Ink {
  Rect area;      // stage units, clipped by the box and the masks
  bool cut = false;  // a line reaches past its own box
};

Ink inkOf(const rt::TextField& tf) {
  Ink ink;
  std::string shownText = tf.displayText();
  if (shownText.find_first_not_of(" \t\r\n") == std::string::npos) return ink;
  const Rect box = tf.localBounds();
  const double gutter = 2;
  const std::string& align = tf.defaultTextFormat.align;
  Rect extent;
  double y = gutter;
  const auto& lines = tf.lines();
  for (size_t i = static_cast<size_t>(std::max(1, tf.scrollV()) - 1); i < lines.size() && y < box.height; ++i) {
    const auto& l = lines[i];
    double x = align == "center" ? (box.width - l.width) / 2 : align == "right" ? box.width - gutter - l.width : gutter;
    if (l.width > 0) {
      extent = extent.unite({x, y, l.width, l.height});
      if (x < -kSlack || x + l.width > box.width + kSlack) ink.cut = true;
    }
    y += l.height;
  }
  // An autosized box follows its text: what reaches past it is drawn all the same.
  if (tf.autoSize() != "none") ink.cut = false;
  Rect local = extent.intersect(box);
  ink.area = clipped(tf, tf.concatenatedMatrix().applyRect(local));
  return ink;
}

template <class F>
void eachShown(const DisplayObject& o, const F& f) {
  if (!o.visible || o.alpha <= 0 || o.isMask()) return;
  f(o);
  if (o.isContainer())
    for (auto& c : static_cast<const rt::DisplayObjectContainer&>(o).children())
      if (c.get() != o.mask.get()) eachShown(*c, f);
}

// Points spread over a rectangle, inset from its edges.
std::vector<Point> spread(const Rect& r, int across, int down) {
  std::vector<Point> out;
  for (int j = 0; j < down; ++j)
    for (int i = 0; i < across; ++i)
      out.push_back({r.x + r.width * (i + 0.5) / across, r.y + r.height * (j + 0.5) / down});
  return out;
}

double channel(std::uint32_t c) {
  double v = c / 255.0;
  return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}
double luminance(std::uint32_t rgb) {
  return 0.2126 * channel((rgb >> 16) & 0xff) + 0.7152 * channel((rgb >> 8) & 0xff) + 0.0722 * channel(rgb & 0xff);
}
std::uint32_t blend(std::uint32_t fg, std::uint32_t bg, double a) {
  std::uint32_t out = 0;
  for (int s = 0; s <= 16; s += 8) {
    double v = a * ((fg >> s) & 0xff) + (1 - a) * ((bg >> s) & 0xff);
    out |= static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0, 255.0))) << s;
  }
  return out;
}

}  // namespace

Rect shownArea(const rt::Stage& stage) {
  return stage.fitMatrix().inverted().applyRect(
      {0, 0, static_cast<double>(stage.fullScreenWidth()), static_cast<double>(stage.fullScreenHeight())});
}

std::string pathOf(const DisplayObject& o, const DisplayObject* root) {
  if (root && !under(o, *root)) root = nullptr;
  std::string path;
  for (const DisplayObject* q = &o; q && q != root && q->parent(); q = q->parent()) {
    std::string n = q->name;
    if (n.empty()) n = "#" + std::to_string(q->parent()->getChildIndex(q));
    path = path.empty() ? n : n + "/" + path;
  }
  return path.empty() ? o.name : path;
}

Rect inkArea(const rt::TextField& tf) { return shown(tf) ? inkOf(tf).area : Rect{}; }

std::vector<std::string> layoutFaults(rt::Stage& stage, DisplayObject& screen) {
  std::vector<std::string> faults;
  const Rect area = shownArea(stage);
  const DisplayObject* view = inView(stage, screen);
  if (!view) return faults;
  std::vector<Drawn> drawn;
  collectDrawn(stage, drawn);
  std::map<const DisplayObject*, int> order;
  for (auto& d : drawn) order[d.obj] = d.order;
  const std::vector<Page> pages = pagesOf(drawn, area);

  eachShown(*view, [&](const DisplayObject& o) {
    const std::string name = pathOf(o, &screen);
    if (answersTaps(o) && tappable(o) && shown(o)) {
      Rect b = o.getBounds(nullptr);
      Point c{b.x + b.width / 2, b.y + b.height / 2};
      // Backdrops that close and drag areas are no buttons; what is masked away, off the
      // stage or under a page of the screen is not on view.
      bool judged = !b.isEmpty() && b.width * b.height < 0.5 * area.width * area.height &&
                    area.contains(c.x, c.y) && o.hitTestPoint(c.x, c.y) && !underPage(pages, o, order[&o], {c});
      if (judged) {
        const DisplayObject* t = rt::hitTarget(stage, c);
        // Another screen's control, or one of its own group, over it (a panel of the
        // screen that covers a part of it on purpose is neither).
        if (!under(*t, o) && (!under(*t, screen) || siblingAfter(*t, o)))
          faults.push_back(name + ": a tap at its centre " + at(c) + " reaches " + pathOf(*t, &screen));
      }
    }
    if (auto* tf = dynamic_cast<const rt::TextField*>(&o)) {
      Ink ink = inkOf(*tf);
      if (ink.area.isEmpty()) return;
      if (ink.cut) faults.push_back(name + ": a line of " + quote(tf->text()) + " is wider than its box");
      if (!inside(ink.area, area)) {
        if (inPanorama(o, area)) return;
        faults.push_back(name + ": " + quote(tf->text()) + " at " + box(ink.area) + " leaves the shown area " + box(area));
        return;
      }
      if (underPage(pages, o, order[&o], spread(ink.area, 5, 2))) return;
      for (Point p : spread(ink.area, 5, 2)) {
        if (const DisplayObject* over = opaqueOver(drawn, o, order[&o], p)) {
          faults.push_back(name + ": " + quote(tf->text()) + " lies under " + pathOf(*over, &screen) + " at " + at(p));
          break;
        }
      }
      return;
    }
    if (auto* g = graphicsOf(o); g && o.isContainer() && !g->empty() && !masked(o)) {
      for (const auto& it : g->items()) {
        if (!it.filled || it.fillAlpha < kOpaque) continue;
        Rect r = o.concatenatedMatrix().applyRect({it.x, it.y, it.w, it.h});
        const bool panel = r.width >= kPanelSide && r.height >= kPanelSide && r.width < area.width - kSlack &&
                           r.height < area.height - kSlack;
        if (panel && !inside(r, area) && !inPanorama(o, area)) {
          faults.push_back(name + ": its panel " + box(r) + " leaves the shown area " + box(area));
          break;
        }
      }
    }
  });
  return faults;
}

double contrastRatio(std::uint32_t a, std::uint32_t b) {
  double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::vector<std::string> contrastFaults(rt::Stage& stage, DisplayObject& screen, const rt::BitmapData& behind,
                                        double minRatio) {
  std::vector<std::string> faults;
  const DisplayObject* view = inView(stage, screen);
  if (!view) return faults;
  const rt::Matrix toScreen = stage.fitMatrix();
  std::vector<Drawn> drawn;
  collectDrawn(stage, drawn);
  std::map<const DisplayObject*, int> order;
  for (auto& d : drawn) order[d.obj] = d.order;
  const std::vector<Page> pages = pagesOf(drawn, shownArea(stage));
  eachShown(*view, [&](const DisplayObject& o) {
    auto* tf = dynamic_cast<const rt::TextField*>(&o);
    if (!tf) return;
    const Rect ink = inkArea(*tf);
    if (ink.isEmpty()) return;
    // A text out of view, under a page or wholly under what is drawn after it, stands out
    // from nothing (the layout check says when that is a fault).
    if (underPage(pages, o, order[&o], spread(ink, 5, 2))) return;
    bool hidden = true;
    for (Point p : spread(ink, 5, 2)) hidden = hidden && opaqueOver(drawn, o, order[&o], p, true);
    if (hidden) return;
    // The colours its letters are drawn in.
    std::vector<std::uint32_t> colours;
    for (const auto& run : tf->runs())
      if (run.text.find_first_not_of(" \t\r\n") != std::string::npos &&
          std::find(colours.begin(), colours.end(), run.color) == colours.end())
        colours.push_back(run.color);
    if (colours.empty()) colours.push_back(tf->textColor());
    const double a = alphaOf(*tf);
    std::vector<std::uint32_t> under;
    for (Point p : spread(ink, 12, 3)) {
      Point s = toScreen.apply(p);
      int x = static_cast<int>(s.x), y = static_cast<int>(s.y);
      if (x >= 0 && y >= 0 && x < behind.width() && y < behind.height()) under.push_back(behind.getPixel32(x, y) & 0xffffff);
    }
    if (under.empty()) return;
    for (std::uint32_t c : colours) {
      std::vector<double> ratios;
      for (std::uint32_t bg : under) ratios.push_back(contrastRatio(blend(c, bg, a), bg));
      std::vector<size_t> idx(ratios.size());
      for (size_t i = 0; i < idx.size(); ++i) idx[i] = i;
      std::sort(idx.begin(), idx.end(), [&](size_t l, size_t r) { return ratios[l] < ratios[r]; });
      // Most of what lies behind the letters must set them off; a stroke or an edge
      // crossing the field does not decide.
      const size_t k = idx[idx.size() / 4];
      if (ratios[k] < minRatio) {
        char r[16];
        std::snprintf(r, sizeof r, "%.1f", ratios[k]);
        faults.push_back(pathOf(o, &screen) + ": " + quote(tf->text()) + " in " + hex(c) + " on " + hex(under[k]) + " (" + r +
                         " : 1)");
        break;
      }
    }
  });
  return faults;
}

TextsHidden::TextsHidden(rt::Stage& stage) {
  eachShown(stage, [this](const DisplayObject& o) {
    if (dynamic_cast<const rt::TextField*>(&o)) hidden_.push_back(const_cast<DisplayObject&>(o).weak_from_this());
  });
  for (auto& w : hidden_)
    if (auto o = w.lock()) static_cast<DisplayObject*>(o.get())->visible = false;
}

TextsHidden::~TextsHidden() {
  for (auto& w : hidden_)
    if (auto o = w.lock()) static_cast<DisplayObject*>(o.get())->visible = true;
}

TapCatcher::TapCatcher(rt::Stage& stage) : sprite_(std::make_shared<rt::Sprite>()) {
  sprite_->name = "under the screens";
  const Rect a = shownArea(stage);
  sprite_->graphics.beginFill(kColor);
  sprite_->graphics.drawRect(a.x - 10, a.y - 10, a.width + 20, a.height + 20);
  sprite_->graphics.endFill();
  sprite_->addEventListener(rt::MouseEvent::CLICK, [](rt::Event&) {});
  stage.addChildAt(sprite_, 0);
}

TapCatcher::~TapCatcher() { sprite_->removeFromParent(); }

std::vector<std::string> coverFaults(rt::Stage& stage, const TapCatcher& catcher, const rt::BitmapData& drawn) {
  std::vector<std::string> faults;
  const Rect area = shownArea(stage);
  // Bands of the shown area, by rows of points, where something shows through.
  auto bands = [](std::vector<Point> pts, double step) {
    std::vector<Rect> out;
    std::sort(pts.begin(), pts.end(), [](Point a, Point b) { return a.y < b.y || (a.y == b.y && a.x < b.x); });
    for (Point p : pts) {
      Rect cell{p.x - step / 2, p.y - step / 2, step, step};
      if (!out.empty() && cell.y <= out.back().bottom() + step) out.back() = out.back().unite(cell);
      else out.push_back(cell);
    }
    return out;
  };
  const double step = 16;
  std::vector<Point> taps;
  for (Point p : grid(area, step)) {
    const DisplayObject* t = rt::hitTarget(stage, p);
    if (t == &stage || t == &catcher.object()) taps.push_back(p);
  }
  for (const Rect& r : bands(taps, step)) faults.push_back("a tap within " + box(r) + " reaches what lies under the screen");
  const rt::Matrix toDesign = stage.fitMatrix().inverted();
  const rt::Matrix toScreen = stage.fitMatrix();
  std::vector<Point> seen;
  for (Point p : grid(area, step / 2)) {
    Point s = toScreen.apply(p);
    int x = static_cast<int>(s.x), y = static_cast<int>(s.y);
    if (x < 0 || y < 0 || x >= drawn.width() || y >= drawn.height()) continue;
    if ((drawn.getPixel32(x, y) & 0xffffff) == TapCatcher::kColor) seen.push_back(toDesign.apply({x + 0.5, y + 0.5}));
  }
  for (const Rect& r : bands(seen, step / 2)) faults.push_back("what lies under the screen shows within " + box(r));
  return faults;
}

}  // namespace testing_support::looks
