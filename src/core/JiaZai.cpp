/*
 * Puts one picture on a given container and swaps its tip text on a 5000 ms timer. The constructor
 * builds picture and timer once; show() attaches and starts them, closeLoading() undoes that, and
 * shown_ turns a repeated close into a no-op.
 */
#include "core/JiaZai.h"

#include "core/LoadSwf.h"
#include "utils/GameGlobals.h"

JiaZai& JiaZai::getInstance() { return rt::instanceOf<JiaZai>(); }

const std::vector<std::string>& JiaZai::tips() {
  static const std::vector<std::string> t = {
      "正在加载您的用户配置…",
      "正在为娃收拾行囊，准备闯荡江湖…",
      "正在请掌门出关，稍候片刻…",
      "正在擦亮后山的练功木桩…",
      "正在给药园的灵草浇水…",
      "正在打听江湖上的最新传闻…",
  };
  return t;
}

JiaZai::JiaZai() {
  root_ = LoadSwf::Instance().getSwfElement("YXJZ_MC");
  txt_ = rt::child<rt::TextField>(root_.get(), "txt");
  txt_->setText(tips()[0]);
  // The tip line sits 10 px above the lower edge of the usable area.
  txt_->y = GameGlobals::bottomY - txt_->height() - 10;
  timer_ = rt::Timer::create(5000);
}

void JiaZai::show(rt::DisplayObjectContainer& mc) {
  rq_ = std::static_pointer_cast<rt::DisplayObjectContainer>(mc.ptr());
  mc.addChild(root_);
  setRandomTip();
  if (!tickId_) tickId_ = timer_->addEventListener(rt::Event::TIMER, [this](rt::Event&) { setRandomTip(); });
  // A second show keeps the one timer running from its first start.
  if (!timer_->running()) timer_->start();
  shown_ = true;
}

void JiaZai::closeLoading() {
  if (!shown_) return;
  timer_->stop();
  if (tickId_) timer_->removeEventListener(tickId_);
  tickId_ = 0;
  // The container is held weakly and may be gone by now; the picture is taken off only if it still
  // sits in the container of the last show.
  if (auto c = rq_.lock(); c && root_->parent() == c.get()) c->removeChild(root_.get());
  rq_.reset();
  shown_ = false;
}

std::string JiaZai::tip() const { return txt_->text(); }

void JiaZai::setRandomTip() {
  const auto& t = tips();
  // With six tips a random value of 0.5 gives index 3. The clamp below keeps a value of 1.0 from
  // reading past the end.
  auto i = static_cast<size_t>(rt::Runtime::get().random() * static_cast<double>(t.size()));
  txt_->setText(t[i < t.size() ? i : t.size() - 1]);
}
