#pragma once
// The HUD over the home scenes, made once the first time the game is entered and
// kept. This class holds the parts the main class drives: the luck widget, the
// portrait, the coin counter, the newcomer task tab (kept in GameGlobals::guideTask)
// and the reward panel. The bottom menu, the settings, mall and activity buttons
// and the treasure-dig countdown come with the HUD itself.
#include <memory>

#include "platform/Display.h"

class RenWuTouXiang;
class JiangLi;

class GameFace {
 public:
  static std::shared_ptr<GameFace> create();

  // Puts the HUD's parts on the middle layer; run each time the game is entered.
  void addFace();
  // Takes the first-purchase button away once a first-purchase pack is bought.
  void removeFirstBt();

  std::shared_ptr<RenWuTouXiang> renWu;
  std::shared_ptr<rt::MovieClip> luckSpeed;  // YQ_AN: name_txt, txt
  std::shared_ptr<rt::MovieClip> goldMc;     // GoldMc: num_txt
  JiangLi* jiangLiMc = nullptr;

 private:
  GameFace() = default;
};
