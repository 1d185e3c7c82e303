#pragma once
// The courtyard, where a returning player lands: the money tree whose coins the player
// sweeps up, the yard visitor who can be given a gift, the wishing well, the letters,
// the adventure NPC (or, while none is there, the dog), the herb-garden gate, the doors
// to the dice-board outing, the tavern and the room, three spots that answer a tap with
// a line, and today's hidden fragment scroll when it lies in the yard.
//
// Made once by the main class and kept; show() and close() bracket each visit, while
// setState(), setAVD() and showVisitor() also run when another scene is in front.
// A panorama 498 units wider than the screen (SceneDrag); a press on a coin collects
// instead of dragging.
#include <memory>
#include <string>
#include <vector>

#include "entry/SceneDrag.h"
#include "entry/TongQian.h"
#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Scope.h"

class YuanZiChangJing : public rt::Sprite {
 public:
  static constexpr double kDragWidth = 498;
  static constexpr int kCoinPlaces = 12;
  static constexpr int kMaxCoins = 10;
  static constexpr long long kCoinValue = 100;

  static std::shared_ptr<YuanZiChangJing> create();

  void show();
  void close();
  bool isShown() const { return shown_; }

  // Redraws the money tree from the coin it has made (each show and each poll).
  void setState();
  // Shows the adventure NPC or the dog (each poll, and after each show).
  void setAVD();
  // The yard visitor: a tap on it, or the main class after a poll's cards (no tap).
  void showVisitor(bool isClick = false);

  // How many coins the tree carries for the coin it has made.
  static int coinsFor(long long madeCoin);

  SceneDrag drag{kDragWidth};
  // The coins in their shuffled order (the first n carry coin).
  const std::vector<std::unique_ptr<TongQian>>& coins() const { return coins_; }
  long long nowGetCoin = 0;
  bool isGetCoin = false;
  rt::Sprite* background() const { return bg_; }

 private:
  YuanZiChangJing();
  void build();
  void shuffleCoins();

  void clickRoom();
  void clickShop();
  void clickPub();
  void clickGarden();
  void clickVisitor();
  void clickXuYuan();
  void clickFgcs();
  void clickAdv();
  void clickGou();
  void clickYu();
  void clickMa();
  void clickYuGan();
  void clickZhaoCha(int spot);
  void ReapCoin(const rt::Json& data);
  void MakeWish(const rt::Json& data);
  void GiveGift(const rt::Json& data, const rt::Json& itemId);
  void giftChosen(const rt::Json& itemId);
  void showVisitorCue();
  void showAmbient(rt::Sprite* bubble, const std::string& text);
  void wireZhaoCha();

  // Coin collecting: a gesture that began on a coin.
  TongQian* coinAt(rt::DisplayObject* target) const;
  void pressCoin(const rt::MouseEvent& e);
  void collect(TongQian* coin);
  void releaseCoins();

  std::shared_ptr<rt::MovieClip> mc_;
  rt::Sprite* bg_ = nullptr;
  std::shared_ptr<rt::MovieClip> tree_;
  rt::MovieClip* room_bt_ = nullptr;
  rt::MovieClip* shop_bt_ = nullptr;
  rt::MovieClip* pub_bt_ = nullptr;
  rt::MovieClip* garden_bt_ = nullptr;
  rt::MovieClip* visitor_ = nullptr;
  rt::DisplayObject* visitor_speak_ = nullptr;
  rt::TextField* visitor_name_txt_ = nullptr;
  rt::MovieClip* xuyuan_ = nullptr;
  rt::MovieClip* fgcs_ = nullptr;
  rt::MovieClip* adv_mc_ = nullptr;
  rt::MovieClip* gou_mc_ = nullptr;
  rt::MovieClip* yu_bt_ = nullptr;
  rt::MovieClip* ma_bt_ = nullptr;
  rt::MovieClip* yuGan_bt_ = nullptr;
  rt::Sprite* yu_speak_ = nullptr;
  rt::Sprite* ma_speak_ = nullptr;
  rt::Sprite* yuGan_speak_ = nullptr;
  rt::TextField* yu_speak_txt_ = nullptr;
  rt::TextField* ma_speak_txt_ = nullptr;
  rt::Sprite* zhaoCha_ = nullptr;

  std::vector<std::unique_ptr<TongQian>> coins_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
  rt::Scope open_;          // the controls of the current visit and their bubbles
  rt::Scope coinGesture_;   // the moves and the release of a collecting gesture
  rt::Scope visitorWait_;   // the visitor card's gift choice
  rt::Scope gift_;          // the gift's reply
  rt::Scope reaps_;         // the reaps' replies, which book after the visit too
  rt::Scope visitorCue_;    // the visitor's speech cue
  rt::Scope letters_;       // the letters card's close
  bool shown_ = false;
};
