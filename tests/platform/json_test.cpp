#include <gtest/gtest.h>

#include <cmath>

#include "platform/Json.h"

using rt::Json;

TEST(TolerantReaders, ScalarsOfEveryKind) {
  Json obj = rt::parseJson(R"({"n":3,"f":0.5,"s":"12","sf":"2.5","bad":"x1","t":true,"nul":null,"arr":[1],"o":{}})").value();
  struct Case {
    const char* key;
    double num;
    long long i;
    const char* str;
    bool b;
  } cases[] = {
      {"n", 3, 3, "3", true},       {"f", 0.5, 0, "0.5", true},  {"s", 12, 12, "12", true},
      {"sf", 2.5, 2, "2.5", true},  {"bad", 0, 0, "x1", true},   {"t", 1, 1, "true", true},
      {"nul", 0, 0, "", false},     {"arr", 0, 0, "", false},    {"o", 0, 0, "", false},
      {"missing", 0, 0, "", false},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(rt::jnum(obj, c.key), c.num);
    EXPECT_EQ(rt::jint(obj, c.key), c.i);
    EXPECT_EQ(rt::jstr(obj, c.key), c.str);
    EXPECT_EQ(rt::jbool(obj, c.key), c.b);
  }
}

TEST(TolerantReaders, ContainersAndWrongKinds) {
  Json notObj = Json::array({1, 2});
  EXPECT_TRUE(rt::jget(notObj, "a").is_null());
  EXPECT_TRUE(rt::jobj(Json::array()).is_object());  // an empty object may arrive as []
  EXPECT_TRUE(rt::jarr(Json("text")).is_array());
  EXPECT_TRUE(rt::jat(notObj, 5).is_null());
  EXPECT_TRUE(rt::jat(notObj, -1).is_null());
  EXPECT_EQ(rt::jint(rt::jat(notObj, 1)), 2);
  EXPECT_TRUE(rt::jarr(Json::object(), "x").empty());
}

TEST(TolerantReaders, MalformedTextNeverThrows) {
  for (const char* text : {"", "{", "{\"a\":", "[1,2", "nul", "\xff\xfe", "{\"a\":1}}"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(rt::parseJson(text).has_value());
  }
  EXPECT_TRUE(rt::parseJson("[]").has_value());
}

TEST(TolerantReaders, KeyOrderIsKeptAsReceived) {
  Json obj = rt::parseJson(R"({"b":1,"a":2,"c":3})").value();
  std::string order;
  for (auto& [k, v] : obj.items()) order += k;
  EXPECT_EQ(order, "bac");
}

TEST(NumberText, WrittenAsThePhoneRuntimeDid) {
  struct {
    double v;
    const char* text;
  } cases[] = {{3, "3"}, {0.5, "0.5"}, {-2.25, "-2.25"}, {0, "0"}, {1e6, "1000000"}, {0.1, "0.1"}, {1.0 / 3, "0.3333333333333333"}};
  for (auto& c : cases) EXPECT_EQ(rt::numText(c.v), c.text);
}

TEST(LooseEquals, NumberAndDecimalText) {
  EXPECT_TRUE(rt::looseEquals(Json(3), Json("3")));
  EXPECT_TRUE(rt::looseEquals(Json("0.5"), Json(0.5)));
  EXPECT_FALSE(rt::looseEquals(Json("3a"), Json(3)));
  EXPECT_FALSE(rt::looseEquals(Json(""), Json(0)));
  EXPECT_TRUE(rt::looseEquals(Json("a"), Json("a")));
}

TEST(TolerantReaders, NumbersOutsideThePhoneRangeReadAsZero) {
  // As the server might send them: as numbers, and as texts.
  Json obj = rt::parseJson(R"({
    "big": 1e308, "negBig": -1e308, "max63": 9223372036854775807, "min63": -9223372036854775808,
    "two64": 18446744073709551616, "nanText": "nan", "infText": "inf", "infinityText": "-Infinity",
    "negZero": -0.0, "half": 1.5, "negHalf": -1.5, "limit": 9007199254740992, "pastLimit": 9007199254740993,
    "negLimit": -9007199254740992, "bigText": "1e400", "max63Text": "9223372036854775807"
  })").value();
  struct Case {
    const char* key;
    double num;
    long long i;
    bool b;
  } cases[] = {
      {"big", 0, 0, true},           {"negBig", 0, 0, true},          {"max63", 0, 0, true},
      {"min63", 0, 0, true},         {"two64", 0, 0, true},           {"nanText", 0, 0, true},
      {"infText", 0, 0, true},       {"infinityText", 0, 0, true},    {"negZero", 0, 0, false},
      {"half", 1.5, 1, true},        {"negHalf", -1.5, -1, true},     {"limit", 9007199254740992.0, 1LL << 53, true},
      {"pastLimit", 0, 0, true},     {"negLimit", -9007199254740992.0, -(1LL << 53), true},
      {"bigText", 0, 0, true},       {"max63Text", 0, 0, true},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(rt::jnum(obj, c.key), c.num);
    EXPECT_FALSE(std::signbit(rt::jnum(obj, c.key)) && c.num == 0);  // -0 reads as 0
    EXPECT_EQ(rt::jint(obj, c.key), c.i);
    EXPECT_EQ(rt::jbool(obj, c.key), c.b);
  }
  // Texts are shown as sent; equality looks at the numbers as sent.
  EXPECT_EQ(rt::jstr(obj, "max63"), "9223372036854775807");
  EXPECT_FALSE(rt::looseEquals(rt::jget(obj, "big"), Json(0)));
  EXPECT_TRUE(rt::looseEquals(rt::jget(obj, "big"), Json(1e308)));
}

TEST(TolerantReaders, NestingDeeperThanTheLimitIsMalformed) {
  auto nested = [](int depth, const char* open, const char* close) {
    std::string s;
    for (int i = 0; i < depth; ++i) s += open;
    s += "1";
    for (int i = 0; i < depth; ++i) s += close;
    return s;
  };
  struct Case {
    int depth;
    bool parses;
  } cases[] = {{rt::kMaxJsonDepth, true}, {rt::kMaxJsonDepth + 1, false}, {100000, false}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.depth);
    EXPECT_EQ(rt::parseJson(nested(c.depth, "[", "]")).has_value(), c.parses);
    EXPECT_EQ(rt::parseJson(nested(c.depth, "{\"a\":", "}")).has_value(), c.parses);
  }
  // Depth is nesting, not the number of containers side by side.
  std::string wide = "[";
  for (int i = 0; i < 1000; ++i) wide += std::string(i ? "," : "") + "[[1]]";
  EXPECT_TRUE(rt::parseJson(wide + "]").has_value());
}
