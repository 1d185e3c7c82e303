#pragma once
// One interface the app installs for the screens to reach (the shell, the screen directory):
// reaching it when none is installed fails loudly, naming the caller, and every runtime reset
// takes the installed one away, so that no runtime sees the one before it left behind.

#include <stdexcept>
#include <string>

#include "platform/Runtime.h"

template <class T>
class Installed {
 public:
  // `what` names the interface in the error ("app shell").
  explicit Installed(const char* what) : what_(what) {
    rt::onEveryRuntimeReset([this] { installed_ = nullptr; });
  }

  T& get(const char* who) const {
    if (!installed_) throw std::logic_error(std::string(who) + ": no " + what_);
    return *installed_;
  }
  void install(T* installed) { installed_ = installed; }
  T* installed() const { return installed_; }

 private:
  const char* what_;
  T* installed_ = nullptr;
};
