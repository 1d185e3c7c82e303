#pragma once
// The platform's services behind small interfaces. The app installs the real
// backends (SDL2, libcurl, asio, files); tests install scripted ones.
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/Json.h"

namespace rt {

class Stage;
class DisplayObject;
class BitmapData;

// ---------- HTTP ----------
using FormFields = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
  std::string method = "POST";  // "GET" or "POST"
  std::string url;              // without the form (GET fields are appended by the transport)
  FormFields form;
};

struct HttpResult {
  bool ok = false;     // a reply arrived (any HTTP status)
  int status = 0;      // HTTP status, 0 when no reply
  std::string body;
  std::string error;   // why it failed when !ok
};

using RequestId = std::uint64_t;

class HttpTransport {
 public:
  virtual ~HttpTransport() = default;
  // `done` is called exactly once on the frame loop, unless the request is cancelled.
  virtual RequestId send(const HttpRequest& req, std::function<void(const HttpResult&)> done) = 0;
  virtual void cancel(RequestId id) = 0;
  virtual void poll() {}
  // True while something may arrive that only poll() finds: the frame loop then keeps
  // polling instead of sleeping until its next timer.
  virtual bool busy() const { return false; }
};

// Percent-encodes each key and value on its own (a value holding "&token=x" stays one field).
std::string percentEncode(const std::string& s);
std::string formEncode(const FormFields& fields);

// ---------- TCP socket ----------
// Receives bytes and notices from a connection; called on the frame loop.
class SocketSink {
 public:
  virtual ~SocketSink() = default;
  virtual void socketConnected() = 0;
  virtual void socketData(const std::string& bytes) = 0;
  virtual void socketClosed() = 0;
  virtual void socketError(const std::string& why) = 0;
};

class SocketBackend {
 public:
  virtual ~SocketBackend() = default;
  virtual void connect(const std::string& host, int port) = 0;
  virtual void write(const std::string& bytes) = 0;
  virtual void close() = 0;
};

class SocketFactory {
 public:
  virtual ~SocketFactory() = default;
  virtual std::unique_ptr<SocketBackend> create(SocketSink& sink) = 0;
  virtual void poll() {}
  virtual bool busy() const { return false; }  // as HttpTransport::busy
};

// ---------- Persistent store ----------
// Flushed: on the device. Queued: taken, to be written off the caller's thread.
enum class FlushResult { Flushed, Queued, Failed };

class StoreBackend {
 public:
  virtual ~StoreBackend() = default;
  // The stored record, or nullopt for none (a file that does not parse is moved aside
  // by the backend and reads as none). A record queued by writeSoon is written first.
  virtual std::optional<Json> read(const std::string& name) = 0;
  // Writes the record; it is on the device when this returns Flushed.
  virtual FlushResult write(const std::string& name, const Json& record) = 0;
  // Takes the record as it is now and writes it without making the caller wait for the
  // device: Queued, or Failed when refused at once. A record of the same name queued
  // earlier and not yet begun is replaced. Without a writer of its own a backend
  // writes at once.
  virtual FlushResult writeSoon(const std::string& name, const Json& record) { return write(name, record); }
  // Waits until every queued record is on the device; false when a write queued since
  // the last settle failed (each failure is also reported on stderr when it happens).
  virtual bool settle() { return true; }
};

// ---------- App-private files ----------
class FileBackend {
 public:
  virtual ~FileBackend() = default;
  virtual std::optional<std::string> read(const std::string& relPath) = 0;
  virtual bool write(const std::string& relPath, const std::string& bytes) = 0;
  virtual bool exists(const std::string& relPath) = 0;
  virtual bool remove(const std::string& relPath) = 0;
  // Where the file would live on disk ("" for in-memory backends).
  virtual std::string nativePath(const std::string& relPath) { return ""; }
};

// A relative path that stays inside the app folder: no "..", no absolute path, no NUL,
// no backslash, not empty.
bool isSafeRelativePath(const std::string& relPath);

// ---------- Packaged resources (read-only: ui/, xml/) ----------
class ResourceBackend {
 public:
  virtual ~ResourceBackend() = default;
  // Reads a packaged file; `done(ok, bytes)` runs on the frame loop (never inside the call).
  virtual void load(const std::string& path, std::function<void(bool, std::string)> done) = 0;
  // Lists packaged files under a folder, relative to it, recursively, sorted.
  virtual std::vector<std::string> list(const std::string& folder) = 0;
  virtual void poll() {}
  virtual bool busy() const { return false; }  // as HttpTransport::busy
};

// ---------- Sound ----------
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual bool has(const std::string& name) = 0;
  virtual double lengthMs(const std::string& name) = 0;
  // Starts playback from `startMs`; returns a handle (0 when it cannot play).
  virtual std::uint64_t start(const std::string& name, double startMs, double volume) = 0;
  virtual void stop(std::uint64_t handle) = 0;
  virtual double position(std::uint64_t handle) = 0;
  virtual void setVolume(std::uint64_t handle, double volume) = 0;
  // Handles whose sound reached its end since the last call.
  virtual std::vector<std::uint64_t> finished() = 0;
  // When, on the runtime's clock, finished() may next have something to tell: the end of
  // the first sound to end (a time already past while the device has not yet told it),
  // INFINITY when nothing plays, NAN when the player cannot tell (it is then looked at
  // now and then).
  virtual double nextEndAt() { return NAN; }
};

// ---------- Native extensions (publisher SDK, WeChat) ----------
using NativeArg = std::variant<std::string, long long, double, bool>;

class NativeExtension {
 public:
  virtual ~NativeExtension() = default;
  // Calls a native function; `notify(code, level)` may be used (now or later, always on
  // the frame loop) to send status notices back.
  virtual Json call(const std::string& function, const std::vector<NativeArg>& args) = 0;
  void setNotifier(std::function<void(const std::string&, const std::string&)> n) { notify_ = std::move(n); }

 protected:
  void notify(const std::string& code, const std::string& level) {
    if (notify_) notify_(code, level);
  }

 private:
  std::function<void(const std::string&, const std::string&)> notify_;
};

// ---------- Shell: browser, clipboard, keyboard, device ----------
class ShellBackend {
 public:
  virtual ~ShellBackend() = default;
  virtual void openUrl(const std::string& url) = 0;
  virtual void setClipboard(const std::string& text) = 0;
  virtual std::string clipboard() = 0;
  virtual void requestSoftKeyboard(bool show) = 0;
  virtual std::string deviceDescription() = 0;
};

// ---------- Snapshots ----------
class Snapshotter {
 public:
  virtual ~Snapshotter() = default;
  // Draws `obj` (with its children, in its own space) into a picture.
  virtual std::shared_ptr<BitmapData> draw(DisplayObject& obj, int width, int height) = 0;
  virtual std::optional<std::string> encodePng(const BitmapData& bmp) = 0;
};

}  // namespace rt
