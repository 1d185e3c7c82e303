#pragma once
// The 2D display tree: nested display objects with position, scale, rotation,
// transparency, visibility and masks; containers, vector sprites, movie clips with
// numbered frames, text fields and bitmaps. Touch events bubble from the innermost
// target up to the stage.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Events.h"
#include "platform/Geometry.h"

namespace rt {

class DisplayObjectContainer;
class Stage;
class DisplayObject;
using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

// Raised when a symbol's named child is missing: screens look their children up
// once at construction, so a broken symbol fails the first test that builds it.
class MissingChild : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace detail {
struct Placement;
void placementChanged(Placement* p);

// One field of a display object's placement. It reads and is written as the plain value
// (`o->x = 5`, `o->x += 1`, `double v = o->x`), and a write that changes the value tells
// the object, so that drawing can pass over whatever did not change. It is not copied on
// its own (`auto v = o->x` does not compile): a copy would have no object to tell.
template <class T, int Slot>
class Placed {
 public:
  Placed() = default;
  explicit constexpr Placed(T v) : v_(v) {}
  Placed(const Placed&) = delete;
  Placed& operator=(const Placed& o) { return *this = o.v_; }
  Placed& operator=(T v);
  operator T() const { return v_; }
  T value() const { return v_; }
  Placed& operator+=(T d) { return *this = static_cast<T>(v_ + d); }
  Placed& operator-=(T d) { return *this = static_cast<T>(v_ - d); }
  Placed& operator*=(T d) { return *this = static_cast<T>(v_ * d); }
  Placed& operator/=(T d) { return *this = static_cast<T>(v_ / d); }

 private:
  T v_{};
};

// The placement fields, in a plain struct of their own so that a field finds its object
// from its own address.
struct Placement {
  Placed<double, 0> x;
  Placed<double, 1> y;
  Placed<double, 2> scaleX{1};
  Placed<double, 3> scaleY{1};
  Placed<double, 4> rotation;  // degrees
  Placed<double, 5> alpha{1};
  Placed<bool, 6> visible{true};
};

inline constexpr std::size_t kPlacedOffset[] = {offsetof(Placement, x),        offsetof(Placement, y),
                                                offsetof(Placement, scaleX),   offsetof(Placement, scaleY),
                                                offsetof(Placement, rotation), offsetof(Placement, alpha),
                                                offsetof(Placement, visible)};

template <class T, int Slot>
Placed<T, Slot>& Placed<T, Slot>::operator=(T v) {
  if (v_ != v) {
    v_ = v;
    placementChanged(reinterpret_cast<Placement*>(reinterpret_cast<char*>(this) - kPlacedOffset[Slot]));
  }
  return *this;
}

// The mask field: assigning one tells both objects (a mask is not drawn itself).
class MaskRef {
 public:
  MaskRef() = default;
  MaskRef(const MaskRef&) = delete;
  MaskRef& operator=(const MaskRef&) = delete;
  MaskRef& operator=(DisplayObjectPtr m);
  ~MaskRef();
  DisplayObject* get() const { return m_.get(); }
  DisplayObject* operator->() const { return m_.get(); }
  DisplayObject& operator*() const { return *m_; }
  explicit operator bool() const { return m_ != nullptr; }
  operator const DisplayObjectPtr&() const { return m_; }

 private:
  friend class rt::DisplayObject;
  DisplayObject* owner_ = nullptr;
  DisplayObjectPtr m_;
};
}  // namespace detail

class DisplayObject : public EventDispatcher, public detail::Placement {
 public:
  DisplayObject();
  ~DisplayObject() override;

  std::string name;
  bool mouseEnabled = true;  // only meaningful for interactive objects
  // A mask limits drawing and hit testing to the mask's filled area (in stage space).
  detail::MaskRef mask;

  DisplayObjectContainer* parent() const { return parent_; }
  Stage* stage() const;
  DisplayObject* root() const;
  bool onStage() const { return stage() != nullptr; }
  // Removes this object from its parent, if any.
  void removeFromParent();

  Matrix localMatrix() const { return Matrix::fromDisplay(x, y, scaleX, scaleY, rotation); }
  // Local space -> stage (design) space.
  Matrix concatenatedMatrix() const;
  Point localToGlobal(Point p) const { return concatenatedMatrix().apply(p); }
  Point globalToLocal(Point p) const { return concatenatedMatrix().inverted().apply(p); }

