/*
 * Reads symbol files into definitions, and builds display objects from them. A file is either
 * parsed at once or noted as spans that takeDeferred parses on first lookup; both ways end in
 * makeSymbol, whose field readers throw BadSymbol, which is caught per symbol and passed to
 * report. A name sits in symbols_ or in deferred_, not in both, and lookups that are const move it
 * from one to the other. create() starts a recursion through buildSymbol, fillContainer and build,
 * which looks up nested symbols by name as it meets them.
 */
#include "platform/SymbolLibrary.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>
#include <mutex>
#include <set>

#include "platform/Wav.h"

namespace rt {

namespace {

// Symbols nest other symbols by name; a chain deeper than this is a loop in the data.
constexpr int kMaxDepth = 24;

// Reads four bytes, highest first; the caller must know that at + 3 lies inside b. The step
// through unsigned char keeps a byte such as 0x89 from being sign-extended over the bytes above
// it.
std::uint32_t be32(std::string_view b, size_t at) {
  return (static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) << 24) |
         (static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 16) |
         (static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 8) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3]));
}

// Parsing collects the first problem of a symbol as a readable path to the bad field.
struct BadSymbol {
  std::string what;
};

// Leaves the current symbol by exception. The callers of makeSymbol catch it, so a bad field costs
// its own symbol and not the rest of the file.
[[noreturn]] void bad(const std::string& where, const std::string& what) {
  throw BadSymbol{where.empty() ? what : where + ": " + what};
}

// Only a missing key gives the default; a key that is present with another kind of value, null
// included, is an error. The other field readers below follow the same rule.
double num(const Json& o, const char* key, double dflt, const std::string& where) {
  if (!o.contains(key)) return dflt;
  const Json& v = o[key];
  if (!v.is_number()) bad(where, std::string("\"") + key + "\" is not a number");
  return v.get<double>();
}

// Frame numbers and counts; out-of-range values are held to a sane range rather than
// converted with undefined results.
int toInt(double v) { return static_cast<int>(std::clamp(std::isfinite(v) ? v : 0.0, -1e6, 1e6)); }

bool flag(const Json& o, const char* key, bool dflt, const std::string& where) {
  if (!o.contains(key)) return dflt;
  const Json& v = o[key];
  if (!v.is_boolean()) bad(where, std::string("\"") + key + "\" is not true or false");
  return v.get<bool>();
}

// Keeps "not given" apart from false, so that applyCommon can leave the object's own setting
// alone.
std::optional<bool> optFlag(const Json& o, const char* key, const std::string& where) {
  if (!o.contains(key)) return std::nullopt;
  return flag(o, key, false, where);
}

std::string str(const Json& o, const char* key, const std::string& dflt, const std::string& where) {
  if (!o.contains(key)) return dflt;
  const Json& v = o[key];
  if (!v.is_string()) bad(where, std::string("\"") + key + "\" is not a text");
  return v.get<std::string>();
}

std::uint32_t colour(const Json& o, const char* key, std::uint32_t dflt, const std::string& where) {
  if (!o.contains(key)) return dflt;
  const Json& v = o[key];
  // A value that is no string becomes an empty text, which fails the length test and so reaches
  // the same error as a misspelt colour.
  std::string s = v.is_string() ? v.get<std::string>() : "";
  auto hex = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  bool okShape = s.size() == 7 || s.size() == 4;
  if (okShape && s[0] == '#' && std::all_of(s.begin() + 1, s.end(), [&](char c) { return hex(c) >= 0; })) {
    std::uint32_t c = 0;
    if (s.size() == 7) {
      for (size_t i = 1; i < 7; ++i) c = (c << 4) | static_cast<std::uint32_t>(hex(s[i]));
    } else {
      // Times 17 doubles a hex digit (0xf becomes 0xff, 0x8 becomes 0x88), so "#f80" gives
      // 0xff8800, the same as "#ff8800".
      for (size_t i = 1; i < 4; ++i) c = (c << 8) | static_cast<std::uint32_t>(hex(s[i]) * 17);
    }
    return c;
  }
  bad(where, std::string("\"") + key + "\" is not a colour \"#rrggbb\"");
}

std::vector<double> numbers(const Json& v, size_t count, const std::string& where, const char* key) {
  std::vector<double> out;
  if (v.is_array() && v.size() == count)
    for (auto& n : v)
      if (n.is_number()) out.push_back(n.get<double>());
  // A value that is no array, a wrong length and an entry that is no number all leave out too
  // short or empty, so this one test catches the three.
  if (out.size() != count)
    bad(where, std::string("\"") + key + "\" needs " + std::to_string(count) + " numbers");
  return out;
}

