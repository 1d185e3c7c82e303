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

}  // namespace

bool syncFolder(const fs::path& dir) {
  int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

// A file on its way into place: bytes go to a temporary file beside the target; commit()
// forces them to disk and renames the file over the target.
class AtomicFileWriter {
 public:
  explicit AtomicFileWriter(std::filesystem::path target);
  ~AtomicFileWriter();  // removes the temporary file unless committed
  AtomicFileWriter(const AtomicFileWriter&) = delete;
  AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

  bool ok() const { return failure_.empty(); }
  // False once anything failed; later calls then do nothing.
  bool append(std::string_view bytes);
  // fsync, rename over the target, fsync the folder. On failure `why` says what went wrong.
  bool commit(std::string* why = nullptr);

 private:
  void fail(std::string what);
  std::filesystem::path target_, tmp_;
  int fd_ = -1;
  bool committed_ = false;
  std::string failure_;
};

AtomicFileWriter::AtomicFileWriter(fs::path target) : target_(std::move(target)) {
  std::error_code ec;
  fs::path dir = target_.parent_path();
  if (!dir.empty()) {
    fs::create_directories(dir, ec);
    if (ec) {
      fail("cannot create folder " + dir.string() + ": " + ec.message());
      return;
    }
  }
  tmp_ = target_;
  tmp_ += ".tmp";
  // App data may hold a session id: keep it private to the user.
  fd_ = ::open(tmp_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd_ < 0) {
    failure_ = errnoText("cannot create temporary file");
    tmp_.clear();  // not ours: nothing to remove
  }
}

AtomicFileWriter::~AtomicFileWriter() {
  if (fd_ >= 0) ::close(fd_);
  if (!committed_ && !tmp_.empty()) ::unlink(tmp_.c_str());
}

void AtomicFileWriter::fail(std::string what) {
  if (failure_.empty()) failure_ = std::move(what);
}

bool AtomicFileWriter::append(std::string_view bytes) {
  if (!ok() || committed_) return false;
  if (!writeAll(fd_, bytes)) {
    fail(errnoText("write failed"));
    return false;
  }
  return true;
}

bool AtomicFileWriter::commit(std::string* why) {
  if (ok() && !committed_) {
    if (::fsync(fd_) != 0) fail(errnoText("fsync failed"));
    int rc = ::close(fd_);
    fd_ = -1;
    if (rc != 0) fail(errnoText("close failed"));
    if (ok() && ::rename(tmp_.c_str(), target_.c_str()) != 0) fail(errnoText("rename failed"));
    if (ok()) {
      committed_ = true;
      // A rename is only durable once the folder's entry list is on disk too.
      syncFolder(target_.parent_path());
    }
  }
  if (!committed_) setWhy(why, failure_.empty() ? "already committed" : failure_);
  return committed_;
}

bool atomicWrite(const fs::path& path, std::string_view bytes, std::string* why) {
  AtomicFileWriter w(path);
  w.append(bytes);
  return w.commit(why);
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
  // By the XDG base directory rules a relative path there is invalid and must be ignored.
  if (xdg && xdg[0] == '/') return (fs::path(xdg) / "qingluo").string();
  const char* home = std::getenv("HOME");
  if (home && home[0] == '/') return (fs::path(home) / ".local/share/qingluo").string();
  return "qingluo-data";
}

}  // namespace rt::io
