#pragma once
// One list of the pet screen, drag-scrolled, 580 x 640: the nests, the eggs, the
// hatching pools, the skill books or the pet items, each filled by its own filler from
// the store's copy. Rows are pooled and reused by index on every refill; a refill
// leaves the rows it still shows in place.
//
// A tap that ends no drag plays the click sound and dispatches, with the row kind's
// name as `data`: a nest's battle control CLICK_USE (the pet, the control's frame), the
// rest of a filled nest CLICK_THIS (the pet); an egg's hatch button CLICK_USE (the
// quality); a pool's control CLICK_USE (the position, the control's frame); a book
// CLICK_USE (the book id); an item's use button CLICK_USE (the item id). Other taps,
// and an empty nest, dispatch nothing.
//
// The pools list counts its eggs down with one 1-second timer of its own, made the
// first time it starts. The timer belongs to the list, not to an open of the screen:
// closing the screen leaves the pools counting.
#include <memory>
#include <string>

#include "Item/Box.h"
#include "platform/Json.h"
#include "platform/Timer.h"

class PetBox : public Box {
 public:
  static constexpr double kWidth = 580, kHeight = 640;
  // More rows than this are never made, whatever count a reply names.
  static constexpr long long kMaxRows = 500;

  PetBox();
  ~PetBox() override;

  void ceartPetListBox(long long max, const rt::Json& data, const rt::Json& take);
  void ceartEggListBox(const rt::Json& data);
  void ceartPetHatchListBox(long long max, const rt::Json& data);
  void ceartBookListBox(const rt::Json& data);
  void ceartItemListBox(const rt::Json& data);

  // The pools take the stored clock where it says less, then count each second.
  void startTimeDown();
  void stopTimeDown();
  bool counting() const { return timer_ && timer_->running(); }

  size_t shownCount() const { return shown_; }
  template <class Row>
  Row* row(size_t i) const {
    return i < shown_ ? static_cast<Row*>(boxs[i].get()) : nullptr;
  }

 private:
  template <class Row>
  Row& place(size_t i, double pitch, const char* kind);
  void finish(size_t n);
  void arm(rt::DisplayObject& row, const char* kind);
  void clickRow(rt::DisplayObject& row, const char* kind, rt::MouseEvent& e);
  void tick();

  size_t shown_ = 0;
  size_t kept_ = 0;
  std::shared_ptr<rt::Timer> timer_;
  rt::ListenerId tickId_ = 0;
};