// The first outline key found decides the kind, in the order rect, circle, ellipse, poly; others
// in the same object are not read. "radius" is a key of its own for a rect, but the third number
// of a circle.
ShapeDef parseShape(const Json& s, const std::string& where) {
  if (!s.is_object()) bad(where, "a shape is not an object");
  ShapeDef d;
  if (s.contains("rect")) {
    auto n = numbers(s["rect"], 4, where, "rect");
    d.kind = ShapeDef::Kind::Rect;
    d.x = n[0], d.y = n[1], d.w = n[2], d.h = n[3];
    d.radius = num(s, "radius", 0, where);
  } else if (s.contains("circle")) {
    auto n = numbers(s["circle"], 3, where, "circle");
    d.kind = ShapeDef::Kind::Circle;
    d.x = n[0], d.y = n[1], d.radius = n[2];
  } else if (s.contains("ellipse")) {
    auto n = numbers(s["ellipse"], 4, where, "ellipse");
    d.kind = ShapeDef::Kind::Ellipse;
    d.x = n[0], d.y = n[1], d.w = n[2], d.h = n[3];
  } else if (s.contains("poly")) {
    d.kind = ShapeDef::Kind::Poly;
    const Json& pts = s["poly"];
    // drawShapes reads points[0] without asking, so an empty list must not get past here.
    if (!pts.is_array() || pts.size() < 2) bad(where, "\"poly\" needs at least two points");
    for (auto& p : pts) {
      auto n = numbers(p, 2, where, "poly");
      d.points.push_back({n[0], n[1]});
    }
  } else {
    bad(where, "a shape needs \"rect\", \"circle\", \"ellipse\" or \"poly\"");
  }
  // The mere presence of "fill" makes a shape filled; the colour 0 given below as the default is
  // then not drawn.
  d.filled = s.contains("fill");
  d.fill = colour(s, "fill", 0, where);
  d.fillAlpha = num(s, "fillAlpha", 1, where);
  if (s.contains("line")) {
    d.line = colour(s, "line", 0, where);
    d.lineWidth = num(s, "lineWidth", 1, where);
  } else {
    // Width 0 stands for no outline; drawShapes hands it to lineStyle as it is.
    d.lineWidth = 0;
  }
  d.lineAlpha = num(s, "lineAlpha", 1, where);
  return d;
}

const std::set<std::string>& elementTypes() {
  static const std::set<std::string> t{"sprite", "movieclip", "button", "symbol", "shape", "text", "bitmap"};
  return t;
}

void parseClipFields(const Json& o, ElementDef& d, const std::string& where) {
  d.totalFrames = toInt(num(o, "totalFrames", 1, where));
  // Tested after the conversion, which cuts off fractions: 0.5 becomes 0 and is refused.
  if (d.totalFrames < 1) bad(where, "\"totalFrames\" is below 1");
  if (o.contains("labels")) {
    const Json& l = o["labels"];
    if (!l.is_object()) bad(where, "\"labels\" is not an object of label: frame");
    for (auto it = l.begin(); it != l.end(); ++it) {
      if (!it.value().is_number()) bad(where, "label \"" + it.key() + "\" has no frame number");
      d.labels.emplace_back(it.key(), toInt(it.value().get<double>()));
    }
  }
  if (o.contains("stops")) {
    const Json& s = o["stops"];
    if (!s.is_array()) bad(where, "\"stops\" is not a list of frames");
    for (auto& f : s) {
      if (!f.is_number()) bad(where, "\"stops\" holds something that is not a frame");
      d.stops.push_back(toInt(f.get<double>()));
    }
  }
  d.autoplay = flag(o, "autoplay", false, where);
}

// Declared ahead because parseBody and parseElement call each other, one round for each level of
// nesting.
ElementDef parseElement(const Json& o, const std::string& where);

void parseBody(const Json& o, ElementDef& d, const std::string& where) {
  if (o.contains("shapes")) {
    const Json& s = o["shapes"];
    if (!s.is_array()) bad(where, "\"shapes\" is not a list");
    for (size_t i = 0; i < s.size(); ++i) d.shapes.push_back(parseShape(s[i], where + " shape " + std::to_string(i + 1)));
  }
  if (o.contains("children")) {
    const Json& c = o["children"];
    if (!c.is_array()) bad(where, "\"children\" is not a list");
    for (size_t i = 0; i < c.size(); ++i) {
      std::string name = c[i].is_object() ? jstr(c[i], "name") : "";
      // Builds the path shown in error messages, with unnamed children counted from 1: the second
      // child of "row" in symbol "a" reads symbol "a" > "row" > child 2.
      std::string at = where + " > " + (name.empty() ? "child " + std::to_string(i + 1) : "\"" + name + "\"");
      d.children.push_back(parseElement(c[i], at));
    }
  }
}

