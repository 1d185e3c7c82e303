/*
 * Reads UI symbol files and sample replies from the resource directory into function-level
 * statics, so repeated calls share one copy.
 */
#include "platform/SourceTree.h"
#include "support/Assets.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <mutex>

#include "support/Files.h"

namespace testing_support {

namespace fs = std::filesystem;

namespace {

// One lock guards both reply caches. It is not recursive.
std::mutex& filesLock() {
  static std::mutex m;
  return m;
}

}  // namespace

const std::vector<std::pair<std::string, std::string>>& uiSymbolFiles() {
  static const std::vector<std::pair<std::string, std::string>> files = [] {
    std::vector<std::pair<std::string, std::string>> out;
    fs::path root = fs::path(QL_RESOURCE_DIR) / "ui" / "myUI";
    // A missing directory gives an empty list.
    if (!fs::exists(root)) return out;
    for (auto& entry : fs::recursive_directory_iterator(root))
      if (entry.is_regular_file() && entry.path().extension() == ".json")
        out.emplace_back(fs::relative(entry.path(), root).string(), readFile(entry.path()));
    // Directory iteration has no defined order, so sorting fixes it.
    std::sort(out.begin(), out.end());
    return out;
  }();
  return files;
}

const std::string& repliesText(const std::string& rel) {
  static std::map<std::string, std::string> texts;
  std::lock_guard<std::mutex> g(filesLock());
  auto it = texts.find(rel);
  if (it == texts.end()) it = texts.emplace(rel, readFile(fs::path(QL_RESOURCE_DIR) / "tools" / "replies" / rel)).first;
  // Map entries keep their address when others are added, so the reference stays valid after the
  // lock is released.
  return it->second;
}

const std::optional<rt::Json>& repliesJson(const std::string& rel) {
  static std::map<std::string, std::optional<rt::Json>> parsed;
  // Fetched before locking, since repliesText takes the same lock and would deadlock inside it.
  const std::string& text = repliesText(rel);
  std::lock_guard<std::mutex> g(filesLock());
  auto it = parsed.find(rel);
  if (it == parsed.end()) it = parsed.emplace(rel, text.empty() ? std::nullopt : rt::parseJson(text)).first;
  return it->second;
}

}  // namespace testing_support
