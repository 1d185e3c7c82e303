#include "inventory/CangKu.h"

#include <string>

#include "core/LoadSwf.h"
#include "core/QingLuo.h"
#include "core/ScreenKit.h"
#include "gdata/LocalData.h"
#include "gevent/GameEvent.h"
#include "utils/GameGlobals.h"

namespace {

std::string herbName(const std::string& id) {
  return rt::jstr(rt::jat(GameGlobals::garden_drug, rt::jint(rt::Json(id)) - 1), "name");
}

}  // namespace

std::function<long long(int)> CangKu::travelChoice;

CangKu& CangKu::getInstance() { return rt::instanceOf<CangKu>(); }

// The base lists are read once, when the bag is first made after the tables are in; the
// lists start from what the store holds then.
CangKu::CangKu() : base_(BagCategory::BaseLists::fromConfig()) {
  name = "CangKu";
  rebuild();
}

void CangKu::refill(bool) {
  if (isOpen()) fill();
}

void CangKu::show(rt::DisplayObjectContainer& parent) { open(parent, nowBoxInt, false); }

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
  nowBoxInt = category;
  isClickBT = !picker;
  y = 0;
  parent.addChild(ptr());
  ScreenKit::wireClick(open_, *rt::child<rt::Sprite>(mc_.get(), "close_bt"), [this] { clickClose(); });
  fill();
}

void CangKu::fill() {
  for (auto& v : rowViews_) v->removeFromParent();
  const std::vector<rt::Json>& rows_ = rows();
  std::vector<std::string> labels;
  for (const rt::Json& r : rows_) {
    std::string id = rt::jstr(r, "id");
    if (nowBoxInt == kFruits) labels.push_back(herbName(id) + "果实 x" + rt::jstr(r, "num"));
    else if (nowBoxInt == kSeeds)
      labels.push_back(herbName(id) + "种子[" + GameGlobals::word(GameGlobals::seedTypes, rt::jget(r, "lv")) + "] x" +
                       rt::jstr(r, "num"));
    else labels.push_back(rt::jstr(GameGlobals::getThingInfo(rt::jget(r, "id")), "name") + " x" + rt::jstr(r, "num"));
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
  if (isClickBT || !isOpen() || i >= rows().size()) return;
  ScreenKit::clickSound();
  dispatchEvent(GameEvent(GameEvent::SELECK_THING, rows()[i]));
}

void CangKu::clickClose() {
  close();
  dispatchEvent(GameEvent(GameEvent::CLOSE));
}

void CangKu::close(int) {
  open_.clear();
  removeFromParent();
}
