#pragma once
// The help card: one overlay whose pages are the numbered frames of its page holder,
// each drawn with its text. Pages 6, 9 and 20 hold reward tables filled from the
// configuration tables at every opening. A page taller than the card's window can be
// dragged; the card closes only by its close button.
#include <memory>

#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"

class DianJiBangZhu {
 public:
  static constexpr int kPages = 46;

  static DianJiBangZhu& getInstance();

  // Opens page `n` on `mc`. A page number outside 1..46 is refused (nothing opens or
  // changes) and false is returned.
  bool show(rt::DisplayObjectContainer& mc, int n);

  bool isOpen() const { return root_->parent() != nullptr; }
  int page() const { return mcc_->currentFrame(); }
  std::shared_ptr<rt::MovieClip> view() const { return root_; }

 private:
  DianJiBangZhu();
  template <class T>
  friend T& rt::instanceOf();

  void fillTable(const rt::Json& table, const char* awardField, const char* fieldPrefix);
  void pressPage(rt::MouseEvent& e);
  void clickClose();

  std::shared_ptr<rt::MovieClip> root_;
  rt::MovieClip* mcc_ = nullptr;
  rt::Sprite* tuo_mc_ = nullptr;
  rt::Sprite* close_mc_ = nullptr;
  rt::Scope open_;
  rt::Scope drag_;  // the release that ends a drag of the page
};
