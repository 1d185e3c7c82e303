/*
 * Holds the tolerant JSON readers to fixed answers: parseJson turns text into an optional value,
 * and helpers such as jnum, jint, jstr and jbool read members of it, giving a default where the
 * kind is wrong or the member is missing. Most tests walk a table, with SCOPED_TRACE naming the
 * row that failed. The final test drives JsonObjectStream, which judges text while it is still
 * arriving, and compares its verdicts with parseJson on the same text. The tests share no state,
 * so their order does not matter.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/Json.h"

using rt::Json;

TEST(TolerantReaders, ScalarsOfEveryKind) {
  // value() throws when the text does not parse, so a slip in this literal stops the test here
  // instead of comparing defaults with defaults.
  Json obj = rt::parseJson(R"({"n":3,"f":0.5,"s":"12","sf":"2.5","bad":"x1","t":true,"nul":null,"arr":[1],"o":{}})").value();
  struct Case {
    const char* key;
    double num;
    long long i;
    const char* str;
    // Truth is not derived from the number. The text "x1" reads as 0 yet is true, and the array
    // [1] is false although it has an element.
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
    // Integers are cut toward zero: 0.5 gives 0 and the text "2.5" gives 2, while jnum keeps the
    // fraction in both.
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
  // The array has two elements, so 5 lies past the end and -1 before the start. Both give null; a
  // negative index does not count from the back.
  EXPECT_TRUE(rt::jat(notObj, 5).is_null());
  EXPECT_TRUE(rt::jat(notObj, -1).is_null());
  EXPECT_EQ(rt::jint(rt::jat(notObj, 1)), 2);
  // With a key, jarr reads a member. A missing one gives an empty array, so a caller can loop over
  // the result without checking first.
  EXPECT_TRUE(rt::jarr(Json::object(), "x").empty());
}

TEST(TolerantReaders, MalformedTextNeverThrows) {
  // The rows cover empty text, containers cut short, a cut literal, bytes that are not UTF-8, and
  // a complete object with one brace too many. The last shows that text left over after a value
  // also makes the whole malformed.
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
  // An object stored in sorted order would give "abc" here.
  EXPECT_EQ(order, "bac");
}

TEST(NumberText, WrittenAsThePhoneRuntimeDid) {
  struct {
    // The text is the shortest that reads back as the same double, so 0.1 shows no stray digits
    // and 1/3 stops after sixteen. A million is written out in full, without an exponent.
    double v;
    const char* text;
  } cases[] = {{3, "3"}, {0.5, "0.5"}, {-2.25, "-2.25"}, {0, "0"}, {1e6, "1000000"}, {0.1, "0.1"}, {1.0 / 3, "0.3333333333333333"}};
  for (auto& c : cases) EXPECT_EQ(rt::numText(c.v), c.text);
}

TEST(LooseEquals, NumberAndDecimalText) {
  EXPECT_TRUE(rt::looseEquals(Json(3), Json("3")));
  EXPECT_TRUE(rt::looseEquals(Json("0.5"), Json(0.5)));
  // The whole text has to be a number. "3a" does not match 3 by its first digit, and empty text
  // does not pass for 0.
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
    // The limit is 2^53 = 9007199254740992, itself included. The next integer has no double of its
    // own and rounds back to 2^53, so a reader that converted first and checked the range
    // afterwards would let pastLimit through.
    long long i;
    // A number refused for its size reads as 0 but is still true, since something other than zero
    // was sent. Of these rows only negZero is false.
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
    // EXPECT_EQ treats -0.0 and 0.0 as equal, so the sign bit has to be looked at separately.
    EXPECT_FALSE(std::signbit(rt::jnum(obj, c.key)) && c.num == 0);  // -0 reads as 0
    EXPECT_EQ(rt::jint(obj, c.key), c.i);
    EXPECT_EQ(rt::jbool(obj, c.key), c.b);
  }
  // Texts are shown as sent; equality looks at the numbers as sent.
  EXPECT_EQ(rt::jstr(obj, "max63"), "9223372036854775807");
  // jnum gives 0 for this member, so an equality built on jnum would wrongly match it with 0.
  EXPECT_FALSE(rt::looseEquals(rt::jget(obj, "big"), Json(0)));
  EXPECT_TRUE(rt::looseEquals(rt::jget(obj, "big"), Json(1e308)));
}

TEST(TolerantReaders, NestingDeeperThanTheLimitIsMalformed) {
  // Puts depth containers around a single 1: nested(2, "[", "]") gives "[[1]]". It works by loops,
  // so building the deepest text needs no deep stack.
  auto nested = [](int depth, const char* open, const char* close) {
    std::string s;
    for (int i = 0; i < depth; ++i) s += open;
    s += "1";
    for (int i = 0; i < depth; ++i) s += close;
    return s;
  };
  struct Case {
    int depth;
    // The first two rows sit on either side of the limit. The third is deep enough to exhaust the
    // stack of a parser that recursed without a bound.
    bool parses;
  } cases[] = {{rt::kMaxJsonDepth, true}, {rt::kMaxJsonDepth + 1, false}, {100000, false}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.depth);
    EXPECT_EQ(rt::parseJson(nested(c.depth, "[", "]")).has_value(), c.parses);
    EXPECT_EQ(rt::parseJson(nested(c.depth, "{\"a\":", "}")).has_value(), c.parses);
  }
  // Depth is nesting, not the number of containers side by side.
  std::string wide = "[";
  // Adds 1000 elements of two arrays each. That makes 2001 arrays with the outer one, but the
  // nesting is only 3.
  for (int i = 0; i < 1000; ++i) wide += std::string(i ? "," : "") + "[[1]]";
  EXPECT_TRUE(rt::parseJson(wide + "]").has_value());
}

// The text of one object, followed as it comes in pieces: whole, still a beginning, or
// text nothing could complete. Each verdict agrees with the reader's, every beginning of
// a whole text is a beginning (nothing that could still be a message is given up), and
// the pieces the text came in change nothing.
TEST(JsonObjectStream, WholeBeginningOrNothingThatCouldBeOne) {
  using State = rt::JsonObjectStream::State;
  // The outer object counts as one level, hence depth - 1 arrays: nested(3) gives {"a":[[]]}.
  auto nested = [](int depth) { return std::string("{\"a\":") + std::string(depth - 1, '[') + std::string(depth - 1, ']') + "}"; };
  struct Case {
    std::string text;
    State state;
  };
  const Case cases[] = {
      {"{}", State::Whole},
      {" \r\n\t{\"a\":1} \n", State::Whole},
      {R"({"a":[1,-2.5e+3,0,0.5E-1,true,false,null,{},[],{"b":"\u00e9\ud83d\ude00\n\"\\\/\b\f\r\t"}]})", State::Whole},
      {"\xEF\xBB\xBF{}", State::Whole},
      {R"({"cmd":"阵营","data":{"room":"据点"}})", State::Whole},
      {"{\"a\":\"\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF\"}", State::Whole},
      {nested(rt::kMaxJsonDepth), State::Whole},
      {"", State::Partial},
      {"  ", State::Partial},
      {"{", State::Partial},
      {R"({"a)", State::Partial},
      {R"({"a":)", State::Partial},
      {R"({"a":-)", State::Partial},
      {R"({"a":1.)", State::Partial},
      {R"({"a":1e)", State::Partial},
      {R"({"a":tr)", State::Partial},
      {R"({"a":"\u00)", State::Partial},
      {R"({"a":"\ud800)", State::Partial},
      {R"({"a":"\ud800\)", State::Partial},
      {"{\"a\":\"\xE4\xB8", State::Partial},
      {R"({"a":[1,{"b":[)", State::Partial},
      {"x", State::Broken},
      {"[]", State::Broken},
      {"}", State::Broken},
      {"\xEF\xBB{}", State::Broken},
      {"{}}", State::Broken},
      {"{} x", State::Broken},
      {"{}{}", State::Broken},
      {"{,}", State::Broken},
      {R"({"a"})", State::Broken},
      {R"({"a":})", State::Broken},
      {R"({"a":1,})", State::Broken},
      {R"({"a":[1,]})", State::Broken},
      {R"({"a":[1}})", State::Broken},
      {R"({"a":01})", State::Broken},
      {R"({"a":1.})", State::Broken},
      {R"({"a":1e+})", State::Broken},
      {R"({"a":--1})", State::Broken},
      {R"({"a":tru})", State::Broken},
      {R"({"a":nul1})", State::Broken},
      {R"({"a":'b'})", State::Broken},
      {R"({"a":"\x"})", State::Broken},
      {R"({"a":"\u12G4"})", State::Broken},
      {R"({"a":"\udc00"})", State::Broken},
      {R"({"a":"\ud800x"})", State::Broken},
      {R"({"a":"\ud800\n"})", State::Broken},
      {R"({"a":"\ud800\ud800"})", State::Broken},
      {"{\"a\":\"\xFF\"}", State::Broken},
      {"{\"a\":\"\xC0\xAF\"}", State::Broken},
      {"{\"a\":\"\xE0\x80\xAF\"}", State::Broken},
      {"{\"a\":\"\xED\xA0\x80\"}", State::Broken},
      {"{\"a\":\"\xF4\x90\x80\x80\"}", State::Broken},
      {"{\"a\":\"\xE4\xB8\"}", State::Broken},
      {"{\"a\":\"\x80\"}", State::Broken},
      {"{\"a\":\"a\tb\"}", State::Broken},
      {nested(rt::kMaxJsonDepth + 1), State::Broken},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    rt::JsonObjectStream whole;
    EXPECT_EQ(whole.feed(c.text), c.state);
    rt::JsonObjectStream bytes;
    // The view covers one loop variable that is reused each turn, so feed must take what it needs
    // before it returns. For the empty row nothing is fed, which also fixes a new stream's state
    // as Partial.
    for (char ch : c.text) bytes.feed(std::string_view(&ch, 1));
    EXPECT_EQ(bytes.state(), c.state) << "fed a byte at a time";
    if (c.state == State::Whole) {
      EXPECT_TRUE(rt::parseJson(c.text).has_value());
      for (size_t n = 0; n < c.text.size(); ++n) {
        rt::JsonObjectStream begun;
        begun.feed(c.text.substr(0, n));
        // Trailing white space after the object keeps it whole.
        EXPECT_NE(begun.state(), State::Broken) << "its first " << n << " bytes";
      }
    } else {
      auto read = rt::parseJson(c.text);
      // Parsing may succeed here: "[]" is valid JSON but no object, and the stream accepts objects
      // only. So the check is for an object, not for failure.
      EXPECT_FALSE(read && read->is_object()) << "no whole object";
    }
  }
  // Broken stays broken; reset starts again.
  rt::JsonObjectStream s;
  s.feed("]");
  EXPECT_EQ(s.feed("{}"), State::Broken);
  s.reset();
  EXPECT_EQ(s.feed("{}"), State::Whole);
}
