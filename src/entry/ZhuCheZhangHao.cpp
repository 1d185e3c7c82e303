/*
 * Takes a signed-in SDK user from server choice to a finished role on three panels that slide in
 * turn. Confirming a server sends UserLogin2, whose reply either ends the screen with JOIN_GAME or
 * brings in the parent-and-child panel; the reply to UserCreate ends it with OVER_CREAT. Server
 * id, child's sex and nickname stay in members between the steps, while the parent's sex goes
 * straight to the signed-in store. Taps, slides and replies hang on open_. make has to run before
 * setStart or showCreate, since it looks up the panels they move.
 */
#include "entry/ZhuCheZhangHao.h"

#include "core/AdInterface.h"
#include "core/HttpQQ.h"
#include "core/LoadSwf.h"
#include "core/ScreenKit.h"
#include "core/SignedIn.h"
#include "core/TiShi.h"
#include "entry/XuanFu.h"
#include "gdata/LocalData.h"
#include "gevent/GameEvent.h"
#include "platform/Runtime.h"
#include "platform/Utf8.h"
#include "utils/GameGlobals.h"
#include "utils/GameSound.h"
#include "utils/NameRandom.h"

namespace {
constexpr double kPanelSeconds = 1;
constexpr double kOffRight = 640;
constexpr double kOffLeft = -640;
// Frames of the child clips: 1 means not picked, 2 starts the picked animation, and on 40 another
// tap confirms the choice.
constexpr int kPickStart = 2;
constexpr int kPickHeld = 40;

// A uniform index in [0, n).
size_t drawIndex(size_t n) {
  // The product is cut down to an index: with n = 3, a draw of 0.5 gives 1.5 and so 1. A product
  // that comes out as n falls back to n - 1. n must be at least 1, as 0 would wrap n - 1 to a huge
  // index.
  size_t i = static_cast<size_t>(rt::Runtime::get().random() * static_cast<double>(n));
  return i < n ? i : n - 1;
}

// The stretches of a text between full-width commas.
std::vector<std::string> splitComma(const std::string& s) {
  // The separator takes several bytes, so the search steps on by sep.size(). A text without it
  // comes back whole, and an empty text as one empty string, so the result always has an element
  // for drawLabel to draw.
  static const std::string sep = "，";
  std::vector<std::string> out;
  size_t at = 0;
  for (size_t next; (next = s.find(sep, at)) != std::string::npos; at = next + sep.size()) out.push_back(s.substr(at, next - at));
  out.push_back(s.substr(at));
  return out;
}

std::string serverName(long long id) { return rt::jstr(GameGlobals::getServerList(rt::Json(id)), "name"); }
std::string sdkUser() { return GameGlobals::qvUser.empty() ? std::string() : GameGlobals::qvUser[0]; }
}  // namespace

std::shared_ptr<ZhuCheZhangHao> ZhuCheZhangHao::create() {
  auto s = std::shared_ptr<ZhuCheZhangHao>(new ZhuCheZhangHao());
  s->make();
  return s;
}

void ZhuCheZhangHao::make() {
  name = "ZhuCheZhangHao";
  mc_ = LoadSwf::Instance().getSwfElement("CJYXJS_MC");
  bg_ = rt::child<rt::DisplayObject>(mc_.get(), "bg");
  server_mc_ = rt::child<rt::Sprite>(mc_.get(), "server_mc");
  mmc_ = rt::child<rt::Sprite>(server_mc_, "mmc");
  xb_mc_ = rt::child<rt::Sprite>(mc_.get(), "xb_mc");
  chen_1_ = rt::child<rt::Sprite>(xb_mc_, "chen_1");
  chen_2_ = rt::child<rt::Sprite>(xb_mc_, "chen_2");
  nan_ = rt::child<rt::MovieClip>(xb_mc_, "nan");
  nv_ = rt::child<rt::MovieClip>(xb_mc_, "nv");
  xb1_ = rt::child<rt::Sprite>(xb_mc_, "xb1");
  xb2_ = rt::child<rt::Sprite>(xb_mc_, "xb2");
  yes_bt_ = rt::child<rt::Sprite>(xb_mc_, "yes_bt");
  xb_back_bt_ = rt::child<rt::Sprite>(xb_mc_, "back_bt");
  xb_rn_bt_ = rt::child<rt::Sprite>(xb_mc_, "rn_bt");
  label_txt_ = rt::child<rt::TextField>(xb_mc_, "label_txt");
  xm_mc_ = rt::child<rt::Sprite>(mc_.get(), "xm_mc");
  name_txt_ = rt::child<rt::TextField>(xm_mc_, "txt");
  yq_txt_ = rt::child<rt::TextField>(xm_mc_, "yq_txt");
  yq_award_txt_ = rt::child<rt::TextField>(xm_mc_, "yq_award_txt");
  xm_rn_bt_ = rt::child<rt::Sprite>(xm_mc_, "rn_bt");
  xm_back_bt_ = rt::child<rt::Sprite>(xm_mc_, "back_bt");
  qd_ = rt::child<rt::Sprite>(xm_mc_, "qd");
  addChild(mc_);

  ScreenKit::stretchTall(*bg_);
  chen_1_->alpha = 1;
  chen_2_->alpha = 0;
  nan_->gotoAndStop(1);
  nv_->gotoAndStop(1);
  SignedIn::store("ZhuCheZhangHao").setMySex(1);
  name_txt_->maxChars = kNameChars;
  const long long inviteCoin = rt::jint(rt::Json(GameGlobals::getKeyByConf("base", "invite_coin_num")));
  yq_award_txt_->setText(inviteCoin > 0 ? "可获得" + std::to_string(inviteCoin) + "铜钱" : "");

  XuanFu& chooser = XuanFu::getInstance();
  chooser.show(*mmc_);
  open_.on<GameEvent>(chooser, GameEvent::CLICK_THIS, [this](GameEvent& e) { clickServer(e.data); });

  ScreenKit::wireClick(open_, *chen_1_, [this] { clickParent(1); });
  ScreenKit::wireClick(open_, *chen_2_, [this] { clickParent(2); });
  ScreenKit::wireSilent(open_, *xb1_, [this] { clickChild(1); });
  ScreenKit::wireSilent(open_, *xb2_, [this] { clickChild(2); });
  ScreenKit::wireClick(open_, *yes_bt_, [this] { clickYes(); });
  ScreenKit::wireSilent(open_, *xb_back_bt_, [this] { clickXbBack(); });
  ScreenKit::wireSilent(open_, *xb_rn_bt_, [this] { drawLabel(); });
  ScreenKit::wireClick(open_, *xm_rn_bt_, [this] { clickRandomName(); });
  ScreenKit::wireSilent(open_, *xm_back_bt_, [this] { clickXmBack(); });
  ScreenKit::wireClick(open_, *qd_, [this] { clickQd(); });

  drawLabel();
}

