#pragma once
// What the screens, the event cards, the poll and the native bridge ask of the app shell:
// the HUD, the account and the poll, the scenes. The shell (`QingLuo`, the main object)
// installs itself when it is made; everything else reaches it through
// `SignedIn::shell(who)`, which fails loudly when none is installed. Tests install a
// recording double (`tests/support/RecordingAppShell.h`).
#include <string>

namespace rt {
class DisplayObject;
}

class AppShell {
 public:
  // ----- the native bridge's start-up steps -----
  virtual void initGame() = 0;    // the splash has finished
  virtual void startLoagn() = 0;  // the SDK signed the player in
  virtual void showXM() = 0;      // the account screen (signed out, or a new account)

  // ----- the account and the HUD -----
  virtual void loadUserInfo(bool isAddGame = false) = 0;  // reload the account snapshot
  // The HUD's coin and premium counts from the store; called after every change of either.
  virtual void setCoin() = 0;
  virtual void setRenWu() = 0;                            // the HUD's child from the store
  virtual void updataJiangLi() = 0;                       // the HUD's reward panel, placed anew
  virtual void setFirstRecharge() = 0;                    // the HUD's first-purchase button
  virtual void loadAward() = 0;                           // ask whether the sign-in award is due
  virtual void setLuckTxt(const std::string& text) = 0;
  virtual void setLuckSpeed() = 0;  // start the luck countdown
  virtual void markNewAccount() = 0;  // the account being made is new: its story follows
  virtual void showGuideTask() = 0;   // the HUD's newcomer task tab shows its task
  virtual void guideTaskAward() = 0;  // the HUD's newcomer task tab claims its award
  // The intro clip while the shell holds it on the middle layer, else nullptr.
  virtual const rt::DisplayObject* introClip() const = 0;

  // ----- the poll and the server clock -----
  virtual void loadUserEvent(bool withVisitor = false) = 0;  // poll now
  virtual void loadUserEvent2() = 0;                         // ask for the new events
  virtual void resumePoll() = 0;                             // restart the 30-second poll
  virtual void zhaoCha() = 0;                                // the daily finds
  virtual double serverNow() const = 0;                      // server clock, epoch ms

  // ----- the scenes (each does nothing for a scene not made yet) -----
  virtual void refreshScenes() = 0;
  virtual void refreshEncounter() = 0;
  virtual void refreshMeal() = 0;
  virtual void childStatesChanged() = 0;
  virtual void tapHourglass() = 0;
  virtual void startRoomGuide() = 0;  // the room's guide ring
  virtual void showVisitor() = 0;
  virtual void goOut() = 0;
  virtual void goCaiYuanZi() = 0;
  virtual void goTanXian(const std::string& type = "gumo") = 0;

  virtual ~AppShell() = default;
};
