#pragma once
// Sharing to WeChat through its native extension: a display object drawn on white,
// cut to w x h, saved as "temp.png" in the app folder and sent to a chat as an image
// message with a caption. The result comes back as GameEvent::SHARE_OK on the sharer
// (data true for success, false otherwise); a cancel shows a message box instead.
#include <memory>
#include <string>

#include "platform/Display.h"
#include "platform/Events.h"
#include "platform/Platform.h"
#include "platform/Runtime.h"

class ShareWeChat : public rt::EventDispatcher {
 public:
  static constexpr const char* EXTENSION_ID = "com.qingluo.wechat";
  // The app's registered WeChat id, a setting of the build.
  static constexpr const char* APP_ID = "wx5a1f0c9e7b3d2468";
  // The one share picture, inside the app folder; every share rewrites it.
  static constexpr const char* SHARE_FILE = "temp.png";
  static constexpr long long SCENE_SESSION = 0;   // a chat with a contact or group
  static constexpr long long SCENE_TIMELINE = 1;  // the moments timeline
  static constexpr const char* CANCEL_CODE = "-2";

  static ShareWeChat& getInstance();

  // True when the device has the WeChat extension.
  bool isWX = false;

  // Picture share of `mc`, cut to w x h, captioned `str`, to a chat.
  void shareMc1(rt::DisplayObject& mc, int w, int h, const std::string& str);
  // Draws `mc` on opaque white at w x h and writes it as PNG to SHARE_FILE; returns
  // the file's full path ("temp.png" itself where the folder has no native path), or
  // "" when the picture could not be made or written.
  std::string savePicture(rt::DisplayObject& mc, int w, int h);

 private:
  ShareWeChat() = default;
  template <class T>
  friend T& rt::instanceOf();
  void init();
  void onSendResult(const std::string& text);
  void dispatchResult(bool ok);

  bool inited_ = false;
  std::shared_ptr<rt::ExtensionContext> ext_;
};
