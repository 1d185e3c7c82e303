/*
 * Builds the panel's symbol on first need and keeps it for later openings, while the click handles
 * in open_ last from one open() to the next close() or open(). The title lives both in title_ and
 * in the text field, so it can be set and read before the symbol exists.
 */
#include "core/PlaceholderPanel.h"

#include "core/LoadSwf.h"
#include "core/ScreenKit.h"

PlaceholderPanel::PlaceholderPanel(std::string screenName, std::string title) : title_(std::move(title)) {
  name = std::move(screenName);
}

rt::MovieClip& PlaceholderPanel::panel() {
  if (!mc_) {
    mc_ = LoadSwf::Instance().getSwfElement("GYMB_MC");
    rt::child<rt::TextField>(mc_.get(), "title_txt")->setText(title_);
    rt::child<rt::TextField>(mc_.get(), "show_txt")->setText("");
    rt::child<rt::DisplayObject>(mc_.get(), "icon")->visible = false;
    rt::child<rt::DisplayObject>(mc_.get(), "tab_mc")->visible = false;
    addChild(mc_);
  }
  return *mc_;
}

void PlaceholderPanel::open(rt::DisplayObjectContainer& parent) {
  rt::MovieClip& mc = panel();
  // Opening again without a close would otherwise leave two handlers on each button.
  open_.clear();
  parent.addChild(ptr());
  ScreenKit::wireClick(open_, *rt::child<rt::Sprite>(&mc, "close_bt"), [this] { close(); });
  ScreenKit::wireClick(open_, *rt::child<rt::Sprite>(&mc, "yes_bt"), [this] { close(); });
}

void PlaceholderPanel::close() {
  open_.clear();
  removeFromParent();
}

void PlaceholderPanel::setTitle(const std::string& title) {
  title_ = title;
  rt::child<rt::TextField>(&panel(), "title_txt")->setText(title);
}

void PlaceholderPanel::setText(const std::string& text) { rt::child<rt::TextField>(&panel(), "show_txt")->setText(text); }

// Falls back to title_ while there is no symbol, so that asking for the title does not build one.
std::string PlaceholderPanel::title() const {
  return mc_ ? rt::child<rt::TextField>(mc_.get(), "title_txt")->text() : title_;
}
std::string PlaceholderPanel::text() const { return mc_ ? rt::child<rt::TextField>(mc_.get(), "show_txt")->text() : ""; }
