#pragma once
// Where each symbol's definition lies in the text of its symbol file, so that a library can
// take a file's symbols by name and parse each one only when it is first made. The loader
// keeps what one start found on the device (the symbol index, one entry per file, known by
// the file's size and checksum), so that later starts read the files but parse none whole.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

struct SymbolSpan {
  std::string name;
  size_t at = 0, size = 0;  // the definition's text: text.substr(at, size)
  bool operator==(const SymbolSpan&) const = default;
};

// The symbols of a symbol file's "symbols" object, in their order in the file, a name given
// twice where it is given last (as the JSON reader keeps it); nullopt when the text is not an
// object holding a "symbols" object. Meant for text the JSON reader has taken: it checks the
// nesting and the strings, not every value.
std::optional<std::vector<SymbolSpan>> symbolSpans(std::string_view text);

struct IndexedSymbolFile {
  std::uint64_t size = 0, sum = 0;  // of the file's text (io::checksum64)
  std::vector<SymbolSpan> spans;
  bool operator==(const IndexedSymbolFile&) const = default;
};
// By the file's name as the loader reads it.
using SymbolIndex = std::map<std::string, IndexedSymbolFile>;

// The entry of a file's text and its spans.
IndexedSymbolFile indexEntry(std::string_view text, std::vector<SymbolSpan> spans);
// Whether `text` is the text an entry was made from.
bool indexedFrom(const IndexedSymbolFile& entry, std::string_view text);
std::string symbolIndexText(const SymbolIndex& index);
// The entries of a stored index; an entry that is not whole and well formed (a span past its
// file's end, a field of the wrong kind) is left out, and so is everything of another format.
SymbolIndex readSymbolIndex(std::string_view text);

}  // namespace rt
