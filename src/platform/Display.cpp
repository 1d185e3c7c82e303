/*
 * Implements the display tree with its drawing lists, bitmaps, text fields, movie clips, stage and
 * hit testing. A change to an object climbs through its ancestors as a stamp, which lets cached
 * container bounds be compared instead of measured again. Text setters change the styled runs and
 * mark the layout dirty; the lines are laid out when they are next asked for, or at once under
 * autoSize. Adding or removing a child sends the bubbling notice first and the stage notice after
 * it, and touch lookup walks the children from front to back.
 */
#include "platform/Display.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "platform/LineBreak.h"
#include "platform/Runtime.h"
#include "platform/Utf8.h"

namespace rt {

namespace {
long long g_liveDisplay = 0;
std::uint64_t g_nextSerial = 1;
// Change marks: the last stamp given out, and the highest stamp a reader has seen.
std::uint64_t g_stamp = 0;
std::uint64_t g_looked = 0;

// Objects that were given a listener for joining or leaving the stage. They are few (most
// of the tree never listens for it), so a subtree that joins or leaves asks about these
// alone instead of being walked: a long list emptied and filled again would otherwise touch
// every object of every row twice. Never freed: objects left at exit still leave it.
std::unordered_set<const DisplayObject*>& stageListeners() {
  static auto* listeners = new std::unordered_set<const DisplayObject*>;
  return *listeners;
}

// Climbs from the registered listeners toward the root, so the cost is their number times their
// depth and not the size of the subtree. The set still holds objects whose listener has since been
// taken off, hence the fresh hasEventListener() test.
bool listensBelow(const DisplayObject* obj, const std::string& type) {
  for (const DisplayObject* l : stageListeners()) {
    if (!l->hasEventListener(type)) continue;
    for (const DisplayObject* o = l; o; o = o->parent())
      if (o == obj) return true;
  }
  return false;
}

void dispatchStageChange(DisplayObject* obj, const std::string& type) {
  // The event does not bubble: a subtree where nothing listens for it has nothing to hear
  // (and no handler to edit it while it is walked).
  if (!listensBelow(obj, type)) return;
  // The parent hears the event before its children do. The recursion asks listensBelow() again at
  // each level, which prunes the branches where nothing listens.
  if (obj->hasEventListener(type)) {
    Event e(type);
    obj->dispatchEvent(e);
  }
  if (obj->isContainer()) {
    auto kids = static_cast<DisplayObjectContainer*>(obj)->children();  // copy: handlers may edit
    for (auto& k : kids) dispatchStageChange(k.get(), type);
  }
}
}  // namespace

// ---------------- DisplayObject ----------------

DisplayObject::DisplayObject() : serial_(g_nextSerial++) {
  ++g_liveDisplay;
  mask.owner_ = this;
  changed_ = ++g_stamp;
}
DisplayObject::~DisplayObject() {
  --g_liveDisplay;
  // The set holds raw pointers, so a dying object has to leave it, or listensBelow() would follow
  // a dangling one.
  if (auto& listeners = stageListeners(); !listeners.empty()) listeners.erase(this);
}
long long DisplayObject::liveCount() { return g_liveDisplay; }

std::uint64_t DisplayObject::lookStamp() {
  g_looked = g_stamp;
  return g_stamp;
}

// Gives the object and its ancestors one common new stamp. With g_looked at 10 and g_stamp at 12,
// an object stamped 9 gets 13 and the climb goes on; a parent already stamped 11 ends it, because
// its own ancestors were marked after that look as well.
void DisplayObject::markFrom(DisplayObject* o) {
  const std::uint64_t s = ++g_stamp;
  // An object stamped after the last look has ancestors stamped after it too.
  for (; o && o->changed_ <= g_looked; o = o->parent_) o->changed_ = s;
}

void detail::placementChanged(Placement* p) {
  // The object's own placement does not change what it holds, only its parent's.
  auto* o = static_cast<DisplayObject*>(p);
  if (o->parent_) DisplayObject::markFrom(o->parent_);
}

// Keeps maskUsers_ in step on both sides: the old mask loses a user before the pointer is
// replaced, the new one gains a user after it. Setting the same mask again returns early, so
// neither counts nor stamps move.
detail::MaskRef& detail::MaskRef::operator=(DisplayObjectPtr m) {
  if (m == m_) return *this;
  if (m_) {
    --m_->maskUsers_;
    DisplayObject::markFrom(m_.get());
  }
  m_ = std::move(m);
  if (m_) {
    ++m_->maskUsers_;
    DisplayObject::markFrom(m_.get());
  }
  if (owner_) owner_->markChanged();
  return *this;
}

detail::MaskRef::~MaskRef() {
  if (m_) --m_->maskUsers_;
}

DisplayObject* DisplayObject::root() const {
  const DisplayObject* o = this;
  while (o->parent_) o = o->parent_;
  return const_cast<DisplayObject*>(o);
}

// Null for an object whose topmost ancestor is not a Stage, which includes an object without a
// parent.
Stage* DisplayObject::stage() const { return dynamic_cast<Stage*>(root()); }

void DisplayObject::removeFromParent() {
  if (parent_) parent_->removeChild(this);
}

Matrix DisplayObject::concatenatedMatrix() const {
  Matrix m = localMatrix();
  for (const DisplayObject* p = parent_; p; p = p->parent_) {
    if (dynamic_cast<const Stage*>(p)) break;  // the stage's fit is not part of design space
    // The parent's matrix goes on the left, so a point passes the object's own matrix first and
    // the outer ones after it. A child at x 10 in a parent at x 100 with scale 2 has its origin at
    // 100 + 2 * 10 = 120.
    m = p->localMatrix() * m;
  }
  return m;
}

Rect DisplayObject::localBounds() const { return {}; }

// Converts by way of design space: up through this object's matrices, then down through the
// inverse of those of `space`. A null `space` means design space itself, and an object without
// content gives an empty rect wherever it stands.
Rect DisplayObject::getBounds(const DisplayObject* space) const {
  Rect local = localBounds();
  if (local.isEmpty()) return {};
  Matrix toStage = concatenatedMatrix();
  if (space == this) return local;
  Matrix m = space ? space->concatenatedMatrix().inverted() * toStage : toStage;
  return m.applyRect(local);
}

double DisplayObject::width() const { return localMatrix().applyRect(localBounds()).width; }
double DisplayObject::height() const { return localMatrix().applyRect(localBounds()).height; }

void DisplayObject::setWidth(double w) {
  Rect b = localBounds();
  // The scale is replaced, not multiplied: content 200 wide set to a width of 50 gets scaleX 0.25,
  // whatever it had before. Content without width keeps its scale, which avoids a division by
  // zero.
  if (b.width > 0) scaleX = w / b.width;
}
void DisplayObject::setHeight(double h) {
  Rect b = localBounds();
  if (b.height > 0) scaleY = h / b.height;
}

static bool hitSubtree(const DisplayObject* o, Point stagePt) {
  if (!o->visible) return false;
  // The mask is asked with the stage point, not a local one, because it may hang elsewhere in the
  // tree with a placement of its own.
  if (o->mask && !o->mask->hitTestPoint(stagePt.x, stagePt.y)) return false;
  Point local = o->globalToLocal(stagePt);
  if (o->hitContent(local)) return true;
  if (o->isContainer()) {
    for (auto& c : static_cast<const DisplayObjectContainer*>(o)->children())
      if (hitSubtree(c.get(), stagePt)) return true;
  }
  return false;
}

bool DisplayObject::hitTestPoint(double sx, double sy) const {
  // hitSubtree() looks at this object and downward, so hidden or masking ancestors have to be
  // ruled out here first.
  for (const DisplayObject* p = parent_; p; p = p->parent()) {
    if (!p->visible) return false;
    if (p->mask && !p->mask->hitTestPoint(sx, sy)) return false;
  }
  return hitSubtree(this, {sx, sy});
}

void DisplayObject::dispatchEvent(Event& e) {
  // A target that is already set is kept. An event that does not bubble reaches this object alone;
  // a bubbling one visits the captured path from here to the root until a handler stops it. The
  // shared pointers in the path keep its objects alive even when a handler removes them from the
  // tree.
  if (!e.target) e.target = this;
  if (!e.bubbles) {
    deliver(e);
    return;
  }
  // Where nothing on the way up listens for it, no handler runs that could add one.
  bool heard = false;
  for (const DisplayObject* o = this; o && !heard; o = o->parent_) heard = o->listensFor(e.type);
  if (!heard) return;
  // Capture the path first: handlers may re-parent objects.
  std::vector<std::shared_ptr<EventDispatcher>> path;
  for (DisplayObject* o = this; o; o = o->parent_) {
    auto sp = o->weak_from_this().lock();
    if (sp) path.push_back(sp);
  }
  for (auto& o : path) {
    static_cast<DisplayObject*>(o.get())->deliver(e);
    if (e.propagationStopped()) break;
  }
}

// Events are sent out from these two registers: an object missing from stageListeners() would be
// passed over by dispatchStageChange(), even with a listener in place.
void DisplayObject::onListenerAdded(const std::string& type) {
  if (type == Event::ENTER_FRAME) Runtime::get().registerFrameListener(this);
  if (type == Event::ADDED_TO_STAGE || type == Event::REMOVED_FROM_STAGE) stageListeners().insert(this);
}

// ---------------- Graphics ----------------

void Graphics::clear() {
  items_.clear();
  filling_ = false;
  lineWidth_ = 0;
  pathOpen_ = false;
  changed();
}
void Graphics::beginFill(std::uint32_t rgb, double alpha) {
  filling_ = true;
  fillColor_ = rgb;
  fillAlpha_ = alpha;
  pathOpen_ = false;
}
void Graphics::endFill() {
  filling_ = false;
  pathOpen_ = false;
}
void Graphics::lineStyle(double thickness, std::uint32_t rgb, double alpha) {
  lineWidth_ = thickness;
  lineColor_ = rgb;
  lineAlpha_ = alpha;
}
// An item takes a copy of the style of the moment, so a later beginFill() or lineStyle() does not
// restyle what is drawn already. A path gets its style at moveTo(); lineTo() merely adds points to
// it.
Graphics::Item Graphics::styled(Kind k) const {
  Item it;
  it.kind = k;
  it.filled = filling_;
  it.fillColor = fillColor_;
  it.fillAlpha = fillAlpha_;
  it.lineWidth = lineWidth_;
  it.lineColor = lineColor_;
  it.lineAlpha = lineAlpha_;
  return it;
}
void Graphics::drawRect(double x, double y, double w, double h) {
  Item it = styled(Kind::Rect);
  it.x = x, it.y = y, it.w = w, it.h = h;
  items_.push_back(it);
  pathOpen_ = false;
  changed();
}
void Graphics::drawRoundRect(double x, double y, double w, double h, double ew, double eh) {
  Item it = styled(Kind::RoundRect);
  it.x = x, it.y = y, it.w = w, it.h = h;
  // A negative `eh` means that `ew` serves both directions. The radius is half the corner size,
  // cut to half the shorter side: ew 20 on a box of 100 by 12 gives min(10, 50, 6) = 6.
  it.radius = std::min({(eh < 0 ? ew : std::min(ew, eh)) / 2, w / 2, h / 2});
  items_.push_back(it);
  pathOpen_ = false;
  changed();
}
void Graphics::drawCircle(double cx, double cy, double r) {
  Item it = styled(Kind::Circle);
  it.x = cx - r, it.y = cy - r, it.w = 2 * r, it.h = 2 * r, it.radius = r;
  items_.push_back(it);
  pathOpen_ = false;
  changed();
}
void Graphics::drawEllipse(double x, double y, double w, double h) {
  Item it = styled(Kind::Ellipse);
  it.x = x, it.y = y, it.w = w, it.h = h;
  items_.push_back(it);
  pathOpen_ = false;
  changed();
}
void Graphics::moveTo(double x, double y) {
  Item it = styled(Kind::Path);
  it.points.push_back({x, y});
  items_.push_back(it);
  pathOpen_ = true;
  changed();
}
void Graphics::lineTo(double x, double y) {
  // Without an open path the line starts at the origin. The other shapes and both fill calls close
  // the path, so that a later lineTo() cannot add its point to the wrong item.
  if (!pathOpen_) moveTo(0, 0);
  items_.back().points.push_back({x, y});
  changed();
}

// The version tells the bounds cache and other holders of the old look that it is out of date; the
// owner's mark carries the change up the tree.
void Graphics::changed() {
  ++version_;
  if (owner_) owner_->markChanged();
}

// A copy draws the same, for whichever object holds it.
Graphics::Graphics(const Graphics& o)
    : items_(o.items_), filling_(o.filling_), fillColor_(o.fillColor_), fillAlpha_(o.fillAlpha_),
      lineWidth_(o.lineWidth_), lineColor_(o.lineColor_), lineAlpha_(o.lineAlpha_), pathOpen_(o.pathOpen_),
      version_(o.version_) {}

// The owner stays the same and is marked by changed(). With a version of 7 here and 3 in the
// source, the result is 8, a number this object has not had before.
Graphics& Graphics::operator=(const Graphics& o) {
  if (this != &o) {
    items_ = o.items_;
    filling_ = o.filling_;
    fillColor_ = o.fillColor_;
    fillAlpha_ = o.fillAlpha_;
    lineWidth_ = o.lineWidth_;
    lineColor_ = o.lineColor_;
    lineAlpha_ = o.lineAlpha_;
    pathOpen_ = o.pathOpen_;
    // A version of its own past the copied one: caches keyed by the old look are stale.
    version_ = std::max(version_, o.version_);
    changed();
  }
  return *this;
}

Rect Graphics::bounds() const {
  // Measured again only when the version has moved since the last call, so repeated hit tests and
  // size queries do not walk the items.
  if (boundsVersion_ == version_) return bounds_;
  boundsVersion_ = version_;
  bounds_ = measure();
  return bounds_;
}

Rect Graphics::measure() const {
  Rect r;
  for (auto& it : items_) {
    Rect b;
    if (it.kind == Kind::Path) {
      if (it.points.empty()) continue;
      double l = it.points[0].x, t = it.points[0].y, rr = l, bb = t;
      for (auto& p : it.points) {
        l = std::min(l, p.x), t = std::min(t, p.y), rr = std::max(rr, p.x), bb = std::max(bb, p.y);
      }
      // A path along one axis would have a box without height or width. The minimum of 1 gives it
      // one: (0,5) to (80,5) measures 80 by 1.
      b = {l, t, std::max(rr - l, 1.0), std::max(bb - t, 1.0)};
    } else {
      b = {it.x, it.y, it.w, it.h};
    }
    // The stroke lies half on each side of the edge, so a line of thickness 4 grows the box by 2
    // all round.
    double half = it.lineWidth / 2;
    if (half > 0) b = {b.x - half, b.y - half, b.width + 2 * half, b.height + 2 * half};
    r = r.unite(b);
  }
  return r;
}

// Even-odd rule: a ray to the right of the point flips `in` at each edge it crosses, and an odd
// number of crossings means inside. The first edge runs from the last point to the first, which
// closes an open path. The division cannot be by zero, as the two ends must lie on different sides
// of p.y.
static bool pointInPolygon(const std::vector<Point>& pts, Point p) {
  bool in = false;
  for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
    if (((pts[i].y > p.y) != (pts[j].y > p.y)) &&
        (p.x < (pts[j].x - pts[i].x) * (p.y - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x))
      in = !in;
  }
  return in;
}

bool Graphics::hit(Point p) const {
  for (auto& it : items_) {
    // Outlines without a fill take no touch, even where the stroke is drawn.
    if (!it.filled) continue;
    switch (it.kind) {
      case Kind::Rect:
      case Kind::RoundRect:
        if (Rect{it.x, it.y, it.w, it.h}.contains(p.x, p.y)) return true;
        break;
      case Kind::Circle:
      case Kind::Ellipse: {
        double rx = it.w / 2, ry = it.h / 2;
        // An ellipse without width or height has no inside, and the next step divides by both
        // radii. The offset is scaled so that the rim lies at distance 1: with rx 50 and ry 20, a
        // point 30 right and 16 down gives 0.36 + 0.64 = 1 and still counts.
        if (rx <= 0 || ry <= 0) break;
        double dx = (p.x - (it.x + rx)) / rx, dy = (p.y - (it.y + ry)) / ry;
        if (dx * dx + dy * dy <= 1) return true;
        break;
      }
      case Kind::Path:
        if (it.points.size() >= 3 && pointInPolygon(it.points, p)) return true;
        break;
    }
  }
  return false;
}

Rect Shape::localBounds() const { return graphics.bounds(); }

// ---------------- BitmapData / Bitmap ----------------

BitmapData::BitmapData(int width, int height, std::uint32_t fillArgb)
    : width_(std::max(0, width)), height_(std::max(0, height)),
      pixels_(static_cast<size_t>(width_) * height_, fillArgb) {}

// Takes the size from the caller and leaves the pixels empty, so layout can use width and height
// without reading the file. getPixel32() answers 0 as long as no pixels are held.
std::shared_ptr<BitmapData> BitmapData::fromFile(std::string path, int width, int height, std::string name) {
  auto b = std::shared_ptr<BitmapData>(new BitmapData());
  b->width_ = std::max(0, width);
  b->height_ = std::max(0, height);
  b->source_ = std::move(path);
  b->name_ = std::move(name);
  return b;
}

std::uint32_t BitmapData::getPixel32(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_ || pixels_.empty()) return 0;
  return pixels_[static_cast<size_t>(y) * width_ + x];
}
void BitmapData::setPixel32(int x, int y, std::uint32_t argb) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  // The buffer is made at the first write, filled with transparent black. The index is computed in
  // size_t, so a large bitmap does not overflow an int.
  if (pixels_.empty()) pixels_.assign(static_cast<size_t>(width_) * height_, 0);
  pixels_[static_cast<size_t>(y) * width_ + x] = argb;
  ++version_;
}

