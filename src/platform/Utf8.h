#pragma once
#include <string>
#include <vector>

namespace rt::utf8 {

// Decodes UTF-8; invalid bytes become U+FFFD, so any input is safe.
std::vector<char32_t> decode(const std::string& s);
std::string encode(char32_t c);
// Number of characters (code points), not bytes.
size_t length(const std::string& s);
// The first `n` characters.
std::string prefix(const std::string& s, size_t n);
// All but the first `n` characters (empty when the text is no longer than `n`).
std::string dropFirst(const std::string& s, size_t n);

}  // namespace rt::utf8
