#pragma once
// The story campaign (成长之路), tab 3 of the training hub: 28 chapters on seven map pages,
// each chapter a room of ten NPC cards to scout, challenge, calm and sweep, in a normal and
// an elite mode with their own progress. The server holds every piece of the campaign's
// state; the screen asks for it and draws the replies. While a room is open the screen
// watches the device clock, because the cards' elements change every hour. The first
// chapter carries the campaign's tutorial.
#include <functional>
#include <memory>
#include <string>

#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"
#include "platform/Timer.h"

class SweepBox;

class ChengZhangZhiLu : public rt::Sprite {
 public:
  static constexpr int kChapters = 28;
  static constexpr int kPages = 7;
  static constexpr int kCards = 10;
  static constexpr int kHelp = 15;
  static constexpr double kWatchMs = 20000;
  static constexpr double kSayMs = 8000;

  static ChengZhangZhiLu& getInstance();
  ~ChengZhangZhiLu() override;
  void show(rt::DisplayObjectContainer& parent);
  // The back step: from a room to the chapter map, from the map out of the hub's area.
  void clickBack();
  // Out from wherever the screen is (the hub closes): nothing is asked of the server.
  void close();

  bool isOpen() const { return parent() != nullptr; }
  bool inRoom() const { return inRoom_; }
  int mode() const { return mode_; }
  int page() const { return page_; }
  int chapter() const { return chapter_; }
  int stamina() const { return vim_; }
  SweepBox& results() { return *list_; }

  // The page that holds the progress chapter, and the marker's spot on it (1 to 4).
  static int progressPage(long long storyId);
  static int progressSpot(long long storyId);
  // The multi-sweep's count at stamina `vim` (0: nothing to sweep).
  static int multiSweep(long long vim);

 private:
  ChengZhangZhiLu();
  template <class T>
  friend T& rt::instanceOf();

  void StoryChoice(const rt::Json& data);
  void drawMap();
  void StoryInit(const rt::Json& data);
  void drawPage(int p);
  void placeMarker(int spot);
  void clickMode(int m);
  void openChapter(int c);
  void StoryNow(const rt::Json& data);
  void sendNow();
  void drawRoom(bool past);
  void drawCard(int i, bool past);
  void openPanel(int slot, int status, const rt::Json& row);
  void drawPanel(int status, bool setFace);
  void drawPreview();
  void clickScout();
  void StoryLook(const rt::Json& data);
  void flip();
  void clickChallenge();
  void StoryPk(const rt::Json& data);
  void replayClosed();
  void clickCalm();
  void clickSweep(bool multi);
  void StoryPlunder(const rt::Json& data);
  void openAward(int frame, const rt::Json& award);
  void clickAwardOk();
  void speakAnger();
  void clickChest();
  void showStory();
  void closeStory();
  void guideStep(int step, std::function<void()> then);
  void watchTick();
  void leave();
  void checkStamina();

  const rt::Json& entry(int slot) const;
  int entryStatus(int slot) const;
  rt::Json sent(rt::Json fields) const;  // with the chapter in view and the mode
  void setFace(rt::DisplayObject& holder, bool front);
  void setPortrait(rt::DisplayObject& holder, const rt::Json& row);

  rt::Scope open_;
  rt::Scope map_;     // the chapter map's wiring and its StoryInit
  rt::Scope room_;    // the room's wiring, card taps and the speech bubble
  rt::Scope replay_;  // waits for the replay's close
  rt::Scope guide_;   // waits for the guide step's close
  std::shared_ptr<rt::MovieClip> mc_;
  std::shared_ptr<SweepBox> list_;
  std::shared_ptr<rt::Timer> watch_;
  std::shared_ptr<rt::Sprite> probe_;  // carries the flip's angle as its x

  rt::Sprite* map_mc_ = nullptr;
  rt::MovieClip* zhang_mc_[4] = {};
  rt::Sprite* next_bt_ = nullptr;
  rt::Sprite* perv_bt_ = nullptr;
  rt::MovieClip* renWu_mc_ = nullptr;
  rt::Sprite* select_bt_[2] = {};
  rt::MovieClip* lv_mc_ = nullptr;
  rt::Sprite* map_help_bt_ = nullptr;
  rt::TextField* map_vim_txt_ = nullptr;

  rt::Sprite* back_ = nullptr;
  rt::Sprite* room_help_bt_ = nullptr;
  rt::TextField* room_vim_txt_ = nullptr;
  rt::MovieClip* box_ = nullptr;
  rt::Sprite* juQing_bt_ = nullptr;
  rt::TextField* zhang_txt_ = nullptr;
  rt::TextField* tip_txt_ = nullptr;
  rt::TextField* lv_txt_ = nullptr;
  rt::MovieClip* rw_mc_[kCards] = {};
  rt::Sprite* say_mc_ = nullptr;

  rt::Sprite* rewu_mc_ = nullptr;
  rt::MovieClip* zc_animi_ = nullptr;
  rt::Sprite* panel_revers_ = nullptr;
  rt::MovieClip* award_mc_ = nullptr;
  rt::MovieClip* juQing_mc_ = nullptr;
  double rewuY_ = 0, juQingY_ = 0;

  int mode_ = 0;
  int lastMode_ = -1;  // unset until the first opening picks one
  bool eliteOpen_ = false;
  long long progress_ = 0;
  int progressPage_ = 1;
  int page_ = 1;
  int chapter_ = 0;
  rt::Json state_;  // the last StoryState of the chapter in view
  rt::Json attr_;
  int chest_ = 0;
  long long vim_ = 0, vimAtOpen_ = 0;
  int slot_ = 0;
  rt::Json row_;  // the card panel's battle row
  bool win_ = false;
  rt::Json award_;
  bool angerDue_ = false, clearedDue_ = false, walkDue_ = false;
  bool storyDue_ = false;
  bool inRoom_ = false;
  int hour_ = 0;
};
