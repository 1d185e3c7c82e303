// The desktop frame loop over SDL2, and the command line. Kept apart from the backend
// installation (App.cpp) so that tools and tests can run the loop over their own backends.
#include <SDL.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <thread>
#include <vector>

#include <time.h>

#include "platform/App.h"
#include "platform/LocalBackends.h"
#include "platform/Platform.h"
#include "platform/Runtime.h"
#include "platform/SourceTree.h"
#include "platform/io/AtomicFile.h"
#include "platform/sdl/Fonts.h"
#include "platform/sdl/Renderer.h"
#include "platform/sdl/Shell.h"
#include "platform/sdl/Snapshot.h"

namespace rt {

// ---------------- command line ----------------

std::string appUsage() {
  return "usage: qingluo [--server URL] [--data-dir DIR] [--screen WxH] [--headless]\n"
         "               [--quit-after SECONDS] [--screenshot FILE] [--resource-dir DIR]\n"
         "  --server URL         game server base address (http:// or https://)\n"
         "  --data-dir DIR       where the app keeps its data (default " +
         defaultDataDir() +
         ")\n"
         "  --screen WxH         the full-screen size the client is told, e.g. 1080x2160\n"
         "  --headless           no window; draw offscreen\n"
         "  --quit-after SECONDS quit after this long\n"
         "  --screenshot FILE    save the stage as PNG when quitting\n"
         "  --resource-dir DIR   folder holding ui/ and xml/\n";
}

// The store's own answer, so that the window's default and the files' agree.
std::string defaultDataDir() { return io::defaultDataDir(); }

std::pair<int, int> windowSizeFor(int screenW, int screenH, int maxW, int maxH) {
  screenW = std::max(1, screenW);
  screenH = std::max(1, screenH);
  double s = std::min({1.0, static_cast<double>(maxW) / screenW, static_cast<double>(maxH) / screenH});
  return {std::max(1, static_cast<int>(std::lround(screenW * s))), std::max(1, static_cast<int>(std::lround(screenH * s)))};
}

namespace {

bool parseInt(const std::string& s, int& out) {
  if (s.empty() || s.size() > 6) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  out = std::atoi(s.c_str());
  return true;
}

bool parseScreen(const std::string& v, int& w, int& h) {
  size_t x = v.find_first_of("xX");
  if (x == std::string::npos) return false;
  if (!parseInt(v.substr(0, x), w) || !parseInt(v.substr(x + 1), h)) return false;
  return w >= 1 && h >= 1 && w <= 16384 && h <= 16384;
}

bool parseSeconds(const std::string& v, double& out) {
  if (v.empty()) return false;
  char* end = nullptr;
  errno = 0;
  double d = std::strtod(v.c_str(), &end);
  if (errno != 0 || end == v.c_str() || *end != '\0' || !std::isfinite(d) || d < 0) return false;
  out = d;
  return true;
}

}  // namespace

bool parseAppOptions(int argc, char** argv, AppOptions& o, std::string& error) {
  o = AppOptions{};
  o.dataDir = defaultDataDir();
  o.resourceDir = QL_RESOURCE_DIR;
  error.clear();
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i] ? argv[i] : "";
    std::string value;
    bool inlineValue = false;
    if (arg.rfind("--", 0) == 0) {
      size_t eq = arg.find('=');
      if (eq != std::string::npos) {
        value = arg.substr(eq + 1);
        arg = arg.substr(0, eq);
        inlineValue = true;
      }
    }
    auto takesValue = [&](const char* what) {
      if (inlineValue) return true;
      if (i + 1 >= argc || !argv[i + 1]) {
        error = arg + " needs " + what;
        return false;
      }
      value = argv[++i];
      return true;
    };
    auto flag = [&]() {
      if (inlineValue) {
        error = arg + " takes no value";
        return false;
      }
      return true;
    };
    if (arg == "--help" || arg == "-h") {
      o.help = true;
      error = appUsage();
      return false;
    } else if (arg == "--server") {
      if (!takesValue("an address")) return false;
      if (value.rfind("http://", 0) != 0 && value.rfind("https://", 0) != 0) {
        error = "--server needs an http:// or https:// address, not \"" + value + "\"";
        return false;
      }
      o.server = value;
    } else if (arg == "--data-dir") {
      if (!takesValue("a folder")) return false;
      if (value.empty()) {
        error = "--data-dir needs a folder";
        return false;
      }
      o.dataDir = value;
    } else if (arg == "--resource-dir") {
      if (!takesValue("a folder")) return false;
      if (value.empty()) {
        error = "--resource-dir needs a folder";
        return false;
      }
      o.resourceDir = value;
    } else if (arg == "--screen") {
      if (!takesValue("a size WxH")) return false;
      if (!parseScreen(value, o.screenW, o.screenH)) {
        error = "--screen needs a size WxH such as 1080x1920, not \"" + value + "\"";
        return false;
      }
    } else if (arg == "--headless") {
      if (!flag()) return false;
      o.headless = true;
    } else if (arg == "--quit-after") {
      if (!takesValue("a number of seconds")) return false;
      if (!parseSeconds(value, o.quitAfter)) {
        error = "--quit-after needs a number of seconds, not \"" + value + "\"";
        return false;
      }
    } else if (arg == "--screenshot") {
      if (!takesValue("a file")) return false;
      if (value.empty()) {
        error = "--screenshot needs a file";
        return false;
      }
      o.screenshot = value;
    } else {
      error = "unknown option \"" + arg + "\"";
      return false;
    }
  }
  return true;
}

