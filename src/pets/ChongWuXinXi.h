#pragma once
// The pet detail popup of one pet. This class holds opening it on a pet; the pet's
// card comes with the popup itself.
#include "core/PlaceholderPanel.h"
#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Runtime.h"

class ChongWuXinXi : public PlaceholderPanel {
 public:
  static ChongWuXinXi& getInstance();
  // `pet` is the pet's record as the snapshot's `pet_list.data` holds it.
  void show(rt::DisplayObjectContainer& parent, const rt::Json& pet);
  const rt::Json& pet() const { return pet_; }

 private:
  ChongWuXinXi();
  template <class T>
  friend T& rt::instanceOf();

  rt::Json pet_;
};
