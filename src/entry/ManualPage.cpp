/*
 * Turns a press on a tall page into a vertical drag that lasts until the stage hears the release.
 */
#include "entry/ManualPage.h"

#include "platform/Runtime.h"

namespace manual_page {

void pressPage(rt::MovieClip* page, rt::Scope& drag) {
  double h = page->height();
  if (h <= kDragHeight) return;
  page->x = kPageX;
  // The rectangle limits the page's x and y. A page 1000 high may have y from -90, where its foot
  // sits at 910, to 103, where its top meets the window's.
  page->startDrag(false, rt::Rect{kPageX, kPageFoot - h, 0, h - (kPageFoot - kPageTop)});
  drag.clear();
  // The handler keeps a reference to `drag`, so the caller's scope must outlive the gesture.
  drag.on<rt::MouseEvent>(rt::Runtime::get().stage(), rt::MouseEvent::MOUSE_UP, [page, &drag](rt::MouseEvent&) {
    page->stopDrag();
    drag.clear();
  });
}

}  // namespace manual_page
