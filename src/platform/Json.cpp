#include "platform/Json.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace rt {

namespace {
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

std::optional<double> parseDecimal(const std::string& s) {
  if (s.empty()) return std::nullopt;
  size_t start = 0, end = s.size();
  while (start < end && (s[start] == ' ' || s[start] == '\t')) ++start;
  while (end > start && (s[end - 1] == ' ' || s[end - 1] == '\t')) --end;
  if (start == end) return std::nullopt;
  const char* b = s.data() + start;
  const char* e = s.data() + end;
  if (*b == '+') ++b;
  double out = 0;
  auto res = std::from_chars(b, e, out);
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
  explicit DepthLimitedBuilder(Json& out) : builder_(out, false) {}

  bool null() { return builder_.null(); }
  bool boolean(bool v) { return builder_.boolean(v); }
  bool number_integer(Json::number_integer_t v) { return builder_.number_integer(v); }
  bool number_unsigned(Json::number_unsigned_t v) { return builder_.number_unsigned(v); }
  bool number_float(Json::number_float_t v, const Json::string_t& text) { return builder_.number_float(v, text); }
  bool string(Json::string_t& v) { return builder_.string(v); }
  bool binary(Json::binary_t& v) { return builder_.binary(v); }
  bool key(Json::string_t& v) { return builder_.key(v); }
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

std::string toJsonText(const Json& value, int indent) {
  return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

std::string numText(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  if (value == 0) return "0";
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
  if (v.is_number_unsigned()) {
    auto u = v.get_ref<const Json::number_unsigned_t&>();
    return u <= static_cast<Json::number_unsigned_t>(kExactLimitInt) ? static_cast<long long>(u) : 0;
  }
  long long i = v.get_ref<const Json::number_integer_t&>();
  return i >= -kExactLimitInt && i <= kExactLimitInt ? i : 0;
}
}  // namespace

double jnum(const Json& v) {
  if (v.is_number_integer()) return static_cast<double>(exactInt(v));
  double d = inRange(rawNum(v));
  return d == 0 ? 0 : d;  // -0 reads as 0
}

long long jint(const Json& v) {
  if (v.is_number_integer()) return exactInt(v);
  return static_cast<long long>(std::trunc(jnum(v)));  // within ±2^53: exact
}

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
    case Json::value_t::string: {
      const auto& s = v.get_ref<const std::string&>();
      return !s.empty() && s != "0" && s != "false";
    }
    default: return false;
  }
}

double jnum(const Json& obj, std::string_view key) { return jnum(jget(obj, key)); }
long long jint(const Json& obj, std::string_view key) { return jint(jget(obj, key)); }
std::string jstr(const Json& obj, std::string_view key) { return jstr(jget(obj, key)); }
bool jbool(const Json& obj, std::string_view key) { return jbool(jget(obj, key)); }

const Json& jarr(const Json& v) { return v.is_array() ? v : emptyArray(); }
const Json& jobj(const Json& v) {
  if (v.is_object()) return v;
  return emptyObject();
}
const Json& jarr(const Json& obj, std::string_view key) { return jarr(jget(obj, key)); }
const Json& jobj(const Json& obj, std::string_view key) { return jobj(jget(obj, key)); }

bool isEmptyValue(const Json& v) {
  if (v.is_null()) return true;
  if (v.is_string()) return v.get_ref<const std::string&>().empty();
  if (v.is_array() || v.is_object()) return v.empty();
  return false;
}

bool looseEquals(const Json& a, const Json& b) {
  bool an = a.is_number(), bn = b.is_number();
  if (an && bn) return rawNum(a) == rawNum(b);
  if (an && b.is_string()) {
    auto d = parseDecimal(b.get_ref<const std::string&>());
    return d && *d == rawNum(a);
  }
  if (bn && a.is_string()) return looseEquals(b, a);
  return a == b;
}

Json& jset(Json& obj, const std::string& key, Json value) {
  if (!obj.is_object()) obj = Json::object();
  obj[key] = std::move(value);
  return obj[key];
}

}  // namespace rt
