/*
 * Maps ScreenId values to the singletons that draw those screens, so that callers can open, query
 * and close them through the Screens interface. The directory keeps no state of its own: isOpen()
 * asks the screens at each call, and close() acts on that answer. The sect entry stands for three
 * screens, of which the current membership picks one at opening. Beside the directory, a hook puts
 * the screens' static members back to their starting values at every runtime reset.
 */
#include "core/ClientScreens.h"

#include "adventures/LiLian.h"
#include "adventures/SSFEL.h"
#include "arenas/HuoDong.h"
#include "arenas/JingJiChang.h"
#include "arenas/ZhenYingZhan.h"
#include "entry/GongGaoPai.h"
#include "entry/JHGL.h"
#include "entry/LianDan.h"
#include "entry/ZhongCaiXiTong.h"
#include "events/YuanZiQiYu.h"
#include "gdata/SectMembership.h"
#include "inventory/CangKu.h"
#include "inventory/RenWuXinXi.h"
#include "pets/ChongWuXinXi.h"
#include "platform/Runtime.h"
#include "sects/MenPaiXT.h"
#include "sects/MenPaiXZ.h"
#include "sects/MenPaiZJ.h"
#include "sects/ShiJia.h"
#include "social/ChongZhi.h"
#include "social/JiangLiDengLu.h"
#include "social/LiPingMa.h"
#include "social/ShangCheng.h"
#include "social/ShiJi.h"
#include "utils/GameGlobals.h"

namespace {

// The client's directory: each screen opened, asked about and closed as the player's own
// taps would.
class ClientScreens : public Screens {
 public:
  // Each screen takes from `a` just what it needs: a page, the pet's record, or the garden's text
  // and name. The cases that pass nothing on ignore whatever the caller put there.
  void open(ScreenId id, const ScreenArgs& a) override {
    // With no top layer there is nothing to attach a screen to, so the request is dropped and the
    // caller gets no sign of it.
    if (!GameGlobals::top) return;
    rt::DisplayObjectContainer& top = *GameGlobals::top;
    switch (id) {
      case ScreenId::Bag: return CangKu::getInstance().showAndNoSelect(top, a.page);
      case ScreenId::Market: return ShiJi::getInstance().show(top, a.page);
      case ScreenId::Furnace: return LianDan::getInstance().show(top);
      case ScreenId::TrainingHub: return LiLian::getInstance().show(top, a.page);
      case ScreenId::BountyHunt: return SSFEL::getInstance().show(top);
      case ScreenId::ActivityHub: return HuoDong::getInstance().show(top);
      case ScreenId::Recharge: return ChongZhi::getInstance().show(top);
      case ScreenId::PetDetail: return ChongWuXinXi::getInstance().show(top, a.record);
      case ScreenId::Sect: return openSect(top);
      case ScreenId::FamilyArena: return JingJiChang::getInstance().show(top, true);
      case ScreenId::CharacterInfo: return RenWuXinXi::getInstance().show(top);
      case ScreenId::CourtyardEncounter: return YuanZiQiYu::getInstance().show(top);
      case ScreenId::Notices: return GongGaoPai::getInstance().show(top, a.page);
      case ScreenId::GuideBook: return JHGL::getInstance().show(top);
      case ScreenId::FriendGarden: return ZhongCaiXiTong::getInstance().show(top, a.text, a.name);
      case ScreenId::LoginCalendar: return JiangLiDengLu::getInstance().show(top);
      case ScreenId::GiftCode: return LiPingMa::getInstance().show(top);
    }
  }

  bool isOpen(ScreenId id) const override {
    switch (id) {
      case ScreenId::Bag: return CangKu::getInstance().isOpen();
      case ScreenId::Market: return ShiJi::getInstance().isShow();
      case ScreenId::Furnace: return LianDan::getInstance().isShow;
      case ScreenId::TrainingHub: return LiLian::getInstance().isOpen();
      case ScreenId::BountyHunt: return SSFEL::getInstance().isOpen();
      case ScreenId::ActivityHub: return HuoDong::getInstance().isOpen();
      case ScreenId::Recharge: return ChongZhi::getInstance().isOpen();
      case ScreenId::PetDetail: return ChongWuXinXi::getInstance().isOpen();
      // Membership may have changed since the screen was opened, so all three are asked, not just
      // the one that openSect() would pick now.
      case ScreenId::Sect:
        return MenPaiXT::getInstance().isOpen() || MenPaiZJ::getInstance().isOpen() || MenPaiXZ::getInstance().isOpen();
      // A static flag outlives a runtime, so resetScreenStatics() has to clear it, or a new run
      // could begin with the arena reported as open.
      case ScreenId::FamilyArena: return JingJiChang::isShow;
      case ScreenId::CharacterInfo: return RenWuXinXi::getInstance().isOpen();
      case ScreenId::CourtyardEncounter: return YuanZiQiYu::getInstance().isOpen();
      case ScreenId::Notices: return GongGaoPai::getInstance().isOpen();
      case ScreenId::GuideBook: return JHGL::getInstance().isOpen();
      case ScreenId::FriendGarden: return ZhongCaiXiTong::getInstance().parent() != nullptr;
      case ScreenId::LoginCalendar: return JiangLiDengLu::getInstance().isOpen();
      case ScreenId::GiftCode: return LiPingMa::getInstance().isOpen();
    }
    return false;
  }

