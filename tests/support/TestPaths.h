#pragma once
// The client and stand-in server binaries of this build, for the tests that run them. Kept in
// one generated file, like the source tree's path, so the test objects do not carry build paths.
namespace testpaths {
const char* clientBin();
const char* storeFlusherBin();  // the child the store crash test kills
const char* devserverBin();  // empty when the build has no stand-in server
const char* screenshotDir();  // where the looks test draws every screen, in the build folder
}
#define QL_CLIENT_BIN (::testpaths::clientBin())
#define QL_STORE_FLUSHER_BIN (::testpaths::storeFlusherBin())
#define QL_DEVSERVER_BIN (::testpaths::devserverBin())