// ---------------- the loop ----------------

namespace {

// Turns window input into the runtime's queued input, in "screen" pixels.
class InputPump {
 public:
  InputPump(Runtime& rt, SDL_Window* window, int screenW, int screenH)
      : rt_(rt), window_(window), screenW_(screenW), screenH_(screenH) {}

  // Returns false when the app is asked to quit.
  bool handle(const SDL_Event& e) {
    switch (e.type) {
      case SDL_QUIT:
        return false;
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;  // touches come as finger events
        pendingMove_ = true;
        moveX_ = e.motion.x;
        moveY_ = e.motion.y;
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        flushMove();
        pointer(e.type == SDL_MOUSEBUTTONDOWN ? Runtime::PointerKind::Down : Runtime::PointerKind::Up,
                windowToScreen(e.button.x, e.button.y));
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        // One finger at a time, as the client expects of a phone.
        Point p{e.tfinger.x * screenW_, e.tfinger.y * screenH_};
        if (e.type == SDL_FINGERDOWN) {
          if (finger_) break;
          finger_ = true;
          fingerId_ = e.tfinger.fingerId;
          flushMove();
          pointer(Runtime::PointerKind::Down, p);
        } else if (finger_ && e.tfinger.fingerId == fingerId_) {
          if (e.type == SDL_FINGERUP) {
            finger_ = false;
            pointer(Runtime::PointerKind::Up, p);
          } else {
            pointer(Runtime::PointerKind::Move, p);
          }
        }
        break;
      }
      case SDL_TEXTINPUT:
        rt_.queueText(e.text.text);
        break;
      case SDL_KEYDOWN:
        switch (e.key.keysym.sym) {
          case SDLK_BACKSPACE: rt_.queueKey(KeyboardEvent::BACKSPACE); break;
          case SDLK_ESCAPE:
          case SDLK_AC_BACK: rt_.queueKey(KeyboardEvent::BACK); break;
          case SDLK_RETURN:
          case SDLK_KP_ENTER: rt_.queueKey(KeyboardEvent::ENTER); break;
          default: break;
        }
        break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_FOCUS_LOST:
          case SDL_WINDOWEVENT_MINIMIZED:
          case SDL_WINDOWEVENT_HIDDEN:
            rt_.setActive(false);
            break;
          case SDL_WINDOWEVENT_FOCUS_GAINED:
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_SHOWN:
            rt_.setActive(true);
            exposed = true;
            break;
          case SDL_WINDOWEVENT_EXPOSED:
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            exposed = true;
            break;
          default:
            break;
        }
        break;
      case SDL_APP_WILLENTERBACKGROUND:
        rt_.setActive(false);
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        rt_.setActive(true);
        break;
      default:
        break;
    }
    return true;
  }

  // The window lost what it showed: it must be drawn again whole.
  bool exposed = false;

  void flushMove() {
    if (!pendingMove_) return;
    pendingMove_ = false;
    pointer(Runtime::PointerKind::Move, windowToScreen(moveX_, moveY_));
  }

 private:
  Point windowToScreen(int x, int y) const {
    int ww = screenW_, wh = screenH_;
    if (window_) SDL_GetWindowSize(window_, &ww, &wh);
    return {x * static_cast<double>(screenW_) / std::max(1, ww), y * static_cast<double>(screenH_) / std::max(1, wh)};
  }
  void pointer(Runtime::PointerKind k, Point p) { rt_.queuePointer(k, p.x, p.y); }

  Runtime& rt_;
  SDL_Window* window_;
  int screenW_, screenH_;
  bool pendingMove_ = false;
  int moveX_ = 0, moveY_ = 0;
  bool finger_ = false;
  SDL_FingerID fingerId_ = 0;
};

