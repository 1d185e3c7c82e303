/*
 * Spreads the achievement table over tab lists and lets the player wear a title or read a
 * condition. `refresh` turns the snapshot into the set of reached ids and refills the lists;
 * `AchieveUse` calls it again after storing a new title. A tap on a row goes through `clickRow`,
 * which for some conditions asks the server before `openPanel` draws. `open_` holds the wires and
 * replies of one opening and `panel_` those of one panel, so the panel can be closed or redrawn
 * without touching the screen's own wires.
 */
#include "inventory/ChengJiu.h"

#include "Item/AvtItem.h"
#include "Item/ClickBox.h"
#include "core/HttpQQ.h"
#include "core/LoadSwf.h"
#include "core/ScreenKit.h"
#include "core/SignedIn.h"
#include "core/TiShi.h"
#include "gdata/LocalData.h"
#include "gevent/GameEvent.h"
#include "platform/Tween.h"
#include "utils/GameGlobals.h"

namespace {

constexpr double kRowPitch = 125;

const rt::Json& info() { return rt::jget(SignedIn::record(), "info"); }

// "a_b" split at its first "_".
std::pair<std::string, std::string> pairOf(const std::string& text) {
  const size_t us = text.find('_');
  // Without a "_" the whole text is the first half: "coin" gives {"coin", ""}.
  if (us == std::string::npos) return {text, ""};
  return {text.substr(0, us), text.substr(us + 1)};
}

// Key "2" and other unlisted keys give "", which leaves the activity out of the requirement line.
std::string activityWord(const std::string& k) {
  if (k == "1") return "游览名山";
  if (k == "3") return "品尝美食";
  if (k == "4") return "读万卷书";
  if (k == "5") return "拜访名人";
  if (k == "6") return "品尝美酒";
  return "";
}

// The condition kinds whose progress the server keeps.
bool asksProgress(const std::string& terms) {
  // A kind added here also needs its branch in `openPanel`, or its panel opens without a
  // requirement.
  return terms == "out_photo_num" || terms == "out_photo_id" || terms == "arrest_choice";
}

}  // namespace

ChengJiu& ChengJiu::getInstance() { return rt::instanceOf<ChengJiu>(); }

ChengJiu::ChengJiu() {
  name = "ChengJiu";
  mc_ = LoadSwf::Instance().getSwfElement("CJ_MC");
  addChild(mc_);
  ScreenKit::stretchTall(*rt::child<rt::DisplayObject>(mc_.get(), "bg"));
  for (int k = 0; k < kTabs; ++k) {
    tabs_[k] = rt::child<rt::MovieClip>(mc_.get(), "x" + std::to_string(k));
    tabs_[k]->gotoAndStop(1);
  }
  content_ = rt::child<rt::Sprite>(mc_.get(), "content");
  back_ = rt::child<rt::Sprite>(mc_.get(), "back");
  info_mc_ = rt::child<rt::Sprite>(mc_.get(), "info_mc");
  award_txt_ = rt::child<rt::TextField>(info_mc_, "award_txt");
  over_txt_ = rt::child<rt::TextField>(info_mc_, "over_txt");
  show_txt_ = rt::child<rt::TextField>(info_mc_, "show_txt");
  mcc_ = rt::child<rt::Sprite>(info_mc_, "mcc");
  close_mc_ = rt::child<rt::Sprite>(info_mc_, "close_mc");
  for (auto& list : lists_) list = std::make_shared<ClickBox>("AvtItem", 500, 695);
  progress_ = std::make_shared<ClickBox>("AvtShowItem", 500, 490, false);
  mcc_->addChild(progress_);
  // The resting place is read before a slide has moved the panel; `openPanel` and `closePanel`
  // return to it.
  panelY_ = info_mc_->y;
  info_mc_->visible = false;
  selectTab(0);
}

