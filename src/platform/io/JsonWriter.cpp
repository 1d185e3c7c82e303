#include "platform/io/JsonWriter.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace rt::io {

namespace {

// Bytes that end a run of plain ASCII text: controls, quote, backslash, non-ASCII.
constexpr std::array<bool, 256> kSpecial = [] {
  std::array<bool, 256> t{};
  for (int c = 0; c < 256; ++c) t[c] = c < 0x20 || c == '"' || c == '\\' || c >= 0x80;
  return t;
}();

// Length of the well-formed UTF-8 sequence at s[i] (RFC 3629), or 0 when it is not one.
size_t utf8Length(const unsigned char* s, size_t i, size_t n) {
  unsigned char c = s[i];
  auto cont = [&](size_t k, unsigned char lo = 0x80, unsigned char hi = 0xBF) {
    return i + k < n && s[i + k] >= lo && s[i + k] <= hi;
  };
  if (c >= 0xC2 && c <= 0xDF) return cont(1) ? 2 : 0;
  if (c == 0xE0) return cont(1, 0xA0) && cont(2) ? 3 : 0;
  if ((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF) return cont(1) && cont(2) ? 3 : 0;
  if (c == 0xED) return cont(1, 0x80, 0x9F) && cont(2) ? 3 : 0;  // no surrogates
  if (c == 0xF0) return cont(1, 0x90) && cont(2) && cont(3) ? 4 : 0;
  if (c >= 0xF1 && c <= 0xF3) return cont(1) && cont(2) && cont(3) ? 4 : 0;
  if (c == 0xF4) return cont(1, 0x80, 0x8F) && cont(2) && cont(3) ? 4 : 0;
  return 0;
}

// Writes straight into the string's storage, the whole of its capacity in use from the
// start; the string is trimmed to what was written at the end. Growing by doubling keeps a
// 1 MB record to a handful of reallocations, and a buffer reused from the last flush to
// none. Only growing leaves the inlined path.
class Out {
 public:
  explicit Out(std::string& s) : s_(s) {
    size_t at = s_.size();
    s_.resize(std::max(s_.capacity(), at + 4096));
    p_ = s_.data() + at;
    end_ = s_.data() + s_.size();
  }
  ~Out() { s_.resize(static_cast<size_t>(p_ - s_.data())); }
  char* room(size_t k) {
    if (static_cast<size_t>(end_ - p_) < k) grow(k);
    return p_;
  }
  void put(char c) { *room(1) = c, ++p_; }
  void put(const char* q, size_t k) { std::memcpy(room(k), q, k), p_ += k; }
  void put(std::string_view v) { put(v.data(), v.size()); }
  void advance(size_t k) { p_ += k; }

 private:
  [[gnu::noinline]] void grow(size_t k) {
    size_t at = static_cast<size_t>(p_ - s_.data());
    s_.resize(std::max(s_.size() * 2, at + k + 4096));
    p_ = s_.data() + at;
    end_ = s_.data() + s_.size();
  }
  std::string& s_;
  char* p_;
  char* end_;
};

// Whether any of the eight bytes needs a look: a control character, a quote, a backslash
// or a byte of a multi-byte character.
inline bool anySpecial(std::uint64_t w) {
  constexpr std::uint64_t ones = 0x0101010101010101ull, highs = 0x8080808080808080ull;
  auto zeroByte = [&](std::uint64_t v) { return (v - ones) & ~v & highs; };
  return ((w | zeroByte(w ^ (ones * '"')) | zeroByte(w ^ (ones * '\\')) | ((w - ones * 0x20) & ~w)) & highs) != 0;
}

// The end of the run from `i` on that is written as it stands: plain ASCII and well-formed
// UTF-8, eight bytes at a time where it can.
size_t plainRun(const unsigned char* p, size_t i, size_t n) {
  while (i < n) {
    while (i + 8 <= n) {
      std::uint64_t w;
      std::memcpy(&w, p + i, 8);
      if (anySpecial(w)) break;
      i += 8;
    }
    if (i >= n) break;
    unsigned char c = p[i];
    if (c < 0x80) {
      if (kSpecial[c]) return i;
      ++i;
      continue;
    }
    size_t len = utf8Length(p, i, n);
    if (!len) return i;
    i += len;
  }
  return n;
}

// Copies n <= 16 bytes with two fixed-size copies that may overlap, never past either end.
inline void copySmall(char* to, const char* from, size_t n) {
  if (n >= 8) {
    std::memcpy(to, from, 8);
    std::memcpy(to + n - 8, from + n - 8, 8);
  } else if (n >= 4) {
    std::memcpy(to, from, 4);
    std::memcpy(to + n - 4, from + n - 4, 4);
  } else {
    for (size_t k = 0; k < n; ++k) to[k] = from[k];
  }
}

void appendString(Out& out, const std::string& s) {
  static const char* hex = "0123456789abcdef";
  const auto* p = reinterpret_cast<const unsigned char*>(s.data());
  const size_t n = s.size();
  if (n <= 16) {  // most keys and many values: checked and copied without a call
    bool plain = true;
    for (size_t k = 0; k < n; ++k) plain &= !kSpecial[p[k]];
    if (plain) {
      char* o = out.room(n + 2);
      o[0] = '"';
      copySmall(o + 1, s.data(), n);
      o[n + 1] = '"';
      return out.advance(n + 2);
    }
  }
  size_t i = plainRun(p, 0, n);
  if (i == n) {  // the common case: the text as it stands, between quotes
    char* o = out.room(n + 2);
    o[0] = '"';
    std::memcpy(o + 1, s.data(), n);
    o[n + 1] = '"';
    return out.advance(n + 2);
  }
  out.put('"');
  out.put(s.data(), i);
  while (i < n) {
    size_t run = plainRun(p, i, n);
    out.put(s.data() + i, run - i);
    i = run;
    if (i >= n) break;
    unsigned char c = p[i];
    if (c >= 0x80) {  // not well-formed UTF-8
      out.put("\xEF\xBF\xBD");
      ++i;
      continue;
    }
    switch (c) {
      case '"': out.put("\\\""); break;
      case '\\': out.put("\\\\"); break;
      case '\b': out.put("\\b"); break;
      case '\f': out.put("\\f"); break;
      case '\n': out.put("\\n"); break;
      case '\r': out.put("\\r"); break;
      case '\t': out.put("\\t"); break;
      default: {
        char esc[6] = {'\\', 'u', '0', '0', hex[c >> 4], hex[c & 15]};
        out.put(esc, 6);
      }
    }
    ++i;
  }
  out.put('"');
}

template <class T>
void appendNumber(Out& out, T v) {
  char* at = out.room(24);
  out.advance(static_cast<size_t>(std::to_chars(at, at + 24, v).ptr - at));
}

void appendFloat(Out& out, double v) {
  if (!std::isfinite(v)) return out.put("null");
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, v);  // shortest text that reads back the same
  out.put(buf, static_cast<size_t>(r.ptr - buf));
  // Keep it a floating-point number when read back: 3.0 stays "3.0", not the integer 3.
  if (std::memchr(buf, '.', r.ptr - buf) == nullptr && std::memchr(buf, 'e', r.ptr - buf) == nullptr) out.put(".0");
}

void write(Out& out, const Json& v) {
  switch (v.type()) {
    case Json::value_t::null: return out.put("null");
    // Typed pointers: the value's kind is known here, so skip the checked conversions.
    case Json::value_t::boolean:
      return out.put(*v.get_ptr<const Json::boolean_t*>() ? std::string_view("true") : std::string_view("false"));
    case Json::value_t::number_integer: return appendNumber(out, *v.get_ptr<const Json::number_integer_t*>());
    case Json::value_t::number_unsigned: return appendNumber(out, *v.get_ptr<const Json::number_unsigned_t*>());
    case Json::value_t::number_float: return appendFloat(out, *v.get_ptr<const Json::number_float_t*>());
    case Json::value_t::string: return appendString(out, v.get_ref<const std::string&>());
    case Json::value_t::array: {
      out.put('[');
      bool first = true;
      for (const auto& e : v.get_ref<const Json::array_t&>()) {
        if (!first) out.put(',');
        first = false;
        write(out, e);
      }
      return out.put(']');
    }
    case Json::value_t::object: {
      out.put('{');
      bool first = true;
      for (const auto& [key, e] : v.get_ref<const Json::object_t&>()) {
        if (!first) out.put(',');
        first = false;
        appendString(out, key);
        out.put(':');
        write(out, e);
      }
      return out.put('}');
    }
    default:  // binary and discarded values: rare enough for the general serialiser
      return out.put(toJsonText(v));
  }
}

}  // namespace

void appendJson(std::string& out, const Json& value) {
  Out o(out);
  write(o, value);
}

}  // namespace rt::io
