#include "inventory/CangKu.h"

#include <string>

#include "core/LoadSwf.h"
#include "core/QingLuo.h"
#include "core/ScreenKit.h"
#include "core/SignedIn.h"
#include "gdata/LocalData.h"
#include "gevent/GameEvent.h"
#include "utils/GameGlobals.h"

namespace {

// The store's `info` map `key`, made when the server sent an empty list or nothing.
rt::Json& infoMap(const char* key) {
  rt::Json& info = SignedIn::store("CangKu").data["info"];
  if (!info.is_object()) info = rt::Json::object();
  rt::Json& m = info[key];
  if (!m.is_object()) m = rt::Json::object();
  return m;
}

std::string herbName(const std::string& id) {
  return rt::jstr(rt::jat(GameGlobals::garden_drug, rt::jint(rt::Json(id)) - 1), "name");
}

}  // namespace

CangKu& CangKu::getInstance() { return rt::instanceOf<CangKu>(); }

void CangKu::setData(bool refresh) {
  if (refresh && isOpen()) fill();
}

void CangKu::changeItem(long long id, long long count, bool refresh) {
  if (!QingLuo::data) return;
  rt::Json& items = QingLuo::data->data["items"];
  if (!items.is_array()) items = rt::Json::array();
  bool found = false;
  for (size_t i = 0; i < items.size(); ++i) {
    if (!items[i].is_object() || rt::jint(items[i], "id") != id) continue;
    found = true;
    long long n = rt::jint(items[i], "num") + count;
    if (n == 0) items.erase(items.begin() + static_cast<long>(i));
    else items[i]["num"] = n;
    break;
  }
  if (!found) items.push_back({{"id", id}, {"num", count}});
  setData(refresh);
}

namespace {
void changeStack(const char* key, long long id, long long count, bool add) {
  rt::Json& list = SignedIn::store("CangKu").data[key];
  if (!list.is_array()) list = rt::Json::array();
  for (size_t i = 0; i < list.size(); ++i) {
    if (!list[i].is_object() || rt::jint(list[i], "id") != id) continue;
    long long n = add ? rt::jint(list[i], "num") + count : count;
    if (n == 0) list.erase(list.begin() + static_cast<long>(i));
    else list[i]["num"] = n;
    return;
  }
  list.push_back({{"id", id}, {"num", count}});
}
}  // namespace

void CangKu::changeBook(long long id, long long count, bool add) {
  if (!QingLuo::data) return;
  changeStack("playerInnerBooks", id, count, add);
  setData();
}

void CangKu::changeMeridiansBook(long long id, long long count, bool add) {
  if (!QingLuo::data) return;
  changeStack("MeridiansBooks", id, count, add);
  setData();
}

void CangKu::changeFruit(long long id, long long count, bool refresh) {
  if (!QingLuo::data) return;
  rt::Json& fruit = infoMap("garden_fruit");
  std::string key = std::to_string(id);
  long long n = rt::jint(fruit, key) + count;
  if (n == 0) fruit.erase(key);
  else fruit[key] = n;
  if (refresh) setData();
}

void CangKu::changeSeed(long long id, long long count, bool refresh) {
  if (!QingLuo::data) return;
  rt::Json& seeds = infoMap("garden_seed");
  std::string key = std::to_string(id);
  if (!seeds[key].is_object()) seeds[key] = rt::Json::object();
  seeds[key]["1"] = rt::jint(seeds[key], "1") + count;
  if (refresh) setData();
}

void CangKu::show(rt::DisplayObjectContainer& parent) { open(parent, kFruits, false); }

void CangKu::showAndNoSelect(rt::DisplayObjectContainer& parent, int category, int, bool clickBT, bool, int) {
  open(parent, category, !clickBT);
  ScreenKit::slideIn(open_, *this, 0);
}

void CangKu::open(rt::DisplayObjectContainer& parent, int category, bool picker) {
  if (!mc_) {
    mc_ = LoadSwf::Instance().getSwfElement("GYMB_MC");
    rt::child<rt::TextField>(mc_.get(), "title_txt")->setText("仓库");
    rt::child<rt::TextField>(mc_.get(), "show_txt")->setText("");
    rt::child<rt::DisplayObject>(mc_.get(), "icon")->visible = false;
    rt::child<rt::DisplayObject>(mc_.get(), "tab_mc")->visible = false;
    rt::child<rt::DisplayObject>(mc_.get(), "yes_bt")->visible = false;
    addChild(mc_);
  }
  open_.clear();
  category_ = category;
  picker_ = picker;
  y = 0;
  parent.addChild(ptr());
  ScreenKit::wireClick(open_, *rt::child<rt::Sprite>(mc_.get(), "close_bt"), [this] { clickClose(); });
  fill();
}

void CangKu::fill() {
  rows_.clear();
  for (auto& v : rowViews_) v->removeFromParent();
  if (!QingLuo::data) return;
  const rt::Json& info = rt::jget(QingLuo::data->data, "info");
  std::vector<std::string> labels;
  if (category_ == kFruits) {
    for (const auto& [id, num] : rt::jobj(info, "garden_fruit").items()) {
      rows_.push_back({{"id", rt::jint(rt::Json(id))}, {"num", rt::jint(num)}});
      labels.push_back(herbName(id) + "果实 x" + rt::jstr(num));
    }
  } else if (category_ == kSeeds) {
    for (const auto& [id, grades] : rt::jobj(info, "garden_seed").items()) {
      for (const auto& [lv, num] : rt::jobj(grades).items()) {
        if (rt::jint(num) <= 0) continue;
        rows_.push_back({{"id", rt::jint(rt::Json(id))}, {"num", rt::jint(num)}, {"lv", rt::jint(rt::Json(lv))}});
        labels.push_back(herbName(id) + "种子[" + GameGlobals::word(GameGlobals::seedTypes, rt::jint(rt::Json(lv))) +
                         "] x" + rt::jstr(num));
      }
    }
  }
  rt::child<rt::TextField>(mc_.get(), "show_txt")->setText(rows_.empty() ? "空空如也" : "");
  for (size_t i = 0; i < rows_.size() && i < 6; ++i) {
    if (i == rowViews_.size()) {
      auto v = std::make_shared<rt::Sprite>();
      v->name = "row" + std::to_string(i);
      v->buttonMode = true;
      v->mouseChildren = false;
      v->graphics.beginFill(0xc8872e);
      v->graphics.drawRoundRect(0, 0, 400, 52, 14);
      v->graphics.endFill();
      auto t = std::make_shared<rt::TextField>();
      t->name = "txt";
      t->setWidth(400);
      t->setHeight(34);
      t->y = 10;
      t->setSize(22);
      t->setTextColor(0xffffff);
      t->setAlign("center");
      t->mouseEnabled = false;
      v->addChild(t);
      v->addEventListener(rt::MouseEvent::CLICK, [this, i](rt::Event&) { clickRow(i); }, weak_from_this());
      rowViews_.push_back(v);
    }
    auto& v = rowViews_[i];
    v->x = 120;
    v->y = 280 + 60 * static_cast<double>(i);
    rt::child<rt::TextField>(v.get(), "txt")->setText(labels[i]);
    mc_->addChild(v);
  }
}

void CangKu::clickRow(size_t i) {
  if (!picker_ || !isOpen() || i >= rows_.size()) return;
  ScreenKit::clickSound();
  dispatchEvent(GameEvent(GameEvent::SELECK_THING, rows_[i]));
}

void CangKu::clickClose() {
  close();
  dispatchEvent(GameEvent(GameEvent::CLOSE));
}

void CangKu::close() {
  open_.clear();
  removeFromParent();
}