void ZhuCheZhangHao::setStart() {
  // A slide still running would go on moving its panel after the places are set below.
  for (auto* p : {static_cast<rt::DisplayObject*>(server_mc_), static_cast<rt::DisplayObject*>(xb_mc_),
                  static_cast<rt::DisplayObject*>(xm_mc_)})
    rt::Tween::killTweensOf(p);
  server_mc_->x = 0;
  xb_mc_->x = kOffRight;
  xm_mc_->x = kOffRight;
}

void ZhuCheZhangHao::showCreate() {
  setStart();
  serverId_ = rt::jint(rt::Json(rt::jstr(SignedIn::record(), "sid")));
  clearEarlierGame();
  SignedIn::shell("ZhuCheZhangHao::showCreate").markNewAccount();
  // Parked on the left as if already passed, so that clickXbBack can slide it in again from there.
  server_mc_->x = kOffLeft;
  xb_mc_->x = 0;
}

std::string ZhuCheZhangHao::traitLabel() const { return label_txt_->text(); }

void ZhuCheZhangHao::slide(rt::DisplayObject* panel, double x) {
  // Ending the old slide first keeps two tweens from pulling at the same x when the player taps
  // again within the second.
  rt::Tween::killTweensOf(panel);
  rt::tween(panel->ptr()).x(x).ease(rt::Ease::StrongOut).in(open_).over(kPanelSeconds);
}

// ----- server panel -----

void ZhuCheZhangHao::clickServer(const rt::Json& id) {
  serverId_ = rt::jint(id);
  TiShi::getInstance().show("您选择的服务器是" + serverName(serverId_) + "，确定吗？", true, true,
                            open_.guard([this] { confirmServer(); }));
}

void ZhuCheZhangHao::confirmServer() {
  if (serverId_ == 0) {
    TiShi::getInstance().show("请选择您隐居的地点哦!", true, false);
    return;
  }
  HttpQQ::toRequest(
      HttpQQ::UserLogin2, open_.guard([this](const rt::Json& d) { UserLogin2(d); }),
      rt::Json{{"user", sdkUser()}, {"sid", serverId_}}, "post", false);
}

void ZhuCheZhangHao::UserLogin2(const rt::Json& d) {
  HttpQQ::setSession(rt::jstr(d, "token"), rt::jstr(d, "uid"), rt::jstr(d, "sid"));
  HttpQQ::serverName = serverName(serverId_);
  SignedIn::store("ZhuCheZhangHao::UserLogin2").setUser(sdkUser(), std::to_string(serverId_));
  if (rt::jint(d, "state") != 0) {
    GameEvent e(GameEvent::JOIN_GAME);
    // Holds a reference of its own, since a listener may drop the screen while dispatchEvent is
    // still running on it.
    auto keep = ptr();
    dispatchEvent(e);
    return;
  }
  clearEarlierGame();
  SignedIn::shell("ZhuCheZhangHao::UserLogin2").markNewAccount();
  slide(server_mc_, kOffLeft);
  slide(xb_mc_, 0);
}

