#pragma once
// The pet screen: five lists drawn from the store (nests, eggs, hatching pools, skill
// books, pet items), buying one more nest or pool, hatching an egg, collecting or
// abandoning it, and putting a pet into battle or taking it off. Opening it or
// switching tabs sends nothing; every change is one command whose reply updates the
// store and the list it concerns.
//
// The pet detail opens it as a picker (a partner pet on tab 1, a skill book on tab 4):
// then the tabs and the buy control do nothing. A tapped pet goes to the detail as
// GameEvent SELECK_THING while the detail waits for a partner; a tapped book always
// goes out as GameEvent CLICK_STUDY. Both are dispatched on this screen.
#include <array>
#include <memory>

#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"

class PetBox;

class ChongWu : public rt::Sprite {
 public:
  static ChongWu& getInstance();

  // `select` 0 opens the last tab shown; above 0 opens that tab as a picker.
  void show(rt::DisplayObjectContainer& parent, int select = 0);
  // The five lists again from the store; works before the screen was ever opened.
  void setData();
  void clickBack();

  bool isOpen() const { return parent() != nullptr; }
  bool isPicker() const { return picker_; }
  int tab() const { return tab_; }
  PetBox& list(int n) const { return *boxes_[static_cast<size_t>(n < 1 || n > 5 ? 0 : n - 1)]; }

 private:
  ChongWu();
  template <class T>
  friend T& rt::instanceOf();

  void showTab(int n);
  void clickTab(int n);
  void clickBuy(rt::MouseEvent& e);
  void clickHelp();
  void clickRow(const char* type, const rt::Json& kind, const rt::Json& dataI, const rt::Json& dataII);
  void clickPet(const rt::Json& pet);
  void clickUpDown(const rt::Json& pet, long long frame);
  void clickHatch(const rt::Json& quality);
  void clickPool(long long pos, long long frame);
  void clickItem(const rt::Json& id);

  void PetAddHome(const rt::Json& data, long long price);
  void PetAddHatch(const rt::Json& data, long long price);
  void PetHatchEgg(const rt::Json& data, const std::string& quality);
  void PetHatchGet(const rt::Json& data);
  void PetHatchStop(const rt::Json& data);
  void PetTake(const rt::Json& data, const char* message);

  void fillPets();
  void fillEggs();
  void fillPools();
  void fillBooksAndItems();

  std::shared_ptr<rt::MovieClip> mc_;
  std::array<rt::MovieClip*, 5> s_{};
  rt::DisplayObjectContainer* content_ = nullptr;
  rt::MovieClip* add_mc_ = nullptr;
  rt::DisplayObject* back_ = nullptr;
  rt::DisplayObject* help_bt_ = nullptr;
  std::array<std::shared_ptr<PetBox>, 5> boxes_{};
  int tab_ = 1;
  bool picker_ = false;
  bool shown_ = false;  // the screen was shown since it was made
  rt::Scope open_;
};
