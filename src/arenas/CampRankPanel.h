#pragma once
// The camp war's rank panel (`rank_mc` of the screen): five kinds of ranking, each on its
// tab, over the whole war or the player's own server, with the player's own place.
#include <functional>
#include <memory>
#include <string>

#include "Item/ClickBox.h"
#include "Item/CampRankItem.h"
#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Scope.h"

class CampRankPanel {
 public:
  static constexpr int kKinds = 5;
  static constexpr double kRowSpace = 50;

  // `send` sends one message over the war's socket.
  CampRankPanel(rt::Sprite& panel, std::function<void(const std::string&, const rt::Json&)> send);

  // Opens on kind 1 to 5; 0 opens the kind shown last (kind 1 the first time).
  void open(int kind = 0);
  void close();
  bool isOpen() const { return panel_.visible; }
  // "CampMap_lookRankInfo".
  void lookRankInfo(const rt::Json& d);

  // The rank kind's `t`, with "_sid" for the own server.
  static std::string kindKey(int kind, bool ownServer);

  int now_rank_id = 0;
  int now_title = 0;
  bool is_show_myArea_rank = false;
  ClickBox& list() const { return *list_; }

 private:
  void ask(int kind);
  void clickTab(int kind);
  void clickOwnServer();
  rt::MovieClip& tab(int kind) const;

  rt::Sprite& panel_;
  std::function<void(const std::string&, const rt::Json&)> send_;
  std::shared_ptr<ClickBox> list_;
  rt::TextField* title1_txt_ = nullptr;
  rt::TextField* my_name_ = nullptr;
  rt::TextField* num_txt_ = nullptr;
  rt::Sprite* chen_1_ = nullptr;
  double restY_ = 0;
  rt::Scope open_;
};