Rect Bitmap::localBounds() const {
  if (!bitmapData_) return {};
  return {0, 0, static_cast<double>(bitmapData_->width()), static_cast<double>(bitmapData_->height())};
}

// ---------------- Text ----------------

namespace {
class EstimateMeasurer : public TextMeasurer {
 public:
  // Without a font: CJK and other wide characters take the full size, the rest half.
  double width(const std::string& s, double size, bool bold) override {
    double w = 0;
    // At size 20, "ab中" measures 10 + 10 + 20 = 40, or 42 in bold.
    for (char32_t c : utf8::decode(s)) w += (c >= 0x2E80 ? size : size * 0.5);
    return w * (bold ? 1.05 : 1.0);
  }
  double lineHeight(double size) override { return std::round(size * 1.25); }
};
std::unique_ptr<TextMeasurer>& measurerSlot() {
  static std::unique_ptr<TextMeasurer> m = std::make_unique<EstimateMeasurer>();
  return m;
}

// Accepts "#RRGGBB", "0xRRGGBB" and bare hex of up to six digits; short forms are read as plain
// numbers, so "#FF" is 0x0000FF. Anything else yields the fallback, which lets a bad colour keep
// the style around it.
std::uint32_t parseColor(const std::string& s, std::uint32_t fallback) {
  std::string t = s;
  if (!t.empty() && t[0] == '#') t = t.substr(1);
  if (t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) t = t.substr(2);
  if (t.empty() || t.size() > 6) return fallback;
  std::uint32_t v = 0;
  for (char c : t) {
    int d;
    if (c >= '0' && c <= '9') d = c - '0';
    else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
    else return fallback;
    v = v * 16 + d;
  }
  return v;
}

std::string attrValue(const std::string& tag, const std::string& attr) {
  // finds attr= followed by a quoted or bare value
  size_t p = 0;
  while ((p = tag.find(attr, p)) != std::string::npos) {
    size_t q = p + attr.size();
    while (q < tag.size() && tag[q] == ' ') ++q;
    if (q < tag.size() && tag[q] == '=') {
      ++q;
      while (q < tag.size() && tag[q] == ' ') ++q;
      if (q >= tag.size()) return "";
      char quote = tag[q];
      if (quote == '"' || quote == '\'') {
        size_t e = tag.find(quote, q + 1);
        // A quote that is not closed takes the rest of the tag as the value.
        return tag.substr(q + 1, e == std::string::npos ? std::string::npos : e - q - 1);
      }
      size_t e = tag.find_first_of(" >", q);
      return tag.substr(q, e == std::string::npos ? std::string::npos : e - q);
    }
    p = q;
  }
  return "";
}

std::string decodeEntity(const std::string& ent) {
  if (ent == "lt") return "<";
  if (ent == "gt") return ">";
  if (ent == "amp") return "&";
  if (ent == "quot") return "\"";
  if (ent == "apos") return "'";
  if (ent == "nbsp") return " ";
  // Decimal and hex forms both work: "#65" and "#x41" give "A". Zero and numbers past the Unicode
  // range fall through to the empty result, upon which parseHtml() keeps the '&' as text.
  if (ent.size() > 1 && ent[0] == '#') {
    long v = 0;
    if (ent[1] == 'x' || ent[1] == 'X') v = std::strtol(ent.c_str() + 2, nullptr, 16);
    else v = std::strtol(ent.c_str() + 1, nullptr, 10);
    if (v > 0 && v < 0x110000) return utf8::encode(static_cast<char32_t>(v));
  }
  return "";
}
}  // namespace

