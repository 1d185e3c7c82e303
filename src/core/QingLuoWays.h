#pragma once
// The app shell's way out for the masters' screen, which the character info's folder
// includes: closing the character info. The main class's source implements it.
struct QingLuoWays {
  static void closeCharacterInfo();
};
