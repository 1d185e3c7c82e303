#pragma once
// The hang values every hang screen shares, as the server last reported them: stamina and
// hatred (also written by the `Event` poll), and the map, room and map kind of the current
// child's hang. The hang screens reach them as statics of `MengRuJiangHu`, which derives
// from this; the poll, which names no screen, writes them here.
class HangStatics {
 public:
  static long long POWER;      // hang stamina ("挂机体力")
  static long long HATRED;     // hatred ("仇恨")
  static long long UPID;       // map id of the current hang, 0 for none
  static long long ROOMID;     // room number of the current hang, from 1
  static long long ROOMSTATE;  // `state` of the map shown: 0 peaceful, else free

 protected:
  HangStatics() = default;
};