void ChengJiu::show(rt::DisplayObjectContainer& parent) {
  // Drops the wires of an earlier opening, which would otherwise answer a second time.
  open_.clear();
  parent.addChild(ptr());
  ScreenKit::slideIn(open_, *this, 0);
  ScreenKit::wireSilent(open_, *back_, [this] { clickBack(); });
  for (int k = 0; k < kTabs; ++k) ScreenKit::wireClick(open_, *tabs_[k], [this, k] { selectTab(k); });
  for (auto& list : lists_) {
    open_.on<GameEvent>(*list, GameEvent::CLICK_USE, [this](GameEvent& e) { clickUse(e.data); });
    open_.on<GameEvent>(*list, GameEvent::CLICK_THIS, [this](GameEvent& e) { clickRow(e.data); });
  }
  refresh();
  selectTab(0);
}

// Closing the panel first makes the next opening start with it hidden, since `show` does not hide
// it.
void ChengJiu::clickBack() {
  closePanel();
  open_.clear();
  removeFromParent();
}

bool ChengJiu::panelOpen() const { return info_mc_->visible; }

// `reached_` holds the snapshot's object keys, which are text, so the id is looked up as text.
bool ChengJiu::isReached(const rt::Json& id) const { return reached_.count(rt::jstr(id)) > 0; }

void ChengJiu::refresh() {
  reached_.clear();
  const rt::Json& done = rt::jget(info(), "achieve_list");
  // An account without achievements sends an empty list.
  if (done.is_object())
    for (auto it = done.begin(); it != done.end(); ++it) reached_.insert(it.key());
  rt::Json tabs[kTabs];
  for (auto& t : tabs) t = rt::Json::array();
  for (const rt::Json& row : rt::jarr(GameGlobals::avt_list)) {
    const long long type = rt::jint(row, "type");
    // Types count from 1 and tabs from 0: type 12 lands on tab 11, while 0 or 13 is skipped.
    if (type < 1 || type > kTabs || !row.is_object()) continue;
    rt::Json shown = row;
    shown["isComplete"] = isReached(rt::jget(row, "id"));
    tabs[type - 1].push_back(std::move(shown));
  }
  for (int k = 0; k < kTabs; ++k) lists_[k]->ceartBox(tabs[k], kRowPitch);
}

void ChengJiu::selectTab(int k) {
  tabs_[tab_]->gotoAndStop(1);
  content_->removeChildren();
  content_->addChild(lists_[k]);
  tabs_[k]->gotoAndStop(2);
  tab_ = k;
}

void ChengJiu::clickUse(const rt::Json& row) {
  HttpQQ::toRequest(HttpQQ::AchieveUse, open_.guard([this](const rt::Json& data) { AchieveUse(data); }),
                    {{"avt_id", rt::jget(row, "id")}});
}

void ChengJiu::AchieveUse(const rt::Json& data) {
  // The worn title is what the reply names; a reply that names none keeps the one stored.
  const rt::Json& id = rt::jget(data, "avt_id");
  // An id that is neither number nor text, or is empty text, ends here: nothing is stored or
  // announced and the lists are redrawn.
  if (!(id.is_number() || id.is_string()) || rt::jstr(id).empty()) return refresh();
  TiShi::getInstance().show("使用称号成功,你现在的称号是[" + rt::jstr(GameGlobals::getAvt(id), "name") + "]", true, false);
  LocalData& store = SignedIn::store("ChengJiu::AchieveUse");
  rt::Json& record = store.data["info"];
  if (!record.is_object()) record = rt::Json::object();
  record["achieve_avt_id"] = id;
  store.saveData();
  refresh();
}

void ChengJiu::clickRow(const rt::Json& row) {
  const std::string terms = rt::jstr(row, "terms_type");
  if (terms == "sect_title") {
    TiShi::getInstance().show("提升门派职位即可达成相应的称号", true, false);
    return;
  }
  if (!asksProgress(terms)) return openPanel(row, rt::Json());
  // The row is captured by value because the reply comes after the tap's event is over.
  HttpQQ::toRequest(HttpQQ::AvtProgress, open_.guard([this, row](const rt::Json& data) { openPanel(row, data); }),
                    {{"avt_id", rt::jget(row, "id")}});
}

