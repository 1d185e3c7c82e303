/*
 * Shows one ranking at a time, asking for it over the war's socket and drawing what the reply
 * brings. Opening, a tab tap and the own-server switch all go through ask, which sends
 * CampLookRank; the reply reaches lookRankInfo, which fills the list and the player's own place.
 * now_rank_id outlives close, so a later open can return to it, while the own-server choice starts
 * off at each open.
 */
#include "arenas/CampRankPanel.h"

#include "core/ScreenKit.h"
#include "core/SignedIn.h"

namespace {
const char* const kTitles[] = {"占领数", "击杀数", "pk伤害", "总积分", "boss伤害"};
const char* const kKeys[] = {"capture", "kill", "hurt", "point", "boss_hurt"};
constexpr double kListWidth = 490, kListHeight = 530;
}  // namespace

CampRankPanel::CampRankPanel(rt::Sprite& panel, std::function<void(const std::string&, const rt::Json&)> send)
    : panel_(panel), send_(std::move(send)), restY_(panel.y) {
  title1_txt_ = rt::child<rt::TextField>(&panel_, "title1_txt");
  my_name_ = rt::child<rt::TextField>(&panel_, "my_name");
  num_txt_ = rt::child<rt::TextField>(&panel_, "num_txt");
  chen_1_ = rt::child<rt::Sprite>(&panel_, "chen_1");
  list_ = std::make_shared<ClickBox>("CampRankItem", kListWidth, kListHeight, false);
  rt::child<rt::Sprite>(&panel_, "rank_content")->addChild(list_);
  for (int k = 1; k <= kKinds; ++k) tab(k);  // every tab is there
  panel_.visible = false;
}

std::string CampRankPanel::kindKey(int kind, bool ownServer) {
  // Kind 3 gives "hurt", or "hurt_sid" for the own server. The range test keeps kKeys from being
  // read past its ends.
  if (kind < 1 || kind > kKinds) return "";
  return std::string(kKeys[kind - 1]) + (ownServer ? "_sid" : "");
}

rt::MovieClip& CampRankPanel::tab(int kind) const {
  return *rt::child<rt::MovieClip>(&panel_, "rank_bt" + std::to_string(kind));
}

void CampRankPanel::open(int kind) {
  // With now_rank_id at 4, both open(0) and open(9) show kind 4.
  if (kind < 1 || kind > kKinds) kind = now_rank_id >= 1 ? now_rank_id : 1;
  open_.clear();
  is_show_myArea_rank = false;
  chen_1_->alpha = 0;
  panel_.visible = true;
  ScreenKit::slideIn(open_, panel_, restY_);
  my_name_->setText(rt::jstr(rt::jget(SignedIn::record(), "playerInfo"), "nickname") + "的排名:");
  ScreenKit::wireSilent(open_, *rt::child<rt::Sprite>(&panel_, "back"), [this] { close(); });
  ScreenKit::wireSilent(open_, *chen_1_, [this] { clickOwnServer(); });
  for (int k = 1; k <= kKinds; ++k) {
    tab(k).gotoAndStop(k == kind ? 2 : 1);
    ScreenKit::wireSilent(open_, tab(k), [this, k] { clickTab(k); });
  }
  now_rank_id = kind;
  ask(kind);
}

void CampRankPanel::close() {
  open_.clear();
  panel_.visible = false;
}

void CampRankPanel::ask(int kind) {
  title1_txt_->setText(kTitles[kind - 1]);
  send_("CampLookRank", {{"t", kindKey(kind, is_show_myArea_rank)}});
  now_title = kind;
}

void CampRankPanel::clickTab(int kind) {
  // The old tab goes to frame 1 before the new one takes frame 2, so a tap on the current tab
  // leaves it on frame 2 and asks again.
  if (now_rank_id >= 1) tab(now_rank_id).gotoAndStop(1);
  ask(kind);
  now_rank_id = kind;
  tab(kind).gotoAndStop(2);
}

void CampRankPanel::clickOwnServer() {
  is_show_myArea_rank = !is_show_myArea_rank;
  chen_1_->alpha = is_show_myArea_rank ? 1 : 0;
  ask(now_rank_id >= 1 ? now_rank_id : 1);
}

void CampRankPanel::lookRankInfo(const rt::Json& d) {
  rt::Json rows = rt::Json::array();
  for (const rt::Json& r : rt::jarr(d, "data"))
    if (r.is_object()) rows.push_back(r);
  list_->ceartBox(rows, kRowSpace);
  const rt::Json& self = rt::jget(d, "self_rank");
  num_txt_->setText(rt::jint(self) == 0 ? "未上榜" : rt::jstr(self));
}