TextMeasurer& textMeasurer() { return *measurerSlot(); }
// Null brings the estimate back. No field is marked dirty here, so lines laid out earlier keep
// their old widths until their field changes; the measurer is best set before text is laid out.
void setTextMeasurer(std::unique_ptr<TextMeasurer> m) {
  measurerSlot() = m ? std::move(m) : std::make_unique<EstimateMeasurer>();
}

std::string escapeHtml(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  // One pass over the characters, so an ampersand that was just written is not escaped again,
  // while "&lt;" in the input becomes "&amp;lt;" and shows as typed.
  for (char c : text) {
    switch (c) {
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '&': out += "&amp;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&apos;"; break;
      default: out += c;
    }
  }
  return out;
}

// runs_ holds at least one run from here on; the setters and appends put an empty one back when a
// text has nothing in it, and its style stands for the empty field.
TextField::TextField() { runs_.push_back({"", defaultTextFormat.color, defaultTextFormat.size, false}); }

std::string TextField::text() const {
  std::string s;
  for (auto& r : runs_) s += r.text;
  return s;
}

void TextField::changed() {
  layoutDirty_ = true;
  touchContent();
  // Under autoSize the box and even x follow from the text, so they are brought up to date at
  // once. width() relies on this, as it reads boxW_ without laying out.
  if (autoSize_ != "none") relayout();
}

