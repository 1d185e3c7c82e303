// The parse of a symbol file kept for the process: a library that reads a file read
// before takes the definitions made the first time, shared, and reports what the first
// reported; what it refuses as defined twice depends on what it holds itself.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/SymbolLibrary.h"

using testing::HasSubstr;

namespace {

// Keeps parses (or not) for the test, then as the test program has it: kept.
struct KeptParses {
  explicit KeptParses(bool on) { rt::SymbolLibrary::keepParsedFiles(on); }
  ~KeptParses() { rt::SymbolLibrary::keepParsedFiles(true); }
};

const char* const kFile = R"({"symbols": {"A_MC": {"shapes": []}, "B_MC": {"kind": "button"}}})";

TEST(KeptParses, ALibraryReadingAFileAgainTakesTheFirstDefinitionsAndReports) {
  KeptParses kept(true);
  rt::SymbolLibrary first, second;
  EXPECT_FALSE(first.addSymbolFile("kept/a.json", kFile));
  EXPECT_FALSE(second.addSymbolFile("kept/a.json", kFile));
  ASSERT_TRUE(first.symbol("A_MC"));
  EXPECT_EQ(second.symbol("A_MC"), first.symbol("A_MC"));  // one definition for both
  EXPECT_FALSE(second.hasSymbol("B_MC"));
  ASSERT_EQ(second.errors().size(), 1u);
  EXPECT_THAT(second.errors()[0], HasSubstr("kept/a.json: symbol \"B_MC\""));
  EXPECT_EQ(second.errors(), first.errors());
  rt::SymbolLibrary copy = first;  // a copy shares them too
  EXPECT_EQ(copy.symbol("A_MC"), first.symbol("A_MC"));
}

TEST(KeptParses, WhatALibraryRefusesAsDefinedTwiceIsItsOwn) {
  KeptParses kept(true);
  rt::SymbolLibrary first, other;
  first.addSymbolFile("kept/a.json", kFile);
  ASSERT_TRUE(other.addSymbolFile("kept/b.json", R"({"symbols": {"A_MC": {}}})"));
  EXPECT_FALSE(other.addSymbolFile("kept/a.json", kFile));
  EXPECT_THAT(other.errors(), testing::Contains(HasSubstr("kept/a.json: symbol \"A_MC\" is already defined in kept/b.json")));
  EXPECT_NE(other.symbol("A_MC"), first.symbol("A_MC"));
}

TEST(KeptParses, AnotherTextUnderTheSameNameIsParsedAnew) {
  KeptParses kept(true);
  rt::SymbolLibrary first, changed;
  first.addSymbolFile("kept/c.json", R"({"symbols": {"C_MC": {}}})");
  EXPECT_TRUE(changed.addSymbolFile("kept/c.json", R"({"symbols": {"D_MC": {}}})"));
  EXPECT_TRUE(changed.hasSymbol("D_MC"));
  EXPECT_FALSE(changed.hasSymbol("C_MC"));
}

TEST(KeptParses, WithoutItEachLibraryParsesItsOwn) {
  KeptParses kept(false);
  rt::SymbolLibrary first, second;
  first.addSymbolFile("kept/a.json", kFile);
  second.addSymbolFile("kept/a.json", kFile);
  ASSERT_TRUE(first.symbol("A_MC") && second.symbol("A_MC"));
  EXPECT_NE(second.symbol("A_MC"), first.symbol("A_MC"));
  EXPECT_EQ(second.errors(), first.errors());
}

}  // namespace
