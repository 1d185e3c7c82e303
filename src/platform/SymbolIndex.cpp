/*
 * Finds where symbol definitions lie in JSON text without building their values, and turns those
 * places into a stored index and back. symbolSpans runs one Scan over the whole file and a second
 * inside the "symbols" value, and gives offsets into the whole text. indexEntry ties such spans to
 * the text's size and checksum, which indexedFrom compares later. symbolIndexText and
 * readSymbolIndex are a pair: a change to the layout one writes must be made in the other, with a
 * new kFormat so that older indexes are dropped.
 */
#include "platform/SymbolIndex.h"

#include <charconv>

#include "platform/Json.h"
#include "platform/io/Checksum.h"

namespace rt {

namespace {

// A walk over JSON text that only finds where values begin and end.
class Scan {
 public:
  explicit Scan(std::string_view s) : s_(s) {}
  size_t at() const { return i_; }
  bool atEnd() { return skipSpace(), i_ >= s_.size(); }
  bool take(char c) {
    skipSpace();
    if (i_ >= s_.size() || s_[i_] != c) return false;
    ++i_;
    return true;
  }
  bool peek(char c) { return skipSpace(), i_ < s_.size() && s_[i_] == c; }

  // A string at the current place; its text between the quotes, escapes as written.
  bool string(std::string_view& raw) {
    skipSpace();
    if (i_ >= s_.size() || s_[i_] != '"') return false;
    const size_t from = ++i_;
    while (i_ < s_.size()) {
      const char c = s_[i_];
      if (c == '"') {
        raw = s_.substr(from, i_++ - from);
        return true;
      }
      // A backslash takes the next character with it, so \" does not end the string. A text that
      // stops right after a backslash leaves i_ one past the end, which is why the bounds tests
      // use >= and <.
      i_ += c == '\\' ? 2 : 1;
    }
    return false;
  }

  // Any value: its nesting is followed, strings skipped whole.
  bool value() {
    skipSpace();
    if (i_ >= s_.size()) return false;
    std::string_view ignored;
    if (s_[i_] == '"') return string(ignored);
    if (s_[i_] == '{' || s_[i_] == '[') {
      // The closing characters still awaited, innermost last: after {"a":[ it holds }]. The first
      // character is an opener and the loop ends once this is empty, so back() always has
      // something to read.
      std::string closers;
      do {
        const char c = s_[i_];
        if (c == '"') {
          if (!string(ignored)) return false;
          // string() has already moved past the closing quote, so the ++i_ below must not run.
          continue;
        }
        if (c == '{') closers += '}';
        else if (c == '[') closers += ']';
        else if (c == '}' || c == ']') {
          if (closers.back() != c) return false;
          closers.pop_back();
        }
        ++i_;
      } while (!closers.empty() && i_ < s_.size());
      return closers.empty();
    }
    // A number, true, false or null is taken as a run up to the next delimiter; its spelling is
    // not checked.
    const size_t from = i_;
    while (i_ < s_.size() && std::string_view(",]} \t\r\n").find(s_[i_]) == std::string_view::npos) ++i_;
    return i_ > from;
  }

  // The members of an object at the current place, each as its key and the span of its value.
  template <class F>
  bool members(F&& each) {
    if (!take('{')) return false;
    if (take('}')) return true;
    do {
      std::string_view key;
      if (!string(key) || !take(':')) return false;
      // Skipped before the place is noted, so that the span starts on the value itself.
      skipSpace();
      const size_t from = i_;
      if (!value()) return false;
      // The callback can stop the walk by returning false. After a comma another key must follow,
      // so a trailing comma fails the whole object.
      if (!each(key, from, i_ - from)) return false;
    } while (take(','));
    return take('}');
  }

