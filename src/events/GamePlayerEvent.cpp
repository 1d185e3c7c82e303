#include "events/GamePlayerEvent.h"

GamePlayerEvent& GamePlayerEvent::getInstance() { return rt::instanceOf<GamePlayerEvent>(); }

void GamePlayerEvent::setData(const rt::Json&) {}

void GamePlayerEvent::setEventData(const rt::Json&) {}
