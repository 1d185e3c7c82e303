#pragma once
// Crash-safe file replacement shared by the store and the app files: the new bytes go
// to a temporary file beside the target, are forced to disk, and are renamed over the
// target, so a reader only ever sees the old file or the complete new one.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace rt::io {

// Writes `bytes` to `path` atomically (temp + fsync + rename + directory fsync).
// Creates missing parent folders. On failure the old file is untouched, the temporary
// file is removed, and `why` (when given) says what went wrong.
bool atomicWrite(const std::filesystem::path& path, std::string_view bytes, std::string* why = nullptr);

// Forces a folder's entry list (a file made, renamed or removed in it) to disk.
bool syncFolder(const std::filesystem::path& dir);

// The whole file, or nullopt when it cannot be opened or read (`why` says which).
std::optional<std::string> readWhole(const std::filesystem::path& path, std::string* why = nullptr);

// The folder the app keeps its private data in when no --data-dir is given:
// $XDG_DATA_HOME/qingluo, else $HOME/.local/share/qingluo, else ./qingluo-data.
std::string defaultDataDir();

}  // namespace rt::io
