/*
 * Lays out the strongholds of a star-shaped hex grid on a scaled layer, joins neighbours with
 * lines and shows each stronghold's state through its clip. The constructor builds every clip once
 * and indexes it by its "c_r" name, and the later calls look clips up by that name. Ownership is
 * stored nowhere but in the clip's frame, which setOwner and setStarts write and isOwnCamp reads
 * back. Shields run on a clock that the caller holds: setOwner may push it forward, and
 * liftShields compares against it.
 */
#include "arenas/CampMap.h"

#include <algorithm>

#include "core/LoadSwf.h"
#include "platform/Events.h"
#include "platform/Tween.h"

namespace {

constexpr double kCellStep = 189;   // cell width 179 and a gap of 10
constexpr double kRowStep = 138;    // row height 128 and a gap of 10
constexpr double kRowShift = 94.5;  // each row half a cell left of the row above
constexpr double kLineDx = 65, kLineDy = 40;
constexpr double kLayerX = 310, kLayerY = 90, kLayerScale = 0.7;
constexpr double kFigureDx = -25, kFigureDy = -78, kFigureScale = 1.3;
constexpr double kBubbleDx = -35, kBubbleFrom = -117, kBubbleTo = -127, kBubbleSeconds = 0.5;
// Centring: the figure's place on the screen, and where it is too near an edge.
constexpr double kCentreX = 550, kCentreY = 800;
constexpr double kNearLeft = 69, kNearRight = 1488, kNearTop = 467, kNearBottom = 1554;

// The first and the last column of row r.
int firstColumn(int r) { return r <= 3 ? 4 : r <= 7 ? r - 4 : r <= 12 ? 4 : r - 4; }
// With firstColumn this cuts the star: row 0 holds column 4 alone, row 4 columns 0 to 12, row 8
// columns 4 to 12 and row 12 columns 4 to 16.
int lastColumn(int r) { return r <= 3 ? 4 + r : r <= 7 ? 12 : r <= 12 ? 12 + (r - 8) : 12; }

// The six moves as (column, row) steps, by code.
struct Step {
  int dc, dr;
};
// On the screen these run clockwise from the upper left: upper left, upper right, right, lower
// right, lower left, left. The order is the code itself, so reordering the table changes what
// moveCode returns.
const Step kMoves[] = {{-1, -1}, {0, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 0}};

}  // namespace

const std::vector<CampMap::Room>& CampMap::rooms() {
  static const std::vector<Room> all = [] {
    std::vector<Room> v;
    for (int r = 0; r < kRows; ++r)
      for (int c = firstColumn(r); c <= lastColumn(r); ++c) v.push_back({c, r});
    return v;
  }();
  return all;
}

bool CampMap::onGrid(int c, int r) { return r >= 0 && r < kRows && c >= firstColumn(r) && c <= lastColumn(r); }

std::string CampMap::roomName(const Room& room) { return std::to_string(room.c) + "_" + std::to_string(room.r); }

std::optional<CampMap::Room> CampMap::room(const std::string& name) {
  // Only the exact form "c_r" of two small whole numbers names a stronghold.
  const size_t cut = name.find('_');
  // At most two characters on each side of the underscore keeps the numbers small enough for stoi.
  if (cut == std::string::npos || cut == 0 || cut + 1 >= name.size() || cut > 2 || name.size() - cut - 1 > 2)
    return std::nullopt;
  auto digits = [](const std::string& s) { return std::all_of(s.begin(), s.end(), [](char ch) { return ch >= '0' && ch <= '9'; }); };
  const std::string cs = name.substr(0, cut), rs = name.substr(cut + 1);
  if (!digits(cs) || !digits(rs)) return std::nullopt;
  Room room{std::stoi(cs), std::stoi(rs)};
  // Writing the room back as text rejects leading zeros: "04_0" parses to column 4, row 0, whose
  // name is "4_0".
  if (!onGrid(room.c, room.r) || roomName(room) != name) return std::nullopt;
  return room;
}

// Room 5_2 lies at x = 5 × 189 − 2 × 94.5 = 756 and y = 2 × 138 = 276, in the layer's unscaled
// coordinates.
rt::Point CampMap::position(const Room& room) {
  return {room.c * kCellStep - room.r * kRowShift, room.r * kRowStep};
}

// Gives 1 to 6 for a neighbour and 0 for anything else, the same room included. From 5_2 to 6_3
// the step is (1, 1), the fourth entry, so the code is 4.
int CampMap::moveCode(const Room& from, const Room& to) {
  for (int i = 0; i < 6; ++i)
    if (to.c - from.c == kMoves[i].dc && to.r - from.r == kMoves[i].dr) return i + 1;
  return 0;
}