void TextField::setText(const std::string& t) {
  // The same plain text in the same format again changes nothing on the screen: a refilled
  // list row keeps its laid-out lines and its texture.
  const TextFormat& f = defaultTextFormat;
  bool same = runs_.size() == 1 && runs_[0].text == t && runs_[0].color == f.color && runs_[0].size == f.size &&
              runs_[0].bold == f.bold;
  // Set before the early return, because the same shown text can come from different markup, such
  // as "a" and "a<b></b>".
  html_ = escapeHtml(t);
  if (same) return;
  runs_.assign(1, TextRun{t, f.color, f.size, f.bold});
  changed();
}

void TextField::appendText(const std::string& t) {
  const TextFormat& f = defaultTextFormat;
  const bool plain = runs_.size() == 1 && runs_[0].color == f.color && runs_[0].size == f.size && runs_[0].bold == f.bold;
  // Text with mixed or other styles cannot be extended in place: it is flattened to one run in the
  // default format.
  if (!plain) return setText(text() + t);
  if (t.empty()) return;
  std::string& all = runs_[0].text;
  // Only the last paragraph, from the last hard break on, is laid out again, so that a log
  // that grows by a few characters at a time costs what its last paragraph costs. A text
  // that ends in '\r' may be completed to "\r\n": it is laid out whole.
  const bool extend = !layoutDirty_ && autoSize_ == "none" && !displayAsPassword && !lines_.empty() &&
                      (all.empty() || all.back() != '\r');
  const size_t brk = all.find_last_of("\r\n");
  const size_t tail = brk == std::string::npos ? 0 : brk + 1;
  // Lays the old tail out alone to learn how many of the last lines belong to it. For "ab\ncd"
  // plus "e", the tail "cd" is one line; that line is dropped and "cde" is laid out in its place,
  // while "ab" keeps its line.
  const size_t oldLines = extend ? layRuns({TextRun{all.substr(tail), f.color, f.size, f.bold}}).size() : 0;
  all += t;
  html_ += escapeHtml(t);
  if (!extend || oldLines > lines_.size()) {
    changed();
    return;
  }
  lines_.resize(lines_.size() - oldLines);
  for (auto& l : layRuns({TextRun{all.substr(tail), f.color, f.size, f.bold}})) lines_.push_back(std::move(l));
  // Measured over all lines, since the last paragraph may wrap differently now and its old share
  // cannot simply be added to.
  measureLines();
  touchContent();
}

