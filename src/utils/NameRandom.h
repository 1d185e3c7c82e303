#pragma once
// Random Chinese names: a surname with one or two given-name characters for a child,
// or a surname alone for a family. Draws use the runtime's random source, in the order
// surname, count, first character, second character.
#include <string>
#include <vector>

class NameRandom {
 public:
  // 154 surnames: 134 of one character, then 20 compound surnames of two.
  static const std::vector<std::string>& oneName();
  // Given-name characters, each entry one character: 150 for girls, 151 for boys.
  static const std::vector<std::string>& girlName();
  static const std::vector<std::string>& boyName();

  static std::string getXing();
  // Girls' characters when `sex` is 2, boys' otherwise.
  static std::string getName(int sex);

 private:
  // An index drawn uniformly from [0, n).
  static size_t draw(size_t n);
};
