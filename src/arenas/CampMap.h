#pragma once
// The camp war's battlefield: a six-pointed star of 121 strongholds on a hexagonal grid,
// drawn on the screen's map layer with the lines between neighbours, the player's figure
// and the action bubble. It knows the grid (names, positions, neighbours and the move
// code towards each of them), shows what the server says of each stronghold (owner,
// start strongholds, the centre, shields, chests) and keeps the layer within its bounds.
// The screen decides what a tap does; the map only reports it.
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Scope.h"

class CampMap {
 public:
  struct Room {
    int c = 0;  // column
    int r = 0;  // row
  };
  static constexpr int kRows = 17;
  static constexpr const char* kCentre = "8_8";
  static constexpr int kCentreFrame = 8;
  // Where the layer may stand, by drag or by centring.
  static constexpr double kMinX = -814, kMaxX = 340, kMinY = -722, kMaxY = 180;

  // The grid, row by row from the top.
  static const std::vector<Room>& rooms();
  static bool onGrid(int c, int r);
  static std::string roomName(const Room& room);
  // The stronghold of that name, when it is on the grid.
  static std::optional<Room> room(const std::string& name);
  // Its place on the map layer.
  static rt::Point position(const Room& room);
  // The move code (1 up-left … 6 left) from one stronghold to a neighbour; 0 when the two
  // are not neighbours.
  static int moveCode(const Room& from, const Room& to);

  // Builds the lines, the strongholds and the bubble on `layer` (the screen's `content`).
  explicit CampMap(rt::Sprite& layer);

  // A tap on a stronghold, by name.
  std::function<void(const std::string&)> onTap;

  rt::MovieClip* stronghold(const std::string& name) const;
  size_t lineCount() const { return lines_; }
  rt::MovieClip& bubble() const { return *bubble_; }
  rt::MovieClip* figure() const { return figure_.get(); }

  // ----- what the server says -----
  void setShieldLength(long long seconds) { shieldLength_ = seconds; }
  void clearShields();
  // Owner and shield of one stronghold from its record (`camp`, `time`); a shield that
  // starts after the war clock sets the clock forward to it.
  void setOwner(const std::string& name, const rt::Json& record, long long& clock);
  // Hides every shield that ended before the clock.
  void liftShields(long long clock);
  size_t shieldCount() const { return shields_.size(); }
  // Camp number -> list of start strongholds.
  void setStarts(const rt::Json& campStartRoom);
  bool isStart(const std::string& name) const { return starts_.count(name) > 0; }
  void showCentre(bool covered);
  // The strongholds named by the members of `rooms` hold a chest; every other hides its own.
  void setChests(const rt::Json& rooms);
  bool hasChest(const std::string& name) const { return chests_.count(name) > 0; }
  // Shown by the player's camp (start strongholds and the centre never count).
  bool isOwnCamp(const std::string& name, long long camp) const;
  bool covered(const std::string& name) const;

  // ----- the figure, the layer and the bubble -----
  void placeFigure(const std::string& name, long long sex);
  // Centres the layer on the figure, within the bounds.
  void centre();
  // Puts the layer at (x, y), within the bounds.
  void moveTo(double x, double y);
  // The bubble over a stronghold on frame 1 (see), 2 (move) or 3 (both).
  void showBubble(const std::string& name, int frame);
  void hideBubble();

 private:
  rt::Sprite& layer_;
  std::unordered_map<std::string, rt::MovieClip*> rooms_;
  std::shared_ptr<rt::MovieClip> bubble_;
  std::shared_ptr<rt::MovieClip> figure_;
  std::set<std::string> shields_;
  std::set<std::string> starts_;
  std::set<std::string> chests_;
  std::unordered_map<std::string, long long> shieldFrom_;
  long long shieldLength_ = 0;
  size_t lines_ = 0;
  rt::Scope bubbleRise_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
