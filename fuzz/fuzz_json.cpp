// The JSON reader, the tolerant readers over whatever it gives, and both writers
// (the general one and the store's) read back to the same value.
#include "FuzzSupport.h"
#include "platform/io/JsonWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view in = fuzz::text(data, size);
  if (auto v = rt::parseJson(in)) {
    fuzz::readAll(*v);
    std::string general = rt::toJsonText(*v);
    std::string store;
    rt::io::appendJson(store, *v);
    auto back = rt::parseJson(general);
    fuzz::check(back && *back == *v, "toJsonText reads back the same");
    auto backStore = rt::parseJson(store);
    fuzz::check(backStore && *backStore == *v, "appendJson reads back the same");
  }
  // Any bytes as a text value: the writers always give JSON that reads back as a text.
  rt::Json s = std::string(in);
  std::string out;
  rt::io::appendJson(out, s);
  auto back = rt::parseJson(out);
  fuzz::check(back && back->is_string(), "a text is written as a text");
  fuzz::check(rt::parseJson(rt::toJsonText(s)).has_value(), "toJsonText of a text reads back");
  // And as a number text.
  fuzz::readAll(s);
  return 0;
}
