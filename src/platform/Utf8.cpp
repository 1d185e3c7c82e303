/*
 * Converts between UTF-8 bytes and code points, and measures and cuts text by code point on top of
 * that. The length and cutting helpers decode the whole string first, and the cutters encode the
 * kept code points again, so a malformed byte comes back as the three bytes of U+FFFD rather than
 * unchanged.
 */
#include "platform/Utf8.h"

namespace rt::utf8 {

std::vector<char32_t> decode(const std::string& s) {
  std::vector<char32_t> out;
  out.reserve(s.size());
  size_t i = 0, n = s.size();
  while (i < n) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte's high bits give the sequence length: 0xE4 >> 4 is 14, so three bytes. A stray
    // continuation byte such as 0x80 fits no pattern and gets 0.
    int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + len > n) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
    bool ok = true;
    for (int k = 1; k < len; ++k) {
      unsigned char cc = static_cast<unsigned char>(s[i + k]);
      if ((cc >> 6) != 2) {
        ok = false;
        break;
      }
      cp = (cp << 6) | (cc & 0x3F);
    }
    if (!ok) {
      out.push_back(0xFFFD);
      // Only the lead byte is skipped, so the bytes after it are tried afresh: E4 41 42 gives
      // U+FFFD, then A and B.
      ++i;
      continue;
    }
    out.push_back(cp);
    i += len;
  }
  return out;
}

std::string encode(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

size_t length(const std::string& s) { return decode(s).size(); }

std::string prefix(const std::string& s, size_t n) {
  auto cps = decode(s);
  std::string out;
  for (size_t i = 0; i < cps.size() && i < n; ++i) out += encode(cps[i]);
  return out;
}

std::string dropFirst(const std::string& s, size_t n) {
  auto cps = decode(s);
  std::string out;
  for (size_t i = n; i < cps.size(); ++i) out += encode(cps[i]);
  return out;
}

}  // namespace rt::utf8
