#include "platform/SourceTree.h"
#include "support/SentCommands.h"

#include <cctype>
#include <filesystem>
#include <fstream>
// GCC 12's flow analysis under the sanitizers takes std::regex's inner std::function for
// maybe uninitialised: a false positive inside the standard library.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string_view>

#include "core/HttpQQCommands.h"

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

std::set<std::string> tableCommands() {
  std::set<std::string> out;
  for (std::string_view path : HttpQQCommands::all) out.insert(std::string(path));
  return out;
}

namespace {

std::map<std::string, std::set<std::string>> readSentCommands() {
  // Constant name -> path, from the declarations of the one table of commands; the same
  // paths as the table's own list, or the scan below would look for the wrong names.
  std::map<std::string, std::string> paths;
  const std::string table = sourceWithoutComments("src/core/HttpQQCommands.h");
  const std::regex decl(R"re(static\s+constexpr\s+const\s+char\s*\*\s*(\w+)\s*=\s*"([^"]*)")re");
  std::set<std::string> declared;
  for (std::sregex_iterator it(table.begin(), table.end(), decl), end; it != end; ++it) {
    paths[(*it)[1]] = (*it)[2];
    declared.insert((*it)[2]);
  }
  if (declared != tableCommands() || paths.size() != HttpQQCommands::all.size())
    throw std::runtime_error("the declarations of src/core/HttpQQCommands.h do not match its list `all`");

  std::map<std::string, std::set<std::string>> sent;
  const std::regex named(R"(HttpQQ(?:Commands)?::(\w+))");
  const fs::path src = fs::path(QL_RESOURCE_DIR) / "src";
  for (auto& entry : fs::recursive_directory_iterator(src)) {
    if (!entry.is_regular_file()) continue;
    const auto ext = entry.path().extension();
    if (ext != ".cpp" && ext != ".h") continue;
    const std::string rel = fs::relative(entry.path(), QL_RESOURCE_DIR).generic_string();
    if (rel == "src/core/HttpQQCommands.h") continue;
    const std::string text = sourceWithoutComments(rel);
    // The expression is tried only where a name begins (at a word boundary): the same matches
    // as a search of the whole text, in a fraction of the time.
    for (size_t at = text.find("HttpQQ"); at != std::string::npos; at = text.find("HttpQQ", at + 1)) {
      if (at > 0 && (std::isalnum(static_cast<unsigned char>(text[at - 1])) || text[at - 1] == '_')) continue;
      std::smatch m;
      if (!std::regex_search(text.begin() + at, text.end(), m, named, std::regex_constants::match_continuous))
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
