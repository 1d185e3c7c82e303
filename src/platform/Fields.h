#pragma once
// Configuration values that pack several fields into one text: "1_2_30", "a_1,b_2",
// "青竹林，落霞谷", "3#2". They are read like the tolerant readers read replies: a field
// that is not there reads as "" or 0, and nothing here throws.
#include <string>
#include <string_view>
#include <vector>

namespace rt {

// The fields of `text` between each `sep` ("_", ",", "，", "#", any text). As the phone
// runtime splits: an empty text is one empty field, "a__b" has an empty middle field, and
// an empty separator leaves the text whole.
std::vector<std::string> splitText(std::string_view text, std::string_view sep);
// Field `n` (counted from 0) of `text`; "" when it has fewer fields or n is negative.
std::string fieldText(std::string_view text, std::string_view sep, long long n);
// Field `n` read as a number by the rules of jnum / jint (a field that is no number, or
// none, is 0).
double fieldNum(std::string_view text, std::string_view sep, long long n);
long long fieldInt(std::string_view text, std::string_view sep, long long n);

}  // namespace rt
