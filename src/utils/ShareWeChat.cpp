/*
 * Renders a display object to a PNG and hands it to the native WeChat extension, then turns the
 * answer into an event. `getInstance` connects the extension on first use, `shareMc1` saves and
 * sends the picture, and the outcome arrives later as a status event handled by `onSendResult`.
 * Failures noticed before that go through `dispatchResult`.
 */
#include "utils/ShareWeChat.h"

#include <cstdio>

#include "core/TiShi.h"
#include "gevent/GameEvent.h"

ShareWeChat& ShareWeChat::getInstance() {
  auto& s = rt::instanceOf<ShareWeChat>();
  // Setup waits until the object exists, since `weak_from_this` yields nothing inside a
  // constructor.
  if (!s.inited_) s.init();
  return s;
}

void ShareWeChat::init() {
  inited_ = true;
  ext_ = rt::ExtensionContext::createExtensionContext(EXTENSION_ID);
  rt::Json supported = ext_ ? ext_->call("isSupported", {}) : rt::Json(false);
  isWX = ext_ && rt::jbool(supported);
  if (!isWX) {
    ext_.reset();
    return;
  }
  ext_->call("registerApp", {std::string(APP_ID)});
  // The handler is kept on the extension this object owns; a strong pointer in it could keep the
  // sharer alive through a cycle.
  std::weak_ptr<rt::EventDispatcher> self = weak_from_this();
  ext_->on<rt::StatusEvent>(rt::Event::STATUS, [self](rt::StatusEvent& e) {
    auto sp = std::static_pointer_cast<ShareWeChat>(self.lock());
    if (sp && e.code == "onSendResult") sp->onSendResult(e.level);
  });
}

namespace {
std::uint32_t overWhite(std::uint32_t argb) {
  std::uint32_t a = argb >> 24;
  // Blends a non-premultiplied channel with white, and the 127 rounds to nearest: black at alpha
  // 128 becomes 127.
  auto mix = [a](std::uint32_t c) { return (c * a + 255 * (255 - a) + 127) / 255; };
  std::uint32_t r = mix((argb >> 16) & 0xff), g = mix((argb >> 8) & 0xff), b = mix(argb & 0xff);
  return 0xff000000u | (r << 16) | (g << 8) | b;
}
}  // namespace

std::string ShareWeChat::savePicture(rt::DisplayObject& mc, int w, int h) {
  auto& r = rt::Runtime::get();
  if (!r.snapshotter || w <= 0 || h <= 0) return "";
  auto drawn = r.snapshotter->draw(mc, w, h);
  if (!drawn) return "";
  rt::BitmapData pic(w, h, 0xffffffffu);
  // A buffer that does not match its stated size is not read, and the picture stays white, as does
  // any area the drawing does not cover.
  if (drawn->pixels().size() == static_cast<size_t>(drawn->width()) * drawn->height()) {
    for (int y = 0; y < h && y < drawn->height(); ++y)
      for (int x = 0; x < w && x < drawn->width(); ++x) pic.setPixel32(x, y, overWhite(drawn->getPixel32(x, y)));
  }
  auto png = r.snapshotter->encodePng(pic);
  if (!png || !rt::files::write(SHARE_FILE, *png)) return "";
  std::string path = r.files ? r.files->nativePath(SHARE_FILE) : "";
  return path.empty() ? std::string(SHARE_FILE) : path;
}

void ShareWeChat::shareMc1(rt::DisplayObject& mc, int w, int h, const std::string& str) {
  // Without the extension no result event follows, so callers should look at `isWX` first.
  if (!isWX || !ext_) return;
  std::string path = savePicture(mc, w, h);
  if (path.empty()) {
    std::fprintf(stderr, "ShareWeChat: the share picture could not be written\n");
    dispatchResult(false);
    return;
  }
  rt::Json sent = ext_->call("sendImage", {path, str, SCENE_SESSION});
  // Just an explicit false or a non-empty "error" counts as failure here; after any other reply
  // the result is left to the status event.
  if ((sent.is_boolean() && !sent.get<bool>()) || (sent.is_object() && !rt::jstr(sent, "error").empty()))
    dispatchResult(false);
}

void ShareWeChat::dispatchResult(bool ok) {
  // On the next frame, so that a caller that listens right after sharing hears it.
  std::weak_ptr<rt::EventDispatcher> self = weak_from_this();
  rt::Runtime::get().post([self, ok] {
    if (auto sp = self.lock()) {
      GameEvent e(GameEvent::SHARE_OK, ok);
      sp->dispatchEvent(e);
    }
  });
}

void ShareWeChat::onSendResult(const std::string& text) {
  std::string t = text;
  while (!t.empty() && (t.back() == ' ' || t.back() == '\n' || t.back() == '\r')) t.pop_back();
  while (!t.empty() && (t.front() == ' ' || t.front() == '\n')) t.erase(t.begin());
  // The text is trimmed first so that "-2\n" still matches. A cancel sends no SHARE_OK, so
  // listeners must not depend on one arriving.
  if (t == CANCEL_CODE) {
    TiShi::getInstance().show("用户取消了分享", true, false);
    return;
  }
  auto j = rt::parseJson(t);
  bool ok = false;
  if (j && j->is_object()) {
    const rt::Json& code = rt::jget(*j, "errorCode");
    // A missing or null code is a failure, as is text that does not parse to an object.
    ok = !code.is_null() && rt::looseEquals(code, rt::Json(0));
  }
  GameEvent e(GameEvent::SHARE_OK, ok);
  dispatchEvent(e);
}
