#pragma once
// Pictures that a test names, made known to the picture library.
#include <string>

#include "core/LoadSwf.h"

namespace testing_support {

// Pictures named in a list ("T_8100 T_6003@60x60": names, each up to an '@'), made known
// to the library at 80 x 80, so that a picture the code asks for shows by its own name
// rather than as the fallback T_1001.
inline void knowPictures(const std::string& list) {
  size_t at = 0;
  while (at < list.size()) {
    size_t end = list.find(' ', at);
    std::string name = list.substr(at, end == std::string::npos ? std::string::npos : end - at);
    name = name.substr(0, name.find('@'));
    LoadSwf::Instance().library().addPictureInfo(name, {"ui/myPic/" + name + ".png", 80, 80});
    if (end == std::string::npos) break;
    at = end + 1;
  }
}

}  // namespace testing_support
