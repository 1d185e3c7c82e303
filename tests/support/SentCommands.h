#pragma once
// The commands the client's screens send, read from the source tree rather than
// listed by hand, so that a command a new screen sends joins the checks on it
// (sample replies, hostile replies) by itself.
#include <map>
#include <set>
#include <string>

namespace testing_support {

// The source text of `path` (relative to the source tree) with its comments blanked,
// so that a command named in a comment is not taken for one sent.
std::string sourceWithoutComments(const std::string& path);

// Command path ("UserInfo", "Env?") -> the files under src/ that pass its constant
// (HttpQQ::Name or HttpQQCommands::Name) as the first argument of HttpQQ::toRequest.
std::map<std::string, std::set<std::string>> sentCommands();

}  // namespace testing_support
