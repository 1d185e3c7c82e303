#include "platform/io/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace rt::io {

namespace fs = std::filesystem;

namespace {

std::string errnoText(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

void setWhy(std::string* why, std::string text) {
  if (why) *why = std::move(text);
}

bool writeAll(int fd, std::string_view bytes) {
  const char* p = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

// A rename is only durable once the folder's entry list is on disk too.
void syncDir(const fs::path& dir) {
  int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool atomicWrite(const fs::path& path, std::string_view bytes, std::string* why) {
  std::error_code ec;
  fs::path dir = path.parent_path();
  if (!dir.empty()) {
    fs::create_directories(dir, ec);
    if (ec) {
      setWhy(why, "cannot create folder " + dir.string() + ": " + ec.message());
      return false;
    }
  }
  fs::path tmp = path;
  tmp += ".tmp";
  // App data may hold a session id: keep it private to the user.
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) {
    setWhy(why, errnoText("cannot create temporary file"));
    return false;
  }
  bool ok = writeAll(fd, bytes);
  std::string failure;
  if (!ok) failure = errnoText("write failed");
  if (ok && ::fsync(fd) != 0) {
    ok = false;
    failure = errnoText("fsync failed");
  }
  if (::close(fd) != 0 && ok) {
    ok = false;
    failure = errnoText("close failed");
  }
  if (ok && ::rename(tmp.c_str(), path.c_str()) != 0) {
    ok = false;
    failure = errnoText("rename failed");
  }
  if (!ok) {
    ::unlink(tmp.c_str());
    setWhy(why, failure);
    return false;
  }
  syncDir(dir);
  return true;
}

std::optional<std::string> readWhole(const fs::path& path, std::string* why) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    setWhy(why, errnoText("cannot open"));
    return std::nullopt;
  }
  struct stat st {};
  if (::fstat(fd, &st) == 0 && !S_ISREG(st.st_mode)) {
    ::close(fd);
    setWhy(why, "not a regular file");
    return std::nullopt;
  }
  std::string out;
  if (st.st_size > 0) out.reserve(static_cast<size_t>(st.st_size));
  char buf[65536];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      setWhy(why, errnoText("read failed"));
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    out.append(buf, static_cast<size_t>(n));
  }
  ::close(fd);
  return out;
}

std::string defaultDataDir() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // The base directory spec says a relative XDG path is invalid and must be ignored.
  if (xdg && xdg[0] == '/') return (fs::path(xdg) / "qingluo").string();
  const char* home = std::getenv("HOME");
  if (home && home[0] == '/') return (fs::path(home) / ".local/share/qingluo").string();
  return "qingluo-data";
}

}  // namespace rt::io