 private:
  void skipSpace() {
    while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\n' || s_[i_] == '\r' || s_[i_] == '\t')) ++i_;
  }
  std::string_view s_;
  size_t i_ = 0;
};

// A key as the JSON reader gives it.
std::optional<std::string> keyText(std::string_view raw) {
  if (raw.find('\\') == std::string_view::npos) return std::string(raw);
  auto v = parseJson("\"" + std::string(raw) + "\"");
  if (!v || !v->is_string()) return std::nullopt;
  return v->get<std::string>();
}

constexpr int kFormat = 1;

std::string hex(std::uint64_t v) {
  char out[16];
  for (int i = 15; i >= 0; --i, v >>= 4) out[i] = "0123456789abcdef"[v & 15];
  return std::string(out, 16);
}

std::optional<std::uint64_t> unhex(const Json& v) {
  const std::string* s = v.get_ptr<const std::string*>();
  std::uint64_t out = 0;
  if (!s || s->size() != 16) return std::nullopt;
  // from_chars stops at the first character that is no hex digit, so the end pointer is compared
  // too.
  auto r = std::from_chars(s->data(), s->data() + s->size(), out, 16);
  if (r.ec != std::errc() || r.ptr != s->data() + s->size()) return std::nullopt;
  return out;
}

std::optional<std::uint64_t> count(const Json& v) {
  if (v.is_number_unsigned()) return v.get<std::uint64_t>();
  if (v.is_number_integer() && v.get<std::int64_t>() >= 0) return static_cast<std::uint64_t>(v.get<std::int64_t>());
  return std::nullopt;
}

std::optional<IndexedSymbolFile> readEntry(const Json& e) {
  if (!e.is_object()) return std::nullopt;
  IndexedSymbolFile out;
  auto size = count(jget(e, "size"));
  auto sum = unhex(jget(e, "sum"));
  const Json& spans = jget(e, "symbols");
  if (!size || !sum || !spans.is_array()) return std::nullopt;
  out.size = *size;
  out.sum = *sum;
  for (const Json& s : spans) {
    if (!s.is_array() || s.size() != 3 || !s[0].is_string()) return std::nullopt;
    auto at = count(s[1]), n = count(s[2]);
    // Compared by subtraction so that the sum cannot wrap: in a file of 100 bytes, a span at 90
    // with length 20 exceeds the 10 left. One bad span refuses the whole entry.
    if (!at || !n || *at > out.size || *n > out.size - *at) return std::nullopt;
    out.spans.push_back({s[0].get<std::string>(), static_cast<size_t>(*at), static_cast<size_t>(*n)});
  }
  return out;
}

}  // namespace

std::optional<std::vector<SymbolSpan>> symbolSpans(std::string_view text) {
  Scan top(text);
  std::optional<std::vector<SymbolSpan>> found;
  bool ok = top.members([&](std::string_view key, size_t at, size_t size) {
    if (key != "symbols") return true;
    std::vector<SymbolSpan> spans;
    std::map<std::string, size_t> place;
    Scan inner(text.substr(at, size));
    bool whole = inner.members([&](std::string_view raw, size_t from, size_t n) {
      auto name = keyText(raw);
      if (!name) return false;
      // The inner scan counts from the start of the "symbols" value: with that value at 12, a
      // definition found at 8 lies at 20 in the file.
      SymbolSpan span{*name, at + from, n};
      if (auto p = place.find(*name); p != place.end()) {
        // A repeated name keeps its first place in the order but takes the later span.
        spans[p->second] = std::move(span);
      } else {
        place.emplace(*name, spans.size());
        spans.push_back(std::move(span));
      }
      return true;
    });
    // A "symbols" that is no object counts as none; given twice, the last one holds.
    if (whole && inner.atEnd()) found = std::move(spans);
    else if (!text.substr(at, size).starts_with('{')) found.reset();
    else return false;
    return true;
  });
  if (!ok || !top.atEnd()) return std::nullopt;
  return found;
}

IndexedSymbolFile indexEntry(std::string_view text, std::vector<SymbolSpan> spans) {
  return {text.size(), io::checksum64(text), std::move(spans)};
}

bool indexedFrom(const IndexedSymbolFile& entry, std::string_view text) {
  // The size is compared first, so a text of another length is turned down without computing a
  // checksum.
  return entry.size == text.size() && entry.sum == io::checksum64(text);
}

std::string symbolIndexText(const SymbolIndex& index) {
  Json files = Json::object();
  for (const auto& [file, entry] : index) {
    Json spans = Json::array();
    for (const auto& s : entry.spans) spans.push_back(Json::array({s.name, s.at, s.size}));
    files[file] = {{"size", entry.size}, {"sum", hex(entry.sum)}, {"symbols", std::move(spans)}};
  }
  return toJsonText(Json{{"format", kFormat}, {"files", std::move(files)}});
}

SymbolIndex readSymbolIndex(std::string_view text) {
  SymbolIndex out;
  auto doc = parseJson(text);
  if (!doc || !doc->is_object() || jget(*doc, "format") != Json(kFormat)) return out;
  const Json& files = jget(*doc, "files");
  if (!files.is_object()) return out;
  for (auto it = files.begin(); it != files.end(); ++it)
    if (auto entry = readEntry(it.value())) out[it.key()] = std::move(*entry);
  return out;
}

}  // namespace rt