// Reads the fields that all elements share, then those of the element's type. Keys that belong to
// another type are ignored, so "children" on a text has no effect and gives no error.
ElementDef parseElement(const Json& o, const std::string& where) {
  if (!o.is_object()) bad(where, "an element is not an object");
  ElementDef d;
  if (!o.contains("type")) bad(where, "an element has no \"type\"");
  d.type = str(o, "type", "", where);
  if (!elementTypes().count(d.type)) bad(where, "unknown element type \"" + d.type + "\"");
  d.name = str(o, "name", "", where);
  d.x = num(o, "x", 0, where);
  d.y = num(o, "y", 0, where);
  d.scaleX = num(o, "scaleX", 1, where);
  d.scaleY = num(o, "scaleY", 1, where);
  d.rotation = num(o, "rotation", 0, where);
  d.alpha = num(o, "alpha", 1, where);
  d.visible = flag(o, "visible", true, where);
  d.mouseEnabled = optFlag(o, "mouseEnabled", where);
  d.mouseChildren = optFlag(o, "mouseChildren", where);
  if (o.contains("frames")) {
    auto f = numbers(o["frames"], 2, where, "frames");
    d.fromFrame = toInt(f[0]);
    d.toFrame = toInt(f[1]);
    // Frames count from 1. Refusing 0 here leaves it free to mean "no frame given" when
    // fillContainer places the element.
    if (d.fromFrame < 1 || d.toFrame < d.fromFrame) bad(where, "\"frames\" is not [from, to] with 1 <= from <= to");
  }
  // Left unset when absent, because makeText and the button branch of build then work out a size
  // of their own.
  if (o.contains("width")) d.width = num(o, "width", 0, where);
  if (o.contains("height")) d.height = num(o, "height", 0, where);

  if (d.type == "sprite" || d.type == "movieclip" || d.type == "button" || d.type == "shape") parseBody(o, d, where);
  if (d.type == "movieclip" || d.type == "button") parseClipFields(o, d, where);
  if (d.type == "button") {
    d.label = str(o, "label", "", where);
    d.labelSize = num(o, "labelSize", 24, where);
    d.labelColor = colour(o, "labelColor", 0xFFFFFF, where);
    d.bold = flag(o, "bold", false, where);
  } else if (d.type == "symbol") {
    d.symbol = str(o, "symbol", "", where);
    if (d.symbol.empty()) bad(where, "a \"symbol\" element names no symbol");
  } else if (d.type == "text") {
    // When both are given, "html" wins and "text" is not read.
    if (o.contains("html")) {
      d.text = str(o, "html", "", where);
      d.isHtml = true;
    } else {
      d.text = str(o, "text", "", where);
    }
    d.size = num(o, "size", 20, where);
    d.color = colour(o, "color", 0x000000, where);
    d.bold = flag(o, "bold", false, where);
    d.align = str(o, "align", "left", where);
    if (d.align != "left" && d.align != "center" && d.align != "right")
      bad(where, "\"align\" is not left, center or right");
    d.wrap = flag(o, "wrap", false, where);
    // Takes the wrap flag just read as its default, so "wrap" must be read first: a wrapping text
    // is multiline unless the file says otherwise.
    d.multiline = flag(o, "multiline", d.wrap, where);
    d.autoSize = str(o, "autoSize", "none", where);
    if (d.autoSize != "none" && d.autoSize != "left" && d.autoSize != "center" && d.autoSize != "right")
      bad(where, "\"autoSize\" is not none, left, center or right");
    d.input = flag(o, "input", false, where);
    // A negative limit becomes 0.
    d.maxChars = std::max(0, toInt(num(o, "maxChars", 0, where)));
    d.password = flag(o, "password", false, where);
    d.restrict = str(o, "restrict", "", where);
  } else if (d.type == "bitmap") {
    d.picture = str(o, "picture", "", where);
    if (d.picture.empty()) bad(where, "a \"bitmap\" element names no picture");
  }
  return d;
}

// Sets the fill and line for each shape and resets them after it, so that no style carries over to
// the next shape or to later drawing on the same Graphics.
void drawShapes(Graphics& g, const std::vector<ShapeDef>& shapes) {
  for (auto& s : shapes) {
    if (s.filled) g.beginFill(s.fill, s.fillAlpha);
    g.lineStyle(s.lineWidth, s.line, s.lineAlpha);
    switch (s.kind) {
      case ShapeDef::Kind::Rect:
        // The file's radius is doubled on the way: 8 is passed on as 16. A radius of 0 or less
        // gives plain corners.
        if (s.radius > 0) g.drawRoundRect(s.x, s.y, s.w, s.h, s.radius * 2);
        else g.drawRect(s.x, s.y, s.w, s.h);
        break;
      case ShapeDef::Kind::Circle: g.drawCircle(s.x, s.y, s.radius); break;
      case ShapeDef::Kind::Ellipse: g.drawEllipse(s.x, s.y, s.w, s.h); break;
      case ShapeDef::Kind::Poly:
        g.moveTo(s.points[0].x, s.points[0].y);
        for (size_t i = 1; i < s.points.size(); ++i) g.lineTo(s.points[i].x, s.points[i].y);
        break;
    }
    if (s.filled) g.endFill();
    g.lineStyle(0);
  }
}

