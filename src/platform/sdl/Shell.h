#pragma once
// The desktop's shell services: the browser through the desktop's opener, the
// clipboard through SDL, text input for the soft keyboard, a device description.
#include <string>
#include <vector>

#include "platform/Services.h"

namespace rt::sdl {

// Addresses the opener is given: http and https only, without control characters, so
// that an address can never pass as an option or a local program.
bool isOpenableUrl(const std::string& url);

class SdlShell : public rt::ShellBackend {
 public:
  // `opener` is the program started with the address as its one argument.
  explicit SdlShell(std::string opener = "xdg-open") : opener_(std::move(opener)) {}
  void openUrl(const std::string& url) override;
  void setClipboard(const std::string& text) override;
  std::string clipboard() override;
  void requestSoftKeyboard(bool show) override;
  std::string deviceDescription() override;

  bool keyboardShown() const { return keyboard_; }
  // Openers started and not yet seen to end.
  size_t runningOpeners();
  ~SdlShell() override;

 private:
  std::string opener_;
  std::string clip_;  // kept too, for when there is no video device to hold it
  bool keyboard_ = false;
  std::vector<int> pids_;
};

}  // namespace rt::sdl