CampMap::CampMap(rt::Sprite& layer) : layer_(layer) {
  layer_.x = kLayerX;
  layer_.y = kLayerY;

  // The lines lie under the strongholds: to the right neighbour and to the two below.
  auto lines = std::make_shared<rt::Shape>();
  lines->name = "lines";
  lines->graphics.lineStyle(2, 0x000000, 0.5);
  for (const Room& a : rooms()) {
    const rt::Point pa = position(a);
    // Three of the six directions are enough: the other three are drawn from the neighbour's side,
    // so no link is drawn twice.
    for (const Room& b : {Room{a.c + 1, a.r}, Room{a.c, a.r + 1}, Room{a.c + 1, a.r + 1}}) {
      if (!onGrid(b.c, b.r)) continue;
      const rt::Point pb = position(b);
      lines->graphics.moveTo(pa.x + kLineDx, pa.y + kLineDy);
      lines->graphics.lineTo(pb.x + kLineDx, pb.y + kLineDy);
      ++lines_;
    }
  }
  layer_.addChild(lines);

  // The tap handlers capture this, so they are registered with a weak token of the map instead of
  // one that would keep itself alive.
  std::weak_ptr<int> alive = alive_;
  for (const Room& room : rooms()) {
    auto mcc = LoadSwf::Instance().getSwfElement("CampMcc");
    const std::string n = roomName(room);
    mcc->name = n;
    const rt::Point p = position(room);
    mcc->x = p.x;
    mcc->y = p.y;
    mcc->gotoAndStop(1);
    rt::child<rt::TextField>(mcc.get(), "point_txt")->setText(n);
    rt::child<rt::DisplayObject>(mcc.get(), "cover")->visible = false;
    rt::child<rt::DisplayObject>(mcc.get(), "chest")->visible = false;
    mcc->on<rt::MouseEvent>(
        rt::MouseEvent::CLICK, [this, n](rt::MouseEvent&) {
          // onTap is looked up at the moment of the tap, so it may be set or replaced after
          // construction, and a tap without it does nothing.
          if (onTap) onTap(n);
        },
        alive);
    rooms_[n] = mcc.get();
    layer_.addChild(mcc);
  }
  layer_.scaleX = kLayerScale;
  layer_.scaleY = kLayerScale;

  bubble_ = LoadSwf::Instance().getSwfElement("ZYZ_cz");
  bubble_->gotoAndStop(1);
  bubble_->visible = false;
  layer_.addChild(bubble_);
}

rt::MovieClip* CampMap::stronghold(const std::string& name) const {
  auto it = rooms_.find(name);
  return it == rooms_.end() ? nullptr : it->second;
}

// ---------- owners, shields, starts and chests ----------

void CampMap::clearShields() { shields_.clear(); }

void CampMap::setOwner(const std::string& name, const rt::Json& record, long long& clock) {
  rt::MovieClip* mcc = stronghold(name);
  if (!mcc) return;
  const long long camp = rt::jint(record, "camp");
  // Camps 0 to 3 take frames 1 to 4; a camp outside that range falls back to frame 1.
  mcc->gotoAndStop(camp >= 0 && camp <= 3 ? static_cast<int>(camp) + 1 : 1);
  const long long time = rt::jint(record, "time");
  auto* cover = rt::child<rt::DisplayObject>(mcc, "cover");
  if (time + shieldLength_ > clock) {
    shields_.insert(name);
    shieldFrom_[name] = time;
    cover->visible = true;
    // A record later than the caller's clock moves the clock up to it, so the clock never runs
    // behind a shield's start.
    if (time > clock) clock = time;
  } else {
    cover->visible = false;
  }
}

void CampMap::liftShields(long long clock) {
  for (auto it = shields_.begin(); it != shields_.end();) {
    if (shieldFrom_[*it] + shieldLength_ < clock) {
      if (rt::MovieClip* mcc = stronghold(*it)) rt::child<rt::DisplayObject>(mcc, "cover")->visible = false;
      // erase returns the next iterator, so the loop advances by itself only when it keeps an
      // entry.
      it = shields_.erase(it);
    } else {
      ++it;
    }
  }
}

