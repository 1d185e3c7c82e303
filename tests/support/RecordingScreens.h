#pragma once
// The screen directory of the tests: it records each request, one text per call
// ("open Market 3", "close TrainingHub"), and holds as open what it opened until it is
// closed (or what a test sets). Every TestApp starts with it installed and emptied; the
// main object installs the client's own directory instead, as a test may
// (`SignedIn::installScreens(&clientScreens())`) to follow the real screens.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/Screens.h"

namespace testing_support {

class RecordingScreens : public Screens {
 public:
  std::vector<std::string> calls;
  std::vector<ScreenArgs> opened;  // the arguments of every opening, in order

  size_t count(const std::string& call) const {
    return static_cast<size_t>(std::count(calls.begin(), calls.end(), call));
  }
  // "open Market 3": the screen's name and, when not 0, the page.
  static std::string opening(ScreenId id, int page = 0) {
    return std::string("open ") + screenName(id) + (page ? " " + std::to_string(page) : std::string());
  }

  void open(ScreenId id, const ScreenArgs& args = {}) override {
    calls.push_back(opening(id, args.page));
    opened.push_back(args);
    open_.insert(id);
  }
  bool isOpen(ScreenId id) const override { return open_.count(id) != 0; }
  void close(ScreenId id) override {
    calls.push_back(std::string("close ") + screenName(id));
    open_.erase(id);
  }
  // What isOpen answers for a screen the test opens or closes by other means.
  void setOpen(ScreenId id, bool open) {
    if (open) open_.insert(id);
    else open_.erase(id);
  }
  void clear() {
    calls.clear();
    opened.clear();
    open_.clear();
  }

 private:
  std::set<ScreenId> open_;
};

// The one the TestApps install.
RecordingScreens& recordedScreens();

}  // namespace testing_support
