#pragma once
// Where the two poll replies reach the client's state: setData takes the `UserEvent`
// reply's `info`, setEventData the `Event` reply's. The events queue, the children's
// states and the level-up step come with the poll application's own issue; until
// then an applied poll only writes the store to the device, as each one ends.
#include "platform/Json.h"
#include "platform/Runtime.h"

class GamePlayerEvent {
 public:
  static GamePlayerEvent& getInstance();
  void setData(const rt::Json& info);
  void setEventData(const rt::Json& info);

 private:
  GamePlayerEvent() = default;
  template <class T>
  friend T& rt::instanceOf();
};
