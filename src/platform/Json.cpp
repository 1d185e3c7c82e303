/*
 * Parses and writes JSON, follows an object's text as it arrives, and reads dynamic values without
 * demanding the right kind. The stream checker runs a byte at a time: open tokens take the byte
 * first, and bytes between tokens go to the structural rules. The readers first find a value, with
 * a shared empty one standing for what is absent, and then convert it by its kind. Arithmetic
 * readers apply the exact-integer limit, while truth and loose equality look at the number as
 * sent.
 */
#include "platform/Json.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace rt {

namespace {
// The lookups return references, so an absent value needs an object that outlives the call. This
// one and the two below are built on first use and last as long as the program.
const Json& emptyValue() {
  static const Json empty;
  return empty;
}
const Json& emptyArray() {
  static const Json arr = Json::array();
  return arr;
}
const Json& emptyObject() {
  static const Json obj = Json::object();
  return obj;
}

// The phone runtime's numbers are doubles: integers are exact within ±2^53. A value from
// outside that range (or not finite) is no value the server meant, so the readers take
// it as their empty value, 0; sums and differences of values read this way then stay far
// within the range of long long.
constexpr double kExactLimit = 9007199254740992.0;  // 2^53
constexpr long long kExactLimitInt = 1LL << 53;

double inRange(double d) { return std::isfinite(d) && std::fabs(d) <= kExactLimit ? d : 0; }

// The whole text must be one number, apart from spaces and tabs around it: " 12 " gives 12, "12px"
// gives nothing.
std::optional<double> parseDecimal(const std::string& s) {
  if (s.empty()) return std::nullopt;
  size_t start = 0, end = s.size();
  while (start < end && (s[start] == ' ' || s[start] == '\t')) ++start;
  while (end > start && (s[end - 1] == ' ' || s[end - 1] == '\t')) --end;
  if (start == end) return std::nullopt;
  const char* b = s.data() + start;
  const char* e = s.data() + end;
  // from_chars accepts a leading minus but no plus, so the plus is stepped over.
  if (*b == '+') ++b;
  double out = 0;
  auto res = std::from_chars(b, e, out);
  // Text left over after the number, or a number too large for a double, counts as no number.
  if (res.ec != std::errc() || res.ptr != e) return std::nullopt;
  return out;
}
}  // namespace

namespace {
// The library's own tree builder, with the depth counted: text nested deeper than
// kMaxJsonDepth stops the parse as malformed text does.
class DepthLimitedBuilder {
 public:
  using Builder = nlohmann::detail::json_sax_dom_parser<Json>;
  // The false turns off the library's exceptions, so a syntax error ends the parse with a false
  // result.
  explicit DepthLimitedBuilder(Json& out) : builder_(out, false) {}

  bool null() { return builder_.null(); }
  bool boolean(bool v) { return builder_.boolean(v); }
  bool number_integer(Json::number_integer_t v) { return builder_.number_integer(v); }
  bool number_unsigned(Json::number_unsigned_t v) { return builder_.number_unsigned(v); }
  bool number_float(Json::number_float_t v, const Json::string_t& text) { return builder_.number_float(v, text); }
  bool string(Json::string_t& v) { return builder_.string(v); }
  bool binary(Json::binary_t& v) { return builder_.binary(v); }
  bool key(Json::string_t& v) { return builder_.key(v); }
  // A false from any of these callbacks stops the parse. The level is counted before the builder
  // hears of it, so the 257th is refused without being built.
  bool start_object(std::size_t n) { return ++depth_ <= kMaxJsonDepth && builder_.start_object(n); }
  bool end_object() { return --depth_, builder_.end_object(); }
  bool start_array(std::size_t n) { return ++depth_ <= kMaxJsonDepth && builder_.start_array(n); }
  bool end_array() { return --depth_, builder_.end_array(); }
  bool parse_error(std::size_t at, const std::string& token, const nlohmann::detail::exception& e) {
    return builder_.parse_error(at, token, e);
  }

 private:
  Builder builder_;
  int depth_ = 0;
};
}  // namespace

