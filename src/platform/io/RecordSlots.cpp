#include "platform/io/RecordSlots.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>

#include "platform/io/AtomicFile.h"
#include "platform/io/Checksum.h"

namespace rt::io {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kMagic = "QLSTORE1 ";
// Where the header's fields start; the checksum covers the header from kCovered on.
constexpr size_t kSum = 9, kCovered = 25, kSequence = 26, kLength = 43;
// Room a slot is given beyond its text when it grows, so that the next flushes of a record
// that grows a little keep the file's size (a changed size costs a journal commit).
constexpr std::uint64_t kMinRoom = 64 * 1024;
// A slot far larger than its text is cut back, once it is this large.
constexpr std::uint64_t kShrinkFrom = 1024 * 1024;

void putHex(char* at, std::uint64_t v) {
  for (int i = 15; i >= 0; --i, v >>= 4) at[i] = "0123456789abcdef"[v & 15];
}

bool getHex(const char* at, std::uint64_t& v) {
  v = 0;
  for (int i = 0; i < 16; ++i) {
    char c = at[i];
    int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
    if (d < 0) return false;
    v = v << 4 | static_cast<std::uint64_t>(d);
  }
  return true;
}

// The record in a slot's bytes, when they hold a whole one.
bool decode(std::string& bytes, RecordSlots::Candidate& c) {
  constexpr size_t kHeader = RecordSlots::kHeader;
  if (bytes.size() < kHeader || std::string_view(bytes).substr(0, kMagic.size()) != kMagic ||
      bytes[kCovered] != ' ' || bytes[kLength - 1] != ' ' || bytes[kHeader - 1] != '\n')
    return false;
  std::uint64_t sum = 0, sequence = 0, length = 0;
  if (!getHex(&bytes[kSum], sum) || !getHex(&bytes[kSequence], sequence) || !getHex(&bytes[kLength], length) ||
      length > bytes.size() - kHeader)
    return false;
  if (checksum64(std::string_view(bytes).substr(kCovered, kHeader - kCovered + length)) != sum) return false;
  bytes.resize(kHeader + length);
  bytes.erase(0, kHeader);
  c.text = std::move(bytes);
  c.sequence = sequence;
  return true;
}

std::string errnoText(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

bool pwriteAll(int fd, const char* p, size_t n) {
  off_t at = 0;
  while (n > 0) {
    ssize_t k = ::pwrite(fd, p, n, at);
    if (k < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (k == 0) {
      errno = EIO;
      return false;
    }
    p += k, at += k, n -= static_cast<size_t>(k);
  }
  return true;
}

std::uint64_t roomFor(std::uint64_t bytes) {
  std::uint64_t room = bytes + std::max(kMinRoom, bytes / 8);
  return (room + 4095) / 4096 * 4096;
}

}  // namespace

RecordSlots::RecordSlots(const fs::path& first) : paths_{first, fs::path(first) += ".2"} {}

RecordSlots::Found RecordSlots::find() const {
  Found found;
  for (int slot = 0; slot < 2; ++slot) {
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(paths_[slot], ec))) continue;
    std::string why;
    auto bytes = readWhole(paths_[slot], &why);
    if (!bytes) {
      found.unreadable.push_back(paths_[slot].string() + ": " + why);
      continue;
    }
    Candidate c;
    c.slot = slot;
    if (decode(*bytes, c)) {
      found.whole.push_back(std::move(c));
    } else if (slot == 0 && std::string_view(*bytes).substr(0, kMagic.size()) != kMagic) {
      // Whether it is a record is for the reader to tell: it may be anything.
      c.text = std::move(*bytes);
      c.earlierLayout = true;
      found.whole.push_back(std::move(c));
    } else {
      found.damaged.push_back(slot);
    }
  }
  std::sort(found.whole.begin(), found.whole.end(),
            [](const Candidate& a, const Candidate& b) { return a.sequence > b.sequence; });
  return found;
}

void RecordSlots::keep(const Found& found, const Candidate* inUse) {
  known_ = true;
  inUse_ = inUse ? inUse->slot : -1;
  sequence_ = 0;
  for (const auto& c : found.whole) sequence_ = std::max(sequence_, c.sequence);
  used_[0] = used_[1] = kUnknown;
  if (inUse && !inUse->earlierLayout) used_[inUse->slot] = kHeader + inUse->text.size();
}

bool RecordSlots::write(std::string& buffer, std::string* why) {
  auto fail = [&](std::string what) {
    if (why) *why = std::move(what);
    return false;
  };
  if (buffer.size() < kHeader) return fail("no room for the slot header");
  if (!known_) {
    Found found = find();
    keep(found, found.whole.empty() ? nullptr : &found.whole.front());
  }
  const int slot = inUse_ == 0 ? 1 : 0;
  const std::uint64_t sequence = sequence_ + 1;
  const std::uint64_t end = buffer.size();

  char* h = buffer.data();
  std::memcpy(h, kMagic.data(), kMagic.size());
  h[kCovered] = ' ';
  putHex(h + kSequence, sequence);
  h[kLength - 1] = ' ';
  putHex(h + kLength, end - kHeader);
  h[kHeader - 1] = '\n';
  putHex(h + kSum, checksum64(std::string_view(buffer).substr(kCovered)));

  const fs::path& path = paths_[slot];
  bool created = false;
  int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0 && errno == ENOENT) {
    std::error_code ec;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    if (ec) return fail("cannot create folder " + path.parent_path().string() + ": " + ec.message());
    // The record may hold a session id: keep it private to the user.
    fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    created = fd >= 0;
  }
  if (fd < 0) return fail(errnoText("cannot open the slot"));
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return fail("the slot is not a regular file");
  }
  const auto size = static_cast<std::uint64_t>(st.st_size);
  // The slot keeps its size unless the text outgrows it or is far smaller.
  std::uint64_t room = size;
  if (end > size || (size >= kShrinkFrom && size / 4 > end)) room = roomFor(end);
  // Spaces over what an earlier, longer text left, and over all new room: the bytes are then
  // there on the disk, and the next flush that fits only overwrites them.
  std::uint64_t padTo = room > size ? room : std::min(std::min(used_[slot], size), room);
  if (padTo > end) buffer.append(padTo - end, ' ');
  used_[slot] = kUnknown;  // until the write is through

  std::string failure;
  if (!pwriteAll(fd, buffer.data(), buffer.size()))
    failure = errnoText("write failed");
  else if (room < size && ::ftruncate(fd, static_cast<off_t>(room)) != 0)
    failure = errnoText("cannot cut the slot back");
  // A new file's name and size must reach the disk too; after that, the data alone.
  else if ((created ? ::fsync(fd) : ::fdatasync(fd)) != 0)
    failure = errnoText("sync failed");
  if (::close(fd) != 0 && failure.empty()) failure = errnoText("close failed");
  if (failure.empty() && created && !syncFolder(path.parent_path())) failure = errnoText("folder sync failed");
  if (!failure.empty()) return fail(failure);
  inUse_ = slot;
  sequence_ = sequence;
  used_[slot] = end;
  return true;
}

}  // namespace rt::io
