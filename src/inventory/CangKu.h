#pragma once
// The bag and item picker. This class holds the refresh the snapshot and the poll
// call after the store's lists changed; the category lists and the picker come with the bag.
#include <memory>

#include "platform/Runtime.h"

class CangKu {
 public:
  static CangKu& getInstance();
  // Rebuilds the bag's category lists from the store.
  void setData(bool refresh = true);
  // Adds `count` (negative takes away) to the stack of item `id` in the store's `items`:
  // a stack that reaches 0 goes, an id without a stack is appended; then the lists are rebuilt.
  void changeItem(long long id, long long count, bool refresh = true);

 private:
  CangKu() = default;
  template <class T>
  friend T& rt::instanceOf();
};