// Draws into a throwaway Graphics, so that the bounds come from the same drawing calls as the
// visible shapes.
Rect shapesBounds(const std::vector<ShapeDef>& shapes) {
  Graphics g;
  drawShapes(g, shapes);
  return g.bounds();
}

// Runs after an object is built and overwrites its position, scale, rotation, alpha and
// visibility. An empty name leaves the one already set, so a nested symbol without an instance
// name keeps its symbol's name.
void applyCommon(DisplayObject& o, const ElementDef& e) {
  if (!e.name.empty()) o.name = e.name;
  o.x = e.x;
  o.y = e.y;
  o.scaleX = e.scaleX;
  o.scaleY = e.scaleY;
  o.rotation = e.rotation;
  o.alpha = e.alpha;
  o.visible = e.visible;
  if (e.mouseEnabled) o.mouseEnabled = *e.mouseEnabled;
  // The cast is unchecked, so isContainer() has to be asked first.
  if (e.mouseChildren && o.isContainer()) static_cast<DisplayObjectContainer&>(o).mouseChildren = *e.mouseChildren;
}

// Must run before fillContainer, which asks the clip for its frame total when a child gives no
// last frame.
void setupClip(MovieClip& mc, const ElementDef& e) {
  mc.setTotalFrames(e.totalFrames);
  for (auto& [label, frame] : e.labels) mc.addLabel(label, frame);
  for (int f : e.stops) mc.addStopFrame(f);
}

std::shared_ptr<TextField> makeText(const ElementDef& e) {
  auto tf = std::make_shared<TextField>();
  tf->defaultTextFormat.size = e.size;
  tf->defaultTextFormat.color = e.color;
  tf->defaultTextFormat.bold = e.bold;
  tf->defaultTextFormat.align = e.align;
  // Without a given size a text is 100 wide and one line high plus 4: a line height of 23.2 is
  // rounded up to 24 and gives 28.
  tf->setWidth(e.width.value_or(100));
  tf->setHeight(e.height.value_or(std::ceil(textMeasurer().lineHeight(e.size)) + 4));
  tf->setWordWrap(e.wrap);
  tf->multiline = e.multiline;
  if (e.input) {
    tf->type = "input";
    tf->selectable = true;
  }
  tf->maxChars = e.maxChars;
  tf->displayAsPassword = e.password;
  tf->restrictChars = e.restrict;
  // A plain text does not take touches, so that it never covers the button or row
  // beneath it; input fields do, to receive the focus.
  tf->mouseEnabled = e.input;
  if (e.isHtml) tf->setHtmlText(e.text);
  else tf->setText(e.text);
  if (e.autoSize != "none") tf->setAutoSize(e.autoSize);
  return tf;
}

}  // namespace

// ---------------- header readers ----------------

std::optional<std::pair<int, int>> pngSize(std::string_view b) {
  // The array also holds the literal's closing NUL, so the comparison below names the length 8.
  static constexpr char sig[] = "\x89PNG\r\n\x1a\n";
  // The first 24 bytes reach through the signature, the first chunk's length and name, and the
  // width at 16 and height at 20. The length test has to come first, since be32 does no checking
  // of its own. Nothing past these bytes is looked at, so a damaged picture body is not noticed
  // here.
  if (b.size() < 24 || b.substr(0, 8) != std::string_view(sig, 8) || b.substr(12, 4) != "IHDR") return std::nullopt;
  std::uint32_t w = be32(b, 16), h = be32(b, 20);
  // The upper limit also keeps both values well inside the range of int.
  if (w == 0 || h == 0 || w > 16384 || h > 16384) return std::nullopt;
  return std::make_pair(static_cast<int>(w), static_cast<int>(h));
}

std::optional<double> wavLengthMs(std::string_view b) {
  // A packaged sound names its channels and byte rate: a header that would need guessing
  // is reported rather than played at a guessed length.
  auto info = parseWavHeader(b, b.size());
  if (!info || info->channels == 0 || info->byteRateField == 0) return std::nullopt;
  return info->lengthMs;
}

// ---------------- loading ----------------

void SymbolLibrary::report(const std::string& file, const std::string& what) const {
  // Called from const lookups as well, since a deferred symbol may prove malformed only when it is
  // first asked for. The list grows until clear().
  errors_.push_back(file + ": " + what);
  if (onReport) onReport(file, errors_.back());
}

