#pragma once
// The shared name space of the asset libraries: UI symbols parsed from our JSON symbol
// files (docs/ASSETS.md), pictures known by name with their size read from the PNG
// header, and sounds known by name with their length read from the WAV header.
// Definitions are parsed once (a deferred file's when each is first asked for); every
// `create` builds a fresh display tree from them.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/SymbolIndex.h"

namespace rt {

// Raised when a symbol is asked for by a name that no loaded library defines. It is a
// MissingChild too, so code that guards symbol lookups by that catches both.
class MissingSymbol : public MissingChild {
 public:
  using MissingChild::MissingChild;
};

// One vector item of a symbol's own look.
struct ShapeDef {
  enum class Kind { Rect, Circle, Ellipse, Poly };
  Kind kind = Kind::Rect;
  double x = 0, y = 0, w = 0, h = 0, radius = 0;  // circle: centre x, y and radius
  std::vector<Point> points;
  bool filled = false;
  std::uint32_t fill = 0;
  double fillAlpha = 1;
  double lineWidth = 0;  // 0 = no stroke
  std::uint32_t line = 0;
  double lineAlpha = 1;
};

// One element of a symbol: a container, a nested symbol, a text field, a picture or
// a bare shape. A symbol's root is itself an element of type "movieclip".
struct ElementDef {
  std::string type;  // sprite, movieclip, button, symbol, shape, text, bitmap
  std::string name;
  double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
  bool visible = true;
  std::optional<bool> mouseEnabled, mouseChildren;
  int fromFrame = 0, toFrame = 0;  // 0 = every frame of the parent clip

  std::vector<ShapeDef> shapes;
  std::vector<ElementDef> children;

  // movie clips (and buttons made as clips)
  int totalFrames = 1;
  std::vector<std::pair<std::string, int>> labels;
  std::vector<int> stops;
  bool autoplay = false;

  // buttons
  std::string label;
  double labelSize = 24;
  std::uint32_t labelColor = 0xFFFFFF;

  // nested symbols
  std::string symbol;

  // text fields
  std::string text;
  bool isHtml = false;
  double size = 20;
  std::uint32_t color = 0x000000;
  bool bold = false;
  std::string align = "left";
  std::optional<double> width, height;  // also the scaled size of a bitmap
  bool wrap = false, multiline = false;
  std::string autoSize = "none";
  bool input = false;
  int maxChars = 0;
  bool password = false;
  std::string restrict;

  // bitmaps
  std::string picture;
};

struct SymbolDef {
  std::string name;
  std::string file;  // the symbol file it came from (for reports)
  ElementDef root;
};

struct PictureInfo {
  std::string path;  // resource path, relative to the packaged root ("ui/myPic/T_1001.png")
  int width = 0, height = 0;
};

struct SoundInfo {
  std::string path;
  double lengthMs = 0;
};

// Header readers: nothing is decoded, malformed data gives nullopt.
std::optional<std::pair<int, int>> pngSize(std::string_view bytes);
std::optional<double> wavLengthMs(std::string_view bytes);

class SymbolLibrary {
 public:
  // Parses one symbol file and adds its symbols. A file that does not parse, or whose
  // symbols are malformed, adds nothing from the bad symbol and records a report that
  // names the file (and the symbol); returns false then.
  bool addSymbolFile(const std::string& file, std::string_view text);
  // Keeps what each symbol file parsed to for the rest of the process, by file name and
  // text, so that a library that reads the same file again takes the definitions made
  // the first time instead of parsing them again (the tests make a runtime, and with it
  // the libraries, for every test). The definitions are shared read-only. Off unless
  // asked for; turning it off forgets what was kept.
  static void keepParsedFiles(bool on);
  // Adds the symbols of a symbol file by name, each parsed from its span of `text` when it
  // is first asked for (`spans` from symbolSpans over the same text). A name already defined
  // is reported here; a symbol that turns out malformed when parsed is reported then, and
  // left out as addSymbolFile leaves it out.
  bool addSymbolFileDeferred(const std::string& file, std::shared_ptr<const std::string> text,
                             const std::vector<SymbolSpan>& spans);
  // Adds a picture from its PNG bytes; false (with a report) when the header is not a PNG.
  bool addPicture(const std::string& name, const std::string& path, std::string_view pngBytes);
  // Adds a sound from its WAV bytes; false (with a report) when the header is not a WAV.
  bool addSound(const std::string& name, const std::string& path, std::string_view wavBytes);
  // Direct registration (tests, generated content).
  void addSymbol(SymbolDef def);
  void addPictureInfo(const std::string& name, PictureInfo info) { pictures_[name] = std::move(info); }
  void addSoundInfo(const std::string& name, SoundInfo info) { sounds_[name] = std::move(info); }

  bool hasSymbol(const std::string& name) const { return symbol(name) != nullptr; }
  bool hasPicture(const std::string& name) const { return pictures_.count(name) != 0; }
  bool hasSound(const std::string& name) const { return sounds_.count(name) != 0; }
  // The definition, parsed now if it was deferred; nullptr when none is defined.
  const SymbolDef* symbol(const std::string& name) const;
  const PictureInfo* picture(const std::string& name) const;
  const SoundInfo* sound(const std::string& name) const;
  // Every defined symbol (deferred ones are parsed first: a malformed one is not named).
  std::vector<std::string> symbolNames() const;
  std::vector<std::string> pictureNames() const;
  std::vector<std::string> soundNames() const;

  // A fresh display tree of the symbol; throws MissingSymbol naming it (or the nested
  // symbol it refers to) when it is not defined.
  std::shared_ptr<MovieClip> create(const std::string& name) const;
  // Fresh picture data of a known picture; nullptr when unknown.
  BitmapDataPtr bitmapData(const std::string& name) const;

  // Nested symbol references that name no symbol, pictures that no library holds, and
  // symbols that contain themselves, as "SYMBOL (file): ..." lines.
  std::vector<std::string> unresolvedReferences() const;
  // Everything reported while adding files or parsing a deferred symbol, in order.
  const std::vector<std::string>& errors() const { return errors_; }
  // Told each report as it is made: the file it is about, and the report's line.
  std::function<void(const std::string& file, const std::string& line)> onReport;
  // Defined symbols, deferred ones included, without parsing any.
  size_t symbolCount() const { return symbols_.size() + deferred_.size(); }
  void clear();

 private:
  DisplayObjectPtr build(const ElementDef& e, int depth) const;
  std::shared_ptr<MovieClip> buildSymbol(const SymbolDef& def, int depth) const;
  void fillContainer(DisplayObjectContainer& c, const ElementDef& e, int depth) const;
  void report(const std::string& file, const std::string& what) const;
  const std::string* fileDefining(const std::string& name) const;
  const SymbolDef* takeDeferred(const std::string& name) const;
  void takeAllDeferred() const;

  // Definitions are never changed once made, so copies of a library share them.
  // A symbol known by name whose definition is parsed when first asked for; it then moves to
  // symbols_ (or, malformed, is reported and dropped). Lookups are const, so both maps and
  // the reports are mutable.
  struct Deferred {
    std::string file;
    std::shared_ptr<const std::string> text;
    size_t at = 0, size = 0;
  };
  mutable std::map<std::string, std::shared_ptr<const SymbolDef>> symbols_;
  mutable std::map<std::string, Deferred> deferred_;
  std::map<std::string, PictureInfo> pictures_;
  std::map<std::string, SoundInfo> sounds_;
  mutable std::vector<std::string> errors_;
};

}  // namespace rt
