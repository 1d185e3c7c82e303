#pragma once
// The desktop app runner: command line, backends, the window (or an offscreen surface
// with --headless) and the real-clock frame loop.
//
//   qingluo [--server URL] [--data-dir DIR] [--screen WxH] [--headless]
//           [--quit-after SECONDS] [--screenshot FILE] [--resource-dir DIR]
#include <functional>
#include <string>
#include <utility>

namespace rt {

struct AppOptions {
  std::string server;        // game server base address; empty = the client's own
  std::string dataDir;       // app storage (store records, files)
  int screenW = 640, screenH = 960;  // the reported full-screen size
  bool headless = false;     // no window: drawing goes to an offscreen surface
  double quitAfter = 0;      // seconds; 0 = run until the window closes
  std::string screenshot;    // PNG of the stage written when the app quits
  std::string resourceDir;   // packaged ui/ and xml/
  bool help = false;         // --help was asked for: print appUsage() and exit
};

// Fills `opts` from the command line (defaults first); false with `error` set on a bad
// or unknown option, and for --help (with `opts.help` set and the usage as `error`).
bool parseAppOptions(int argc, char** argv, AppOptions& opts, std::string& error);
std::string appUsage();
// $XDG_DATA_HOME/qingluo, or ~/.local/share/qingluo (each only when absolute), else
// "qingluo-data": the same folder the store uses when given none (io::defaultDataDir).
std::string defaultDataDir();
// The window for a screen on a desktop: the screen's ratio kept, scaled down to fit
// within maxW x maxH (never scaled up).
std::pair<int, int> windowSizeFor(int screenW, int screenH, int maxW = 1600, int maxH = 900);

// Installs the real backends (HTTP, sockets, store, files, audio, resources), then runs
// runLoop. `start` creates the client's root. Returns the process exit code.
int runApp(const AppOptions& opts, const std::function<void()>& start);

// The loop alone, over whatever backends are installed: the font and its text measurer,
// the shell and snapshotter (unless some are installed already), the screen size, then
// `start`, then frames on the real clock until the window closes or `quitAfter` passes.
int runLoop(const AppOptions& opts, const std::function<void()>& start);

}  // namespace rt