namespace {

// What one symbol file parses to: each symbol in the file's order with its definition or
// with what is wrong with it, or what is wrong with the whole file.
struct ParsedSymbol {
  std::string name;
  std::shared_ptr<const SymbolDef> def;  // null when the symbol is malformed
  std::string error;
};
struct ParsedFile {
  // Filled in only for a parse that is kept, where it is the key that later texts are compared
  // with.
  std::string text;
  // Empty when the file as a whole could be read; single symbols may still carry errors of their
  // own.
  std::string fileError;
  std::vector<ParsedSymbol> symbols;
};

// One symbol's definition from its JSON; throws BadSymbol saying what is wrong with it.
std::shared_ptr<const SymbolDef> makeSymbol(const std::string& name, const std::string& file, const Json& o) {
  std::string where = "symbol \"" + name + "\"";
  if (!o.is_object()) bad(where, "is not an object");
  std::string kind = str(o, "kind", "sprite", where);
  if (kind != "sprite" && kind != "movieclip") bad(where, "\"kind\" is not sprite or movieclip");
  auto def = std::make_shared<SymbolDef>();
  def->name = name;
  def->file = file;
  // The root is a movieclip for both kinds, since buildSymbol makes a MovieClip either way. "kind"
  // only decides whether frames, labels, stops and autoplay are read.
  def->root.type = "movieclip";
  def->root.name = name;
  parseBody(o, def->root, where);
  if (kind == "movieclip") parseClipFields(o, def->root, where);
  return def;
}

std::shared_ptr<ParsedFile> parseSymbolFile(const std::string& file, std::string_view text) {
  auto out = std::make_shared<ParsedFile>();
  auto doc = parseJson(text);
  if (!doc) {
    out->fileError = "not a valid JSON file";
    return out;
  }
  if (!doc->is_object() || !doc->contains("symbols") || !(*doc)["symbols"].is_object()) {
    out->fileError = "no \"symbols\" object";
    return out;
  }
  const Json& syms = (*doc)["symbols"];
  for (auto it = syms.begin(); it != syms.end(); ++it) {
    // The try stands inside the loop so that the symbols after a malformed one are still parsed.
    try {
      out->symbols.push_back({it.key(), makeSymbol(it.key(), file, it.value()), ""});
    } catch (const BadSymbol& b) {
      out->symbols.push_back({it.key(), nullptr, b.what});
    }
  }
  return out;
}

// The parses kept for the process (keepParsedFiles), a few texts per file name.
struct KeptParses {
  // Guards both fields below. The parses themselves are const once stored, so they can be shared
  // after the lock is released.
  std::mutex lock;
  bool on = false;
  std::map<std::string, std::deque<std::shared_ptr<const ParsedFile>>> byFile;
};
KeptParses& keptParses() {
  static KeptParses* kept = new KeptParses();  // never destroyed: libraries may outlive statics
  return *kept;
}
constexpr size_t kTextsKeptPerFile = 4;

// Gives the parse of this exact text, from the kept ones if keeping is on. Kept parses are matched
// by file name and full text, so a file whose content has changed is parsed anew.
std::shared_ptr<const ParsedFile> parsedSymbolFile(const std::string& file, std::string_view text) {
  KeptParses& kept = keptParses();
  {
    std::lock_guard<std::mutex> g(kept.lock);
    if (!kept.on) return parseSymbolFile(file, text);
    for (auto& p : kept.byFile[file])
      if (p->text == text) return p;
  }
  // The lock is not held during this parse, so other threads can look up theirs meanwhile. Two
  // threads that miss on the same text both parse it, and each gets a valid result.
  std::shared_ptr<ParsedFile> parsed = parseSymbolFile(file, text);
  // Copied, because the view belongs to the caller and may not outlive this call. It must be in
  // place before the parse is published below.
  parsed->text = std::string(text);
  std::lock_guard<std::mutex> g(kept.lock);
  auto& texts = kept.byFile[file];
  texts.push_front(parsed);
  // New texts go in at the front, so the fifth text of a file pushes out the one stored first,
  // however recently that one was used.
  if (texts.size() > kTextsKeptPerFile) texts.pop_back();
  return parsed;
}

}  // namespace

void SymbolLibrary::keepParsedFiles(bool on) {
  KeptParses& kept = keptParses();
  std::lock_guard<std::mutex> g(kept.lock);
  kept.on = on;
  // Libraries that already took definitions from these parses share ownership of them, so they are
  // not affected.
  if (!on) kept.byFile.clear();
}

// Looks in both maps, so a name counts as taken even while its definition is unparsed. The pointer
// leads into the stored entry and must not be kept past a change to it.
const std::string* SymbolLibrary::fileDefining(const std::string& name) const {
  if (auto it = symbols_.find(name); it != symbols_.end()) return &it->second->file;
  if (auto it = deferred_.find(name); it != deferred_.end()) return &it->second.file;
  return nullptr;
}

