#pragma once
// The one result card of the client, around the UI symbol YXSJ_MC centred on the
// design. It plays the polled event batches queued in the store's `playerEvents`, one
// record at a time and, inside an outcome record, one entry at a time; each close shows
// the next, and the end of the queue dispatches GameEvent EVENT_OVER. The same object
// serves the courtyard's cards and the action result cards: a card kind decides what
// its close does. Every close dispatches GameEvent CLOSE last. The card families
// (ShiJianYardCards, ShiJianCraftCards, ShiJianActivityCards) open and fill it through
// its public operations; the frames are named in ShiJianCardFrames.h, the statuses and
// entry types in ShiJianStatus.h.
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
  // Arena challenge result (card kind 124). The courtyard's cards are opened through
  // ShiJianYardCards, the crafting and training results through ShiJianCraftCards.
  void showCCJPK(rt::DisplayObjectContainer& parent, bool isWin, const rt::Json& w_exp);
  // Puts the card on `parent` as card `kind` on `frame` with the close button wired and
  // pops it in; a card family fills its children after this.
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
  // The yard card last asked for ("visitor", "fg", "xuyuan", "fgcs"; "" for any other
  // card) and what it was given.
  const std::string& yardCard() const { return yardCard_; }
  const rt::Json& yardCardArgs() const { return yardCardArgs_; }

  // ----- filling the card on screen (the card families) -----
  // Shows `frame` from its layout, with the close button, and pops the card in; the
  // buttons of the card before and its item touch go.
  void setFrame(int frame);
  rt::TextField* txt(const std::string& name) const;
  rt::MovieClip* clip(const std::string& name) const;
  rt::DisplayObjectContainer* holder(const std::string& name = "mcc") const;
  // A picture in the icon holder `mcc`, replacing what it held.
  void icon(const std::string& picture, double w = 100, double h = 83);
  // The item the icon describes; touching the icon of an item frame shows it.
  void keepItem(const std::string& type, const rt::Json& id);
  void setYardCard(const std::string& name, const rt::Json& args);
  // The buttons of the card on screen: a new card or a close clears them.
  rt::Scope& cardScope() { return cardScope_; }
  // The bag a card waits on for a pick; a close or the queue's start clears it.
  rt::Scope& bagWait() { return bagWait_; }
  // Takes the card away without a close: its buttons answered it.
  void dismiss();
  // The nickname of the record's child (the current child for a record of the account).
  std::string nick() const;

  static constexpr double kX = 320, kY = 480;

 private:
  ShiJian();
  template <class T>
  friend T& rt::instanceOf();

  // queue
  rt::Json& storedQueue();
  void queueStep();
  bool showRecord(const rt::Json& record);
  void endQueue();
  void suspendQueue();
  void clickClose();
  void wireClose();

  // cards (ShiJianCards.cpp)
  void popIn();
  void wireItemTap();
  bool showEntry(const rt::Json& entry);
  // One per entry type; true when the card waits for its close.
  bool showArtStudy(const rt::Json& entry);
  bool showSecretPath(const rt::Json& entry);
  bool showArtUp(const rt::Json& entry);
  bool showCoin(const rt::Json& entry);
  bool showAttributes(const rt::Json& entry);
  bool showExperience(const rt::Json& entry);
  bool showFind(const rt::Json& entry);
  bool showMasterFavour(const rt::Json& entry);
  bool showCultivation(const rt::Json& entry);
  bool showAdoptionOffer(const rt::Json& entry);
  bool showBookEntry(const rt::Json& entry);
  bool showTreasureEntry(const rt::Json& entry);
  bool showMeridianEntry(const rt::Json& entry);
  bool showAchievement(const rt::Json& entry);
  bool keepCard();
  void showArtLearnt(const rt::Json& artId, const rt::Json& lv, bool onTheWayHome);
  void showArtFailure(const rt::Json& artId, const rt::Json& wExp);
  void showInnerBook(const rt::Json& id, const rt::Json& num);
  void showMeridianBook(const rt::Json& id, const rt::Json& num);
  void showTreasure(const rt::Json& tplTid);
  void clickNoChild();
  void clickShowChild();
  // The queue's own cards; false for a record they cannot tell, which the queue passes by.
  bool showArenaRank(const rt::Json& record);
  bool showTombRank(const rt::Json& record);
  bool showTavernWork(const rt::Json& record);
  bool showInviteFragment(const rt::Json& record);
  bool showMineResult(const rt::Json& record);
  void showEmpty();
  bool onTrip() const;  // the current outcome record is a trip's (not training)
  long long recordChild() const;  // the record's child, else the current one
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
  bool queueCardShown_ = false;  // a card of the running queue stands on the card object
  rt::Json item_;  // the item of the last item entry, for the description
  std::string yardCard_;
  rt::Json yardCardArgs_;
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
