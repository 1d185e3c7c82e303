/*
 * Fills a goods cell from an item row, choosing the picture by the row's id. The cell owns its
 * clip through `mc_`, while the other part pointers are plain views into that clip.
 */
#include "Item/ShopItem.h"

#include "core/LoadSwf.h"
#include "utils/GameGlobals.h"

ShopItem::ShopItem() {
  mc_ = LoadSwf::Instance().getSwfElement("ShopItem");
  addChild(mc_);
  tu_ = rt::child<rt::Sprite>(mc_.get(), "tu");
  xz_mc_ = rt::child<rt::DisplayObject>(mc_.get(), "xz_mc");
  name_txt_ = rt::child<rt::TextField>(mc_.get(), "name_txt");
  price_txt_ = rt::child<rt::TextField>(mc_.get(), "price_txt");
  xz_mc_->visible = false;
  buttonMode = true;
}

void ShopItem::setItem(const rt::Json& row) {
  _obj = row;
  _id = rt::jint(row, "id");
  name_txt_->setText(rt::jstr(row, "name"));
  price_txt_->setText(rt::jstr(row, "price"));
  // Clears the previous picture first, or a refilled cell would stack them. Id 12 asks for "T_12".
  tu_->removeChildren();
  tu_->addChild(GameGlobals::creatBitMap("T_" + rt::jstr(row, "id"), 100, 83));
}

void ShopItem::setXZ(bool on) { xz_mc_->visible = on; }
bool ShopItem::isXZ() const { return xz_mc_->visible; }