void CampMap::setStarts(const rt::Json& campStartRoom) {
  if (!campStartRoom.is_object()) return;
  for (auto it = campStartRoom.begin(); it != campStartRoom.end(); ++it) {
    const long long camp = rt::jint(rt::Json(it.key()));
    if (camp < 1 || camp > 3) continue;
    for (const rt::Json& n : rt::jarr(*it)) {
      rt::MovieClip* mcc = stronghold(rt::jstr(n));
      if (!mcc) continue;
      // Starts use frames 5 to 7, apart from the owner frames 2 to 4. A later setOwner on the same
      // stronghold replaces the start frame.
      mcc->gotoAndStop(static_cast<int>(camp) + 4);
      starts_.insert(rt::jstr(n));
    }
  }
}

void CampMap::showCentre(bool covered) {
  // kCentre has to name a stronghold of the grid, because the clip is used without a lookup check.
  rt::MovieClip* mcc = stronghold(kCentre);
  mcc->gotoAndStop(kCentreFrame);
  rt::child<rt::DisplayObject>(mcc, "cover")->visible = covered;
}

void CampMap::setChests(const rt::Json& rooms) {
  // The new set replaces the old one, so anything but an object clears all chests. Only names
  // found on the grid are stored, which is why this lookup needs no check.
  for (const std::string& n : chests_) rt::child<rt::DisplayObject>(stronghold(n), "chest")->visible = false;
  chests_.clear();
  if (!rooms.is_object()) return;
  for (auto it = rooms.begin(); it != rooms.end(); ++it) {
    rt::MovieClip* mcc = stronghold(it.key());
    if (!mcc) continue;
    rt::child<rt::DisplayObject>(mcc, "chest")->visible = true;
    chests_.insert(it.key());
  }
}

bool CampMap::isOwnCamp(const std::string& name, long long camp) const {
  rt::MovieClip* mcc = stronghold(name);
  // Camp 2 matches frame 3 only; its start strongholds stand on frame 6 and so do not count here.
  return mcc && camp >= 1 && camp <= 3 && mcc->currentFrame() == camp + 1;
}

bool CampMap::covered(const std::string& name) const {
  rt::MovieClip* mcc = stronghold(name);
  return mcc && rt::child<rt::DisplayObject>(mcc, "cover")->visible;
}

// ---------- the figure, the layer and the bubble ----------

void CampMap::placeFigure(const std::string& name, long long sex) {
  if (!figure_) {
    figure_ = LoadSwf::Instance().getSwfElement("ZYZ_rt");
    figure_->mouseEnabled = false;
    figure_->mouseChildren = false;
    figure_->scaleX = kFigureScale;
    figure_->scaleY = kFigureScale;
    layer_.addChild(figure_);
  }
  figure_->gotoAndStop(sex == 2 ? 2 : 1);
  if (rt::MovieClip* mcc = stronghold(name)) {
    figure_->x = mcc->x + kFigureDx;
    figure_->y = mcc->y + kFigureDy;
  }
}

void CampMap::centre() {
  if (!figure_) return;
  const double fx = figure_->x, fy = figure_->y;
  // A figure at x 1000 asks for a layer x of −450. The checks below replace that with a limit when
  // the figure is near an edge or the value passes the limit.
  double x = kCentreX - fx, y = kCentreY - fy;
  if (fx < kNearLeft || x > kMaxX) x = kMaxX;
  if (fx > kNearRight || x < kMinX) x = kMinX;
  if (fy < kNearTop || y > kMaxY) y = kMaxY;
  if (fy > kNearBottom || y < kMinY) y = kMinY;
  layer_.x = x;
  layer_.y = y;
}

// Keeps the layer within the same limits that centre uses.
void CampMap::moveTo(double x, double y) {
  layer_.x = std::clamp(x, kMinX, kMaxX);
  layer_.y = std::clamp(y, kMinY, kMaxY);
}

void CampMap::showBubble(const std::string& name, int frame) {
  rt::MovieClip* mcc = stronghold(name);
  if (!mcc) return;
  // An earlier rise is dropped first; otherwise two tweens could drive the bubble's y at once. The
  // new one climbs 10 units from its starting height.
  bubbleRise_.clear();
  bubble_->gotoAndStop(frame);
  // Frame 1 offers seeing, 2 moving, 3 both.
  rt::child<rt::DisplayObject>(bubble_.get(), "see_bt")->visible = frame != 2;
  rt::child<rt::DisplayObject>(bubble_.get(), "move_bt")->visible = frame != 1;
  bubble_->x = mcc->x + kBubbleDx;
  bubble_->y = mcc->y + kBubbleFrom;
  bubble_->visible = true;
  rt::tween(bubble_).y(mcc->y + kBubbleTo).in(bubbleRise_).over(kBubbleSeconds);
}

void CampMap::hideBubble() {
  bubbleRise_.clear();
  bubble_->visible = false;
}
