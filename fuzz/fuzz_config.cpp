// The configuration tables: any bytes as the manifest, as a downloaded table or as a
// table's cached file; the load still completes or offers to try again.
#include "platform/SourceTree.h"
#include <filesystem>
#include <memory>
#include <vector>

#include "FuzzSupport.h"
#include "core/LoadGameConfig.h"
#include "core/QingLuo.h"
#include "gdata/LocalData.h"
#include "support/Harness.h"

namespace {
namespace fs = std::filesystem;

// The tables the stand-in server serves: the names the client knows.
const std::vector<std::string>& tables() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (auto& f : fs::directory_iterator(fs::path(QL_RESOURCE_DIR) / "tools" / "replies" / "config")) {
      std::string n = f.path().stem().string();
      if (!n.empty() && n[0] != '_') out.push_back(n);
    }
    std::sort(out.begin(), out.end());
    return out;
  }();
  return names;
}

// Answers what the loader asks for: the manifest and each table in turn.
void answerAll(testing_support::TestApp& app, const std::string& manifest, const std::string& table) {
  for (int k = 0; k < 60 && !app.http().pending.empty(); ++k) {
    bool isManifest = app.http().pending.front().req.url.find("name=version") != std::string::npos;
    app.http().answer(isManifest ? manifest : table);
    app.frame();
  }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(fuzz::text(data, size));
  const std::string& name = tables()[(size / 3) % tables().size()];
  const std::string oneTable = R"([{"key":")" + name + R"(","value":7}])";
  testing_support::TestApp app;
  LoadGameConfig::Config_URL = "http://game.test/Config?name=";
  QingLuo::data = std::make_shared<LocalData>();
  switch (size % 3) {
    case 0: {  // the manifest
      LoadGameConfig load;
      answerAll(app, bytes, "[]");
      break;
    }
    case 1: {  // a downloaded table
      LoadGameConfig load;
      answerAll(app, oneTable, bytes);
      break;
    }
    default: {  // a cached table of the same version
      app.files().write(LoadGameConfig::cachePath(name), bytes);
      QingLuo::data->data["versions"] = {{name, 7}};
      LoadGameConfig load;
      answerAll(app, oneTable, "[]");
      fuzz::check(load.complete(), "a damaged cache file is downloaded again");
    }
  }
  return 0;
}