// Whether the machine has a graphics processor the window could draw through: a render
// node of the kernel's display drivers, or the proprietary driver's device. Without one,
// a GL renderer would be a driver drawing on the CPU itself, behind a texture upload and
// a whole-window copy for every change.
bool gpuPresent() {
  const char* video = SDL_GetCurrentVideoDriver();
  if (video && std::strcmp(video, "dummy") == 0) return false;
  std::error_code ec;
  if (std::filesystem::exists("/dev/nvidiactl", ec)) return true;
  for (std::filesystem::directory_iterator it("/dev/dri", ec), end; !ec && it != end; it.increment(ec))
    if (it->path().filename().string().rfind("renderD", 0) == 0) return true;
  return false;
}

// Without a window only a signal (Ctrl-C, a stop asked for) arrives as an event: sleep
// until the time, or until a signal cuts the sleep short, then look for the event. A
// second at most, should a signal come just before the sleep began.
bool sleepUntilSignal(double ms) {
  ms = std::min(ms, 1000.0);
  timespec t{static_cast<time_t>(ms / 1000), static_cast<long>(std::fmod(ms, 1000.0) * 1e6)};
  ::nanosleep(&t, nullptr);
  SDL_PumpEvents();
  return SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

// When the loop must look at the sounds next: the expected end of the first to end,
// or INFINITY when none plays.
double nextSoundEndAt() {
  Runtime& rt = Runtime::get();
  if (!soundsPlaying() || !rt.audio) return INFINITY;
  double at = rt.audio->nextEndAt();
  // A player that cannot tell is looked at now and then.
  return std::isnan(at) ? rt.now() + 50 : std::max(at, rt.now());
}

}  // namespace

