#pragma once
// Where a line of text may break, by the Unicode line-breaking rules with the East Asian
// tailoring: no line starts with closing punctuation ("，", "。", "）") or ends with
// opening punctuation ("（", "“"), Latin words and numbers stay whole, and ideographs
// may break between any two.
#include <vector>

namespace rt {

// For each character of `text`, whether a line may start at it (by wrapping). The first
// character never counts as a break; a character after a line feed always does.
std::vector<bool> lineBreaksBefore(const std::vector<char32_t>& text);

}  // namespace rt
