#pragma once
// Brings the server's configuration tables up to date at start: fetches the manifest
// of tables and versions, takes each table from the device cache when its cached
// version is current and from the server otherwise, applies it to the registry
// (GameGlobals), rewrites the cache and the stored version of every downloaded table,
// and dispatches GameEvent::LOAD_CONFIG_COMPLETE when all are in. Tables go strictly
// one at a time in manifest order.
//
//   auto loader = std::make_shared<LoadGameConfig>();   // starts at once
//   loader->addEventListener(GameEvent::LOAD_CONFIG_COMPLETE, ...);
//
// The completion always comes later than the constructor returns (the manifest is a
// network request), so listening right after creation is in time.
#include <deque>
#include <memory>
#include <string>

#include "platform/Events.h"
#include "platform/Json.h"
#include "platform/Services.h"

class LoadGameConfig : public rt::EventDispatcher {
 public:
  // The configuration service: the game server's base address + "Config?name=".
  static std::string Config_URL;
  static constexpr int kMaxFailures = 10;
  static constexpr const char* kNetworkText = "网络连接错误，请稍候再访问";

  LoadGameConfig();
  ~LoadGameConfig() override;

  // Where a table is cached: "config/" + name + ".json", or "" for a name that is not a
  // plain name (letters, digits, underscore), which is applied but never cached.
  static std::string cachePath(const std::string& table);
  // Applies one table's rows to the registry as the routing of tables says. `rows` is
  // taken over (moved from).
  void applyTable(const std::string& name, rt::Json&& rows);
  // The registry member that keeps table `name` apart from GameGlobals::config, or nullptr
  // for a table kept there or given its own treatment.
  static rt::Json* keptApart(const std::string& name);
  // The speaking lines: 3 actions x 5 labels x 5 pools, and every non-empty label.
  static void applySpeakConfig(const rt::Json& rows);
  // `skill_fav_point` "id_exp,id_exp" as [{id, exp}, ...], both texts.
  static rt::Json splitFavPoint(const std::string& text);

  // ----- state, for the main class and tests -----
  bool complete() const { return complete_; }
  int failureCount() const { return failures_; }
  // The table being loaded ("" while the manifest is pending or after completion).
  std::string currentTable() const { return list_.empty() ? std::string() : list_.front().name; }
  // Tables fetched from the server in this load, in order (a retry counts once more).
  int downloads() const { return downloads_; }

 private:
  enum class Source { Local, Server };
  struct Entry {
    std::string name;
    rt::Json version;
    Source source;
  };

  void requestManifest();
  void onManifest(const rt::HttpResult& res);
  void manifestFailed(const std::string& why);
  void next();
  void requestTable();
  void onTable(const rt::HttpResult& res);
  void tableFailed(const std::string& why);
  std::string tableUrl(const std::string& name) const;

  std::deque<Entry> list_;
  int failures_ = 0;
  int downloads_ = 0;
  bool complete_ = false;
  rt::RequestId loader_ = 0;
  // Rows of item, equip_list, treasure_list and amulet_list in the order applied;
  // they become GameGlobals::itemInfo once amulet_list is in, after which later item
  // tables append to itemInfo itself.
  rt::Json itemRows_ = rt::Json::array();
  bool itemInfoBound_ = false;
  // Callbacks hold this weakly: a loader dropped mid-load hears nothing more.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