  // Bounds of this object and its descendants, in `space`'s coordinates (nullptr = stage).
  Rect getBounds(const DisplayObject* space) const;
  // Bounds in this object's own coordinates.
  virtual Rect localBounds() const;
  // Width and height as the parent sees them; setting them changes the scale.
  virtual double width() const;
  virtual double height() const;
  virtual void setWidth(double w);
  virtual void setHeight(double h);

  // Hit test against the stage point (design coordinates): shapes, text boxes and
  // bitmaps, honouring visibility and masks of this object and its ancestors.
  bool hitTestPoint(double stageX, double stageY) const;
  // Own content hit in local coordinates (not children).
  virtual bool hitContent(Point local) const { return false; }
  virtual bool isInteractive() const { return false; }
  virtual bool isContainer() const { return false; }

  // Bubbling events walk from this object up the parents.
  void dispatchEvent(Event& e) override;
  using EventDispatcher::dispatchEvent;

  template <class T>
  std::shared_ptr<T> ptrAs() {
    return std::dynamic_pointer_cast<T>(shared_from_this());
  }
  DisplayObjectPtr ptr() { return std::static_pointer_cast<DisplayObject>(shared_from_this()); }

  // Set when something that affects this object's look changed; renderers use it
  // to keep cached textures.
  std::uint64_t contentVersion() const { return contentVersion_; }
  void touchContent() {
    ++contentVersion_;
    markChanged();
  }
  // Change marks. Any change to the object's look, placement or children, or to a
  // descendant's, raises changeStamp() on it and on every ancestor to a value above every
  // lookStamp() taken before; a renderer that took lookStamp() at its last frame passes
  // over a subtree whose stamp is not above it.
  std::uint64_t changeStamp() const { return changed_; }
  static std::uint64_t lookStamp();
  // Something that changes the look (not the placement) of this object.
  void markChanged() { markFrom(this); }
  // The object is some object's mask (a mask is not drawn itself).
  bool isMask() const { return maskUsers_ > 0; }
  // Slot for a renderer's cached data for this object.
  std::shared_ptr<void> renderCache;
  // Unique for the process: renderers tell an object from a later one made at the same
  // address by it.
  std::uint64_t serial() const { return serial_; }

  // Live display objects in the process (the lifetime tests watch it).
  static long long liveCount();

 protected:
  void onListenerAdded(const std::string& type) override;

 private:
  friend class DisplayObjectContainer;
  friend class detail::MaskRef;
  friend void detail::placementChanged(detail::Placement* p);
  static void markFrom(DisplayObject* o);
  DisplayObjectContainer* parent_ = nullptr;
  std::uint64_t contentVersion_ = 1;
  std::uint64_t serial_;
  std::uint64_t changed_ = 0;
  int maskUsers_ = 0;
};

// A vector drawing: filled and stroked rectangles, rounded rectangles, circles,
// ellipses and polylines.
class Graphics {
 public:
  enum class Kind { Rect, RoundRect, Circle, Ellipse, Path };
  struct Item {
    Kind kind = Kind::Rect;
    double x = 0, y = 0, w = 0, h = 0, radius = 0;  // radius: corner radius or circle radius
    std::vector<Point> points;                     // for paths
    bool filled = false;
    std::uint32_t fillColor = 0;
    double fillAlpha = 1;
    double lineWidth = 0;  // 0 = no stroke
    std::uint32_t lineColor = 0;
    double lineAlpha = 1;
  };

  void clear();
  void beginFill(std::uint32_t rgb, double alpha = 1);
  void endFill();
  void lineStyle(double thickness = 0, std::uint32_t rgb = 0, double alpha = 1);
  void drawRect(double x, double y, double w, double h);
  void drawRoundRect(double x, double y, double w, double h, double ellipseW, double ellipseH = -1);
  void drawCircle(double cx, double cy, double r);
  void drawEllipse(double x, double y, double w, double h);
  void moveTo(double x, double y);
  void lineTo(double x, double y);

  Graphics() = default;
  Graphics(const Graphics& o);
  Graphics& operator=(const Graphics& o);
  // The object drawn with this (its looks change with it).
  void setOwner(DisplayObject* o) { owner_ = o; }

