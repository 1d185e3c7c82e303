#pragma once
// The costume screen of the current child: on the first tab the six costumes of the
// child's sex (made once from five cloths, worn one at a time, refined for random
// attributes), on the second the face accessories (bought once, then worn or taken
// off). What the child wears decides its portrait everywhere, through the account
// reload that wearing brings. The event poll is paused while the screen is open.
//
// Which costumes and accessories the child owns, wears and has refined is the screen's
// own: it marks copies of the table rows at every opening, never the shared rows.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"

class DressItem;

class ZhuangBan : public rt::Sprite {
 public:
  static constexpr int kDressCells = 6;
  static constexpr int kFaceCells = 12;  // two pages of six
  static constexpr double kPageWidth = 480;

  static ZhuangBan& getInstance();
  void show(rt::DisplayObjectContainer& parent);
  void back();
  bool isOpen() const { return parent() != nullptr; }

  int page() const { return page_; }
  int pageCount() const { return pageCount_; }
  DressItem& dressCell(int i) const { return *dress_[static_cast<size_t>(i)]; }
  DressItem& faceCell(int i) const { return *faces_[static_cast<size_t>(i)]; }
  size_t faceCells() const { return faces_.size(); }
  rt::Sprite& faceStrip() const { return *strip_; }

 private:
  ZhuangBan();
  template <class T>
  friend T& rt::instanceOf();

  void fill();
  void selectTab(bool faces);
  void turnPage(int by);
  void drawPage();
  void clickDress(DressItem& cell);
  void clickRefine(DressItem& cell);
  void clickFace(DressItem& cell);
  void makeDress(DressItem& cell);
  void DressBuy(const rt::Json& data, DressItem& cell);
  void DressTakeOn(const rt::Json& data);
  void DressAttr(const rt::Json& data, DressItem& cell, long long need);
  void EmojiBuy(const rt::Json& data, DressItem& cell);
  void EmojiWorn(const rt::Json& data, const char* message);
  // The reply's map replaces the current child's stored `dress` or `emoji` map.
  void storeMap(const char* kind, const rt::Json& map);
  // Closes this screen and the character panel.
  void closeAll();

  std::shared_ptr<rt::MovieClip> mc_;
  rt::MovieClip* bt_bg1_ = nullptr;
  rt::MovieClip* bt_bg2_ = nullptr;
  rt::TextField* title_txt_ = nullptr;
  rt::TextField* page_txt_ = nullptr;
  rt::DisplayObject* fuzhuang_mc_ = nullptr;
  rt::DisplayObject* shiJian_mc_ = nullptr;
  std::shared_ptr<rt::Sprite> strip_;
  std::array<std::shared_ptr<DressItem>, kDressCells> dress_;
  std::vector<std::shared_ptr<DressItem>> faces_;
  double restY_ = 0;
  int page_ = 1;
  int pageCount_ = 1;
  long long lastId_ = 0;
  rt::Scope life_;  // the cells' buttons, for the whole run
  rt::Scope open_;  // one opening
};
