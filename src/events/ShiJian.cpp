#include "events/ShiJian.h"

#include "gevent/GameEvent.h"
#include "utils/GameGlobals.h"

ShiJian& ShiJian::getInstance() { return rt::instanceOf<ShiJian>(); }

void ShiJian::open(rt::DisplayObjectContainer& parent, const std::string& kind, rt::Json what) {
  card = kind;
  shown = std::move(what);
  parent.addChild(ptr());
}

void ShiJian::showVisitor(rt::DisplayObjectContainer& parent, long long id, int frame, bool isClick) {
  // Without a tap the card comes only for a visitor the last poll brought anew.
  if (!isClick && !GameGlobals::isNewVisitor) return;
  open(parent, "visitor", {{"id", id}, {"frame", frame}, {"isClick", isClick}});
}

void ShiJian::showFg(rt::DisplayObjectContainer& parent, const rt::Json& reply) { open(parent, "fg", reply); }

void ShiJian::showXuYuan(rt::DisplayObjectContainer& parent, const rt::Json& reply) { open(parent, "xuyuan", reply); }

void ShiJian::showFGCS(rt::DisplayObjectContainer& parent, const rt::Json&) { open(parent, "fgcs", rt::Json()); }

void ShiJian::close() {
  removeFromParent();
  dispatchEvent(GameEvent(GameEvent::CLOSE));
}
