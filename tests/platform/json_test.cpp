#include <gtest/gtest.h>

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