int runLoop(const AppOptions& o, const std::function<void()>& start) {
  if (o.headless && !std::getenv("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  Uint32 subsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;
  if (SDL_InitSubSystem(subsystems) != 0) {
    if (!o.headless) {
      std::fprintf(stderr, "qingluo: no display: %s (try --headless)\n", SDL_GetError());
      return 1;
    }
    // Headless needs no video: events alone do.
    subsystems = SDL_INIT_EVENTS;
    if (SDL_InitSubSystem(subsystems) != 0) {
      std::fprintf(stderr, "qingluo: SDL cannot start: %s\n", SDL_GetError());
      return 1;
    }
  }

  Runtime& rt = Runtime::get();
  auto fonts = sdl::FontSet::openDefault();
  sdl::installTextMeasurer(fonts);
  auto pictures = std::make_shared<sdl::PictureCache>(o.resourceDir);
  if (!rt.shell) rt.shell = std::make_unique<sdl::SdlShell>();
  auto ownSnap = std::make_unique<sdl::SdlSnapshotter>(fonts, pictures);
  sdl::SdlSnapshotter* snap = ownSnap.get();
  if (!rt.snapshotter) rt.snapshotter = std::move(ownSnap);
  if (!rt.resources) rt.resources = std::make_unique<DirResources>(o.resourceDir);
  Stage& stage = rt.stage();
  stage.setScreenSize(o.screenW, o.screenH);

  SDL_Window* window = nullptr;
  std::unique_ptr<sdl::Renderer> renderer;  // a GPU renderer drawing into the window
  std::unique_ptr<sdl::Offscreen> offscreen;  // headless, or the window's pixels without a GPU
  // Without a GPU the stage is drawn on the CPU, as headless, and only the rectangles that
  // changed are copied to the window's own surface and handed to the window system.
  bool surfaceWindow = false;
  auto fitOffscreen = [&] {
    SDL_Surface* ws = SDL_GetWindowSurface(window);
    if (!ws) return false;
    if (!offscreen || !offscreen->ok() || offscreen->surface()->w != ws->w || offscreen->surface()->h != ws->h)
      offscreen = std::make_unique<sdl::Offscreen>(ws->w, ws->h, fonts, pictures);
    if (!offscreen->ok()) return false;
    // Copied as it is, never blended over what the window showed before.
    SDL_SetSurfaceBlendMode(offscreen->surface(), SDL_BLENDMODE_NONE);
    offscreen->renderer().invalidate();
    return true;
  };
  if (!o.headless) {
    int maxW = 1600, maxH = 900;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
      maxW = std::min(maxW, usable.w);
      maxH = std::min(maxH, usable.h - 40);  // room for the title bar
    }
    auto [ww, wh] = windowSizeFor(o.screenW, o.screenH, maxW, std::max(200, maxH));
    window = SDL_CreateWindow("qingluo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, ww, wh, SDL_WINDOW_SHOWN);
    if (!window) {
      std::fprintf(stderr, "qingluo: cannot open a window: %s\n", SDL_GetError());
      SDL_QuitSubSystem(subsystems);
      return 1;
    }
    if (!gpuPresent()) {
      // The window system's own buffer, not a texture through a software GL driver.
      SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
      surfaceWindow = fitOffscreen();
    }
    if (!surfaceWindow) {
      offscreen.reset();
      SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
      if (!r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
      if (!r) {
        std::fprintf(stderr, "qingluo: cannot draw into the window: %s\n", SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(subsystems);
        return 1;
      }
      renderer = std::make_unique<sdl::Renderer>(r, fonts, pictures, true);
      // A window's back buffer does not keep its pixels from one present to the next.
      renderer->keepCanvas(true);
    }
  } else {
    offscreen = std::make_unique<sdl::Offscreen>(o.screenW, o.screenH, fonts, pictures);
  }
  // Text input follows the focus of input fields (the soft keyboard request).
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StopTextInput();

  // The input method's candidate box goes under the field being typed into.
  SDL_Rect imeRect{0, 0, 0, 0};
  auto placeIme = [&] {
    TextField* tf = stage.focus();
    if (!tf || !SDL_WasInit(SDL_INIT_VIDEO) || !SDL_IsTextInputActive()) return;
    int ww = o.screenW, wh = o.screenH;
    if (window) SDL_GetWindowSize(window, &ww, &wh);
    Matrix toWindow = sdl::Renderer::stageMatrix(stage, ww, wh);
    Rect r = toWindow.applyRect(tf->getBounds(nullptr));
    SDL_Rect next{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width), static_cast<int>(r.height)};
    if (next.x != imeRect.x || next.y != imeRect.y || next.w != imeRect.w || next.h != imeRect.h) {
      imeRect = next;
      SDL_SetTextInputRect(&imeRect);
    }
  };

  // Only what changed is drawn, and nothing is presented when nothing did.
  std::vector<SDL_Rect> changed;
  rt.onDraw = [&] {
    placeIme();
    if (window && (SDL_GetWindowFlags(window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN))) return;
    if (renderer) {
      if (renderer->drawStageChanges(stage)) SDL_RenderPresent(renderer->sdl());
    } else if (offscreen && offscreen->ok()) {
      if (!offscreen->renderer().drawStageChanges(stage)) return;
      offscreen->finish();
      if (!surfaceWindow) return;
      SDL_Surface* ws = SDL_GetWindowSurface(window);
      if (!ws) return;
      changed.clear();
      for (const sdl::PixRect& d : offscreen->renderer().lastDamage()) {
        SDL_Rect r{d.x0, d.y0, d.x1 - d.x0, d.y1 - d.y0};
        SDL_Rect to = r;
        if (SDL_BlitSurface(offscreen->surface(), &r, ws, &to) == 0) changed.push_back(r);
      }
      if (!changed.empty()) SDL_UpdateWindowSurfaceRects(window, changed.data(), static_cast<int>(changed.size()));
    }
  };

  if (start) start();

  InputPump input(rt, window, o.screenW, o.screenH);
  const double base = rt.now();
  const Uint64 t0 = SDL_GetPerformanceCounter();
  const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  const double limitMs = o.quitAfter > 0 ? o.quitAfter * 1000.0 : INFINITY;
  bool running = true;
  bool soundDue = false;  // a sound's end is due: its notice is delivered after the clock moves
  auto clock = [&] { return (SDL_GetPerformanceCounter() - t0) * 1000.0 / freq; };
  while (running) {
    SDL_Event e;
    while (SDL_PollEvent(&e))
      if (!input.handle(e)) running = false;
    input.flushMove();
    double elapsed = clock();
    if (elapsed >= limitMs) {
      rt.advanceTo(base + limitMs);
      break;
    }
    rt.advanceTo(base + elapsed);
    if (input.exposed && window) {
      input.exposed = false;
      // The window system's buffer may be new (a resize) or lost: draw it again whole.
      if (renderer) renderer->invalidate();
      else if (surfaceWindow) fitOffscreen();
      if (rt.onDraw) rt.onDraw();
    }
    if (!running) {
      // Closing the window is leaving the app: the client hears it go to the background
      // (and saves what it keeps) before the run ends.
      rt.setActive(false);
      break;
    }
    // Sleep until the next frame while something moves, else until the next timer, input
    // or the end of a sound. Replies and socket data are polled for every 2 ms while any
    // are awaited (they are delivered between frames, as soon as they are in).
    const double interval = 1000.0 / std::max(1.0, stage.frameRate);
    bool delivered = false;  // what pumpIo delivered is drawn at the next frame
    if (soundDue) {
      rt.pumpIo();
      soundDue = false;
      delivered = true;
    }
    for (;;) {
      // A step that is ready follows the one before at once (a file read, then the next).
      for (int i = 0; i < 16 && rt.hasReadyWork(); ++i) {
        rt.pumpIo();
        delivered = true;
      }
      double now = clock();
      double until = std::min(rt.nextWakeAt() - base, limitMs);
      if (delivered) until = std::min(until, (std::floor((rt.now() - base) / interval) + 1) * interval);
      if (until - now <= 0) break;
      const double soundEnd = nextSoundEndAt() - base;
      if (soundEnd <= now) {
        soundDue = true;  // told once the clock has moved to it
        break;
      }
      const bool busy = rt.backendsBusy();
      double wakeAt = std::min(until, soundEnd);
      if (busy) wakeAt = std::min(wakeAt, now + 2.0);
      // Woken a little late rather than early: waking early would spin until the time.
      double wait = std::max(0.0, wakeAt - now);
      bool event = false;
      if (window) {
        // SDL counts its wait in whole milliseconds, in an int.
        event = SDL_WaitEventTimeout(nullptr, static_cast<int>(std::clamp(std::ceil(wait), 1.0, 3.6e6))) == 1;
      } else {
        event = sleepUntilSignal(wait);
      }
      if (event) break;
      if (busy) {
        rt.pumpIo();
        delivered = true;
      }
    }
  }

  int code = 0;
  if (!o.screenshot.empty()) {
    std::string error;
    if (!sdl::saveStagePng(stage, o.screenshot, *snap, error)) {
      std::fprintf(stderr, "qingluo: %s\n", error.c_str());
      code = 1;
    }
  }
  rt.onDraw = nullptr;
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StopTextInput();
  renderer.reset();
  offscreen.reset();
  if (window) SDL_DestroyWindow(window);
  // The snapshotter in the runtime may outlive the loop; it needs no window.
  SDL_QuitSubSystem(subsystems);
  return code;
}

}  // namespace rt
