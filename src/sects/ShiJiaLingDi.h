#pragma once
// The family manor cities. This class holds the refresh that the result cards ask for
// after a manor bounty or a lost manor; the manor screen, its level pages and city
// panels come with the family screens.
#include "platform/Display.h"
#include "platform/Runtime.h"

class ShiJiaLingDi : public rt::Sprite {
 public:
  static ShiJiaLingDi& getInstance();
  // Only while the manor screen is shown does it ask for its manor list again; the
  // screen is not shown until the family screens bring it, so nothing is sent.
  void startLoadFamilyManorList();
  bool isShow() const { return parent() != nullptr; }
  // How often a refresh was asked for (the result cards' tests read it).
  int refreshAsked = 0;

 private:
  ShiJiaLingDi() { name = "ShiJiaLingDi"; }
  template <class T>
  friend T& rt::instanceOf();
};