// The scenes and HUD of an earlier sign-in leave the layers; this screen and the intro
// clip stay.
void ZhuCheZhangHao::clearEarlierGame() {
  const rt::DisplayObject* intro = SignedIn::shell("ZhuCheZhangHao::clearEarlierGame").introClip();
  for (auto* layer : {GameGlobals::bottom.get(), GameGlobals::middle.get()}) {
    if (!layer) continue;
    // Loops over a copy, because removeChild changes the layer's own list.
    auto kids = layer->children();
    for (auto& k : kids)
      if (k.get() != this && k.get() != intro) layer->removeChild(k.get());
  }
}

// ----- parent and child panel -----

void ZhuCheZhangHao::clickParent(int mySex) {
  chen_1_->alpha = mySex == 1 ? 1 : 0;
  chen_2_->alpha = mySex == 2 ? 1 : 0;
  SignedIn::store("ZhuCheZhangHao::clickParent").setMySex(mySex);
}

// Works in two taps. The first finds the clip on frame 1, stores the sex and plays from frame 2; a
// later tap on frame 40 goes on to the name panel. On the frames between, a tap leaves the choice
// as it is. Sending the other clip back to frame 1 keeps at most one child picked.
void ZhuCheZhangHao::clickChild(int childSex) {
  GameSound::playOnceSound("sound_xr", 0.5);
  rt::MovieClip* mine = childSex == 1 ? nan_ : nv_;
  rt::MovieClip* other = childSex == 1 ? nv_ : nan_;
  other->gotoAndStop(1);
  if (mine->currentFrame() == 1) {
    sex_ = childSex;
    mine->gotoAndPlay(kPickStart);
  } else if (mine->currentFrame() == kPickHeld) {
    toNamePanel();
  }
}

void ZhuCheZhangHao::clickYes() {
  // Either clip off frame 1 means a child was picked, and clickChild set sex_ in that same step,
  // so the button need not wait for frame 40.
  if (nan_->currentFrame() != 1 || nv_->currentFrame() != 1) toNamePanel();
  else TiShi::getInstance().show("请先选择娃的性别哦！", true, false);
}

void ZhuCheZhangHao::clickXbBack() {
  slide(server_mc_, 0);
  slide(xb_mc_, kOffRight);
}

void ZhuCheZhangHao::drawLabel() {
  const rt::Json& labels = rt::jarr(GameGlobals::speak_label);
  if (labels.empty()) {
    label_txt_->setText("");
    return;
  }
  std::vector<std::string> segments = splitComma(rt::jstr(labels[drawIndex(labels.size())]));
  label_txt_->setText(segments[drawIndex(segments.size())]);
}

void ZhuCheZhangHao::toNamePanel() {
  // Draws a fresh name on each entry, so one typed before going back is replaced.
  name_txt_->setText(NameRandom::getName(sex_));
  slide(xb_mc_, kOffLeft);
  slide(xm_mc_, 0);
}

// ----- name panel -----

void ZhuCheZhangHao::clickRandomName() {
  name_txt_->setText(NameRandom::getName(sex_));
}

void ZhuCheZhangHao::clickXmBack() {
  slide(xb_mc_, 0);
  slide(xm_mc_, kOffRight);
}

void ZhuCheZhangHao::clickQd() {
  const std::string nickname = name_txt_->text();
  // Counts characters, not bytes: a single Chinese character takes three bytes in UTF-8 yet counts
  // as 1 and is refused.
  if (rt::utf8::length(nickname) < 2) {
    TiShi::getInstance().show("昵称不能少于2个汉字", true, false);
    return;
  }
  const std::string code = yq_txt_->text();
  const size_t codeChars = rt::utf8::length(code);
  // The invitation code is optional: an empty one passes, 1 to 4 characters are refused here, and
  // 5 or more are sent on.
  if (codeChars >= 1 && codeChars <= 4) {
    TiShi::getInstance().show("邀请码错误", true, false);
    return;
  }
  const long long mySex = SignedIn::hasStore() ? rt::jint(SignedIn::record(), "mySex") : 1;
  // Kept for the reply, as the text field can change while the request is out.
  nickname_ = nickname;
  HttpQQ::toRequest(HttpQQ::UserCreate, open_.guard([this](const rt::Json& d) { UserCreate(d); }),
                    rt::Json{{"sex", sex_}, {"psex", mySex}, {"name", nickname}, {"yqid", code}});
}

void ZhuCheZhangHao::UserCreate(const rt::Json& d) {
  AdInterface::upUserExtraData(rt::jstr(d, "uid"), "1", nickname_, std::to_string(serverId_), HttpQQ::serverName, 2);
  LocalData& store = SignedIn::store("ZhuCheZhangHao::UserCreate");
  store.setName(nickname_);
  store.setSex(sex_);
  // Drops taps, slides and pending replies before the event, so none of them fires once the role
  // exists.
  open_.clear();
  auto keep = ptr();
  GameEvent e(GameEvent::OVER_CREAT);
  dispatchEvent(e);
}
