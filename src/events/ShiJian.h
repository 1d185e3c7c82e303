#pragma once
// The one result card of the client, around the UI symbol YXSJ_MC centred on the
// design. It plays the polled event batches queued in the store's `playerEvents`, one
// record at a time and, inside an outcome record, one entry at a time; each close shows
// the next, and the end of the queue dispatches GameEvent EVENT_OVER. The same object
// serves the courtyard's cards and the action result cards: a card kind decides what
// its close does. Every close dispatches GameEvent CLOSE last.
//
// Nothing the queue holds is dropped: a poll that starts the queue while it runs only
// brings the card to the front, the queue goes on after an adoption offer, and a card
// of another kind opened over the queue puts what was not yet shown back at the front
// of the store's queue.
#include <deque>
#include <map>
#include <memory>
#include <string>

#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"

class ShiJian : public rt::Sprite {
 public:
  static ShiJian& getInstance();

  // ----- the event queue -----
  // Starts the queue of the store's `playerEvents` on `parent` (the top layer).
  void showEvents(rt::DisplayObjectContainer& parent);
  // Removes the adoption offer card; the queue then goes on.
  void closeChildThis();
  bool isQueueRunning() const { return queueOn_; }

  // ----- cards opened by screens -----
  // Arena challenge result (card kind 124).
  void showCCJPK(rt::DisplayObjectContainer& parent, bool isWin, const rt::Json& w_exp);
  // The courtyard's cards (ShiJianYardCards.cpp).
  void showVisitor(rt::DisplayObjectContainer& parent, long long id, int frame = 0, bool isClick = true);
  void showFg(rt::DisplayObjectContainer& parent, const rt::Json& reply);
  void showXuYuan(rt::DisplayObjectContainer& parent, const rt::Json& reply);
  void showFGCS(rt::DisplayObjectContainer& parent, const rt::Json& unused = {});
  // Crafting and training results, opened by the screens' reply handlers on the top
  // layer (ShiJianCraftCards.cpp).
  void showEquipStrengthen(rt::DisplayObjectContainer& parent, const rt::Json& piece, long long rate,
                           const std::string& kind);
  void showCompose(rt::DisplayObjectContainer& parent, const rt::Json& result);
  void showComposeEquip(rt::DisplayObjectContainer& parent, const rt::Json& piece);
  void showSeparateEquip(rt::DisplayObjectContainer& parent, const rt::Json& gain, const std::string& kind);
  void showMeltingTreasure(rt::DisplayObjectContainer& parent, const rt::Json& gain);
  void showCombineTreasure(rt::DisplayObjectContainer& parent, const rt::Json& tplId);
  void showEquipForging(rt::DisplayObjectContainer& parent, const rt::Json& piece);
  void showEquipBlood(rt::DisplayObjectContainer& parent, const rt::Json& piece);
  void showEquipUpStar(rt::DisplayObjectContainer& parent, const rt::Json& piece);
  void showEquipForgeChg(rt::DisplayObjectContainer& parent, const rt::Json& oldPiece, const rt::Json& newPiece,
                         const std::string& kind);
  void showCrystaltCombine(rt::DisplayObjectContainer& parent, const rt::Json& gain);
  void showEquipCrystaltCombine(rt::DisplayObjectContainer& parent, const rt::Json& gain);
  void showLianHua(rt::DisplayObjectContainer& parent, const rt::Json& result);
  void showTechStudy(rt::DisplayObjectContainer& parent, const rt::Json& result);
  void showGetPet(rt::DisplayObjectContainer& parent, const rt::Json& pet);
  // Puts the card on `parent` as card `kind` on `frame` with the close button wired and
  // pops it in; an action card fills its children after this.
  void openCard(rt::DisplayObjectContainer& parent, int kind, int frame);
  // Takes a card that is not the queue's away and dispatches GameEvent CLOSE.
  void close();

  bool isOpen() const { return parent() != nullptr; }
  int kind() const { return kind_; }
  int frame() const;
  // The card symbol, and a text of the frame shown ("" when the frame has none).
  rt::MovieClip& symbol() const { return *mc_; }
  std::string textOf(const std::string& name) const;
  // The item the icon describes ({type, id}), null when the card shows none.
  const rt::Json& shownItem() const { return item_; }
  // The yard card last asked for ("visitor", "fg", "xuyuan", "fgcs") and what it was given.
  std::string card;
  rt::Json shown;

  static constexpr double kX = 320, kY = 480;
  static constexpr int kEmptyFrame = 52;
  static constexpr int kAdoptionFrame = 27;

 private:
  ShiJian();
  template <class T>
  friend T& rt::instanceOf();
  // The card families kept in files of their own fill frames of this object.
  friend class ShiJianActivityCards;
  friend class ShiJianYardCards;
  friend class ShiJianCraftCards;

  // queue
  rt::Json& storedQueue();
  void queueStep();
  bool showRecord(const rt::Json& record);
  void endQueue();
  void suspendQueue();
  void clickClose();
  void wireClose();

  // cards (ShiJianCards.cpp)
  void setFrame(int frame);
  void popIn();
  rt::TextField* txt(const std::string& name) const;
  rt::MovieClip* clip(const std::string& name) const;
  void icon(const std::string& picture, double w = 100, double h = 83);
  void keepItem(const std::string& type, const rt::Json& id);
  void wireItemTap();
  bool showEntry(const rt::Json& entry);
  void showAchievement(const rt::Json& entry);
  void showArtLearnt(const rt::Json& artId, const rt::Json& lv, bool onTheWayHome);
  void showArtFailure(const rt::Json& artId, const rt::Json& wExp);
  void showInnerBook(const rt::Json& id, const rt::Json& num);
  void showMeridianBook(const rt::Json& id, const rt::Json& num);
  void showTreasure(const rt::Json& tplTid);
  bool showAdoptionOffer(const rt::Json& child);
  void clickNoChild();
  void clickShowChild();
  void showArenaRank(const rt::Json& record);
  void showTombRank(const rt::Json& record);
  void showTavernWork(const rt::Json& record);
  void showInviteFragment(const rt::Json& record);
  void showMineResult(const rt::Json& record);
  void showActivityCard(const rt::Json& record);
  void showEmpty();
  long long recordChild() const;  // the record's child, else the current one
  std::string nick() const;
  int childSexFrame() const;
  bool recordChildIsCurrent() const;
  void artUpdate(const rt::Json& artId, const rt::Json& lv);

  std::shared_ptr<rt::MovieClip> mc_;
  rt::Sprite* close_mc_ = nullptr;

  std::weak_ptr<rt::DisplayObjectContainer> parent_;  // the layer the queue stands on
  bool queueOn_ = false;
  std::deque<rt::Json> batch_;    // records of the current batch not yet shown
  std::deque<rt::Json> pending_;  // entries of the current outcome record not yet shown
  rt::Json record_;               // the record on screen
  long long status_ = 0;          // status and child of the current outcome record
  long long baby_ = 0;
  int kind_ = 0;
  rt::Json child_;  // the offered child of an adoption offer on screen
  rt::Json offerEntry_;
  bool offerShown_ = false;
  rt::Json item_;  // the item of the last item entry, for the description
  bool reload_ = false;
  // Each text's layout text, taken the first time its frame shows: a new card starts
  // from the layout, never from the previous card's words.
  std::map<const rt::TextField*, std::string> layout_;

  rt::Scope closeWire_;
  rt::Scope itemTap_;
  rt::Scope offer_;
  rt::Scope cardScope_;  // the other buttons of the card on screen; a new card or a close clears them
  rt::Scope bagWait_;    // the bag a card waits on for a pick
};