  // A request, not a guarantee: for the furnace, the guide book and the friend garden nothing
  // happens, so isOpen() can still be true afterwards and a caller must not wait for it to turn
  // false.
  void close(ScreenId id) override {
    // Makes a repeated close do nothing and keeps the back handlers below from running for a
    // screen that is not up.
    if (!isOpen(id)) return;
    switch (id) {
      case ScreenId::Bag: return CangKu::getInstance().close();
      case ScreenId::Market: return ShiJi::getInstance().close();
      case ScreenId::TrainingHub: return LiLian::getInstance().clickBack();
      case ScreenId::BountyHunt: return SSFEL::getInstance().clickBack();
      case ScreenId::ActivityHub: return HuoDong::getInstance().close();
      case ScreenId::Recharge: return ChongZhi::getInstance().close();
      case ScreenId::PetDetail: return ChongWuXinXi::getInstance().clickBack();
      case ScreenId::Sect:
        // Three separate tests rather than an else chain, so that if more than one is up, each
        // gets closed.
        if (MenPaiXT::getInstance().isOpen()) MenPaiXT::getInstance().close();
        if (MenPaiZJ::getInstance().isOpen()) MenPaiZJ::getInstance().close();
        if (MenPaiXZ::getInstance().isOpen()) MenPaiXZ::getInstance().close();
        return;
      case ScreenId::FamilyArena: return JingJiChang::getInstance().clickBack();
      case ScreenId::CharacterInfo: return RenWuXinXi::getInstance().clickBack();
      case ScreenId::CourtyardEncounter: return YuanZiQiYu::getInstance().closeThis();
      case ScreenId::Notices: return GongGaoPai::getInstance().close();
      case ScreenId::LoginCalendar: return JiangLiDengLu::getInstance().close();
      case ScreenId::GiftCode: return LiPingMa::getInstance().close();
      // Closed only by the player's own taps.
      case ScreenId::Furnace:
      case ScreenId::GuideBook:
      case ScreenId::FriendGarden: return;
    }
  }

 private:
  // The current child's sect screen: the NPC hall, the headquarters or the choice.
  static void openSect(rt::DisplayObjectContainer& top) {
    // Read afresh at each opening, so a change of membership needs no notice to this class.
    switch (SectMembership::current()) {
      case SectMembership::State::Npc: return MenPaiXT::getInstance().show(top);
      case SectMembership::State::Founded: return MenPaiZJ::getInstance().show(top);
      case SectMembership::State::None: return MenPaiXZ::getInstance().show(top);
    }
  }
};

// The one list of what the screens keep in static members across their openings: each
// run of the client (each test, each restart) starts them afresh. A screen's new static
// member gets its line here; the client core's registries (GameGlobals, the command
// client, the sounds) reset themselves. It lives beside the directory, which the app
// shell always links.
void resetScreenStatics() {
  ChongWuXinXi::isSelectPet = false;
  JingJiChang::isShow = false;
  ShangCheng::isInit = false;
  ShiJia::manorObj = rt::Json::object();
  ZhenYingZhan::my_camp.clear();
}

// The constant exists for its initialiser, which registers the hook during static initialisation.
// Without it the statics of one run would carry over into the next.
const bool kStaticsRegistered = [] {
  rt::onEveryRuntimeReset(&resetScreenStatics);
  return true;
}();

}  // namespace

// Built on the first call and the same object from then on, so the reference can be kept. It has
// no fields, hence nothing to reset between runs.
Screens& clientScreens() {
  static ClientScreens screens;
  return screens;
}
