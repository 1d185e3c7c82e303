#pragma once
// One stored record on the disk, kept in two slot files that are written in turn, in place:
// "<name>.json" and "<name>.json.2". Each holds a header line, then the record's text:
//
//   QLSTORE1 <checksum> <sequence> <length>\n<text><spaces>
//
// (three 16-digit hexadecimal numbers; the checksum covers everything after itself up to the
// text's end; spaces fill the slot's room beyond it). A flush writes the slot that does not
// hold the newest whole record, then syncs its data once: the file keeps its size and its
// blocks, so the sync writes the data alone, with no journal commit and no rename. A crash
// during the write leaves that slot torn (its checksum fails) and the other slot whole, so a
// read finds the newest whole slot, and a record the store reported flushed is on the disk.
// A "<name>.json" in the earlier layout (the record's text alone) reads as the oldest record.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace rt::io {

class RecordSlots {
 public:
  // Bytes a record's text must leave free at the front of its buffer for the slot header.
  static constexpr size_t kHeader = 60;

  explicit RecordSlots(const std::filesystem::path& first);

  // The slot files, first one first.
  const std::filesystem::path& path(int slot) const { return paths_[slot]; }

  struct Candidate {
    std::string text;    // the record's text
    int slot = 0;
    std::uint64_t sequence = 0;
    bool earlierLayout = false;  // a file of the one-file layout: no header, no checksum
  };
  struct Found {
    std::vector<Candidate> whole;         // newest first
    std::vector<int> damaged;             // slots whose file is there but holds no whole record
    std::vector<std::string> unreadable;  // what kept a slot from being read
  };
  // Reads both slots. Changes nothing on the disk.
  Found find() const;

  // Whether a find() was taken in with keep() since this was made.
  bool known() const { return known_; }
  // After a find(): the record in `inUse` (one of found.whole) is the one in use, or none is
  // (nullptr); the next write goes to the other slot (to the first when none is), numbered
  // after every whole slot found.
  void keep(const Found& found, const Candidate* inUse);

  // Writes the text at `buffer[kHeader..]` (the header is filled in here) to the slot that does
  // not hold the record in use, and syncs it. `buffer` may be padded on return. On failure the
  // record in use stays as it was, and `why` says what went wrong.
  bool write(std::string& buffer, std::string* why);

 private:
  std::filesystem::path paths_[2];
  bool known_ = false;
  int inUse_ = -1;              // the slot holding the newest whole record, -1 for none
  std::uint64_t sequence_ = 0;  // its sequence number
  // How far each slot's file holds bytes other than padding; kUnknown: up to its end.
  static constexpr std::uint64_t kUnknown = ~std::uint64_t(0);
  std::uint64_t used_[2] = {kUnknown, kUnknown};
};

}  // namespace rt::io
