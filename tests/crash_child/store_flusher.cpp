// The child of the store's crash test: flushes records of 20 KB to 2 MB in a loop until
// it is killed, and after each completed flush writes the record's number to stdout.
//
//   ql_store_flusher DIR atomic|inplace FIRST_NUMBER SEED
//
// "atomic" flushes through the store, as the client does; "inplace" rewrites one file
// where it is, as a store without a second copy to fall back on would (the control run,
// which must be caught).
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "platform/Backends.h"
#include "platform/io/JsonWriter.h"

namespace {

bool writeAll(int fd, const char* p, size_t n) {
  while (n > 0) {
    ssize_t k = ::write(fd, p, n);
    if (k < 0) return false;
    p += k;
    n -= static_cast<size_t>(k);
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: ql_store_flusher DIR atomic|inplace FIRST_NUMBER SEED\n");
    return 2;
  }
  const std::string dir = argv[1];
  const bool atomic = std::string(argv[2]) == "atomic";
  long long number = std::atoll(argv[3]);
  std::mt19937_64 rng(std::strtoull(argv[4], nullptr, 10));
  std::uniform_int_distribution<size_t> sizes(20 * 1024, 2 * 1024 * 1024);
  auto store = rt::makeFileStore(dir);
  const std::string file = dir + "/rec.json";
  for (;; ++number) {
    size_t len = sizes(rng);
    rt::Json record = {{"number", number}, {"len", len}, {"pad", std::string(len, static_cast<char>('a' + number % 26))}};
    if (atomic) {
      // As the client flushes: the record handed to the store's writer, which writes it
      // beside the caller; it is finished once the writer has it on disk.
      if (store->writeSoon("rec", record) == rt::FlushResult::Failed || !store->settle()) return 1;
    } else {
      std::string text;
      rt::io::appendJson(text, record);
      int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      if (fd < 0) return 1;
      // In pieces, as a buffered stream writes.
      for (size_t at = 0; at < text.size(); at += 65536)
        if (!writeAll(fd, text.data() + at, std::min<size_t>(65536, text.size() - at))) return 1;
      ::close(fd);
    }
    if (!writeAll(1, reinterpret_cast<const char*>(&number), sizeof number)) return 1;
  }
}
