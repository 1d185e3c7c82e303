#pragma once
// The room, the household's hub and the first scene of a new player: the children at
// home, the hourglass that speeds up the current child's trip, the travel bag, the meal
// that restores speed-ups, the gem chest, the riddle cat, today's hidden fragment scroll
// when it lies here, the doors to the courtyard, the back mountain and the refine room,
// and the buttons of the fragment scrolls, the furnace, the riddle and the feedback form.
//
// Made once by the main class and kept; show() and close() bracket each visit. A
// panorama 640 units wider than the screen, dragged sideways (SceneDrag); every tap but
// the meal's and the riddle's is ignored when its gesture was a drag.
#include <memory>

#include "entry/ChildFigure.h"
#include "entry/FangJianYinDao.h"
#include "entry/SceneDrag.h"
#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Scope.h"

class FangJian : public rt::Sprite {
 public:
  static constexpr double kDragWidth = 640;

  static std::shared_ptr<FangJian> create();

  // Run by the scene switcher on each entry, and before it takes the room away.
  void show();
  void close();
  bool isShown() const { return shown_; }

  // Redraws the children at home (each show and each poll).
  void setState();
  // Shows or hides the meal (each show, and the poll when a meal comes or goes).
  void setFood();
  // Hides the speech bubble (the poll, when a child's state changed).
  void hadeSay_mc();
  // The hourglass, with its drag test; also the last step of the guide chain.
  void clickSpeed();
  // Continues the guide chain after the newcomer task's help text.
  void startYindao();

  // The meal's frame for a local hour of the day (0..23).
  static int mealFrame(int hour);

  // While false a press does not drag the room (the guide chain holds it).
  bool isMove = true;
  SceneDrag drag{kDragWidth};
  ChildFigures& figures() { return *figures_; }
  FangJianYinDao& guide() { return *guide_; }
  rt::Sprite* background() const { return bg_; }

 private:
  FangJian();
  void build();

  void clickForecourt();
  void clickMountain();
  void clickRefinRoom();
  void clickReady();
  void clickChi();
  void clickBox();
  void clickCangJingGe();
  void clickLianDan();
  void clickDati();
  void clickLy();
  void clickZhaoCha(int spot);
  void CleanCD(const rt::Json& data);
  void AddSpeedTime(const rt::Json& data);
  void outOfSpeedUps();
  void setDati();
  void wireZhaoCha();
  void openGemBag();
  void gemBagClosed();
  // Wires a tap on `bt` for this visit; `always` also takes taps that end a drag.

  std::shared_ptr<rt::MovieClip> mc_;
  rt::Sprite* bg_ = nullptr;
  rt::MovieClip* forecourt_bt_ = nullptr;
  rt::MovieClip* mountain_bt_ = nullptr;
  rt::MovieClip* refinRoomBt_ = nullptr;
  rt::MovieClip* ready_bt_ = nullptr;
  rt::MovieClip* speed_bt_ = nullptr;
  rt::MovieClip* chi_mc_ = nullptr;
  rt::MovieClip* box_ = nullptr;
  rt::MovieClip* cangJingGe_Bt_ = nullptr;
  rt::MovieClip* lianDanBt_ = nullptr;
  rt::MovieClip* dati_ = nullptr;
  rt::MovieClip* ly_bt_ = nullptr;
  rt::Sprite* zhaoCha_ = nullptr;
  rt::Sprite* cat_ = nullptr;
  rt::DisplayObject* cat_you_ = nullptr;
  rt::MovieClip* cat_mcc_ = nullptr;

  std::unique_ptr<ChildFigures> figures_;
  std::unique_ptr<FangJianYinDao> guide_;
  rt::Scope open_;   // the controls of the current visit
  rt::Scope chest_;  // the gem chest's wait for the gem bag
  rt::Scope riddle_; // the wait for the riddle's close
  bool boxBusy_ = false;
  bool shown_ = false;
};
