/*
 * Shows a topic list beside a paged body and keeps both on the same topic. choose() changes the
 * row highlight, the page frame and nowID_ together; a click on a row and showNoSelct() both end
 * there. The listeners made by show() live in open_ and a page drag in drag_, so clickBack() ends
 * both before the view leaves its parent.
 */
#include "entry/GongLue.h"

#include <iostream>

#include "Item/ClickBox.h"
#include "Item/SelectBtItem.h"
#include "core/LoadSwf.h"
#include "core/ScreenKit.h"
#include "entry/ManualPage.h"
#include "gevent/GameEvent.h"

namespace {
using manual_page::kPageTop;
using manual_page::kPageX;
}  // namespace

GongLue& GongLue::getInstance() { return rt::instanceOf<GongLue>(); }

const rt::Json& GongLue::gls() {
  // Built on the first call and shared after that. The id equals the position in the list, and
  // choose() uses it as row number and, plus one, as frame. Names repeat, so the id tells topics
  // apart: 梦入江湖 is id 3 (frame 4) and again id 27 (frame 28).
  static const rt::Json topics = [] {
    const char* names[kTopics] = {"出游一次", "外出任务", "升至3级",   "梦入江湖", "打造装备", "强化装备", "血炼装备",
                                  "竞技挑战", "酒馆打工", "成长之路",   "寻找藏宝图", "夺宝奇兵", "提升武学", "洗练特技",
                                  "升至8级",  "加入门派", "古墓探险",   "炼制丹药", "获得宠物", "精彩活动", "成立世家",
                                  "洞天福地", "占地为王", "开通矿山",   "游历加速", "前院外出", "成长之路", "梦入江湖",
                                  "炼化修为", "洞天福地", "酒馆打工",   "琅琊榜",   "门派活动", "答题分享", "藏宝图",
                                  "世家竞技", "阵营战",   "许愿",       "夺宝奇兵", "好友切磋", "世家领地", "悬赏任务"};
    rt::Json a = rt::Json::array();
    for (int i = 0; i < kTopics; ++i) a.push_back({{"name", names[i]}, {"id", i}});
    return a;
  }();
  return topics;
}

GongLue::GongLue() {
  root_ = LoadSwf::Instance().getSwfElement("GL_MC");
  mcc_ = rt::child<rt::Sprite>(root_.get(), "mcc");
  txt_mc_ = rt::child<rt::MovieClip>(root_.get(), "txt_mc");
  back_ = rt::child<rt::Sprite>(root_.get(), "back");
  tuo_mc_ = rt::child<rt::Sprite>(root_.get(), "tuo_mc");
  list_ = std::make_shared<ClickBox>("SelectBtItem", 110, 815);
  mcc_->addChild(list_);
  list_->ceartBox(gls(), 50);
  for (size_t i = 0; i < list_->shownCount(); ++i) static_cast<SelectBtItem*>(list_->row(i))->setChosen(false);
  choose(0);
}

void GongLue::choose(int id) {
  // The old row is cleared before the new one is set, so choosing the topic already shown leaves
  // its row chosen.
  if (auto* before = static_cast<SelectBtItem*>(list_->row(static_cast<size_t>(nowID_)))) before->setChosen(false);
  if (auto* now = static_cast<SelectBtItem*>(list_->row(static_cast<size_t>(id)))) now->setChosen(true);
  // A drag still running would go on moving the page after the reset below.
  txt_mc_->stopDrag();
  drag_.clear();
  txt_mc_->gotoAndStop(id + 1);
  txt_mc_->x = kPageX;
  txt_mc_->y = kPageTop;
  nowID_ = id;
}

void GongLue::show(rt::DisplayObjectContainer& mc) {
  // Dropping the old listeners first keeps a second show() from making one click act twice.
  open_.clear();
  drag_.clear();
  if (root_->parent()) root_->removeFromParent();
  mc.addChild(root_);
  root_->x = -20;
  rt::tween(root_).x(0).ease(rt::Ease::StrongOut).in(open_).over(0.5);
  txt_mc_->stopDrag();
  txt_mc_->x = kPageX;
  txt_mc_->y = kPageTop;
  ScreenKit::wireClick(open_, *back_, [this] { clickBack(); });
  open_.on<rt::MouseEvent>(*tuo_mc_, rt::MouseEvent::MOUSE_DOWN, [this](rt::MouseEvent& e) { pressPage(e); });
  open_.on<GameEvent>(*list_, GameEvent::CLICK_THIS, [this](GameEvent& e) { clickTopic(e.data); });
}

bool GongLue::showNoSelct(rt::DisplayObjectContainer& mc, int id) {
  if (id < 0 || id >= kTopics) {
    std::cerr << "GongLue: no topic " << id << "\n";
    return false;
  }
  show(mc);
  choose(id);
  return true;
}

void GongLue::clickTopic(const rt::Json& topic) {
  long long id = rt::jint(topic, "id");
  if (id < 0 || id >= kTopics) return;
  ScreenKit::clickSound();
  choose(static_cast<int>(id));
}

void GongLue::pressPage(rt::MouseEvent&) { manual_page::pressPage(txt_mc_, drag_); }

void GongLue::clickBack() {
  txt_mc_->stopDrag();
  drag_.clear();
  open_.clear();
  root_->removeFromParent();
}
