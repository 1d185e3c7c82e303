// A symbol file of the asset libraries: parsed, and every symbol it defines made
// into a display tree and stepped through a few frames; then the same text taken by name, as
// a later start takes it from the symbol index, with its own spans and with those of any
// index the bytes read as (spans anywhere in the text).
#include <memory>

#include "FuzzSupport.h"
#include "platform/SymbolIndex.h"
#include "platform/SymbolLibrary.h"
#include "support/Harness.h"

namespace {

void makeEach(testing_support::TestApp& app, const rt::SymbolLibrary& lib) {
  (void)lib.unresolvedReferences();
  int made = 0;
  for (const std::string& name : lib.symbolNames()) {
    if (++made > 16) break;
    try {
      auto clip = lib.create(name);
      app.stage().addChild(clip);
      clip->gotoAndStop(2);
      clip->gotoAndStop(1);
      app.frame();
      (void)clip->width();
      clip->removeFromParent();
    } catch (const rt::MissingChild&) {
      // A reference to a symbol the file does not define: reported as such.
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static testing_support::TestApp* app = new testing_support::TestApp();
  rt::SymbolLibrary lib;
  lib.addSymbolFile("fuzz.json", fuzz::text(data, size));
  makeEach(*app, lib);

  auto text = std::make_shared<const std::string>(fuzz::text(data, size));
  rt::SymbolLibrary byName;
  if (auto spans = rt::symbolSpans(*text)) byName.addSymbolFileDeferred("fuzz.json", text, *spans);
  for (const auto& [file, entry] : rt::readSymbolIndex(*text)) byName.addSymbolFileDeferred(file, text, entry.spans);
  makeEach(*app, byName);
  return 0;
}
