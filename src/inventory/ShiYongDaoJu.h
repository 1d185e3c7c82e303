#pragma once
// The quantity dialog: how many of something to use, combine, sell, convert or
// exchange, or to which tomb floor to sweep. A caller opens it in one of nine modes
// with an item id and a maximum; the player types a count (digits only) and confirms;
// the dialog sends the mode's command, applies the reply to the store (mostly through
// the reward popup or a result card) and closes. A refused command leaves it open with
// the entry as it was. A reply that comes after the dialog closed (or opened again for
// something else) is booked all the same; only what it would show is dropped. It leaves
// the poll alone.
#include <functional>
#include <memory>
#include <string>

#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"

class ShiYongDaoJu : public rt::Sprite {
 public:
  static ShiYongDaoJu& getInstance();
  // Mode 1 use, 2 combine crystals, 3 tomb sweep, 4 market sale, 5 fragments to
  // crystals, 6 fruit sale, 7 points exchange, 8 gem combine (para: the gem row),
  // 9 pet item, opened one box at a time; `maxNum` the largest count the caller allows.
  // `done` is what the opener books and shows of a reply once the dialog booked it (the
  // points shop its award and balance, the pet screen its lists), whether the dialog is
  // still open or not; the tomb's sweep is told by GameEvent GAME_OVER instead.
  void show(rt::DisplayObjectContainer& parent, int mode, const rt::Json& itemId, long long maxNum,
            const rt::Json& para = {}, std::function<void(const rt::Json& reply)> done = {});
  void close();
  bool isOpen() const { return parent() != nullptr; }

  // Sends the mode's command with the entered count, or says "请输入正确的数量".
  void clickYes();

  int type = 0;
  rt::Json itemId;
  long long maxNum = 0;
  long long old_max = 0;
  rt::Json para;

 private:
  ShiYongDaoJu();
  template <class T>
  friend T& rt::instanceOf();

  // What one confirm asked for, kept for its reply: the opening it came from, the item,
  // the count and the opener's `done`.
  struct Asked {
    long long opening = 0;
    rt::Json id;
    long long n = 0;
    std::function<void(const rt::Json& reply)> done;
  };

  void build();
  // The entered count; 0 when the entry is no count.
  long long entered() const;
  // True while the dialog is open in the opening that sent `at`.
  bool current(const Asked& at) const { return isOpen() && at.opening == opening_; }
  void UseSundries(const rt::Json& data, const Asked& at);
  void useTable(const rt::Json& data, const Asked& at);
  void EquipCrystaltCombine(const rt::Json& data, const Asked& at);
  void ExplorePlunder(const rt::Json& data, const Asked& at);
  void ItemSell(const rt::Json& data, const Asked& at);
  void EquipFragmentSeparate(const rt::Json& data, const Asked& at);
  void GardenSale(const rt::Json& data, const Asked& at);
  void PointExchange(const rt::Json& data, const Asked& at);
  void GemUp(const rt::Json& data, const Asked& at);
  void PetSkillBox(const rt::Json& data, const Asked& at);
  // One more of a one-at-a-time item held: the dialog stays for the next.
  bool staysForTheNext();

  std::shared_ptr<rt::MovieClip> mc_;
  rt::TextField* title_txt_ = nullptr;
  rt::TextField* show_txt_ = nullptr;
  rt::TextField* show_num_txt_ = nullptr;
  rt::TextField* shu_txt_ = nullptr;
  rt::TextField* use_num_txt_ = nullptr;
  rt::TextField* coin_txt_ = nullptr;
  std::function<void(const rt::Json& reply)> done_;  // of the current opening
  long long opening_ = 0;                            // counts the openings
  rt::Scope open_;
  rt::Scope replies_;  // the commands' replies, which book whether it is open or not
};
