/*
 * Shows reward records as rows in a single panel that is built on the first opening and reused
 * afterwards. For type 1 the records pass through mergeTravel before reaching the list; for other
 * types they go in one by one. Each opening's button wiring and slide are held in open_, which is
 * emptied both before a new opening and on closing.
 */
#include "events/SaoDangJiangLi.h"

#include "Item/TravelBox.h"
#include "core/LoadSwf.h"
#include "core/ScreenKit.h"
#include "utils/GameGlobals.h"

using rt::Json;

namespace {
// The first three are compared with a record's status and kFind with an entry's type; kAchievement
// is also written as a type.
constexpr long long kTrip = 1, kPractice = 2, kAchievement = 19, kFind = 10;
}

SaoDangJiangLi& SaoDangJiangLi::getInstance() { return rt::instanceOf<SaoDangJiangLi>(); }

SaoDangJiangLi::SaoDangJiangLi() { name = "SaoDangJiangLi"; }

std::vector<Json> SaoDangJiangLi::mergeTravel(const Json& records) {
  std::vector<Json> rows;
  for (const Json& r : rt::jarr(records)) {
    // A trip or practice that brought nothing is still a row of its own, with no outcomes.
    const Json& list = rt::jarr(r, "list");
    long long status = rt::jint(r, "status");
    const Json& head = rt::jat(list, 0);
    bool joins = (status == kTrip && rt::jint(head, "type") == kFind) || status == kAchievement;
    if (joins) {
      // Skipping here keeps rows.back() from being called on an empty vector.
      if (rows.empty() || list.empty()) continue;
      Json entry = head;
      if (status == kAchievement) {
        if (!entry.is_object()) continue;
        // Achievements are told apart by record status, which is lost in the merge, so the type
        // carries it into the row.
        entry["type"] = kAchievement;
      }
      rows.back()["list"].push_back(entry);
    } else if (status == kTrip || status == kPractice) {
      Json row = r;
      row["list"] = list;  // a copy: the reply is never changed
      rows.push_back(std::move(row));
    }
  }
  return rows;
}

void SaoDangJiangLi::show(rt::DisplayObjectContainer& parent, const Json& records, const std::string& title, int num,
                          int type) {
  if (!mc_) {
    mc_ = LoadSwf::Instance().getSwfElement("SDJL_MC");
    addChild(mc_);
    ScreenKit::stretchTall(*rt::child<rt::DisplayObject>(mc_.get(), "bg"));
    title_txt_ = rt::child<rt::TextField>(mc_.get(), "title_txt");
    list_ = std::make_shared<TravelBox>();
    list_->name = "list";
    rt::child<rt::Sprite>(mc_.get(), "mcc")->addChild(list_);
  }
  GameGlobals::isString = false;
  // Showing the panel again while it is open would otherwise keep the previous wiring.
  open_.clear();
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(mc_.get(), "back"), [this] { close(); });
  parent.addChild(ptr());
  ScreenKit::slideIn(open_, *this, 0);
  std::vector<Json> rows;
  if (type == 1) {
    rows = mergeTravel(records);
  } else {
    for (const Json& r : rt::jarr(records)) rows.push_back(r);
  }
  list_->ceartTravelList(rows, num, type);
  title_txt_->setText(title);
}

void SaoDangJiangLi::close() {
  open_.clear();
  removeFromParent();
}
