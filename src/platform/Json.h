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

// Parses text; malformed or truncated input gives nullopt, never an exception.
std::optional<Json> parseJson(std::string_view text);
// Serialises without throwing (invalid UTF-8 is replaced).
std::string toJsonText(const Json& value, int indent = -1);

// A number written as the phone runtime wrote it: 3 -> "3", 0.5 -> "0.5", -2.25 -> "-2.25".
std::string numText(double value);

// The value of `key` in an object (an empty object may arrive as [] and reads alike);
// a null reference-safe empty value when absent.
const Json& jget(const Json& obj, std::string_view key);
// Element `index` of an array; empty value when out of range or not an array.
const Json& jat(const Json& arr, long long index);

// Scalars of any kind turned into the asked kind:
//  numbers as numbers, decimal texts as numbers, true/false as 1/0, anything else 0.
double jnum(const Json& v);
long long jint(const Json& v);
//  texts as texts, numbers as their numText, booleans "true"/"false", anything else "".
std::string jstr(const Json& v);
//  booleans, non-zero numbers, non-empty texts other than "0"/"false" read as true.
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
bool looseEquals(const Json& a, const Json& b);

// Object field write that turns a null or [] into an object first.
Json& jset(Json& obj, const std::string& key, Json value);

}  // namespace rt
