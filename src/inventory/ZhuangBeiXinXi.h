#pragma once
// The equipment detail: one owned piece, an equipment piece ("ThingEquip"), a treasure
// ("ThingTreasure") or an amulet ("Amulet"), with its whole state and every operation on
// it: wearing and taking off (also run by the bag's picker), the lock, the rank, the
// forging operations (ZhuangBeiXinXiForge.cpp) and the gem sockets and the awakening
// (ZhuangBeiXinXiGems.cpp). The record shown is kept in step with the store's entry of
// the same id. The wear button closes the screen before its reply; the wear replies
// mirror the change into the store, the bag and the equipment panel.
#include <array>
#include <memory>
#include <string>

#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"

class GameEvent;

class ZhuangBeiXinXi : public rt::Sprite {
 public:
  static constexpr int kSockets = 4;
  static constexpr int kBloodLines = 4;

  static ZhuangBeiXinXi& getInstance();

  void show(rt::DisplayObjectContainer& parent, const std::string& kind, const rt::Json& tpl, const rt::Json& record);
  void clickClose();

  // ----- wear operations (also the bag picker's) -----
  void startEquipTakeOn(const rt::Json& eid);
  void startEquipTakeOff(const rt::Json& eid);
  void startReplaceEquip(int slot, const rt::Json& eid);
  void startTreasureTakeOn(const rt::Json& tid, long long prevPos = 0, const rt::Json& prevBaby = 0);
  void startTreasureTakeOff(const rt::Json& tid, long long pos);
  void startAmuletTakeOn(const rt::Json& tid);
  void startAmuletTakeOff(const rt::Json& tid);
  void startReplaceAmulet(const rt::Json& tid);

  // ----- the costs the questions state -----
  // Coins of strengthening equipment of template grade `slv`: 5000 x 2^(slv - 1).
  static long long strengthenCost(long long slv);
  // The star-up coins of the fixed table: 1000 x lv x 2^star_lv (0 outside lv 1-5, stars 0-4).
  static long long starCoins(long long lv, long long starLv);
  // Entry n (from 0) of a comma list; "" when there is none.
  static std::string listEntry(const std::string& list, long long n);
  // Field `field` (from 0) of entry `entry` of a comma list of "_"-joined fields, as a
  // number; 0 when either is missing.
  static long long listField(const std::string& list, long long entry, size_t field);

  bool isOpen() const { return parent() != nullptr; }
  const std::string& kind() const { return kind_; }
  const rt::Json& record() const { return record_; }
  const rt::Json& tpl() const { return tpl_; }
  bool gemPanelShown() const;
  bool jueXingShown() const;

  bool isShow = false;

 private:
  ZhuangBeiXinXi();
  template <class T>
  friend T& rt::instanceOf();

  bool isEquip() const { return kind_ == "ThingEquip"; }
  bool isTreasure() const { return kind_ == "ThingTreasure"; }
  bool isAmulet() const { return kind_ == "Amulet"; }
  // Renders a record of the kind shown; for equipment it also becomes the store's entry.
  void setData(const rt::Json& record);
  void renderSockets();
  void resetRank();
  void wireOpen();

  // ----- this screen's taps -----
  void clickTiHuan();
  void clickLock();
  void clickRank();

  // ----- replies of the wear commands -----
  void EquipTakeOn(const rt::Json& data);
  void EquipTakeOff(const rt::Json& data);
  void TreasureTakeOn(const rt::Json& data, long long prevPos, const rt::Json& prevBaby);
  void TreasureTakeOff(const rt::Json& data, long long pos);
  void AmuletTakeOn(const rt::Json& data);
  void AmuletTakeOff(const rt::Json& data, bool reopenPicker);
  void EquipLock(const rt::Json& data, const rt::Json& eid);
  void EquipRank(const rt::Json& data);

