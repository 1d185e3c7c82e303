// The store's JSON writer must mean exactly what the general serialiser means.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/io/JsonWriter.h"

using rt::Json;

namespace {
// The text has a NUL in its middle, so its length must come from the array: sizeof counts the
// literal's own terminator too, hence the minus one. Built from the bare pointer, the string would
// end at "NUL " and the NUL case would go untested.
const char kControlsText[] = "controls \b\f\n\r\t \x01\x1f \x7f and NUL \0 end";
const std::string kControls(kControlsText, sizeof kControlsText - 1);

std::string written(const Json& v) {
  std::string out;
  rt::io::appendJson(out, v);
  return out;
}
}  // namespace

TEST(StoreJsonWriter, ReadsBackAsTheSameValue) {
  const Json cases[] = {
      nullptr, true, false, 0, -1, 42, std::numeric_limits<std::int64_t>::min(),
      std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::uint64_t>::max(), 0.5, -2.25, 3.0,
      1e300, 5e-324, 0.1 + 0.2, -0.0, "", "plain", "青罗·张三", "emoji 🀄 and ü",
      "quote \" backslash \\ slash /", kControls,
      Json::array(), Json::object(), Json::parse(R"([[],{},[[{}]],{"a":{"b":[1,"2",null]}}])"),
      Json::parse(R"({"z":1,"a":2,"m":{"y":[],"b":{}},"键":"值"})"),
  };
  for (const Json& v : cases) {
    SCOPED_TRACE(v.dump(-1, ' ', false, Json::error_handler_t::replace));
    auto back = rt::parseJson(written(v));
    ASSERT_TRUE(back.has_value()) << written(v);
    EXPECT_EQ(*back, v);
    // Equality between JSON numbers ignores their type, so 3 and 3.0 compare equal, and -0.0
    // equals 0.0. The type and the sign bit therefore need checks of their own.
    EXPECT_EQ(back->is_number_float(), v.is_number_float());  // 3.0 stays a float
    if (v.is_number_float()) { EXPECT_EQ(std::signbit(back->get<double>()), std::signbit(v.get<double>())); }
    EXPECT_EQ(*back, rt::parseJson(rt::toJsonText(v)).value());
  }
  // Object keys keep their order.
  EXPECT_EQ(written(Json::parse(R"({"z":1,"a":2})")), R"({"z":1,"a":2})");
}

TEST(StoreJsonWriter, NonFiniteNumbersAndBrokenUtf8StillGiveValidJson) {
  EXPECT_EQ(written(Json(std::nan(""))), "null");
  EXPECT_EQ(written(Json(std::numeric_limits<double>::infinity())), "null");
  const std::string broken[] = {"\xff", "ab\xc3", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xe4\xb8",
                                "ok\x80ok", "\xf0\x9f\x80"};
  for (const auto& s : broken) {
    SCOPED_TRACE(::testing::PrintToString(s));
    // The broken text serves as a value and as a key, so both places where the writer emits
    // strings are covered.
    Json rec = {{"name", s}, {s, 1}};
    auto back = rt::parseJson(written(rec));
    ASSERT_TRUE(back.has_value()) << written(rec);
    // The three bytes are U+FFFD, the replacement character, in UTF-8: bad bytes are replaced, not
    // dropped without a trace.
    EXPECT_NE(rt::jstr(*back, "name").find("\xEF\xBF\xBD"), std::string::npos);
  }
}

TEST(StoreJsonWriter, AppendsToWhatIsAlreadyThere) {
  std::string out = "x=";
  rt::io::appendJson(out, Json::parse(R"({"a":[1,2]})"));
  EXPECT_EQ(out, R"(x={"a":[1,2]})");
}