  const std::vector<Item>& items() const { return items_; }
  bool empty() const { return items_.empty(); }
  Rect bounds() const;  // kept until the drawing changes
  bool hit(Point p) const;  // filled areas only
  std::uint64_t version() const { return version_; }

 private:
  Item styled(Kind k) const;
  void changed();
  Rect measure() const;
  DisplayObject* owner_ = nullptr;
  std::vector<Item> items_;
  bool filling_ = false;
  std::uint32_t fillColor_ = 0;
  double fillAlpha_ = 1;
  double lineWidth_ = 0;
  std::uint32_t lineColor_ = 0;
  double lineAlpha_ = 1;
  bool pathOpen_ = false;
  std::uint64_t version_ = 1;
  mutable std::uint64_t boundsVersion_ = 0;
  mutable Rect bounds_;
};

class Shape : public DisplayObject {
 public:
  Shape() { graphics.setOwner(this); }
  Graphics graphics;
  Rect localBounds() const override;
  bool hitContent(Point local) const override { return graphics.hit(local); }
};

// Picture data: pixels in memory (RGBA, row-major) or a picture file a library names.
class BitmapData {
 public:
  BitmapData(int width, int height, std::uint32_t fillArgb = 0);
  static std::shared_ptr<BitmapData> fromFile(std::string path, int width, int height, std::string name);

  int width() const { return width_; }
  int height() const { return height_; }
  const std::string& name() const { return name_; }
  const std::string& sourcePath() const { return source_; }
  // ARGB pixels; empty for file pictures until a renderer or a draw call fills them.
  std::vector<std::uint32_t>& pixels() { return pixels_; }
  const std::vector<std::uint32_t>& pixels() const { return pixels_; }
  std::uint32_t getPixel32(int x, int y) const;
  void setPixel32(int x, int y, std::uint32_t argb);
  std::uint64_t version() const { return version_; }
  void touch() { ++version_; }

 private:
  BitmapData() = default;
  int width_ = 0, height_ = 0;
  std::string name_, source_;
  std::vector<std::uint32_t> pixels_;
  std::uint64_t version_ = 1;
};
using BitmapDataPtr = std::shared_ptr<BitmapData>;

class Bitmap : public DisplayObject {
 public:
  explicit Bitmap(BitmapDataPtr data = nullptr) : bitmapData_(std::move(data)) {}
  const BitmapDataPtr& bitmapData() const { return bitmapData_; }
  void setBitmapData(BitmapDataPtr d) {
    bitmapData_ = std::move(d);
    touchContent();
  }
  bool smoothing = true;
  Rect localBounds() const override;
  bool hitContent(Point local) const override { return localBounds().contains(local.x, local.y); }

 private:
  BitmapDataPtr bitmapData_;
};

class InteractiveObject : public DisplayObject {
 public:
  bool isInteractive() const override { return true; }
};

struct TextFormat {
  double size = 20;
  std::uint32_t color = 0x000000;
  bool bold = false;
  std::string align = "left";  // "left", "center", "right"
  double leading = 0;
};

// One styled stretch of text.
struct TextRun {
  std::string text;
  std::uint32_t color = 0;
  double size = 20;
  bool bold = false;
};

// Measures text for layout; the drawing backend installs one that uses the real font.
class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  virtual double width(const std::string& utf8, double size, bool bold) = 0;
  virtual double lineHeight(double size) = 0;
};
TextMeasurer& textMeasurer();
void setTextMeasurer(std::unique_ptr<TextMeasurer> m);  // nullptr restores the estimate

// Escapes text for styled text, so that a name like "<font>" shows as written.
std::string escapeHtml(const std::string& text);

class TextField : public InteractiveObject {
 public:
  TextField();

  std::string text() const;
  void setText(const std::string& t);
  void appendText(const std::string& t);
  // Styled text: <font color="#rrggbb" size="n">, <b>, <br>, <p>, and the entities
  // &lt; &gt; &amp; &quot; &apos; &#n;. Unknown tags are dropped.
  void setHtmlText(const std::string& html);
  // Appends styled text; after a line break only the new text is laid out.
  void appendHtmlText(const std::string& html);
  const std::string& htmlText() const { return html_; }

  TextFormat defaultTextFormat;
  std::uint32_t textColor() const { return defaultTextFormat.color; }
  void setTextColor(std::uint32_t c);
  void setSize(double s);
  void setAlign(const std::string& a);

