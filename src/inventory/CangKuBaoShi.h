#pragma once
// The gem bag: the gems the account holds (`gem_list` of the store's `info`, type "1"-"5"
// -> level -> count) under five kind tabs; it books gem gains (`addGem`), opens the
// quantity dialog to compose a level into the next, and in socket mode is the gem picker
// of an empty socket (GameEvent SELECK_THING with the type and the level, after the
// player confirms). Every close dispatches GameEvent CLOSE.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"

class GameEvent;
class GemBox;

class CangKuBaoShi : public rt::Sprite {
 public:
  static constexpr int kKinds = 5;

  static CangKuBaoShi& getInstance();
  // Rebuilds the five lists from `gem_list`, each kind's levels ascending.
  void setData(int n = 0);
  // Books `num` gems of the id "type#level" (type 1-5, one-digit level), then rebuilds.
  void addGem(const std::string& gem, long long num);
  // Opens on `mc`, sliding in; `bo` true is socket mode.
  void show(rt::DisplayObjectContainer& mc, bool bo = false);
  // Unwires everything, dispatches CLOSE and leaves the parent.
  void clickClose();
  void close() { clickClose(); }

  bool isOpen() const { return parent() != nullptr; }
  // The entries of kind n (1-5) as last built.
  const std::vector<rt::Json>& entries(int n) const;
  GemBox* list(int n) const;

  bool isZhuangBei = false;
  int nowBoxInt = 1;
  long long selectGem = 0;
  long long selectGemLv = 0;

 private:
  CangKuBaoShi() { name = "CangKuBaoShi"; }
  template <class T>
  friend T& rt::instanceOf();

  void build();
  void refill();
  void showKind(int n);
  void clickTab(int n);
  void clickCompose(GameEvent& e);
  void clickGem(GameEvent& e);
  void clickHelp();
  void clickGuaJi();

  std::array<std::vector<rt::Json>, kKinds> lists_;
  std::shared_ptr<rt::MovieClip> mc_;
  rt::Sprite* mcc_ = nullptr;
  rt::DisplayObject* showGetGem_ = nullptr;
  std::array<rt::MovieClip*, kKinds> tabs_{};
  std::array<std::shared_ptr<GemBox>, kKinds> boxes_;
  rt::Scope open_;
};
