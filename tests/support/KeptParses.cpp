// Every runtime the test program makes loads the same symbol files: their parse is kept
// for the whole program (rt::SymbolLibrary::keepParsedFiles). The fuzz targets, which
// link the harness without this file, parse every input anew.
#include "platform/SymbolLibrary.h"

namespace {

[[maybe_unused]] const bool kParsesKept = (rt::SymbolLibrary::keepParsedFiles(true), true);

}  // namespace
