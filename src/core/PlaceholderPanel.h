#pragma once
// The generic panel (GYMB_MC) that a screen shows until it is built: its title, one line
// of text and no icon nor tabs; either button closes it. A screen derives from it, keeps
// its own getInstance() and show(parent, …), which calls open(parent) and then does
// what that screen's opening sends, and overrides close() when its closing does more.
#include <memory>
#include <string>

#include "platform/Display.h"
#include "platform/Scope.h"

class PlaceholderPanel : public rt::Sprite {
 public:
  virtual void close();
  bool isOpen() const { return parent() != nullptr; }
  std::string title() const;
  std::string text() const;

 protected:
  PlaceholderPanel(std::string screenName, std::string title);
  // Adds the panel to parent (a new open: the last one's handles go) and wires its buttons.
  void open(rt::DisplayObjectContainer& parent);
  void setTitle(const std::string& title);
  void setText(const std::string& text);
  // The symbol, made on the first use, so that a refresh of a screen never opened needs no UI library.
  rt::MovieClip& panel();

  rt::Scope open_;

 private:
  std::string title_;
  std::shared_ptr<rt::MovieClip> mc_;
};