  // "none", "left", "center", "right": the box follows the text, keeping that edge.
  std::string autoSize() const { return autoSize_; }
  void setAutoSize(const std::string& a);
  bool wordWrap() const { return wordWrap_; }
  void setWordWrap(bool w);
  bool multiline = false;

  // "dynamic" or "input".
  std::string type = "dynamic";
  int maxChars = 0;  // characters (not bytes); 0 = no limit
  bool displayAsPassword = false;
  std::string restrictChars;  // empty = any; else the characters allowed
  bool selectable = false;

  // The box: setting width/height changes the box, not the scale.
  double width() const override;
  double height() const override;
  void setWidth(double w) override;
  void setHeight(double h) override;
  double textWidth() const;
  double textHeight() const;
  int numLines() const;
  // Vertical scrolling by lines, counted from 1 as the phone runtime counts them:
  // scrollV is the first line shown, maxScrollV the largest first line that still
  // shows the last line whole, bottomScrollV the last line wholly inside the box.
  // Lines above the first shown and below the box are not drawn.
  int scrollV() const;
  void setScrollV(int line);
  int maxScrollV() const;
  int bottomScrollV() const;

  Rect localBounds() const override { return {0, 0, boxW_, boxH_}; }
  bool hitContent(Point local) const override { return localBounds().contains(local.x, local.y); }

  // Typing into an input field (from the keyboard backend or a test).
  void typeText(const std::string& utf8);
  void typeBackspace();

  struct LaidLine {
    std::vector<TextRun> runs;
    double width = 0, height = 0;
  };
  const std::vector<LaidLine>& lines() const;
  const std::vector<TextRun>& runs() const { return runs_; }
  // What is drawn: the text, or bullets for a password field.
  std::string displayText() const;

 private:
  static std::vector<TextRun> parseHtml(const std::string& html, const TextFormat& fmt);
  std::vector<LaidLine> layRuns(const std::vector<TextRun>& src) const;
  void measureLines() const;
  void relayout() const;
  void changed();
  std::vector<TextRun> runs_;
  std::string html_;
  std::string autoSize_ = "none";
  bool wordWrap_ = false;
  double boxW_ = 100, boxH_ = 100;
  int scrollV_ = 1;
  mutable bool layoutDirty_ = true;
  mutable std::vector<LaidLine> lines_;
  mutable double textW_ = 0, textH_ = 0;
};

class DisplayObjectContainer : public InteractiveObject {
 public:
  ~DisplayObjectContainer() override;
  bool mouseChildren = true;

  DisplayObject* addChild(DisplayObjectPtr child);
  DisplayObject* addChildAt(DisplayObjectPtr child, int index);
  // Removing a child that is not ours is a no-op (returns nullptr).
  DisplayObjectPtr removeChild(DisplayObject* child);
  DisplayObjectPtr removeChildAt(int index);
  void removeChildren();
  int numChildren() const { return static_cast<int>(children_.size()); }
  DisplayObject* getChildAt(int index) const;
  DisplayObjectPtr childPtrAt(int index) const;
  DisplayObject* getChildByName(const std::string& name) const;
  int getChildIndex(const DisplayObject* child) const;
  void setChildIndex(DisplayObject* child, int index);
  void swapChildren(DisplayObject* a, DisplayObject* b);
  bool contains(const DisplayObject* obj) const;  // itself or a descendant
  const std::vector<DisplayObjectPtr>& children() const { return children_; }
  bool isContainer() const override { return true; }

  Rect localBounds() const override;

 protected:
  // What the container draws itself, under its children (a sprite's drawing).
  virtual Rect ownBounds() const { return {}; }
  // Display-list edits used by movie clips when their frame changes.
  void insertChildRaw(DisplayObjectPtr child, int index);
  DisplayObjectPtr eraseChildRaw(int index);
  virtual void childRemovedByCode(DisplayObject* child) {}
  std::vector<DisplayObjectPtr> children_;

 private:
  mutable std::uint64_t boundsStamp_ = 0;
  mutable Rect bounds_;
};

class Sprite : public DisplayObjectContainer {
 public:
  Sprite() { graphics.setOwner(this); }
  Graphics graphics;
  bool buttonMode = false;

  // Follows the pointer until stopDrag; `bounds` (in the parent's space) limits x and y.
  void startDrag(bool lockCenter = false, std::optional<Rect> bounds = std::nullopt);
  void stopDrag();