void ChengJiu::openPanel(const rt::Json& row, const rt::Json& progress) {
  // A panel already open loses its slide and its close wire before new ones are made.
  panel_.clear();
  info_mc_->y = panelY_ - ScreenKit::kSlideRise;
  rt::tween(info_mc_->ptr()).y(panelY_).ease(rt::Ease::StrongOut).in(panel_).over(ScreenKit::kSlideSeconds);
  info_mc_->visible = true;
  ScreenKit::wireSilent(panel_, *close_mc_, [this] { closePanel(); });
  award_txt_->setText(awardText(rt::jstr(row, "award_data")));
  over_txt_->setText(rt::jbool(row, "isComplete") ? "已达成" : "未达成");

  const std::string terms = rt::jstr(row, "terms_type");
  const std::string rule = rt::jstr(row, "terms_rule");
  const bool steps = terms == "out_photo_id" && !progress.is_null();
  show_txt_->visible = !steps;
  progress_->visible = steps;
  if (steps) {
    std::set<std::string> done;
    for (const rt::Json& id : rt::jarr(progress, "cur")) done.insert(rt::jstr(id));
    rt::Json rows = rt::Json::array();
    size_t from = 0;
    // "12,15" gives 12, then from = 3 gives 15, and no further comma ends the loop. The `<=` lets
    // an empty last piece through: "12," yields a second row with an empty id.
    while (from <= rule.size()) {
      const size_t comma = rule.find(',', from);
      const std::string id = rule.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
      rt::Json step = GameGlobals::getObjByConf("event_2_odds", "id", rt::Json(id));
      // An id missing from the table still gets a row, holding nothing but its mark.
      if (!step.is_object()) step = rt::Json::object();
      step["isComplete"] = done.count(id) > 0;
      rows.push_back(std::move(step));
      if (comma == std::string::npos) break;
      from = comma + 1;
    }
    progress_->ceartBox(rows, kRowPitch);
    return;
  }
  std::string text;  // a kind the panel does not explain shows no requirement
  if (terms == "out_photo_num" && !progress.is_null()) {
    // Rule "1_5" with `cur` 2 reads 需要:游览名山5次, then 当前完成:2次.
    const auto [k, count] = pairOf(rule);
    text = "需要:" + activityWord(k) + count + "次\n当前完成:" + rt::numText(rt::jnum(progress, "cur")) + "次";
  } else if (terms == "arrest_choice" && !progress.is_null()) {
    text = "赏善罚恶副本奇遇称号";
  } else if (terms == "coin_num") {
    text = "需要当前拥有铜钱数量:\n" + rule;
  } else if (terms == "arena_rank") {
    text = "需要竞技场最高名次:\n" + rule;
  } else if (terms == "hang_map") {
    text = "需要开启所有挂机地图，请移至梦入江湖查看进度！";
  }
  show_txt_->setText(text);
}

void ChengJiu::closePanel() {
  panel_.clear();
  info_mc_->visible = false;
  // Clearing `panel_` can stop the slide halfway, so the place is set by hand.
  info_mc_->y = panelY_;
}

// "coin_500" has no colon and gives 铜钱+500. With a colon the kind stands before it: "attr:2_30"
// splits into attr, id 2 and count 30.
std::string ChengJiu::awardText(const std::string& awardData) {
  const size_t colon = awardData.find(':');
  if (colon == std::string::npos) {
    const auto [kind, count] = pairOf(awardData);
    return kind == "coin" ? "铜钱+" + count : "";
  }
  const std::string kind = awardData.substr(0, colon);
  const auto [id, count] = pairOf(awardData.substr(colon + 1));
  if (kind == "fid") return GameGlobals::returnDX(rt::Json(id)) + "阶残卷+" + count;
  if (kind == "attr") return "属性:" + GameGlobals::getAttrTxt(id) + "+" + count;
  if (kind == "item") return rt::jstr(GameGlobals::getThingInfo(rt::Json(id)), "name") + "+" + count;
  if (kind == "book") {
    // The id is text here and may be a number in the table, hence the loose comparison; an unknown
    // book keeps empty title marks.
    for (const rt::Json& row : rt::jarr(rt::jget(GameGlobals::config, "inner_skill")))
      if (rt::looseEquals(rt::jget(row, "id"), rt::Json(id))) return "内功《" + rt::jstr(row, "name") + "》+" + count;
    return "内功《》+" + count;
  }
  return "";
}
