#pragma once
// The tomb scene, shown on the middle layer over the HUD. While it is open the poll
// pauses; its back control asks for the back mountain with GameEvent::GO_TO_Mountain.
// The floors, the runs and the first-visit introduction come with the tomb itself.
#include <memory>

#include "platform/Display.h"
#include "platform/Scope.h"

class GuMuTanXian : public rt::Sprite {
 public:
  static std::shared_ptr<GuMuTanXian> create();
  void show();
  void close();
  bool isShown() const { return shown_; }

 private:
  GuMuTanXian() = default;
  void clickBack();
  std::shared_ptr<rt::MovieClip> mc_;
  rt::Sprite* back_bt_ = nullptr;
  rt::Scope open_;
  bool shown_ = false;
};
