#pragma once
// The back mountain, reached from the room: the children training here, the tomb's
// gate (from level 8, with the child at home), the five pet hang-map entrances (from
// level 10), the sage who gives martial arts through his synthesis screen or, while he
// is away, his stone, and the door back to the room. It sends no command of its own.
//
// Made once by the main class and kept; show() and close() bracket each visit, while
// setState() also runs from the poll when another scene is in front. A panorama 372
// units wider than the screen (SceneDrag); every tap is ignored when its gesture was
// a drag.
#include <memory>

#include "entry/ChildFigure.h"
#include "entry/SceneDrag.h"
#include "platform/Display.h"
#include "platform/Scope.h"

class HouShanChangJing : public rt::Sprite {
 public:
  static constexpr double kDragWidth = 372;
  static constexpr int kPetMaps = 5;

  static std::shared_ptr<HouShanChangJing> create();

  void show();
  void close();
  bool isShown() const { return shown_; }

  // Redraws the children in training and the sage (each show and each poll).
  void setState();

  SceneDrag drag{kDragWidth};
  ChildFigures& figures() { return *figures_; }
  rt::Sprite* background() const { return bg_; }

 private:
  HouShanChangJing();
  void build();

  void clickRoom();
  void clickExport();
  void clickPetMap(int map);
  void clickTianJi();
  void clickTianJiShi();

  std::shared_ptr<rt::MovieClip> mc_;
  rt::Sprite* bg_ = nullptr;
  rt::MovieClip* room_bt_ = nullptr;
  rt::MovieClip* export_bt_ = nullptr;
  rt::MovieClip* chongwu_bt_[kPetMaps] = {};
  rt::MovieClip* tianJi_ = nullptr;
  rt::MovieClip* tianJiShi_ = nullptr;

  std::unique_ptr<ChildFigures> figures_;
  rt::Scope open_;
  bool shown_ = false;
};
