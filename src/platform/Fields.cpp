/*
 * Cuts text at each separator, or picks one field by its position. The numeric readers wrap the
 * field's text in a Json value and leave the conversion to jnum and jint.
 */
#include "platform/Fields.h"

#include "platform/Json.h"

namespace rt {

std::vector<std::string> splitText(std::string_view text, std::string_view sep) {
  std::vector<std::string> out;
  // An empty separator is found at every position, so the loop below would never move forward.
  if (sep.empty()) {
    out.emplace_back(text);
    return out;
  }
  size_t from = 0;
  for (;;) {
    const size_t at = text.find(sep, from);
    if (at == std::string_view::npos) {
      out.emplace_back(text.substr(from));
      return out;
    }
    out.emplace_back(text.substr(from, at - from));
    from = at + sep.size();
  }
}

// Steps over n separators without building a list: in "1_2_30" with n = 2, from goes 0, 2, 4, and
// the field is "30".
std::string fieldText(std::string_view text, std::string_view sep, long long n) {
  if (n < 0) return "";
  if (sep.empty()) return n == 0 ? std::string(text) : "";
  size_t from = 0;
  for (long long i = 0; i < n; ++i) {
    const size_t at = text.find(sep, from);
    if (at == std::string_view::npos) return "";
    from = at + sep.size();
  }
  const size_t end = text.find(sep, from);
  return std::string(text.substr(from, end == std::string_view::npos ? std::string_view::npos : end - from));
}

double fieldNum(std::string_view text, std::string_view sep, long long n) { return jnum(Json(fieldText(text, sep, n))); }

long long fieldInt(std::string_view text, std::string_view sep, long long n) { return jint(Json(fieldText(text, sep, n))); }

}  // namespace rt
