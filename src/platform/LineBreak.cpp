#include "platform/LineBreak.h"

#include <unicode/ubrk.h>
#include <unicode/utf16.h>

#include <memory>

namespace rt {

namespace {

struct BreakIteratorClose {
  void operator()(UBreakIterator* b) const { ubrk_close(b); }
};

// One iterator per thread, opened once: opening one loads its rule data.
UBreakIterator* lineIterator() {
  thread_local std::unique_ptr<UBreakIterator, BreakIteratorClose> it = [] {
    UErrorCode status = U_ZERO_ERROR;
    UBreakIterator* b = ubrk_open(UBRK_LINE, "zh", nullptr, 0, &status);
    return std::unique_ptr<UBreakIterator, BreakIteratorClose>(U_SUCCESS(status) ? b : nullptr);
  }();
  return it.get();
}

}  // namespace

std::vector<bool> lineBreaksBefore(const std::vector<char32_t>& text) {
  std::vector<bool> breaks(text.size(), false);
  if (text.empty()) return breaks;
  // ICU works on UTF-16; remember which character each code unit starts.
  std::vector<UChar> units;
  std::vector<size_t> charAt;
  units.reserve(text.size() + 8);
  charAt.reserve(text.size() + 8);
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i] <= 0x10FFFF && (text[i] < 0xD800 || text[i] > 0xDFFF) ? text[i] : 0xFFFD;
    if (c <= 0xFFFF) {
      units.push_back(static_cast<UChar>(c));
      charAt.push_back(i);
    } else {
      units.push_back(U16_LEAD(c));
      units.push_back(U16_TRAIL(c));
      charAt.push_back(i);
      charAt.push_back(i);
    }
  }
  UBreakIterator* it = lineIterator();
  UErrorCode status = U_ZERO_ERROR;
  if (it) ubrk_setText(it, units.data(), static_cast<int32_t>(units.size()), &status);
  if (!it || U_FAILURE(status)) {
    // Without the rules, any character may start a line, as before them.
    for (size_t i = 1; i < text.size(); ++i) breaks[i] = true;
    return breaks;
  }
  for (int32_t at = ubrk_following(it, 0); at != UBRK_DONE && at < static_cast<int32_t>(units.size());
       at = ubrk_next(it))
    breaks[charAt[static_cast<size_t>(at)]] = true;
  ubrk_setText(it, nullptr, 0, &status);  // the units go out of scope
  return breaks;
}

}  // namespace rt
