#pragma once
// Dynamic values: replies, configuration tables and the store are ordered JSON
// (key order as received, since several screens walk objects in the server's order).
// Server data is read only through the tolerant readers below: a missing key, a null
// or a value of the wrong kind reads as 0, "" or empty, and nothing here throws.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

using Json = nlohmann::ordered_json;

// Arrays and objects nest at most this deep; every real reply, table and the store
// stay far below it.
constexpr int kMaxJsonDepth = 256;
// Parses text; malformed or truncated input, or text nested deeper than kMaxJsonDepth,
// gives nullopt, never an exception.
std::optional<Json> parseJson(std::string_view text);
// Serialises without throwing (invalid UTF-8 is replaced).
std::string toJsonText(const Json& value, int indent = -1);

// Follows the text of one JSON object as it arrives in pieces (a message that came in
// several frames), looking at each byte once: whether the text so far is a whole
// object, the beginning of one, or neither, so that nothing that follows could make it
// one (text before the brace, a stray bracket, garbage, invalid UTF-8, a bad escape or
// a lone surrogate, nesting deeper than kMaxJsonDepth, anything after the object).
// Whole is by the grammar alone; parseJson has the last word on the value (a number
// too large for a double is refused there).
class JsonObjectStream {
 public:
  enum class State { Partial, Whole, Broken };
  State feed(std::string_view piece);
  State state() const { return state_; }
  void reset() { *this = JsonObjectStream(); }

 private:
  enum class Want : unsigned char { Start, KeyOrClose, Key, Colon, Value, ValueOrClose, CommaOrClose, End };
  enum class Token : unsigned char { None, Text, Number, Literal };
  bool byte(unsigned char c);
  bool structural(unsigned char c);
  bool textByte(unsigned char c);
  bool numberByte(unsigned char c, bool& ended);
  bool close(char bracket);
  void valueDone() { want_ = Want::CommaOrClose; }

  State state_ = State::Partial;
  Want want_ = Want::Start;
  Token token_ = Token::None;
  std::string open_;  // '{' and '[' still open, innermost last
  unsigned bom_ = 0;  // bytes of a leading byte-order mark seen
  // Inside a text.
  bool isKey_ = false;
  unsigned char escape_ = 0;  // 0 none, 1 after the backslash, 2 in the four hex digits of a code
  unsigned hexLeft_ = 0, code_ = 0;
  unsigned char lowSurrogate_ = 0;  // after a high surrogate: 1 wants the backslash, 2 the u, 3 its digits
  unsigned utf8Left_ = 0;
  unsigned char nextLo_ = 0x80, nextHi_ = 0xBF;
  // Inside a number or a literal.
  unsigned char number_ = 0;
  const char* literal_ = nullptr;
};

// A number written as the phone runtime wrote it: 3 -> "3", 0.5 -> "0.5", -2.25 -> "-2.25".
std::string numText(double value);

// The value of `key` in an object (an empty object may arrive as [] and reads alike);
// a null reference-safe empty value when absent.
const Json& jget(const Json& obj, std::string_view key);
// Element `index` of an array; empty value when out of range or not an array.
const Json& jat(const Json& arr, long long index);

// Scalars of any kind turned into the asked kind:
//  numbers as numbers, decimal texts as numbers, true/false as 1/0, anything else 0.
//  Numbers are read within the phone runtime's exact range: a value beyond ±2^53, or
//  not finite (1e308, 2^63 - 1, "nan", "inf", a text too large for a double), reads as
//  0 like any other value that is no number; -0 reads as 0. So a sum or difference of
//  a few values read here never overflows a long long. jint truncates towards zero
//  (1.5 -> 1, -1.5 -> -1).
double jnum(const Json& v);
long long jint(const Json& v);
//  texts as texts, numbers as their numText, booleans "true"/"false", anything else "".
std::string jstr(const Json& v);
//  booleans, non-zero numbers (of any size; NaN is false), non-empty texts other than
//  "0"/"false" read as true.
bool jbool(const Json& v);

// Keyed forms of the same.
double jnum(const Json& obj, std::string_view key);
long long jint(const Json& obj, std::string_view key);
std::string jstr(const Json& obj, std::string_view key);
bool jbool(const Json& obj, std::string_view key);

// Containers: the value itself when it is of that kind, else an empty one.
// An empty array counts as an empty object.
const Json& jarr(const Json& v);
const Json& jobj(const Json& v);
const Json& jarr(const Json& obj, std::string_view key);
const Json& jobj(const Json& obj, std::string_view key);

bool isEmptyValue(const Json& v);  // null, "", [], {}
// A number and its decimal text compare equal ("3" == 3, "0.5" == 0.5); otherwise plain equality.
// Numbers compare as sent, without the range check of jnum.
bool looseEquals(const Json& a, const Json& b);

// Object field write that turns a null or [] into an object first.
Json& jset(Json& obj, const std::string& key, Json value);

}  // namespace rt