// Turns markup into runs of one style. Text collects in `cur` and is flushed before a style tag
// takes effect, so it keeps the style it was written under: `a<font color="#FF0000">b</font>c`
// gives three runs. Tags without a meaning here are dropped, and their text stays.
std::vector<TextRun> TextField::parseHtml(const std::string& html, const TextFormat& fmt) {
  std::vector<TextRun> out;
  struct Style {
    std::uint32_t color;
    double size;
    bool bold;
  };
  std::vector<Style> stack{{fmt.color, fmt.size, fmt.bold}};
  std::string cur;
  auto flush = [&] {
    if (cur.empty()) return;
    out.push_back({cur, stack.back().color, stack.back().size, stack.back().bold});
    cur.clear();
  };
  bool firstParagraph = true;
  for (size_t i = 0; i < html.size();) {
    char c = html[i];
    if (c == '<') {
      size_t e = html.find('>', i);
      if (e == std::string::npos) {  // a lone '<' is text
        cur += c;
        ++i;
        continue;
      }
      std::string tag = html.substr(i + 1, e - i - 1);
      std::string lower = tag;
      for (auto& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
      bool closing = !lower.empty() && lower[0] == '/';
      // Cuts the bare name out of the tag: "br/" gives "br", "/font" gives "font", and "font
      // color=..." gives "font".
      std::string tname = lower.substr(closing ? 1 : 0, lower.find_first_of(" /", closing ? 1 : 0) - (closing ? 1 : 0));
      if (tname == "br") {
        cur += "\n";
      } else if (tname == "p") {
        if (!closing) {
          // The break goes before a paragraph, not after it, so "<p>a</p><p>b</p>" is "a\nb"
          // without an empty line at the end.
          if (!firstParagraph) cur += "\n";
          firstParagraph = false;
        }
      } else if (tname == "font" || tname == "b") {
        flush();
        if (closing) {
          // The base style stays on the stack, so a surplus closing tag cannot leave stack.back()
          // without an element.
          if (stack.size() > 1) stack.pop_back();
        } else {
          Style s = stack.back();
          if (tname == "b") s.bold = true;
          std::string col = attrValue(tag, "color");
          if (!col.empty()) s.color = parseColor(col, s.color);
          std::string sz = attrValue(tag, "size");
          if (!sz.empty()) {
            double v = std::atof(sz.c_str());
            if (v > 0 && v < 500) s.size = v;
          }
          stack.push_back(s);
        }
      }
      i = e + 1;
    } else if (c == '&') {
      size_t e = html.find(';', i);
      // An entity must end within ten characters; otherwise the '&' is ordinary text, and so it is
      // for a name decodeEntity() does not know.
      if (e != std::string::npos && e - i <= 10) {
        std::string dec = decodeEntity(html.substr(i + 1, e - i - 1));
        if (!dec.empty()) {
          cur += dec;
          i = e + 1;
          continue;
        }
      }
      cur += c;
      ++i;
    } else {
      cur += c;
      ++i;
    }
  }
  flush();
  return out;
}

void TextField::setHtmlText(const std::string& html) {
  html_ = html;
  runs_ = parseHtml(html, defaultTextFormat);
  if (runs_.empty()) runs_.push_back({"", defaultTextFormat.color, defaultTextFormat.size, defaultTextFormat.bold});
  changed();
}

void TextField::appendHtmlText(const std::string& html) {
  // Parsed on its own from the default format, so a font tag left open by an earlier call does not
  // reach into this text.
  std::vector<TextRun> more = parseHtml(html, defaultTextFormat);
  // Text after a hard line break lays out on its own, so that a log that grows by
  // whole lines lays out only what it gained.
  const bool endsInBreak = !runs_.empty() && !runs_.back().text.empty() && runs_.back().text.back() == '\n';
  const bool extend = endsInBreak && !layoutDirty_ && autoSize_ == "none" && !displayAsPassword && !lines_.empty();
  // Drops the empty placeholder run, which would otherwise stay in front of the new text.
  if (runs_.size() == 1 && runs_[0].text.empty()) runs_.clear();
  html_ += html;
  runs_.insert(runs_.end(), more.begin(), more.end());
  if (runs_.empty()) runs_.push_back({"", defaultTextFormat.color, defaultTextFormat.size, defaultTextFormat.bold});
  if (!extend) {
    changed();
    return;
  }
  // A text ending in a break has an empty last line in lines_. The new text takes its place, so
  // its height comes off first; its width is 0 and needs no correction.
  textH_ -= lines_.back().height;
  lines_.pop_back();  // the empty line after the break
  for (auto& l : layRuns(more)) {
    textW_ = std::max(textW_, l.width);
    textH_ += l.height;
    lines_.push_back(std::move(l));
  }
  touchContent();
}

void TextField::setTextColor(std::uint32_t c) {
  defaultTextFormat.color = c;
  // Recolours the runs that got a colour from markup as well, not just those in the default
  // format.
  for (auto& r : runs_) r.color = c;
  changed();
}
void TextField::setSize(double s) {
  defaultTextFormat.size = s;
  for (auto& r : runs_) r.size = s;
  changed();
}
void TextField::setAlign(const std::string& a) {
  defaultTextFormat.align = a;
  changed();
}
void TextField::setAutoSize(const std::string& a) {
  autoSize_ = a;
  changed();
}
void TextField::setWordWrap(bool w) {
  wordWrap_ = w;
  changed();
}

double TextField::width() const { return boxW_ * std::fabs(scaleX); }
double TextField::height() const {
  if (layoutDirty_) relayout();
  return boxH_ * std::fabs(scaleY);
}
void TextField::setWidth(double w) {
  boxW_ = std::max(0.0, w);
  changed();
}
void TextField::setHeight(double h) {
  boxH_ = std::max(0.0, h);
  changed();
}

std::string TextField::displayText() const {
  if (!displayAsPassword) return text();
  // One star for a character, not for a byte: a Chinese character of three UTF-8 bytes shows one
  // star.
  return std::string(utf8::length(text()), '*');
}

// Splits runs into lines in three steps: measure the characters, ask where a wrap may come, then
// walk once and emit a line at hard breaks and where the width runs out. It works on the runs it
// is given and leaves the field alone, so the appends can lay out just a tail. The result has at
// least one line, even for empty text.
std::vector<TextField::LaidLine> TextField::layRuns(const std::vector<TextRun>& src) const {
  std::vector<LaidLine> out;
  TextMeasurer& m = textMeasurer();
  const double gutter = 2;
  // The gutter comes off on both sides, so a box of 100 leaves 96. Without word wrap the limit is
  // out of reach and hard breaks alone end a line.
  double maxW = wordWrap_ ? std::max(1.0, boxW_ - 2 * gutter) : 1e18;

  LaidLine line;
  auto lineHeightOf = [&](const LaidLine& l) {
    double h = 0;
    for (auto& r : l.runs) h = std::max(h, m.lineHeight(r.size));
    // An empty line has no run to take a height from, so it gets that of the default size.
    if (h == 0) h = m.lineHeight(defaultTextFormat.size);
    return h + defaultTextFormat.leading;
  };
  auto endLine = [&] {
    line.height = lineHeightOf(line);
    out.push_back(line);
    line = LaidLine{};
  };
  // The text of all runs as one sequence of characters, so that the breaking rules see
  // across style changes ("<font>数值</font>。" keeps its full stop on the line).
  struct Glyph {
    char32_t c;
    size_t run;
    double w;
  };
  std::vector<Glyph> glyphs;
  std::vector<char32_t> chars;
  for (size_t ri = 0; ri < src.size(); ++ri) {
    const TextRun& r = src[ri];
    for (char32_t c : utf8::decode(r.text)) {
      bool hard = c == '\n' || c == '\r';
      glyphs.push_back({c, ri, hard ? 0 : m.width(utf8::encode(c), r.size, r.bold)});
      chars.push_back(c);
    }
  }
  std::vector<bool> breakBefore = wordWrap_ ? lineBreaksBefore(chars) : std::vector<bool>(chars.size(), false);
  // Lays glyphs [from, to) out as one line's runs, dropping the spaces a wrap leaves at its end.
  auto emit = [&](size_t from, size_t to, bool wrapped) {
    while (wrapped && to > from && glyphs[to - 1].c == ' ') --to;
    for (size_t i = from; i < to;) {
      size_t run = glyphs[i].run;
      TextRun piece{"", src[run].color, src[run].size, src[run].bold};
      double w = 0;
      for (; i < to && glyphs[i].run == run; ++i) {
        piece.text += utf8::encode(glyphs[i].c);
        w += glyphs[i].w;
      }
      line.runs.push_back(std::move(piece));
      line.width += w;
    }
  };
  size_t start = 0, lastBreak = 0;  // lastBreak: the latest place in this line where it may wrap
  double width = 0;
  for (size_t i = 0; i < glyphs.size(); ++i) {
    char32_t c = glyphs[i].c;
    // A "\r\n" pair is one break: the start moves past both characters and the extra step skips
    // the '\n', which would otherwise end a second, empty line.
    if (c == '\r' && i + 1 < glyphs.size() && glyphs[i + 1].c == '\n') {
      emit(start, i, false);
      endLine();
      start = i + 2;
      ++i;
      width = 0;
      lastBreak = start;
      continue;
    }
    if (c == '\n' || c == '\r') {
      emit(start, i, false);
      endLine();
      start = i + 1;
      width = 0;
      lastBreak = start;
      continue;
    }
    // A break at the very start of the line is ignored, as wrapping there would emit an empty
    // line.
    if (i > start && breakBefore[i]) lastBreak = i;
    // A space past the edge hangs there: the line breaks after it.
    while (wordWrap_ && c != ' ' && width + glyphs[i].w > maxW && i > start) {
      // Wrap at the latest break the rules allow; a word wider than the line is cut here.
      size_t at = lastBreak > start ? lastBreak : i;
      emit(start, at, true);
      endLine();
      // The rest moves to the new line and its width is summed again, up to but without the
      // current character; if that still does not fit, the loop wraps once more. At a limit of 50
      // with characters 20 wide, the third one makes 60 and wraps. As `i > start` must hold, a
      // line keeps at least one character and the loop ends.
      start = at;
      lastBreak = start;
      width = 0;
      for (size_t k = start; k < i; ++k) width += glyphs[k].w;
    }
    width += glyphs[i].w;
  }
  emit(start, glyphs.size(), false);
  // Closes the last line even when it is empty, so text that ends in a break has an empty line
  // after it. appendHtmlText() counts on that line.
  endLine();
  return out;
}

void TextField::measureLines() const {
  textW_ = 0;
  textH_ = 0;
  for (auto& l : lines_) {
    textW_ = std::max(textW_, l.width);
    textH_ += l.height;
  }
}

void TextField::relayout() const {
  layoutDirty_ = false;
  const double gutter = 2;
  if (displayAsPassword) lines_ = layRuns({TextRun{displayText(), defaultTextFormat.color, defaultTextFormat.size, false}});
  else lines_ = layRuns(runs_);
  measureLines();
  if (autoSize_ != "none") {
    double oldW = boxW_;
    auto* self = const_cast<TextField*>(this);
    self->boxH_ = textH_ + 2 * gutter;
    if (!wordWrap_) {
      self->boxW_ = textW_ + 2 * gutter;
      // The box moves so that its centre or its right edge stays put. Shrinking from 100 to 60 at
      // scale 1 moves x by 20 for "center" and by 40 for "right".
      if (autoSize_ == "center") self->x += (oldW - self->boxW_) / 2 * scaleX;
      else if (autoSize_ == "right") self->x += (oldW - self->boxW_) * scaleX;
    }
  }
}

const std::vector<TextField::LaidLine>& TextField::lines() const {
  if (layoutDirty_) relayout();
  return lines_;
}
double TextField::textWidth() const {
  if (layoutDirty_) relayout();
  return textW_;
}
double TextField::textHeight() const {
  if (layoutDirty_) relayout();
  return textH_;
}
int TextField::numLines() const { return static_cast<int>(lines().size()); }

namespace {
constexpr double kTextGutter = 2;
}

int TextField::maxScrollV() const {
  const auto& ls = lines();
  const double room = boxH_ - 2 * kTextGutter;
  double used = 0;
  size_t first = ls.size();
  while (first > 0 && used + ls[first - 1].height <= room + 1e-9) used += ls[--first].height;
  // A box lower than its last line still scrolls to that line.
  return std::max(1, static_cast<int>(std::min(first + 1, ls.size())));
}

// Clamped on reading too, since the text may have become shorter after scrollV_ was set.
int TextField::scrollV() const { return std::clamp(scrollV_, 1, maxScrollV()); }

void TextField::setScrollV(int line) {
  const int was = scrollV();
  scrollV_ = std::clamp(line, 1, maxScrollV());
  if (scrollV_ != was) touchContent();
}

int TextField::bottomScrollV() const {
  const auto& ls = lines();
  const double room = boxH_ - 2 * kTextGutter;
  const int first = scrollV();
  double used = 0;
  // Starts at the top line, so a box too low for even one line still reports that line.
  int last = first;
  for (size_t i = static_cast<size_t>(first - 1); i < ls.size(); ++i) {
    if (used + ls[i].height > room + 1e-9) break;
    used += ls[i].height;
    last = static_cast<int>(i) + 1;
  }
  return last;
}

// Control characters and characters outside restrictChars are skipped one by one, while reaching
// maxChars ends the input; a maxChars of 0 sets no limit. CHANGE goes out once for the whole
// string, and not at all when nothing was accepted. setText() itself sends no such event.
void TextField::typeText(const std::string& s) {
  std::string cur = text();
  for (char32_t c : utf8::decode(s)) {
    if (c < 0x20) continue;
    std::string ch = utf8::encode(c);
    if (!restrictChars.empty() && restrictChars.find(ch) == std::string::npos) continue;
    if (maxChars > 0 && static_cast<int>(utf8::length(cur)) >= maxChars) break;
    cur += ch;
  }
  if (cur != text()) {
    setText(cur);
    Event e(Event::CHANGE, true);
    dispatchEvent(e);
  }
}

void TextField::typeBackspace() {
  // Works on whole code points, since cutting one byte would leave a broken UTF-8 sequence behind
  // a Chinese character.
  auto cps = utf8::decode(text());
  if (cps.empty()) return;
  cps.pop_back();
  std::string s;
  for (char32_t c : cps) s += utf8::encode(c);
  setText(s);
  Event e(Event::CHANGE, true);
  dispatchEvent(e);
}

// ---------------- Containers ----------------

DisplayObjectContainer::~DisplayObjectContainer() {
  // A child held by someone else outlives the container, so its back pointer is cleared. No
  // removal events are sent here.
  for (auto& c : children_) c->parent_ = nullptr;
}

DisplayObject* DisplayObjectContainer::addChild(DisplayObjectPtr child) {
  // A child that is already here is taken out before it is put back, so the last place is one
  // lower: among 3 children it is index 2.
  int index = numChildren() - (child && child->parent_ == this ? 1 : 0);
  return addChildAt(std::move(child), index);
}

DisplayObject* DisplayObjectContainer::addChildAt(DisplayObjectPtr child, int index) {
  if (!child || child.get() == this) return nullptr;
  // Putting a container into its own descendant would close a loop, and the walks up the parents
  // would not end.
  if (child->isContainer() && static_cast<DisplayObjectContainer*>(child.get())->contains(this)) return nullptr;
  DisplayObject* raw = child.get();
  if (raw->parent_ == this) {
    setChildIndex(raw, index);
    return raw;
  }
  if (raw->parent_) raw->parent_->removeChild(raw);
  // Clamped after the child has left its old parent, because handlers of that removal may have
  // changed this list.
  index = std::clamp(index, 0, numChildren());
  insertChildRaw(child, index);
  Event added(Event::ADDED, true);
  raw->dispatchEvent(added);
  if (onStage()) dispatchStageChange(raw, Event::ADDED_TO_STAGE);
  return raw;
}

// The bare link without events; callers send those. The index must lie between 0 and the number of
// children, as it is not checked here.
void DisplayObjectContainer::insertChildRaw(DisplayObjectPtr child, int index) {
  child->parent_ = this;
  children_.insert(children_.begin() + index, std::move(child));
  markChanged();
}

DisplayObjectPtr DisplayObjectContainer::eraseChildRaw(int index) {
  DisplayObjectPtr c = children_[index];
  children_.erase(children_.begin() + index);
  c->parent_ = nullptr;
  markChanged();
  return c;
}

DisplayObjectPtr DisplayObjectContainer::removeChild(DisplayObject* child) {
  int i = getChildIndex(child);
  if (i < 0) return nullptr;
  return removeChildAt(i);
}

DisplayObjectPtr DisplayObjectContainer::removeChildAt(int index) {
  if (index < 0 || index >= numChildren()) return nullptr;
  DisplayObjectPtr c = children_[index];
  Event removed(Event::REMOVED, true);
  // Sent while the child is still linked, so that the event can bubble through the old parents.
  // `c` keeps the child alive whatever the handlers do.
  c->dispatchEvent(removed);
  bool wasOnStage = onStage();
  if (wasOnStage) dispatchStageChange(c.get(), Event::REMOVED_FROM_STAGE);
  // Handlers may already have moved it; mostly it is still where it was, and looking
  // there first keeps emptying a big container linear.
  int now = index < numChildren() && children_[index] == c ? index : getChildIndex(c.get());
  if (now >= 0) eraseChildRaw(now);
  // Tells a MovieClip to forget the child. applyFrame() goes through eraseChildRaw() instead,
  // which is how its timeline entries survive being hidden.
  childRemovedByCode(c.get());
  return c;
}

void DisplayObjectContainer::removeChildren() {
  while (numChildren() > 0) removeChildAt(numChildren() - 1);
}

DisplayObject* DisplayObjectContainer::getChildAt(int index) const {
  if (index < 0 || index >= numChildren()) return nullptr;
  return children_[index].get();
}
DisplayObjectPtr DisplayObjectContainer::childPtrAt(int index) const {
  if (index < 0 || index >= numChildren()) return nullptr;
  return children_[index];
}

DisplayObject* DisplayObjectContainer::getChildByName(const std::string& n) const {
  for (auto& c : children_)
    if (c->name == n) return c.get();
  return nullptr;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
  for (int i = 0; i < numChildren(); ++i)
    if (children_[i].get() == child) return i;
  return -1;
}

void DisplayObjectContainer::setChildIndex(DisplayObject* child, int index) {
  int i = getChildIndex(child);
  if (i < 0) return;
  DisplayObjectPtr c = children_[i];
  children_.erase(children_.begin() + i);
  // The index counts in the list without the child: moving A of A, B, C to index 1 gives B, A, C.
  index = std::clamp(index, 0, numChildren());
  children_.insert(children_.begin() + index, c);
  markChanged();
}

void DisplayObjectContainer::swapChildren(DisplayObject* a, DisplayObject* b) {
  int i = getChildIndex(a), j = getChildIndex(b);
  if (i < 0 || j < 0) return;
  std::swap(children_[i], children_[j]);
  markChanged();
}

bool DisplayObjectContainer::contains(const DisplayObject* obj) const {
  for (const DisplayObject* o = obj; o; o = o->parent()) 
    if (o == this) return true;
  return false;
}

Rect DisplayObjectContainer::localBounds() const {
  // Kept until something in the subtree changes: a long list asks each row for it.
  if (boundsStamp_ == changeStamp()) return bounds_;
  Rect r = ownBounds();
  for (auto& c : children_) {
    // Hidden children add nothing to the bounds.
    if (!c->visible) continue;
    r = r.unite(c->localMatrix().applyRect(c->localBounds()));
  }
  bounds_ = r;
  lookStamp();  // any later change stamps this object anew
  boundsStamp_ = changeStamp();
  return r;
}

// ---------------- Sprite ----------------


void Sprite::startDrag(bool lockCenter, std::optional<Rect> bounds) {
  Runtime::get().setDragTarget(this, {}, bounds, lockCenter);
}
void Sprite::stopDrag() { Runtime::get().clearDragTarget(this); }

// ---------------- MovieClip ----------------

MovieClip::MovieClip() = default;
MovieClip::~MovieClip() = default;

std::string MovieClip::currentLabel() const {
  std::string best;
  int bestFrame = 0;
  // Picks the label with the highest frame at or before the current one: with labels at 1 and 10,
  // frame 12 has the one at 10. Before the first label the result is empty.
  for (auto& [l, f] : labels_)
    if (f <= currentFrame_ && f > bestFrame) best = l, bestFrame = f;
  return best;
}

int MovieClip::frameOfLabel(const std::string& label) const {
  auto it = labels_.find(label);
  return it == labels_.end() ? 0 : it->second;
}

void MovieClip::setTotalFrames(int n) {
  totalFrames_ = std::max(1, n);
  if (currentFrame_ > totalFrames_) currentFrame_ = totalFrames_;
}
// Clamped to the frame count of this moment, so setTotalFrames() has to be called before the
// labels are added.
void MovieClip::addLabel(const std::string& label, int frame) { labels_[label] = std::clamp(frame, 1, totalFrames_); }
void MovieClip::addStopFrame(int frame) { stopFrames_.push_back(frame); }
void MovieClip::addFrameScript(int frame, std::function<void()> fn) { scripts_[frame] = std::move(fn); }

void MovieClip::addTimelineChild(DisplayObjectPtr child, int fromFrame, int toFrame) {
  timeline_.push_back({std::move(child), std::max(1, fromFrame), std::max(fromFrame, toFrame)});
  applyFrame();
}

void MovieClip::childRemovedByCode(DisplayObject* child) {
  // A timeline child that code removed stays removed.
  std::erase_if(timeline_, [&](const TimelineEntry& e) { return e.obj.get() == child; });
}

void MovieClip::applyFrame() {
  // Timeline children sit below children that code added, in timeline order.
  size_t insertAt = 0;
  bool changed = false;
  for (auto& e : timeline_) {
    bool want = currentFrame_ >= e.from && currentFrame_ <= e.to;
    int idx = getChildIndex(e.obj.get());
    if (want && idx < 0) {
      if (e.obj->parent()) e.obj->removeFromParent();
      insertChildRaw(e.obj, static_cast<int>(std::min(insertAt, children_.size())));
      if (onStage()) dispatchStageChange(e.obj.get(), Event::ADDED_TO_STAGE);
      ++insertAt;
      changed = true;
    } else if (!want && idx >= 0) {
      if (onStage()) dispatchStageChange(e.obj.get(), Event::REMOVED_FROM_STAGE);
      // Looked up again, because a handler of the stage event may have moved or removed the child.
      int now = getChildIndex(e.obj.get());
      if (now >= 0) eraseChildRaw(now);
      changed = true;
    } else if (want) {
      insertAt = static_cast<size_t>(idx) + 1;
    }
  }
  // A frame that shows what the last one showed changes nothing to draw.
  if (changed) touchContent();
}

// Looks ahead for the next frame that matters, so frames in between need no work. On frame 4 of 5
// with a script on frame 2, playback passes 5, 1 and 2, which gives 3. Zero means nothing is
// coming: the clip stands still, meets a stop frame first or runs a full round without a change.
int MovieClip::framesToNextChange(bool seen) const {
  if (!playing_ || totalFrames_ <= 1) return 0;
  auto shows = [](const TimelineEntry& e, int f) { return f >= e.from && f <= e.to; };
  int f = currentFrame_;
  for (int k = 1; k <= totalFrames_; ++k) {
    f = f < totalFrames_ ? f + 1 : 1;
    if (scripts_.count(f)) return k;
    if (seen)
      for (const auto& e : timeline_)
        if (shows(e, f) != shows(e, currentFrame_)) return k;
    if (std::find(stopFrames_.begin(), stopFrames_.end(), f) != stopFrames_.end()) return 0;
  }
  return 0;
}

void MovieClip::enterFrame(int frame, bool fromPlayback) {
  currentFrame_ = std::clamp(frame, 1, totalFrames_);
  applyFrame();
  // Stop frames take effect before the script runs, so a script on such a frame can call play()
  // and keep the clip going.
  if (std::find(stopFrames_.begin(), stopFrames_.end(), currentFrame_) != stopFrames_.end()) playing_ = false;
  auto it = scripts_.find(currentFrame_);
  // While a script runs, a frame change it makes shows the new frame but does not run that frame's
  // script, which keeps scripts from nesting. The function is copied and the clip held, since the
  // script may replace itself or drop the last reference to the clip.
  if (it != scripts_.end() && !inScript_) {
    auto fn = it->second;
    inScript_ = true;
    auto keep = shared_from_this();
    fn();
    inScript_ = false;
  }
}

void MovieClip::gotoAndStop(int frame) {
  playing_ = false;
  enterFrame(frame, false);
  // Set again, because the script of the frame may have called play().
  playing_ = false;
}
void MovieClip::gotoAndStop(const std::string& label) {
  int f = frameOfLabel(label);
  if (f) gotoAndStop(f);
}
void MovieClip::gotoAndPlay(int frame) {
  // Playing starts before the frame is entered, so that a stop frame or a script there can still
  // halt it.
  play();
  enterFrame(frame, false);
}
void MovieClip::gotoAndPlay(const std::string& label) {
  int f = frameOfLabel(label);
  if (f) gotoAndPlay(f);
}
void MovieClip::play() {
  if (totalFrames_ <= 1) return;
  playing_ = true;
  Runtime::get().registerPlaying(this);
}
void MovieClip::stop() { playing_ = false; }
void MovieClip::nextFrame() { gotoAndStop(std::min(totalFrames_, currentFrame_ + 1)); }
void MovieClip::prevFrame() { gotoAndStop(std::max(1, currentFrame_ - 1)); }

void MovieClip::tickFrame() {
  if (!playing_) return;
  int next = currentFrame_ + 1;
  if (next > totalFrames_) next = 1;
  enterFrame(next, true);
}

// ---------------- Stage ----------------

Stage::Stage() { name = "stage"; setScreenSize(640, 960); }

void Stage::setScreenSize(int w, int h) {
  screenW_ = std::max(1, w);
  screenH_ = std::max(1, h);
  double ratio = static_cast<double>(screenH_) / screenW_;
  fit_ = Matrix{};
  // Screens less tall than 1.45 times their width are stretched to fill, each axis with its own
  // scale. Taller ones keep the proportions, scaled by width and centred vertically: 640 by 900
  // has a ratio of 1.41 and is stretched, 640 by 960 has 1.5 and is not.
  if (ratio < 1.45) {
    fit_.a = screenW_ / stageWidth;
    fit_.d = screenH_ / stageHeight;
  } else {
    double s = screenW_ / stageWidth;
    fit_.a = fit_.d = s;
    fit_.ty = (screenH_ - stageHeight * s) / 2;
  }
}

TextField* Stage::focus() const {
  // The stage does not own the focused field; once that is destroyed the lock fails and there is
  // no focus.
  auto p = focus_.lock();
  return p ? static_cast<TextField*>(static_cast<DisplayObject*>(p.get())) : nullptr;
}
void Stage::setFocus(TextField* tf) {
  TextField* was = focus();
  if (was == tf) return;
  // The focused input field shows a caret.
  if (was) was->markChanged();
  // Both fields are held for the rest of the call, since a focus listener may remove them from the
  // tree.
  auto keepWas = was ? was->weak_from_this().lock() : nullptr;
  focus_ = tf ? tf->weak_from_this() : std::weak_ptr<EventDispatcher>{};
  auto keepNow = tf ? tf->weak_from_this().lock() : nullptr;
  if (tf) tf->markChanged();
  // The notices go out once the focus has moved, so that a listener may move it again.
  if (was) was->dispatchEvent(FocusEvent(FocusEvent::FOCUS_OUT));
  if (tf && focus() == tf) tf->dispatchEvent(FocusEvent(FocusEvent::FOCUS_IN));
}

// ---------------- Lookup and hit testing ----------------

DisplayObject* findByPath(const DisplayObject* root, const std::string& path) {
  // Empty parts are skipped, so "a//b" finds the same as "a/b" and an empty path gives the root
  // itself. A part that is missing, or that lies below something other than a container, gives
  // null.
  const DisplayObject* cur = root;
  size_t start = 0;
  while (cur && start <= path.size()) {
    size_t slash = path.find('/', start);
    std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    if (!part.empty()) {
      if (!cur->isContainer()) return nullptr;
      cur = static_cast<const DisplayObjectContainer*>(cur)->getChildByName(part);
    }
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return const_cast<DisplayObject*>(cur);
}

namespace {
struct Pick {
  DisplayObject* target = nullptr;
  bool hit = false;  // geometry hit (the target may be null: a non-interactive shape)
};

// A container with a mask or with many children tests a child only when the point lies
// within the child's bounds: whatever a child can be hit at lies within them, so a long
// list asks only the rows under the finger.
constexpr size_t kBoundsFirst = 16;

// Edges included, with room for rounding: a shape's own test counts its outline in.
bool mayHold(const Rect& b, Point p) {
  if (b.isEmpty()) return false;
  const double e = 1e-6 * (1 + std::fabs(p.x) + std::fabs(p.y));
  return p.x >= b.x - e && p.x <= b.right() + e && p.y >= b.y - e && p.y <= b.bottom() + e;
}

Pick pick(DisplayObject* o, Point stagePt) {
  if (!o->visible) return {};
  if (o->mask && !o->mask->hitTestPoint(stagePt.x, stagePt.y)) return {};
  if (o->isContainer()) {
    auto* c = static_cast<DisplayObjectContainer*>(o);
    const auto& kids = c->children();
    bool boundsFirst = o->mask || kids.size() >= kBoundsFirst;
    Point inside;
    if (boundsFirst) {
      Matrix toStage = o->concatenatedMatrix();
      // A matrix that squashes the container flat has no inverse, so the point cannot be brought
      // into its space and the bounds test is dropped.
      boundsFirst = toStage.a * toStage.d - toStage.b * toStage.c != 0;
      inside = toStage.inverted().apply(stagePt);
    }
    // From the last child to the first, because later children are drawn on top. The mask just
    // clips and is not a target itself.
    for (int i = static_cast<int>(kids.size()) - 1; i >= 0; --i) {
      DisplayObject* k = kids[i].get();
      if (k == o->mask.get()) continue;
      if (boundsFirst && k->visible && !mayHold(k->localMatrix().applyRect(k->localBounds()), inside)) continue;
      Pick p = pick(k, stagePt);
      if (!p.hit) continue;
      // The container answers for a child when its children take no touch or when the child is a
      // plain shape. A disabled container lets the search go on below a plain shape, but with
      // mouseChildren off it ends here as a miss, and the parent looks at what lies beneath.
      if (!c->mouseChildren || !p.target) {
        if (o->mouseEnabled) return {o, true};
        if (!p.target) continue;  // see-through: look at what lies below
        return {nullptr, false};
      }
      return p;
    }
    if (o->hitContent(o->globalToLocal(stagePt))) return {o->mouseEnabled ? o : nullptr, o->mouseEnabled};
    return {};
  }
  if (!o->hitContent(o->globalToLocal(stagePt))) return {};
  if (o->isInteractive()) {
    if (o->mouseEnabled) return {o, true};
    return {};  // a disabled text field lets the touch through
  }
  // A plain shape reports a hit without a target, so that the container around it can claim the
  // touch.
  return {nullptr, true};
}
}  // namespace

DisplayObject* hitTarget(Stage& stage, Point designPoint) {
  Pick p = pick(&stage, designPoint);
  // The stage itself takes a touch that nothing else claims, so the result is not null.
  return p.target ? p.target : &stage;
}

}  // namespace rt
