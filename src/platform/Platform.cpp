/*
 * Forwards each call to the backend installed in the Runtime and gives a plain fallback, such as
 * nullopt, false or 0, when that backend is absent. Sockets and sound channels also keep state
 * here: received bytes with a read offset, or a backend handle with the position where playback
 * ended. Socket callbacks turn directly into events on the socket. Sound endings take another
 * path: they wait in the audio backend until pollSounds collects them and finds each channel
 * through a registry of weak references.
 */
#include "platform/Platform.h"

#include <map>

namespace rt {

// ---------- store ----------
std::shared_ptr<SharedObject> SharedObject::getLocal(const std::string& name) {
  auto so = std::shared_ptr<SharedObject>(new SharedObject());
  so->name_ = name;
  if (auto* b = Runtime::get().store.get()) {
    auto rec = b->read(name);
    // A stored value that is not an object is ignored, so data stays the empty object it starts
    // as.
    if (rec && rec->is_object()) so->data = std::move(*rec);
  }
  return so;
}

FlushResult SharedObject::flush() {
  ++flushes_;
  auto* b = Runtime::get().store.get();
  if (!b) return FlushResult::Failed;
  // A frame never waits for the device: the record is written beside the loop.
  return b->writeSoon(name_, data);
}

// ---------- files ----------
namespace files {
std::optional<std::string> read(const std::string& p) {
  auto* f = Runtime::get().files.get();
  // The path is checked before the backend sees it; to the caller a refused path looks the same as
  // a failed read.
  if (!f || !isSafeRelativePath(p)) return std::nullopt;
  return f->read(p);
}
bool write(const std::string& p, const std::string& bytes) {
  auto* f = Runtime::get().files.get();
  if (!f || !isSafeRelativePath(p)) return false;
  return f->write(p, bytes);
}
bool exists(const std::string& p) {
  auto* f = Runtime::get().files.get();
  return f && isSafeRelativePath(p) && f->exists(p);
}
bool remove(const std::string& p) {
  auto* f = Runtime::get().files.get();
  return f && isSafeRelativePath(p) && f->remove(p);
}
}  // namespace files

// ---------- http ----------
RequestId httpSend(const HttpRequest& req, std::function<void(const HttpResult&)> done) {
  auto& r = Runtime::get();
  if (!r.http) {
    // The failure is posted, not delivered here, so done never runs inside httpSend while the
    // caller is still setting up its own state.
    r.post([done] {
      HttpResult res;
      res.error = "no network";
      done(res);
    });
    return 0;
  }
  return r.http->send(req, std::move(done));
}
void httpCancel(RequestId id) {
  if (auto* h = Runtime::get().http.get()) h->cancel(id);
}

// ---------- socket ----------
Socket::~Socket() {
  if (backend_) backend_->close();
}

void Socket::connect(const std::string& host, int port) {
  auto& r = Runtime::get();
  if (backend_) backend_->close();
  connected_ = false;
  // Unread bytes of the previous connection are dropped, so they cannot be parsed as the start of
  // the new stream.
  in_.clear();
  readPos_ = 0;
  if (!r.sockets) {
    // The posted work holds the socket weakly: if it is destroyed before the work runs, the error
    // is dropped with it.
    std::weak_ptr<EventDispatcher> self = weak_from_this();
    r.post([self] {
      if (auto sp = self.lock()) static_cast<Socket*>(sp.get())->socketError("no network");
    });
    return;
  }
  backend_ = r.sockets->create(*this);
  backend_->connect(host, port);
}

void Socket::writeInt(std::int32_t v) {
  // Shifting the unsigned value sends negative numbers as two's complement: 258 goes out as 00 00
  // 01 02, and -2 as FF FF FF FE.
  auto u = static_cast<std::uint32_t>(v);
  out_ += static_cast<char>((u >> 24) & 0xFF);
  out_ += static_cast<char>((u >> 16) & 0xFF);
  out_ += static_cast<char>((u >> 8) & 0xFF);
  out_ += static_cast<char>(u & 0xFF);
}
void Socket::writeUTFBytes(const std::string& s) { out_ += s; }
// Bytes buffered while not connected are discarded here, not kept for later, so write and flush
// after CONNECT.
void Socket::flush() {
  if (backend_ && connected_ && !out_.empty()) backend_->write(out_);
  out_.clear();
}
// Bytes already received stay readable after this; the next connect clears them.
void Socket::close() {
  if (backend_) backend_->close();
  backend_.reset();
  connected_ = false;
}

std::int32_t Socket::readInt() {
  if (bytesAvailable() < 4) return 0;
  std::uint32_t v = 0;
  // Without the unsigned char cast, a byte such as 0xFF would be sign-extended where char is
  // signed, and would overwrite the higher bytes already gathered in v.
  for (int i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(in_[readPos_ + i]);
  readPos_ += 4;
  return static_cast<std::int32_t>(v);
}

std::string Socket::readUTFBytes(size_t n) {
  if (bytesAvailable() < n) return "";
  std::string s = in_.substr(readPos_, n);
  readPos_ += n;
  // The consumed prefix is erased only when it is past 64 KiB and over half the buffer, so each
  // erase moves fewer bytes than were read. With 70000 bytes read, a buffer of 100000 is trimmed,
  // while one of 200000 waits. readInt leaves trimming to this method.
  if (readPos_ > 65536 && readPos_ * 2 > in_.size()) {
    in_.erase(0, readPos_);
    readPos_ = 0;
  }
  return s;
}

void Socket::socketConnected() {
  connected_ = true;
  // A listener may release the last outside reference to the socket; keep holds it until the
  // dispatch returns. The other socket callbacks do the same.
  auto keep = shared_from_this();
  Event e(Event::CONNECT);
  dispatchEvent(e);
}
void Socket::socketData(const std::string& bytes) {
  in_ += bytes;
  auto keep = shared_from_this();
  Event e(Event::SOCKET_DATA);
  dispatchEvent(e);
}
void Socket::socketClosed() {
  connected_ = false;
  auto keep = shared_from_this();
  Event e(Event::CLOSE);
  dispatchEvent(e);
}
void Socket::socketError(const std::string& why) {
  connected_ = false;
  auto keep = shared_from_this();
  IOErrorEvent e(why);
  dispatchEvent(e);
}

// ---------- sound ----------
struct SoundRegistry {
  // Keyed by backend handle. The references are weak, so the registry does not keep a channel
  // alive: releasing the last owner stops the sound through the destructor.
  std::map<std::uint64_t, std::weak_ptr<EventDispatcher>> live;
  static SoundRegistry& get() { return instanceOf<SoundRegistry>(); }
};

SoundChannel::~SoundChannel() {
  if (handle_ && !stopped_)
    if (auto* a = Runtime::get().audio.get()) a->stop(handle_);
}

double SoundChannel::position() const {
  if (stopped_) return stoppedAt_;
  auto* a = Runtime::get().audio.get();
  return a && handle_ ? a->position(handle_) : 0;
}

void SoundChannel::stop() {
  if (stopped_) return;
  // The position must be read before stopped_ is set, because position() then returns stoppedAt_
  // instead of asking the backend.
  stoppedAt_ = position();
  stopped_ = true;
  if (auto* a = Runtime::get().audio.get()) a->stop(handle_);
  SoundRegistry::get().live.erase(handle_);
}

void SoundChannel::setVolume(double v) {
  volume_ = v;
  if (auto* a = Runtime::get().audio.get(); a && !stopped_) a->setVolume(handle_, v);
}

bool Sound::exists() const {
  auto* a = Runtime::get().audio.get();
  return a && a->has(name_);
}
double Sound::length() const {
  auto* a = Runtime::get().audio.get();
  return a ? a->lengthMs(name_) : 0;
}

std::shared_ptr<SoundChannel> Sound::play(double startMs, double volume) const {
  auto* a = Runtime::get().audio.get();
  if (!a || !a->has(name_)) return nullptr;
  std::uint64_t h = a->start(name_, startMs, volume);
  // Handle 0 means the backend did not start the sound; it is also a channel's value for having no
  // playback.
  if (!h) return nullptr;
  auto ch = std::shared_ptr<SoundChannel>(new SoundChannel());
  ch->handle_ = h;
  ch->volume_ = volume;
  SoundRegistry::get().live[h] = ch->weak_from_this();
  return ch;
}

bool soundsPlaying() { return Runtime::get().audio && !SoundRegistry::get().live.empty(); }

void pollSounds() {
  auto* a = Runtime::get().audio.get();
  if (!a) return;
  for (auto h : a->finished()) {
    auto& live = SoundRegistry::get().live;
    auto it = live.find(h);
    // A channel that was stopped has already left the registry, so it gets no SOUND_COMPLETE.
    if (it == live.end()) continue;
    auto sp = it->second.lock();
    // The entry goes before the dispatch, since a listener may start or stop sounds and so change
    // this map.
    live.erase(it);
    if (!sp) continue;
    auto* ch = static_cast<SoundChannel*>(sp.get());
    ch->stoppedAt_ = ch->position();
    ch->stopped_ = true;
    Event e(Event::SOUND_COMPLETE);
    ch->dispatchEvent(e);
  }
}

// ---------- native extensions ----------
std::shared_ptr<ExtensionContext> ExtensionContext::createExtensionContext(const std::string& id) {
  auto& r = Runtime::get();
  auto it = r.extensions.find(id);
  if (it == r.extensions.end() || !it->second) return nullptr;
  auto ctx = std::shared_ptr<ExtensionContext>(new ExtensionContext());
  ctx->id_ = id;
  std::weak_ptr<EventDispatcher> w = ctx;
  // The notifier holds the context weakly, so the extension does not keep it alive; notices for a
  // context that is gone are dropped when the posted work runs.
  it->second->setNotifier([w](const std::string& code, const std::string& level) {
    // Notices always arrive on the frame loop, never inside the native call.
    Runtime::get().post([w, code, level] {
      if (auto sp = w.lock()) {
        StatusEvent e(code, level);
        sp->dispatchEvent(e);
      }
    });
  });
  return ctx;
}

Json ExtensionContext::call(const std::string& function, const std::vector<NativeArg>& args) {
  auto& r = Runtime::get();
  // The extension is looked up on each call, not cached, so a context that outlives its extension
  // gets a null result instead of using a dangling pointer.
  auto it = r.extensions.find(id_);
  if (it == r.extensions.end() || !it->second) return nullptr;
  return it->second->call(function, args);
}

// ---------- shell ----------
void navigateToURL(const std::string& url) {
  if (auto* s = Runtime::get().shell.get()) s->openUrl(url);
}
void setClipboard(const std::string& text) {
  if (auto* s = Runtime::get().shell.get()) s->setClipboard(text);
}
void requestSoftKeyboard(bool show) {
  if (auto* s = Runtime::get().shell.get()) s->requestSoftKeyboard(show);
}
std::string deviceDescription() {
  auto* s = Runtime::get().shell.get();
  return s ? s->deviceDescription() : "desktop";
}

}  // namespace rt
