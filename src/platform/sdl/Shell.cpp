/*
 * Hands web addresses to an opener program run as a child process, and keeps the child's id until
 * a later pass finds that it has ended. Copied text goes into a member first and then to SDL's
 * clipboard when video is up, so reading it back works with or without a display.
 */
#include "platform/sdl/Shell.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

extern char** environ;

namespace rt::sdl {

bool isOpenableUrl(const std::string& url) {
  auto starts = [&](const char* p) { return url.rfind(p, 0) == 0; };
  if (!(starts("http://") || starts("https://"))) return false;
  if (url.size() > 8192) return false;
  // Without the unsigned cast, UTF-8 bytes above 0x7F could be negative and count as control
  // characters.
  return std::none_of(url.begin(), url.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

SdlShell::~SdlShell() { runningOpeners(); }

size_t SdlShell::runningOpeners() {
  // With WNOHANG, waitpid gives 0 for a child still running, its id once ended and -1 on error;
  // the last two drop the entry.
  std::erase_if(pids_, [](int pid) {
    int status = 0;
    return waitpid(pid, &status, WNOHANG) != 0;  // ended (or not ours any more)
  });
  return pids_.size();
}

void SdlShell::openUrl(const std::string& url) {
  runningOpeners();
  if (!isOpenableUrl(url)) {
    std::fprintf(stderr, "qingluo: not opening \"%s\": only http and https addresses are opened\n", url.c_str());
    return;
  }
  // The address goes to the opener as one argument; no shell ever sees it.
  std::string prog = opener_, arg = url;
  // The argument list needs writable strings and a closing null, hence the local copies.
  char* argv[] = {prog.data(), arg.data(), nullptr};
  pid_t pid = 0;
  int rc = posix_spawnp(&pid, prog.c_str(), nullptr, nullptr, argv, environ);
  // posix_spawnp returns the error number itself, so strerror gets rc, not errno.
  if (rc != 0) {
    std::fprintf(stderr, "qingluo: cannot start %s to open the address: %s\n", prog.c_str(), std::strerror(rc));
    return;
  }
  pids_.push_back(pid);
}

void SdlShell::setClipboard(const std::string& text) {
  clip_ = text;
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetClipboardText(text.c_str());
}

std::string SdlShell::clipboard() {
  if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_HasClipboardText()) {
    if (char* t = SDL_GetClipboardText()) {
      std::string s = t;
      SDL_free(t);
      if (!s.empty()) return s;
    }
  }
  return clip_;
}

void SdlShell::requestSoftKeyboard(bool show) {
  keyboard_ = show;
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
  if (show) SDL_StartTextInput();
  else SDL_StopTextInput();
}

std::string SdlShell::deviceDescription() {
  // Stable across runs and upgrades of the same machine: it feeds the device id.
  std::string d = std::string("desktop ") + SDL_GetPlatform();
  struct utsname u {};
  if (uname(&u) == 0) d += std::string(" ") + u.sysname + " " + u.machine;
  return d;
}

}  // namespace rt::sdl
