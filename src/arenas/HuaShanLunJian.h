#pragma once
// The monthly cross-server tournament "论剑": five level brackets, sign-up by level, the
// hall with each bracket's count, winner and stake, the bracket view with the player's own
// bouts (revealed one replay at a time before the end) and the top eight, and a stake on
// one server per bracket. The screen keeps the phase countdown itself and asks again at 0.
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"
#include "platform/Timer.h"

class ServerGuessBox;

class HuaShanLunJian : public rt::Sprite {
 public:
  static constexpr int kBrackets = 5;
  static HuaShanLunJian& getInstance();
  void show(rt::DisplayObjectContainer& parent);
  void close();
  bool isOpen() const { return parent() != nullptr; }

  rt::MovieClip* view() const { return mc_.get(); }
  const rt::Json& state() const { return data_; }
  ServerGuessBox& serverList() const { return *servers_; }
  // The own-bout rows made since the screen was opened.
  const std::vector<std::shared_ptr<rt::MovieClip>>& boutRows() const { return rows_; }
  // A bracket's label ("81级以上", "41-60级"); empty for a bracket without its entry.
  std::string label(int bracket) const;

 private:
  HuaShanLunJian();
  template <class T>
  friend T& rt::instanceOf();

  struct Bracket {
    bool has = false;
    long long t = 0;
    long long places = 0;
  };

  void ServerArenaInfo(const rt::Json& d);
  void ServerArenaSign(int bracket);
  void ServerArenaInfoLv(int bracket, const rt::Json& d);
  void ServerArenaLog(const rt::Json& d, int row);
  void ServerArenaStake();
  void sendInfo();
  void sendLog(const std::string& id, int row);

  void clickEnter();
  void clickHelp();
  void clickAction(int bracket);
  void clickStake(int bracket);
  void clickConfirm();
  void onTick();

  void drawHall();
  void openView(int bracket);
  void showOwn();
  void showTop();
  void fillBout(rt::Sprite& clip, const rt::Json& bout, bool topEight);
  long long stakeOf(int bracket) const;

  std::shared_ptr<rt::MovieClip> mc_;
  rt::Sprite* join_mc_ = nullptr;
  rt::Sprite* daTing_mc_ = nullptr;
  rt::Sprite* xiaZhu_mc_ = nullptr;
  rt::Sprite* zhanDou_mc_ = nullptr;
  rt::MovieClip* jinRu_mc_ = nullptr;
  rt::MovieClip* stake_type_mc_ = nullptr;
  rt::MovieClip* select_mc_ = nullptr;
  rt::Sprite* baQiang_mc_ = nullptr;
  rt::Sprite* my_zhanDou_mc_ = nullptr;
  rt::Sprite* my_mcc_ = nullptr;
  rt::Sprite* no_mc_ = nullptr;
  std::array<rt::Sprite*, kBrackets> list_{};
  std::shared_ptr<ServerGuessBox> servers_;
  std::shared_ptr<rt::Timer> timer_;

  std::array<Bracket, kBrackets> brackets_{};
  rt::Json data_ = rt::Json::object();
  rt::Json detail_ = rt::Json::object();
  long long signDown_ = 0, startDown_ = 0, endDown_ = 0;
  std::string phase_;
  int viewBracket_ = 0;   // the bracket whose action button was tapped last
  int stakeBracket_ = 0;  // the bracket whose stake panel is open
  long long chosen_ = 0;  // the server chosen in that panel
  std::vector<std::shared_ptr<rt::MovieClip>> rows_;
  std::vector<std::string> rowIds_;
  std::map<const rt::DisplayObject*, std::string> topIds_;  // battle ids of the top-eight clips
  rt::Scope open_;
};
