#pragma once
// The HUD portrait of the current child: head by sex, worn costume and emoji, nickname.
// With two children a switch button fans the other child's head out above it; a tap on
// that head makes that child the current one (`BabySet`, then a full account reload).
// A tap on the portrait's own head opens the character info.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Scope.h"

class RenWuTouXiang : public rt::Sprite {
 public:
  static std::shared_ptr<RenWuTouXiang> create();
  // Redraws the portrait and rebuilds the switcher from the store.
  void setData();

  // Shows the look of child `key` ("1" or "2") on a head shaped like the portrait's:
  // sex frame, costume frame and at most one emoji face. The sex is the child's own
  // unless `sex` names one (2 a girl, anything else a boy).
  static void drawHead(rt::MovieClip& head, const std::string& key, std::optional<long long> sex = std::nullopt);

  bool isShow() const { return isShow_; }
  int maxInt() const { return max_int_; }
  rt::MovieClip* view() const { return mc_.get(); }

 private:
  RenWuTouXiang() = default;
  void clickHead();
  void clickSwitch();
  void clickChild(const std::string& key);
  void openSwitcher();
  void closeSwitcher();
  void BabySet(const rt::Json& data);

  std::shared_ptr<rt::MovieClip> mc_;
  rt::MovieClip* head_mc_ = nullptr;
  rt::TextField* txt_ = nullptr;
  rt::Sprite* switch_bt_ = nullptr;
  rt::Sprite* mcc_ = nullptr;
  std::vector<std::shared_ptr<rt::MovieClip>> heads_;
  bool isShow_ = false;
  int max_int_ = 1;
  rt::Scope wires_;     // the portrait's own taps, for the whole run
  rt::Scope switcher_;  // the heads' rise while the switcher opens
};