// The first definition of a name stays, and a later one is reported and dropped. False means that
// something was reported, not that nothing was added: the file's good symbols are in unless the
// file as a whole could not be read.
bool SymbolLibrary::addSymbolFile(const std::string& file, std::string_view text) {
  std::shared_ptr<const ParsedFile> parsed = parsedSymbolFile(file, text);
  if (!parsed->fileError.empty()) {
    report(file, parsed->fileError);
    return false;
  }
  bool ok = true;
  for (const ParsedSymbol& s : parsed->symbols) {
    if (const std::string* other = fileDefining(s.name)) {
      report(file, "symbol \"" + s.name + "\" is already defined in " + *other);
      ok = false;
    } else if (!s.def) {
      report(file, s.error);
      ok = false;
    } else {
      // Shares the definition with the kept parse and with other libraries that took the same one,
      // so it must stay unchanged.
      symbols_[s.name] = s.def;
    }
  }
  return ok;
}

// Notes where each definition lies without parsing it, so a malformed one is reported on its first
// lookup and does not affect the result here. The entries share the text, which stays in memory
// until the last of them is taken or dropped. The text must not be null.
bool SymbolLibrary::addSymbolFileDeferred(const std::string& file, std::shared_ptr<const std::string> text,
                                          const std::vector<SymbolSpan>& spans) {
  bool ok = true;
  for (const SymbolSpan& s : spans) {
    if (const std::string* other = fileDefining(s.name)) {
      report(file, "symbol \"" + s.name + "\" is already defined in " + *other);
      ok = false;
    } else if (s.at > text->size() || s.size > text->size() - s.at) {
      report(file, "symbol \"" + s.name + "\" lies past the end of the file");
      ok = false;
    } else {
      deferred_[s.name] = Deferred{file, text, s.at, s.size};
    }
  }
  return ok;
}

// Moves one symbol from deferred_ to symbols_, parsing it on the way; null when the name is not
// deferred or its text is bad. It changes the maps without a lock although it is const, so lookups
// on one library must not run on two threads at once.
const SymbolDef* SymbolLibrary::takeDeferred(const std::string& name) const {
  auto it = deferred_.find(name);
  if (it == deferred_.end()) return nullptr;
  // Taken out before the parse: d keeps the text alive after the erase, and a malformed symbol is
  // thereby reported once and is simply missing afterwards.
  Deferred d = std::move(it->second);
  deferred_.erase(it);
  auto o = parseJson(std::string_view(*d.text).substr(d.at, d.size));
  if (!o) {
    report(d.file, "symbol \"" + name + "\" is not valid JSON");
    return nullptr;
  }
  try {
    return (symbols_[name] = makeSymbol(name, d.file, *o)).get();
  } catch (const BadSymbol& b) {
    report(d.file, b.what);
    return nullptr;
  }
}

void SymbolLibrary::takeAllDeferred() const {
  // Each round removes an entry whether or not it parses, so the loop ends.
  while (!deferred_.empty()) {
    const std::string name = deferred_.begin()->first;  // the entry goes while it is taken
    takeDeferred(name);
  }
}

bool SymbolLibrary::addPicture(const std::string& name, const std::string& path, std::string_view bytes) {
  auto size = pngSize(bytes);
  if (!size) {
    report(path, "not a PNG picture");
    return false;
  }
  // Unlike a symbol file's names, a picture name given again replaces the earlier one without a
  // report. Only the path and size are kept, not the bytes.
  pictures_[name] = PictureInfo{path, size->first, size->second};
  return true;
}

bool SymbolLibrary::addSound(const std::string& name, const std::string& path, std::string_view bytes) {
  auto len = wavLengthMs(bytes);
  if (!len) {
    report(path, "not a WAV sound");
    return false;
  }
  sounds_[name] = SoundInfo{path, *len};
  return true;
}

// Replaces an existing definition of the name without a report, which also ends pointers that
// symbol() gave out for it unless the old definition is shared elsewhere.
void SymbolLibrary::addSymbol(SymbolDef def) {
  def.root.type = "movieclip";
  // Copied before def is moved from in the last line.
  std::string name = def.name;
  // Drops an unparsed definition of the same name, which would otherwise linger and be parsed over
  // this one by takeAllDeferred.
  deferred_.erase(name);
  symbols_[name] = std::make_shared<const SymbolDef>(std::move(def));
}

// Forgets the contents and the collected errors, but leaves onReport and the parses kept for the
// process as they are.
void SymbolLibrary::clear() {
  symbols_.clear();
  deferred_.clear();
  pictures_.clear();
  sounds_.clear();
  errors_.clear();
}

// ---------------- lookups ----------------

const SymbolDef* SymbolLibrary::symbol(const std::string& n) const {
  auto it = symbols_.find(n);
  return it == symbols_.end() ? takeDeferred(n) : it->second.get();
}
const PictureInfo* SymbolLibrary::picture(const std::string& n) const {
  auto it = pictures_.find(n);
  return it == pictures_.end() ? nullptr : &it->second;
}
const SoundInfo* SymbolLibrary::sound(const std::string& n) const {
  auto it = sounds_.find(n);
  return it == sounds_.end() ? nullptr : &it->second;
}

