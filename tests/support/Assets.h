#pragma once
// What the tests read from the source tree, read and parsed once per process and handed
// out read-only: the UI symbol files (whose parse the symbol library keeps: the test
// program turns rt::SymbolLibrary::keepParsedFiles on, in KeptParses.cpp) and the stand-in
// server's files (sample replies, configuration tables). A test that changes a table
// changes its own copy.
#include <string>
#include <utility>
#include <vector>

#include "platform/Json.h"

namespace testing_support {

// The symbol files under ui/myUI: (name relative to it, text), in a fixed order.
const std::vector<std::pair<std::string, std::string>>& uiSymbolFiles();
// A file of the stand-in server (tools/replies/<rel>) as text; "" when there is none.
const std::string& repliesText(const std::string& rel);
// The same file parsed; nullopt when it is missing or not JSON.
const std::optional<rt::Json>& repliesJson(const std::string& rel);

}  // namespace testing_support
