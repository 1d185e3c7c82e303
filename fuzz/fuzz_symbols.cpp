// A symbol file of the asset libraries: parsed, and every symbol it defines made
// into a display tree and stepped through a few frames.
#include "FuzzSupport.h"
#include "platform/SymbolLibrary.h"
#include "support/Harness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static testing_support::TestApp* app = new testing_support::TestApp();
  rt::SymbolLibrary lib;
  lib.addSymbolFile("fuzz.json", fuzz::text(data, size));
  (void)lib.unresolvedReferences();
  int made = 0;
  for (const std::string& name : lib.symbolNames()) {
    if (++made > 16) break;
    try {
      auto clip = lib.create(name);
      app->stage().addChild(clip);
      clip->gotoAndStop(2);
      clip->gotoAndStop(1);
      app->frame();
      (void)clip->width();
      clip->removeFromParent();
    } catch (const rt::MissingChild&) {
      // A reference to a symbol the file does not define: reported as such.
    }
  }
  return 0;
}