template <class M>
static std::vector<std::string> keysOf(const M& m) {
  std::vector<std::string> out;
  out.reserve(m.size());
  for (auto& [k, v] : m) out.push_back(k);
  return out;
}
std::vector<std::string> SymbolLibrary::symbolNames() const {
  // Parses everything still deferred, so malformed symbols are reported now and do not appear
  // among the names.
  takeAllDeferred();
  return keysOf(symbols_);
}
std::vector<std::string> SymbolLibrary::pictureNames() const { return keysOf(pictures_); }
std::vector<std::string> SymbolLibrary::soundNames() const { return keysOf(sounds_); }

BitmapDataPtr SymbolLibrary::bitmapData(const std::string& name) const {
  auto* p = picture(name);
  if (!p) return nullptr;
  return BitmapData::fromFile(p->path, p->width, p->height, name);
}

// Works in two passes: the first lists missing symbols and pictures and notes in graph what each
// symbol nests, the second follows graph to find loops. It returns its findings and does not add
// them to errors_.
std::vector<std::string> SymbolLibrary::unresolvedReferences() const {
  // References can be seen only in parsed definitions; one left deferred would look like a missing
  // symbol to those that nest it.
  takeAllDeferred();
  std::vector<std::string> out;
  // A std::function, since a lambda needs a name to call itself by. References are collected with
  // repeats, so a missing symbol nested twice is listed twice, while a missing picture is listed
  // once per symbol.
  std::function<void(const ElementDef&, std::vector<std::string>&)> refs = [&](const ElementDef& e,
                                                                               std::vector<std::string>& acc) {
    if (e.type == "symbol") acc.push_back(e.symbol);
    for (auto& c : e.children) refs(c, acc);
  };
  // A picture no library holds would show as the fallback picture, silently.
  std::function<void(const ElementDef&, std::set<std::string>&)> pictures = [&](const ElementDef& e,
                                                                               std::set<std::string>& acc) {
    if (e.type == "bitmap" && !pictures_.count(e.picture)) acc.insert(e.picture);
    for (auto& c : e.children) pictures(c, acc);
  };
  std::map<std::string, std::vector<std::string>> graph;
  for (auto& [name, def] : symbols_) {
    auto& acc = graph[name];
    refs(def->root, acc);
    for (auto& r : acc)
      if (!symbols_.count(r)) out.push_back(name + " (" + def->file + "): nests the missing symbol \"" + r + "\"");
    std::set<std::string> missing;
    pictures(def->root, missing);
    for (auto& p : missing) out.push_back(name + " (" + def->file + "): shows the missing picture \"" + p + "\"");
  }
  // A symbol that contains itself, directly or through others, could never be made.
  for (auto& [name, def] : symbols_) {
    std::set<std::string> seen;
    // The walk starts from what the symbol nests, not from itself, so meeting its own name proves
    // a loop. If a nests b and b nests a, both are listed; a symbol c that merely nests a is not.
    std::vector<std::string> todo(graph[name].begin(), graph[name].end());
    while (!todo.empty()) {
      std::string n = todo.back();
      todo.pop_back();
      if (n == name) {
        out.push_back(name + " (" + def->file + "): contains itself");
        break;
      }
      // Missing symbols were listed in the first pass. The seen set lets the walk end when it
      // enters a loop that does not pass through name.
      if (!symbols_.count(n) || !seen.insert(n).second) continue;
      todo.insert(todo.end(), graph[n].begin(), graph[n].end());
    }
  }
  return out;
}

// ---------------- making display objects ----------------

std::shared_ptr<MovieClip> SymbolLibrary::create(const std::string& name) const {
  auto* def = symbol(name);
  if (!def) throw MissingSymbol("missing symbol \"" + name + "\"");
  return buildSymbol(*def, 0);
}

std::shared_ptr<MovieClip> SymbolLibrary::buildSymbol(const SymbolDef& def, int depth) const {
  // Depth counts nested symbols only, with the top one at 0: 24 levels below it are built and the
  // 25th throws. Without this a symbol that contains itself would recurse until the stack ran out.
  if (depth > kMaxDepth) throw MissingSymbol("symbol \"" + def.name + "\" contains itself");
  auto mc = std::make_shared<MovieClip>();
  mc->name = def.name;
  setupClip(*mc, def.root);
  drawShapes(mc->graphics, def.root.shapes);
  fillContainer(*mc, def.root, depth);
  if (def.root.autoplay) mc->play();
  return mc;
}

