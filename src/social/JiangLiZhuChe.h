#pragma once
// The registration award (JLZC_MC): the pair of awards of the band of server days in
// which the character registered, claimed once. The server grants them; the client
// books nothing and reloads the account after the claim.
#include <memory>
#include <string>

#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"

class JiangLiZhuChe : public rt::Sprite {
 public:
  static JiangLiZhuChe& getInstance();
  // `key`: the band, its first and last server day joined by "_".
  void show(rt::DisplayObjectContainer& parent, const std::string& key);
  void close();
  bool isOpen() const { return parent() != nullptr; }
  bool claimShown() const;
  std::string awardText(int box) const;  // 1 or 2

 private:
  JiangLiZhuChe() { name = "JiangLiZhuChe"; }
  template <class T>
  friend T& rt::instanceOf();
  void clickReceive();
  void AwardReg(const rt::Json& data);

  std::shared_ptr<rt::MovieClip> mc_;
  rt::Sprite* receive_bt_ = nullptr;
  std::string texts_[2];
  rt::Scope open_;
  rt::Scope claims_;
};
