#pragma once
// Thin objects over the runtime's services, in the shapes the client's screens use:
// the persistent store, app files, the TCP socket, sounds, native extensions, shell.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Events.h"
#include "platform/Json.h"
#include "platform/Runtime.h"
#include "platform/Services.h"

namespace rt {

// A named persistent record of nested values, written to the device only on flush().
// A flush takes the record as it stands and returns; the device is written off the
// frame loop (Queued), in flush order, and a later read waits for it.
class SharedObject {
 public:
  // Reads the stored record (an unreadable one opens empty; the backend keeps the bad file aside).
  static std::shared_ptr<SharedObject> getLocal(const std::string& name);
  Json data = Json::object();
  FlushResult flush();
  const std::string& name() const { return name_; }
  int flushCount() const { return flushes_; }

 private:
  std::string name_;
  int flushes_ = 0;
};

// App-private files under the app's storage folder; unsafe paths are refused.
namespace files {
std::optional<std::string> read(const std::string& relPath);
bool write(const std::string& relPath, const std::string& bytes);
bool exists(const std::string& relPath);
bool remove(const std::string& relPath);
}  // namespace files

// HTTP through the installed transport; with none, the request fails on the next frame.
RequestId httpSend(const HttpRequest& req, std::function<void(const HttpResult&)> done);
void httpCancel(RequestId id);

// TCP socket: connect, write 32-bit big-endian integers and UTF-8 text, read them back.
// Dispatches Event::CONNECT, SOCKET_DATA, CLOSE and IO_ERROR (an IOErrorEvent) on the frame loop.
class Socket : public EventDispatcher, private SocketSink {
 public:
  static std::shared_ptr<Socket> create() { return std::shared_ptr<Socket>(new Socket()); }
  ~Socket() override;
  void connect(const std::string& host, int port);
  bool connected() const { return connected_; }
  void writeInt(std::int32_t v);
  void writeUTFBytes(const std::string& s);
  void flush();
  void close();
  size_t bytesAvailable() const { return in_.size() - readPos_; }
  // Reads consume from the received bytes; reading past the end gives 0 / "" and consumes nothing.
  std::int32_t readInt();
  std::string readUTFBytes(size_t n);

 private:
  Socket() = default;
  void socketConnected() override;
  void socketData(const std::string& bytes) override;
  void socketClosed() override;
  void socketError(const std::string& why) override;
  std::unique_ptr<SocketBackend> backend_;
  std::string out_, in_;
  size_t readPos_ = 0;
  bool connected_ = false;
};

// A playback of a sound: position, volume, stop; dispatches Event::SOUND_COMPLETE at its end.
class SoundChannel : public EventDispatcher {
 public:
  ~SoundChannel() override;
  double position() const;  // ms
  void stop();
  double volume() const { return volume_; }
  void setVolume(double v);
  std::uint64_t handle() const { return handle_; }

 private:
  friend class Sound;
  friend struct SoundRegistry;
  friend void pollSounds();
  std::uint64_t handle_ = 0;
  double volume_ = 1;
  double stoppedAt_ = 0;
  bool stopped_ = false;
};

class Sound {
 public:
  explicit Sound(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }
  bool exists() const;
  double length() const;  // ms
  // Plays from `startMs` at `volume`; nullptr when it cannot play.
  std::shared_ptr<SoundChannel> play(double startMs = 0, double volume = 1) const;

 private:
  std::string name_;
};
// Delivers end-of-sound notices; the runtime's frame loop calls it.
void pollSounds();
// Sounds still playing, whose end pollSounds will report.
bool soundsPlaying();

// A native extension by id ("com.tovan.sdklib"): call its functions, hear its status notices
// (StatusEvent, type Event::STATUS). Null when the extension is not installed.
class ExtensionContext : public EventDispatcher {
 public:
  static std::shared_ptr<ExtensionContext> createExtensionContext(const std::string& id);
  Json call(const std::string& function, const std::vector<NativeArg>& args);
  const std::string& id() const { return id_; }

 private:
  std::string id_;
};

// Shell services (no-ops when none is installed).
void navigateToURL(const std::string& url);
void setClipboard(const std::string& text);
void requestSoftKeyboard(bool show);
std::string deviceDescription();

}  // namespace rt