void SymbolLibrary::fillContainer(DisplayObjectContainer& c, const ElementDef& e, int depth) const {
  // Decides how the children are added. In a plain sprite there is no timeline, so their frame
  // ranges play no part.
  auto* clip = dynamic_cast<MovieClip*>(&c);
  for (auto& ce : e.children) {
    DisplayObjectPtr child = build(ce, depth);
    // In a clip every element belongs to the timeline, so that the stacking order of
    // the file holds on every frame and code-added children stay on top.
    if (clip) {
      int from = ce.fromFrame ? ce.fromFrame : 1;
      // In a clip of 5 frames, a child without "frames" is given 1 to 5 and so belongs to all of
      // them.
      int to = ce.toFrame ? ce.toFrame : clip->totalFrames();
      clip->addTimelineChild(std::move(child), from, to);
    } else {
      c.addChild(std::move(child));
    }
  }
}

// Makes one element and, through fillContainer, what it holds. The depth is passed on unchanged
// except into a nested symbol.
DisplayObjectPtr SymbolLibrary::build(const ElementDef& e, int depth) const {
  DisplayObjectPtr out;
  if (e.type == "symbol") {
    auto* def = symbol(e.symbol);
    if (!def) throw MissingSymbol("missing symbol \"" + e.symbol + "\" (nested as \"" + e.name + "\")");
    // Building may parse more deferred symbols and add them to symbols_ while *def is in use; it
    // keeps its address because the map holds it by shared pointer.
    out = buildSymbol(*def, depth + 1);
  } else if (e.type == "sprite") {
    auto s = std::make_shared<Sprite>();
    drawShapes(s->graphics, e.shapes);
    fillContainer(*s, e, depth);
    out = s;
  } else if (e.type == "movieclip") {
    auto mc = std::make_shared<MovieClip>();
    setupClip(*mc, e);
    drawShapes(mc->graphics, e.shapes);
    fillContainer(*mc, e, depth);
    if (e.autoplay) mc->play();
    out = mc;
  } else if (e.type == "button") {
    auto b = std::make_shared<MovieClip>();
    b->buttonMode = true;
    setupClip(*b, e);
    // The box in which the label is centred. A bare button is as wide as its label plus 32 but at
    // least 120, unless a width is given: a label measuring 70 gets 120, one measuring 200 gets
    // 232.
    Rect area;
    if (e.shapes.empty() && e.children.empty()) {
      // A bare button still gets a look of its own, so that it is seen and tapped.
      double w = e.width.value_or(std::max(120.0, textMeasurer().width(e.label, e.labelSize, e.bold) + 32));
      double h = e.height.value_or(52);
      b->graphics.beginFill(0xC8872E);
      b->graphics.lineStyle(2, 0x7A4A14);
      b->graphics.drawRoundRect(0, 0, w, h, 24);
      b->graphics.endFill();
      b->graphics.lineStyle(0);
      area = {0, 0, w, h};
    } else {
      drawShapes(b->graphics, e.shapes);
      // Only the button's own shapes count here, not its children. A given width or height then
      // changes the label's box and leaves the drawing as it is.
      area = shapesBounds(e.shapes);
      if (e.width) area.width = *e.width;
      if (e.height) area.height = *e.height;
    }
    // Children go in before the label, so that the label is added last.
    fillContainer(*b, e, depth);
    if (!e.label.empty()) {
      ElementDef t;
      t.type = "text";
      t.size = e.labelSize;
      t.color = e.labelColor;
      t.bold = e.bold;
      t.align = "center";
      // At least 1, so that a button without shapes of its own does not give its label a width of
      // 0.
      t.width = std::max(area.width, 1.0);
      auto label = makeText(t);
      label->name = "label";
      label->setText(e.label);
      label->x = area.x;
      // With a box 52 high at y 0 and a label 28 high, the label lies at y 12.
      label->y = area.y + (area.height - label->height()) / 2;
      label->mouseEnabled = false;
      // Given the whole timeline, so the label belongs to every frame of the button.
      b->addTimelineChild(label, 1, b->totalFrames());
    }
    out = b;
  } else if (e.type == "shape") {
    auto s = std::make_shared<Shape>();
    drawShapes(s->graphics, e.shapes);
    out = s;
  } else if (e.type == "text") {
    out = makeText(e);
  } else if (e.type == "bitmap") {
    // A picture the libraries lack shows as the fallback icon, as icons do elsewhere.
    auto data = bitmapData(e.picture);
    // The fallback can be missing too; the Bitmap is then made with a null picture.
    if (!data) data = bitmapData("T_1001");
    auto bmp = std::make_shared<Bitmap>(data);
    out = bmp;
  } else {
    // Parsed files do not get here, since parseElement refuses unknown types. It catches
    // definitions handed to addSymbol by code.
    throw MissingSymbol("unknown element type \"" + e.type + "\"");
  }
  applyCommon(*out, e);
  // Buttons and texts have used their width and height while being built, so this is left to
  // bitmaps. One without a picture is not sized.
  if (e.type == "bitmap" && static_cast<Bitmap&>(*out).bitmapData()) {
    if (e.width) out->setWidth(*e.width);
    if (e.height) out->setHeight(*e.height);
  }
  return out;
}

}  // namespace rt
