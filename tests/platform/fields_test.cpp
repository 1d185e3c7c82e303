// Packed configuration values read field by field.
#include "platform/Fields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Fields = std::vector<std::string>;

// Each row is split at the whole separator string, and the pieces are compared in order. Empty
// pieces count, so "a__b" gives three fields, and a separator that is empty or not found leaves
// the text as one field.
TEST(Fields, SplitAtEachSeparatorKind) {
  struct Case {
    const char* text;
    const char* sep;
    Fields want;
  };
  const Case cases[] = {
      {"1_2_30", "_", {"1", "2", "30"}},
      {"a_1,b_2,c_3", ",", {"a_1", "b_2", "c_3"}},
      {"青竹林，落霞谷，断魂崖", "，", {"青竹林", "落霞谷", "断魂崖"}},
      {"3#2", "#", {"3", "2"}},
      {"", "_", {""}},                 // one empty field, as the phone runtime splits
      {"a__b", "_", {"a", "", "b"}},
      {"_a_", "_", {"", "a", ""}},
      {"abc", "", {"abc"}},
      {"甲,乙", "，", {"甲,乙"}},     // a half-width comma is not the full-width one
      {"a，b", ",", {"a，b"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(rt::splitText(c.text, c.sep), c.want);
  }
}

// Fields are numbered from 0. A number below 0 or past the last field reads as "" and 0.
TEST(Fields, FieldByNumberNeverThrows) {
  struct Case {
    const char* text;
    const char* sep;
    long long n;
    const char* text_out;
    double num;
  };
  // Text and number are checked apart: "y" comes back as text yet counts as 0, and so does
  // "1e308", although a double could hold it.
  const Case cases[] = {
      {"1_2_30", "_", 2, "30", 30},   {"1_2_30", "_", 0, "1", 1},     {"1_2_30", "_", 3, "", 0},
      {"1_2_30", "_", -1, "", 0},     {"", "_", 0, "", 0},            {"x_y", "_", 1, "y", 0},
      {"0_2.5", "_", 1, "2.5", 2.5},  {"5_-3", "_", 1, "-3", -3},     {"1_1e308", "_", 1, "1e308", 0},
      {"a，12，b", "，", 1, "12", 12}, {"7", "", 0, "7", 7},           {"7", "", 1, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " #" + std::to_string(c.n));
    EXPECT_EQ(rt::fieldText(c.text, c.sep, c.n), c.text_out);
    EXPECT_EQ(rt::fieldNum(c.text, c.sep, c.n), c.num);
  }
  // The fraction is cut towards zero: -2.9 gives -2, where rounding down would give -3.
  EXPECT_EQ(rt::fieldInt("1_2.9", "_", 1), 2);
  EXPECT_EQ(rt::fieldInt("1_-2.9", "_", 1), -2);
  // Entries of entries: the third field of entry 2 of a list.
  EXPECT_EQ(rt::fieldInt(rt::fieldText("0_0_0,1_x_100,2_y_250", ",", 2), "_", 2), 250);
}

}  // namespace
