#include "platform/SourceTree.h"
#include "support/SentCommands.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
// GCC 12's flow analysis under the sanitizers takes std::regex's inner std::function for
// maybe uninitialised: a false positive inside the standard library.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <regex>
#include <sstream>

namespace testing_support {

namespace fs = std::filesystem;

std::string sourceWithoutComments(const std::string& path) {
  std::ifstream in(fs::path(QL_RESOURCE_DIR) / path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  std::string s = ss.str();
  // Blanks // and /* */ comments outside string literals; line breaks stay.
  enum { Code, Line, Block, Str } state = Code;
  for (size_t i = 0; i < s.size(); ++i) {
    char c = s[i], n = i + 1 < s.size() ? s[i + 1] : '\0';
    switch (state) {
      case Code:
        if (c == '"') state = Str;
        else if (c == '/' && n == '/') state = Line, s[i] = ' ';
        else if (c == '/' && n == '*') state = Block, s[i] = ' ', s[++i] = ' ';
        break;
      case Str:
        if (c == '\\') ++i;
        else if (c == '"') state = Code;
        break;
      case Line:
        if (c == '\n') state = Code;
        else s[i] = ' ';
        break;
      case Block:
        if (c == '*' && n == '/') state = Code, s[i] = ' ', s[++i] = ' ';
        else if (c != '\n') s[i] = ' ';
        break;
    }
  }
  return s;
}

namespace {

std::map<std::string, std::set<std::string>> readSentCommands() {
  // Constant name -> path, from the one table of commands.
  std::map<std::string, std::string> paths;
  const std::string table = sourceWithoutComments("src/core/HttpQQCommands.h");
  const std::regex decl(R"re(static\s+constexpr\s+const\s+char\s*\*\s*(\w+)\s*=\s*"([^"]*)")re");
  for (std::sregex_iterator it(table.begin(), table.end(), decl), end; it != end; ++it) paths[(*it)[1]] = (*it)[2];

  std::map<std::string, std::set<std::string>> sent;
  const std::regex call(R"(toRequest\s*\(\s*HttpQQ(?:Commands)?::(\w+))");
  const fs::path src = fs::path(QL_RESOURCE_DIR) / "src";
  for (auto& entry : fs::recursive_directory_iterator(src)) {
    if (!entry.is_regular_file()) continue;
    const auto ext = entry.path().extension();
    if (ext != ".cpp" && ext != ".h") continue;
    const std::string rel = fs::relative(entry.path(), QL_RESOURCE_DIR).generic_string();
    const std::string text = sourceWithoutComments(rel);
    // The expression is tried only where a call begins, up to the next ';' (which no call
    // to match holds): the same matches as a search of the whole text, in a fraction of the time.
    for (size_t at = text.find("toRequest"); at != std::string::npos; at = text.find("toRequest", at + 1)) {
      const size_t stop = std::min(text.find(';', at), text.size());
      std::smatch m;
      if (!std::regex_search(text.begin() + at, text.begin() + stop, m, call, std::regex_constants::match_continuous))
        continue;
      auto p = paths.find(m[1]);
      if (p != paths.end()) sent[p->second].insert(rel);
    }
  }
  return sent;
}

}  // namespace

std::map<std::string, std::set<std::string>> sentCommands() {
  // The source tree does not change while the tests run: read once.
  static const std::map<std::string, std::set<std::string>> sent = readSentCommands();
  return sent;
}

}  // namespace testing_support