  bool hitContent(Point local) const override { return graphics.hit(local); }

 protected:
  Rect ownBounds() const override { return graphics.bounds(); }
};

// Numbered frames (1-based) with labels; children that exist only on some frames;
// frames that stop the playhead (like a timeline's stop action); frame scripts.
class MovieClip : public Sprite {
 public:
  MovieClip();
  ~MovieClip() override;
  int currentFrame() const { return currentFrame_; }
  int totalFrames() const { return totalFrames_; }
  std::string currentLabel() const;
  bool isPlaying() const { return playing_; }

  void gotoAndStop(int frame);
  void gotoAndStop(const std::string& label);
  void gotoAndPlay(int frame);
  void gotoAndPlay(const std::string& label);
  void play();
  void stop();
  void nextFrame();
  void prevFrame();
  // Runs each time the playhead enters the frame (by playing or by goto).
  void addFrameScript(int frame, std::function<void()> fn);
  int frameOfLabel(const std::string& label) const;  // 0 when unknown

  // Timeline building (asset loader).
  void setTotalFrames(int n);
  void addLabel(const std::string& label, int frame);
  void addStopFrame(int frame);
  void addTimelineChild(DisplayObjectPtr child, int fromFrame, int toFrame);

  // Advance one frame if playing (the runtime calls this once per frame tick).
  void tickFrame();
  // How many frame ticks from now the playhead enters a frame where something happens:
  // a frame script runs or, when `seen`, a timeline child comes or goes. 0 when nothing
  // ever does (a clip that does not play, stops first, or whose frames all look alike):
  // the app's loop then need not wake for it, and its frames are stepped when it wakes.
  int framesToNextChange(bool seen) const;

 protected:
  void childRemovedByCode(DisplayObject* child) override;

 private:
  void enterFrame(int frame, bool fromPlayback);
  void applyFrame();
  struct TimelineEntry {
    DisplayObjectPtr obj;
    int from, to;
  };
  int currentFrame_ = 1;
  int totalFrames_ = 1;
  bool playing_ = false;
  std::map<std::string, int> labels_;
  std::vector<int> stopFrames_;
  std::map<int, std::function<void()>> scripts_;
  std::vector<TimelineEntry> timeline_;
  bool inScript_ = false;
};

// The root: a 640 x 960 design fitted to the device screen.
class Stage : public DisplayObjectContainer {
 public:
  Stage();
  double stageWidth = 640, stageHeight = 960;
  double frameRate = 30;

  // Device screen size in pixels; sets the fit: from ratio 1.45 up the design keeps
  // its proportions, its width fills the screen and it is centred vertically;
  // below 1.45 it is stretched to fill the screen exactly.
  void setScreenSize(int w, int h);
  int fullScreenWidth() const { return screenW_; }
  int fullScreenHeight() const { return screenH_; }
  const Matrix& fitMatrix() const { return fit_; }  // design -> screen pixels
  Point screenToDesign(Point screen) const { return fit_.inverted().apply(screen); }

  TextField* focus() const;
  // Moves the focus; a change sends FocusEvent FOCUS_OUT to the field that had it, then
  // FOCUS_IN to the new one. Setting the field that has it again sends nothing.
  void setFocus(TextField* tf);

 private:
  int screenW_ = 640, screenH_ = 960;
  Matrix fit_;
  std::weak_ptr<EventDispatcher> focus_;
};

// Finds a descendant by a path of names ("mcc/yes_bt"); nullptr when missing.
DisplayObject* findByPath(const DisplayObject* root, const std::string& path);
// Typed lookup that fails loudly by name.
template <class T>
T* child(const DisplayObject* root, const std::string& path) {
  DisplayObject* o = findByPath(root, path);
  if (!o) throw MissingChild("missing child \"" + path + "\" under \"" + (root ? root->name : "") + "\"");
  T* t = dynamic_cast<T*>(o);
  if (!t) throw MissingChild("child \"" + path + "\" under \"" + root->name + "\" has another kind");
  return t;
}

// The innermost interactive object under a stage point, honouring visibility, masks,
// mouseEnabled and mouseChildren; the stage itself when nothing else is hit.
DisplayObject* hitTarget(Stage& stage, Point designPoint);

}  // namespace rt
