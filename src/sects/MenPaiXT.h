#pragma once
// The NPC sect hall "门派大殿" of a child in an NPC sect: its rank on the title ladder
// L0 to L6 and its contribution, the sect's masters and the next opponent, the daily
// spar, donation and greeting, the sect art, the belief, the duels for promotion, the
// chief seats and the master's seat, the ten masters whom the master appoints, and
// graduation, retirement and leaving. The server holds the ladder, the seats, the costs
// and the daily limits; the hall draws what `SectInfo` sends, makes only the rank and
// contribution checks before a duel, and replays the fights the replies carry.
#include <functional>
#include <memory>
#include <string>

#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"
#include "platform/Timer.h"

class PeopleBox;
class SectApplyBox;

class MenPaiXT : public rt::Sprite {
 public:
  static MenPaiXT& getInstance();
  void show(rt::DisplayObjectContainer& parent);
  void close();
  bool isOpen() const { return parent() != nullptr; }

  rt::MovieClip* view() const { return mc_.get(); }
  PeopleBox& seatList() const { return *people_; }
  SectApplyBox& applyList() const { return *applies_; }
  // The last SectInfo reply, with the contribution as the hall shows it.
  const rt::Json& sectData() const { return mySectData_; }
  bool counting() const { return timer_->running(); }

 private:
  MenPaiXT();
  template <class T>
  friend T& rt::instanceOf();

  // Replies.
  void loadSectInfo();
  void SectInfo(const rt::Json& d);
  void SectPk(const rt::Json& d);
  void SectGive(const rt::Json& d);
  void SectGreet(const rt::Json& d);
  void SectRole(const rt::Json& d);
  void SectApplyList(const rt::Json& d);

  // Buttons.
  void clickPkTitle();
  void clickBossPk();
  void clickSeat(const rt::Json& holder, int frame);
  void clickSpar();
  void clickGive();
  void clickGreet();
  void clickStudy();
  void clickStudySkill();
  void clickRole(int role);
  void clickBossBack();
  void clickOutSect();
  void clickDel();
  void clickAllSect();
  void clickApplyAct(const rt::Json& key, int agree);
  void clickSparClose();
  void onTick();

  void setMySect();
  void openPeople(int form);
  void openApplyList();
  void showRoleMc(int marked);
  void openPanel(rt::Sprite& panel, double restY);
  void askDuel(const std::string& question, long long title, long long pos);
  void duel(long long title, long long pos);
  void replay(const rt::Json& pk, std::function<void(bool won)> after);
  void setPoint(long long point);

  long long rank() const;
  long long point() const;
  std::string titleName(long long rank) const;

  std::shared_ptr<rt::MovieClip> mc_;
  rt::Sprite* tenMc_ = nullptr;
  rt::Sprite* apply_mc_ = nullptr;
  rt::Sprite* sect_pk_mc_ = nullptr;
  rt::Sprite* wuxue_ = nullptr;
  rt::Sprite* wuxue_0_ = nullptr;
  rt::Sprite* roleMc_ = nullptr;
  rt::TextField* time_txt_ = nullptr;
  double tenY_ = 0, applyY_ = 0, pkY_ = 0, roleY_ = 0;
  std::shared_ptr<PeopleBox> people_;
  std::shared_ptr<SectApplyBox> applies_;
  std::shared_ptr<rt::Timer> timer_;

  rt::Json mySectData_ = rt::Json::object();
  rt::Json mySect_ = rt::Json::object();
  rt::Json pk_;  // the spar waiting for its countdown
  int seatForm_ = 0;
  int count_ = 0;
  bool sparLocked_ = false;
  rt::Scope open_;
  rt::Scope replay_;  // the one listener on the replay's close
};
