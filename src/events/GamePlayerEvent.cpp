#include "events/GamePlayerEvent.h"

#include "core/QingLuo.h"

GamePlayerEvent& GamePlayerEvent::getInstance() { return rt::instanceOf<GamePlayerEvent>(); }

void GamePlayerEvent::setData(const rt::Json&) {
  // Each applied poll ends by writing the store to the device.
  if (QingLuo::data) QingLuo::data->saveData();
}

void GamePlayerEvent::setEventData(const rt::Json&) {}