// The parser also insists that the text ends after the value, so "{} x" gives nullopt. A tree left
// half built by a failure is dropped with out.
std::optional<Json> parseJson(std::string_view text) {
  Json out;
  DepthLimitedBuilder builder(out);
  try {
    if (!Json::sax_parse(text.begin(), text.end(), &builder)) return std::nullopt;
  } catch (const std::exception&) {
    return std::nullopt;
  }
  return out;
}

// ----- JsonObjectStream -----

namespace {
// Only the four blanks JSON allows; std::isspace would also let through vertical tabs and form
// feeds.
bool isSpace(unsigned char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool isDigit(unsigned char c) { return c >= '0' && c <= '9'; }
int hexValue(unsigned char c) {
  if (isDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
// The states of a number: after '-', after a leading 0, in the integer digits, after
// '.', in the fraction, after 'e', after the exponent's sign, in the exponent.
enum : unsigned char { kMinus = 1, kZero, kInt, kDot, kFrac, kExp, kExpSign, kExpDigits };
// Text such as "-", "1." or "1e+" stops in a state that still needs a digit.
bool numberMayEnd(unsigned char n) { return n == kZero || n == kInt || n == kFrac || n == kExpDigits; }
}  // namespace

// All progress is kept in members, so a piece may end anywhere, even inside an escape or a UTF-8
// sequence. Feeding {"a":1 gives Partial, then } gives Whole; a following space keeps it Whole,
// and a following x makes it Broken. Broken stays until reset, and an empty piece changes nothing.
JsonObjectStream::State JsonObjectStream::feed(std::string_view piece) {
  for (unsigned char c : piece) {
    if (state_ == State::Broken) break;
    if (!byte(c)) state_ = State::Broken;
    else state_ = want_ == Want::End ? State::Whole : State::Partial;
  }
  return state_;
}

// Returns false once the byte makes a valid object impossible.
bool JsonObjectStream::byte(unsigned char c) {
  switch (token_) {
    case Token::Text:
      return textByte(c);
    case Token::Literal:
      if (c != static_cast<unsigned char>(*literal_)) return false;
      // literal_ points at the next letter expected; reaching the terminator means the word is
      // complete.
      if (*++literal_ == '\0') {
        token_ = Token::None;
        valueDone();
      }
      return true;
    case Token::Number: {
      bool ended = false;
      if (!numberByte(c, ended)) return false;
      if (!ended) return true;
      // A number shows its end only by the byte after it. In [12] the closing bracket first
      // completes 12 and is then judged as structure, so the value must be marked done before that
      // second look.
      token_ = Token::None;
      valueDone();
      return structural(c);  // the byte that ended the number
    }
    case Token::None:
      break;
  }
  return structural(c);
}

bool JsonObjectStream::structural(unsigned char c) {
  if (want_ == Want::Start && bom_ < 3 && open_.empty()) {
    // A byte-order mark may lead the text, as the reader allows.
    static const unsigned char kBom[] = {0xEF, 0xBB, 0xBF};
    if (c == kBom[bom_]) return ++bom_, true;
    // A mark once begun must be completed: 0xEF followed by a brace is refused.
    if (bom_ > 0) return false;
  }
  // Any other byte, even a blank, ends the chance for a byte-order mark.
  bom_ = 3;
  if (isSpace(c)) return true;
  switch (want_) {
    case Want::Start:
      if (c != '{') return false;
      open_ += '{';
      want_ = Want::KeyOrClose;
      return true;
    // Blanks have already returned above, so whatever comes here is text after the object.
    case Want::End:
      return false;
    // This state holds only right after the opening brace. After a comma Key is wanted instead, so
    // {} passes and {"a":1,} does not.
    case Want::KeyOrClose:
      if (c == '}') return close('{');
      [[fallthrough]];
    case Want::Key:
      if (c != '"') return false;
      token_ = Token::Text;
      isKey_ = true;
      return true;
    case Want::Colon:
      if (c != ':') return false;
      want_ = Want::Value;
      return true;
    case Want::CommaOrClose:
      if (c == ',') {
        // open_ is not empty here, because close switches to End once the last bracket is gone.
        want_ = open_.back() == '{' ? Want::Key : Want::Value;
        return true;
      }
      if (c == '}' || c == ']') return close(c == '}' ? '{' : '[');
      return false;
    case Want::ValueOrClose:
      if (c == ']') return close('[');
      [[fallthrough]];
    case Want::Value:
      break;
  }
  // A value.
  if (c == '{' || c == '[') {
    // Tested before the push, so 256 open brackets are allowed and one more is refused, the same
    // limit as in DepthLimitedBuilder.
    if (open_.size() >= static_cast<size_t>(kMaxJsonDepth)) return false;
    open_ += static_cast<char>(c);
    want_ = c == '{' ? Want::KeyOrClose : Want::ValueOrClose;
    return true;
  }
  if (c == '"') {
    token_ = Token::Text;
    isKey_ = false;
    return true;
  }
  if (c == '-' || isDigit(c)) {
    token_ = Token::Number;
    // A leading zero has its own state, because no digit may follow it. In 012 the 1 ends the
    // number 0 and then fails as structure, where a comma or bracket is due.
    number_ = c == '-' ? kMinus : c == '0' ? kZero : kInt;
    return true;
  }
  static const char* const kWords[] = {"true", "false", "null"};
  for (const char* w : kWords) {
    if (c != static_cast<unsigned char>(w[0])) continue;
    token_ = Token::Literal;
    // The first letter is already matched. The pointer goes into a string literal, so it stays
    // valid between pieces.
    literal_ = w + 1;
    return true;
  }
  return false;
}

// The innermost open bracket must match, so [1} is refused. A closed container is a finished value
// of the one around it, hence the comma or close wanted next.
bool JsonObjectStream::close(char bracket) {
  if (open_.empty() || open_.back() != bracket) return false;
  open_.pop_back();
  want_ = open_.empty() ? Want::End : Want::CommaOrClose;
  return true;
}

// False means the number is malformed. True with ended unset means the byte was taken; true with
// ended set means it belongs to what follows. For -0.5e+3 the states run kMinus, kZero, kDot,
// kFrac, kExp, kExpSign, kExpDigits.
bool JsonObjectStream::numberByte(unsigned char c, bool& ended) {
  switch (number_) {
    case kMinus:
      if (!isDigit(c)) return false;
      number_ = c == '0' ? kZero : kInt;
      return true;
    case kDot:
      if (!isDigit(c)) return false;
      number_ = kFrac;
      return true;
    case kExp:
      if (c == '+' || c == '-') {
        number_ = kExpSign;
        return true;
      }
      [[fallthrough]];
    case kExpSign:
      if (!isDigit(c)) return false;
      number_ = kExpDigits;
      return true;
    case kInt:
    case kFrac:
    case kExpDigits:
      if (isDigit(c)) return true;
      [[fallthrough]];
    // kZero enters below the digit test, so it can go on only with a point or an exponent.
    case kZero:
      if (c == '.' && (number_ == kZero || number_ == kInt)) {
        number_ = kDot;
        return true;
      }
      if ((c == 'e' || c == 'E') && number_ != kExpDigits) {
        number_ = kExp;
        return true;
      }
      ended = numberMayEnd(number_);
      return ended;
  }
  return false;
}

// The order of the checks matters: an unfinished UTF-8 sequence, surrogate pair or escape claims
// the byte before it can count as a closing quote or a plain character.
bool JsonObjectStream::textByte(unsigned char c) {
  if (utf8Left_ > 0) {
    if (c < nextLo_ || c > nextHi_) return false;
    // The narrowed range holds only for the second byte of a sequence; later ones take the full
    // continuation range.
    nextLo_ = 0x80;
    nextHi_ = 0xBF;
    --utf8Left_;
    return true;
  }
  if (lowSurrogate_ == 1) {
    if (c != '\\') return false;
    lowSurrogate_ = 2;
    return true;
  }
  if (lowSurrogate_ == 2) {
    if (c != 'u') return false;
    lowSurrogate_ = 3;
    // Reuses the hex counting of ordinary escapes; the 3 in lowSurrogate_ makes its last digit
    // check for a low surrogate.
    escape_ = 2;
    hexLeft_ = 4;
    code_ = 0;
    return true;
  }
  if (escape_ == 1) {
    escape_ = 0;
    if (c == 'u') {
      escape_ = 2;
      hexLeft_ = 4;
      code_ = 0;
      return true;
    }
    return c == '"' || c == '\\' || c == '/' || c == 'b' || c == 'f' || c == 'n' || c == 'r' || c == 't';
  }
  if (escape_ == 2) {
    const int h = hexValue(c);
    if (h < 0) return false;
    code_ = code_ * 16 + static_cast<unsigned>(h);
    if (--hexLeft_ > 0) return true;
    escape_ = 0;
    const bool high = code_ >= 0xD800 && code_ <= 0xDBFF, low = code_ >= 0xDC00 && code_ <= 0xDFFF;
    if (lowSurrogate_ == 3) {
      lowSurrogate_ = 0;
      return low;
    }
    // A low surrogate with no high one before it is refused.
    if (low) return false;
    if (high) lowSurrogate_ = 1;
    return true;
  }
  if (c == '"') {
    token_ = Token::None;
    // A key is followed by a colon, while a text value completes an element of its container.
    if (isKey_) want_ = Want::Colon;
    else valueDone();
    return true;
  }
  if (c == '\\') {
    escape_ = 1;
    return true;
  }
  // Control characters must be escaped inside JSON text.
  if (c < 0x20) return false;
  if (c < 0x80) return true;
  // The first byte of a UTF-8 sequence, and the range its next byte must fall in.
  if (c >= 0xC2 && c <= 0xDF) utf8Left_ = 1;
  else if (c >= 0xE0 && c <= 0xEF) utf8Left_ = 2;
  else if (c >= 0xF0 && c <= 0xF4) utf8Left_ = 3;
  else return false;
  // These limits shut out overlong forms (after E0 and F0), encoded surrogates (after ED) and code
  // points above U+10FFFF (after F4).
  if (c == 0xE0) nextLo_ = 0xA0;
  if (c == 0xED) nextHi_ = 0x9F;
  if (c == 0xF0) nextLo_ = 0x90;
  if (c == 0xF4) nextHi_ = 0x8F;
  return true;
}

std::string toJsonText(const Json& value, int indent) {
  return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

std::string numText(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  // Also catches -0, which the format below would print as "-0".
  if (value == 0) return "0";
  // Whole numbers are written digit by digit, since the shortest form of 100000 would be "1e+05".
  // Below 1e15 they fit the buffer easily.
  if (std::fabs(value) < 1e15 && value == std::floor(value)) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0f", value);
    return buf;
  }
  // Shortest text that reads back to the same double.
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, res.ptr);
}

// The result refers into obj or to the shared empty value, so it must not outlive obj or be kept
// across changes to it.
const Json& jget(const Json& obj, std::string_view key) {
  if (!obj.is_object()) return emptyValue();
  auto it = obj.find(key);
  if (it == obj.end()) return emptyValue();
  return *it;
}

const Json& jat(const Json& arr, long long index) {
  if (!arr.is_array() || index < 0 || static_cast<size_t>(index) >= arr.size()) return emptyValue();
  return arr[static_cast<size_t>(index)];
}

namespace {
// The number as sent, before the range check: for comparisons and truth, which never
// do arithmetic on it.
double rawNum(const Json& v) {
  switch (v.type()) {
    case Json::value_t::number_integer: return static_cast<double>(v.get_ref<const Json::number_integer_t&>());
    case Json::value_t::number_unsigned: return static_cast<double>(v.get_ref<const Json::number_unsigned_t&>());
    case Json::value_t::number_float: return v.get_ref<const Json::number_float_t&>();
    case Json::value_t::boolean: return v.get_ref<const Json::boolean_t&>() ? 1 : 0;
    case Json::value_t::string: {
      auto d = parseDecimal(v.get_ref<const std::string&>());
      return d ? *d : 0;
    }
    default: return 0;
  }
}

// Integers are checked as integers: 2^53 + 1 would round into the range as a double.
long long exactInt(const Json& v) {
  // Unsigned comes first because is_number_integer is true for it as well, and asking it for a
  // signed reference would throw.
  if (v.is_number_unsigned()) {
    auto u = v.get_ref<const Json::number_unsigned_t&>();
    return u <= static_cast<Json::number_unsigned_t>(kExactLimitInt) ? static_cast<long long>(u) : 0;
  }
  long long i = v.get_ref<const Json::number_integer_t&>();
  return i >= -kExactLimitInt && i <= kExactLimitInt ? i : 0;
}
}  // namespace

// Integers skip the conversion to double until their range is checked; other kinds are converted
// first and checked after.
double jnum(const Json& v) {
  if (v.is_number_integer()) return static_cast<double>(exactInt(v));
  double d = inRange(rawNum(v));
  return d == 0 ? 0 : d;  // -0 reads as 0
}

long long jint(const Json& v) {
  if (v.is_number_integer()) return exactInt(v);
  return static_cast<long long>(std::trunc(jnum(v)));  // within ±2^53: exact
}

// Integers are printed from their own 64-bit value, with no range check, so 9007199254740993 keeps
// all its digits here though jnum reads it as 0.
std::string jstr(const Json& v) {
  switch (v.type()) {
    case Json::value_t::string: return v.get_ref<const std::string&>();
    case Json::value_t::number_integer: return std::to_string(v.get_ref<const Json::number_integer_t&>());
    case Json::value_t::number_unsigned: return std::to_string(v.get_ref<const Json::number_unsigned_t&>());
    case Json::value_t::number_float: return numText(v.get_ref<const Json::number_float_t&>());
    case Json::value_t::boolean: return v.get_ref<const Json::boolean_t&>() ? "true" : "false";
    default: return "";
  }
}

bool jbool(const Json& v) {
  switch (v.type()) {
    case Json::value_t::boolean: return v.get_ref<const Json::boolean_t&>();
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float: return rawNum(v) != 0;
    // Texts are judged by spelling, not by value: "0" is false but "0.0" is true.
    case Json::value_t::string: {
      const auto& s = v.get_ref<const std::string&>();
      return !s.empty() && s != "0" && s != "false";
    }
    default: return false;
  }
}

// The keyed forms need no check of their own: a missing key or a non-object yields the shared
// null, which the plain forms read as 0, "" or false.
double jnum(const Json& obj, std::string_view key) { return jnum(jget(obj, key)); }
long long jint(const Json& obj, std::string_view key) { return jint(jget(obj, key)); }
std::string jstr(const Json& obj, std::string_view key) { return jstr(jget(obj, key)); }
bool jbool(const Json& obj, std::string_view key) { return jbool(jget(obj, key)); }

// Returns v itself, not a copy, so the result lives only as long as v.
const Json& jarr(const Json& v) { return v.is_array() ? v : emptyArray(); }
const Json& jobj(const Json& v) {
  if (v.is_object()) return v;
  return emptyObject();
}
const Json& jarr(const Json& obj, std::string_view key) { return jarr(jget(obj, key)); }
const Json& jobj(const Json& obj, std::string_view key) { return jobj(jget(obj, key)); }

// Numbers and booleans are never empty, not even 0 and false.
bool isEmptyValue(const Json& v) {
  if (v.is_null()) return true;
  if (v.is_string()) return v.get_ref<const std::string&>().empty();
  if (v.is_array() || v.is_object()) return v.empty();
  return false;
}

// The text is parsed, not the number printed, so "3.0" equals 3. Text that is no number equals no
// number: "" and 0 differ.
bool looseEquals(const Json& a, const Json& b) {
  bool an = a.is_number(), bn = b.is_number();
  if (an && bn) return rawNum(a) == rawNum(b);
  if (an && b.is_string()) {
    auto d = parseDecimal(b.get_ref<const std::string&>());
    return d && *d == rawNum(a);
  }
  // Swaps the sides once; the number then comes first and the branch above answers.
  if (bn && a.is_string()) return looseEquals(b, a);
  return a == b;
}

// Any value that is not an object is replaced, and its contents are lost. The returned reference
// holds only until another key is added, because ordered objects keep their entries in a vector.
Json& jset(Json& obj, const std::string& key, Json value) {
  if (!obj.is_object()) obj = Json::object();
  obj[key] = std::move(value);
  return obj[key];
}

}  // namespace rt
