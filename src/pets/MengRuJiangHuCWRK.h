#pragma once
// The entrance panel of a beast map (1 白虎林 to 5 麒麟洞), opened from the back mountain's
// beast buttons and after guide step 21. It asks for the child's hang: a hang on any
// variant of this beast map goes straight to it; a hang on another map refuses the entry;
// no hang enters the start panel.
#include <memory>
#include <string>

#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"

class MengRuJiangHuCWRK : public rt::Sprite {
 public:
  static MengRuJiangHuCWRK& getInstance();
  // The name of beast map 1 to 5 ("" for any other number).
  static std::string beastName(int map);

  void show(rt::DisplayObjectContainer& parent, int map);
  void close();
  int map() const { return map_; }
  bool isOpen() const { return parent() != nullptr; }

 private:
  MengRuJiangHuCWRK();
  template <class T>
  friend T& rt::instanceOf();

  void HangInit(const rt::Json& data);
  void clickEnter();
  void openScreen();

  std::shared_ptr<rt::MovieClip> mc_;
  rt::MovieClip* title_mc_ = nullptr;
  rt::MovieClip* show_mc_ = nullptr;
  rt::Sprite* enter_bt_ = nullptr;
  rt::Sprite* back_bt_ = nullptr;
  rt::Sprite* back_ = nullptr;

  int map_ = 0;
  bool answered_ = false;
  rt::Json reply_ = rt::Json::object();
  std::string hangName_;  // the map of the current hang, "" for none
  rt::Scope open_;
};
