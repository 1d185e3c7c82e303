#pragma once
// The child's idle hang maps. This class holds the stamina and hatred the server last
// reported (the hang replies and the `Event` poll write them); the maps come with it.
#include "platform/Runtime.h"

class MengRuJiangHu {
 public:
  static long long POWER;
  static long long HATRED;

 private:
  MengRuJiangHu() = delete;
};
