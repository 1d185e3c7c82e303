/*
 * Shows the event log one page at a time, in five text fields. Opening the screen or pressing a
 * page button sends a request for a page number, and eventLog fills the lines when the reply
 * arrives. The buttons and the replies share the scope open_, which show and clickClose clear.
 */
#include "events/YouXiXiaoXi.h"

#include "core/HttpQQ.h"
#include "core/LoadSwf.h"
#include "core/ScreenKit.h"
#include "utils/GameGlobals.h"

YouXiXiaoXi& YouXiXiaoXi::getInstance() { return rt::instanceOf<YouXiXiaoXi>(); }

YouXiXiaoXi::YouXiXiaoXi() {
  name = "YouXiXiaoXi";
  mc_ = LoadSwf::Instance().getSwfElement("LSXX_MC");
  addChild(mc_);
  p_bt_ = rt::child<rt::Sprite>(mc_.get(), "p_bt");
  n_bt_ = rt::child<rt::Sprite>(mc_.get(), "n_bt");
  close_mc_ = rt::child<rt::Sprite>(mc_.get(), "close_mc");
  for (int i = 0; i < kPageSize; ++i) t_[i] = rt::child<rt::TextField>(mc_.get(), "t_" + std::to_string(i));
}

void YouXiXiaoXi::show(rt::DisplayObjectContainer& parent) {
  open_.clear();
  parent.addChild(ptr());
  // Previous plays its sound only when there is a page before; Close plays none.
  ScreenKit::wireSilent(open_, *p_bt_, [this] { clickPerv(); });
  ScreenKit::wireClick(open_, *n_bt_, [this] { clickNext(); });
  ScreenKit::wireSilent(open_, *close_mc_, [this] { clickClose(); });
  page_ = 1;
  sendQuest(1);
}

void YouXiXiaoXi::clickPerv() {
  if (page_ <= 1) return;
  GameGlobals::playSound("sound_dj1", 0.5);
  sendQuest(page_ - 1);
}

// There is no last page: a page past the end comes back empty.
void YouXiXiaoXi::clickNext() { sendQuest(page_ + 1); }

void YouXiXiaoXi::clickClose() {
  open_.clear();
  removeFromParent();
}

void YouXiXiaoXi::sendQuest(int page) {
  // The page number travels with the request, so the reply is stored under the page it was asked
  // for, whatever page_ holds by then.
  HttpQQ::toRequest(HttpQQ::EventLog, open_.guard([this, page](const rt::Json& data) { eventLog(data, page); }),
                    {{"page", page}, {"size", kPageSize}});
}

void YouXiXiaoXi::eventLog(const rt::Json& data, int page) {
  page_ = page;
  const rt::Json& logList = rt::jarr(data, "logList");
  for (int i = 0; i < kPageSize; ++i) {
    const bool has = static_cast<size_t>(i) < logList.size();
    t_[i]->setText(has ? getTxt(logList[static_cast<size_t>(i)]) : "暂无消息");
  }
}

std::string YouXiXiaoXi::line(int i) const { return i >= 0 && i < kPageSize ? t_[i]->text() : ""; }