  // ----- forging (ZhuangBeiXinXiForge.cpp) -----
  void clickStrengthen();
  void clickUpStar();
  void clickForging();
  void clickBlood();
  void clickBloodLock(int line);
  void clickJingLian();
  void clickFengJie();
  void clickCompose();
  // The replies of a piece asked about by its id (`eid`, `t_id`): what they book reaches the
  // store, the bag, the purse and the equipment panel whether or not the detail still shows
  // that piece; only the result card and the detail's own view wait for it.
  void EquipStrengthen(const rt::Json& data, const rt::Json& eid);
  void TreasureStrengthen(const rt::Json& data, const rt::Json& tid, long long before);
  void EquipUpStar(const rt::Json& data, const rt::Json& eid);
  void EquipForge(const rt::Json& data, const rt::Json& eid);
  void EquipBlood(const rt::Json& data, const rt::Json& eid);
  void EquipBloodLock(const rt::Json& data, int frameBefore);
  void EquipForgeChg(const rt::Json& data, const char* key, const rt::Json& id);
  void EquipSeparate(const rt::Json& data);
  void TreasureSeparate(const rt::Json& data);
  void AmuletUp(const rt::Json& data, const rt::Json& tid);
  void separate();
  // Asks, and on OK sends `command` with the piece's `eid`; the reply goes to `reply` with it.
  void askAndSend(const std::string& question, const char* command,
                  void (ZhuangBeiXinXi::*reply)(const rt::Json&, const rt::Json&));
  // A reply with the new record, the coin after it and the item it used; `card` is the
  // result card that shows it while the detail shows the piece.
  using ResultCard = void (*)(rt::DisplayObjectContainer& parent, const rt::Json& piece);
  void forged(const rt::Json& data, const rt::Json& eid, ResultCard card);
  // True while the detail is open on the piece whose `key` is `id`.
  bool showing(const char* key, const rt::Json& id) const;
  // A new equipment record booked without the detail: the stored row, the coin and item
  // the reply reports, and the panel when the current child wears it.
  void bookEquipAway(const rt::Json& piece, const rt::Json& costs);
  // Coin, the HUD and a used item after a forging reply that reports them.
  void bookForgeReply(const rt::Json& data);
  // A piece the current child wears goes on the panel again after its record changed.
  void refreshWorn(const rt::Json& record);

  // ----- gems and awakening (ZhuangBeiXinXiGems.cpp) -----
  void clickSocket(int socket);
  void openSocket();
  void pickGem(int socket);
  void showGemPanel(int socket);
  void hideGemPanel();
  // The socket and awakening replies book on the piece they were asked for (`eid`), whether
  // the detail still shows it or not; only the messages and the detail's view wait for it.
  void GemOpen(const rt::Json& data, long long cost, const rt::Json& eid);
  void GemTakeOn(const rt::Json& data, const rt::Json& eid);
  void GemTakeOff(const rt::Json& data, const rt::Json& eid);
  // A socket reply for a piece the detail no longer shows: its record and the gem stock
  // booked. False while the detail shows the piece.
  bool bookSocketAway(const rt::Json& data, const rt::Json& eid);
  void clickJueXing();
  void clickSelect();
  void onChosen(GameEvent& e);
  void stopChoosing();
  void clickYes();
  void closeJueXing();
  // What an awakening asked for: the base-key entry of its grade, the kept and the consumed
  // piece, and whether they are treasures.
  struct Awakening {
    rt::Json entry, kept, consumed;
    bool treasure = false;
  };
  void GainAct(const rt::Json& data, const Awakening& asked);
  // The `gain` base-key entry of the piece's template grade: "" when there is none.
  std::string gainEntry() const;

  // Store helpers: the row of `list` whose `key` equals `id` (nullptr when none).
  static rt::Json* storeRow(const char* list, const char* key, const rt::Json& id);
  static void addCoin(long long n);

  std::string kind_;
  rt::Json tpl_;
  rt::Json record_;
  rt::Json waitingEquip_;   // the piece to wear once a replace's take-off is granted
  rt::Json waitingAmulet_;
  rt::Json chosen_;         // the awakening's consumed piece
  int pendingSocket_ = 0;

  // base keys read when the screen is made
  long long maxStrengthen_ = 0;
  std::string takeGem_;
  std::string bloodLock_;
  std::string gain_;

  std::shared_ptr<rt::MovieClip> mc_;
  rt::TextField *name_txt_ = nullptr, *intr_txt_ = nullptr, *lian_int_ = nullptr, *show_txt_ = nullptr;
  rt::TextField *lian_txt_ = nullptr, *xing_txt_ = nullptr, *ping_txt_ = nullptr, *jue_ = nullptr;
  rt::TextField *jue_txt_ = nullptr, *score_txt_ = nullptr, *baby_txt_ = nullptr, *rank_txt_ = nullptr;
  rt::MovieClip* xing_ = nullptr;
  std::array<rt::TextField*, kBloodLines> ping_{};
  std::array<rt::MovieClip*, kBloodLines> xls_{};
  std::array<rt::Sprite*, kSockets + 1> socket_{};
  rt::Sprite* gem_mc_ = nullptr;
  rt::Sprite* jueXing_mc_ = nullptr;
  rt::Sprite *close_mc_ = nullptr, *fengJie_ = nullptr, *upStar_bt_ = nullptr, *upStrengthen_bt_ = nullptr;
  rt::Sprite *upBlood_bt_ = nullptr, *forging_bt_ = nullptr, *jingLian_ = nullptr, *compose_bt_ = nullptr;
  rt::Sprite *jueXing_bt_ = nullptr, *see_rank_bt_ = nullptr;
  rt::MovieClip *tiHuan_ = nullptr, *suo_mc_ = nullptr;
  rt::Scope open_;    // one showing of the screen
  rt::Scope replies_; // the lock, forging, socket and awakening replies, which book whether it is open or not
  rt::Scope gem_;     // the gem panel's take-off button
  rt::Scope pick_;    // a socket's gem pick in the gem bag
  rt::Scope choose_;  // the awakening's choice in the bag
};
