#pragma once
// One line of the campaign's sweep results: the sweep's number and what it found, or the
// row's own line for a sweep that found nothing. The campaign's award look (an icon and
// a short text per award kind) is shared here with its card panel and fight award.
#include <memory>
#include <string>

#include "platform/Display.h"
#include "platform/Json.h"

class SweepItem : public rt::Sprite {
 public:
  SweepItem();
  // Row n (from 1); an entry that is no award (an empty list) found nothing.
  void setSweepAward(int n, const rt::Json& entry);

  // Fills a slot's icon holder `mcc` and text `txt` with one award. `sweepRow` adds the
  // kinds only the sweep rows speak of (`wexp`, `sw`); the kind "?" is the unknown icon.
  // A value that is no award leaves the slot empty.
  static void drawAward(rt::DisplayObject& slot, const std::string& kind, const std::string& id, const std::string& count,
                        bool sweepRow = false);
  static void drawAward(rt::DisplayObject& slot, const rt::Json& award, bool sweepRow = false);

 private:
  std::shared_ptr<rt::MovieClip> mc_;
  rt::TextField* txt_ = nullptr;
  rt::TextField* no_txt_ = nullptr;
  rt::Sprite* award_mc_ = nullptr;
};
