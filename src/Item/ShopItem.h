#pragma once
// A goods cell of the market: the goods' picture, name and coin price, and the frame
// that marks the goods chosen. A tap on the cell reaches the market by its own listener.
#include <memory>

#include "platform/Display.h"
#include "platform/Json.h"

class ShopItem : public rt::Sprite {
 public:
  ShopItem();
  // Shows one row of the item table.
  void setItem(const rt::Json& row);
  void setXZ(bool on);
  bool isXZ() const;

  const rt::Json& obj() const { return _obj; }
  long long id() const { return _id; }

 private:
  std::shared_ptr<rt::MovieClip> mc_;
  rt::Sprite* tu_ = nullptr;
  rt::DisplayObject* xz_mc_ = nullptr;
  rt::TextField* name_txt_ = nullptr;
  rt::TextField* price_txt_ = nullptr;
  rt::Json _obj;
  long long _id = 0;
};
