/*
 * Checks a typed e-mail address and message, sends them to the server and thanks the player when
 * the reply comes. The handlers and the pending reply hang on the scope `open_`, which `show`
 * empties before wiring and `close` empties again. A refused input leaves the form open with its
 * text in place.
 */
#include "social/MessageBoard.h"

#include "core/AdInterface.h"
#include "core/HttpQQ.h"
#include "core/LoadSwf.h"
#include "core/ScreenKit.h"
#include "core/TiShi.h"
#include "platform/Utf8.h"

namespace {
bool isWordChar(char c) {
  // Only ASCII passes: the bytes of a Chinese character in UTF-8 lie outside these ranges, so an
  // address holding one is refused.
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}
// Dot-joined groups of word characters; at least `minGroups` of them.
bool isDottedGroups(const std::string& s, int minGroups) {
  int groups = 0;
  size_t start = 0;
  while (true) {
    size_t dot = s.find('.', start);
    std::string group = s.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
    // An empty group fails the whole text, so "", ".a", "a..b" and "a." are refused. For "a."
    // `start` equals the length, which `substr` still accepts and answers with an empty string.
    if (group.empty()) return false;
    for (char c : group)
      if (!isWordChar(c)) return false;
    ++groups;
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  return groups >= minGroups;
}
}  // namespace

MessageBoard& MessageBoard::getInstance() { return rt::instanceOf<MessageBoard>(); }

MessageBoard::MessageBoard() {
  name = "MessageBoard";
  mc_ = LoadSwf::Instance().getSwfElement("LYB_MC");
  email_txt_ = rt::child<rt::TextField>(mc_.get(), "email_txt");
  txt_ = rt::child<rt::TextField>(mc_.get(), "txt");
  bt_ = rt::child<rt::Sprite>(mc_.get(), "bt");
  pj_bt_ = rt::child<rt::Sprite>(mc_.get(), "pj_bt");
  close_mc_ = rt::child<rt::Sprite>(mc_.get(), "close_mc");
  addChild(mc_);
}

bool MessageBoard::isEmail(const std::string& text) {
  const size_t at = text.find('@');
  if (at == std::string::npos || text.find('@', at + 1) != std::string::npos) return false;
  return isDottedGroups(text.substr(0, at), 1) && isDottedGroups(text.substr(at + 1), 2);
}

void MessageBoard::show(rt::DisplayObjectContainer& parent) {
  open_.clear();
  parent.addChild(ptr());
  ScreenKit::slideIn(open_, *this, 0);
  ScreenKit::wireClick(open_, *bt_, [this] { clickSend(); });
  ScreenKit::wireClick(open_, *pj_bt_, [] { AdInterface::pingJia(); });
  ScreenKit::wireSilent(open_, *close_mc_, [this] { close(); });
}

void MessageBoard::close() {
  open_.clear();
  removeFromParent();
}

void MessageBoard::clickSend() {
  if (!isEmail(email_txt_->text())) {
    TiShi::getInstance().show("请输入正确的邮箱", true, false);
    return;
  }
  // Characters, not bytes: five Chinese characters are a message.
  if (rt::utf8::length(txt_->text()) < kMinChars) {
    TiShi::getInstance().show("请输入不少于5个字的留言内容", true, false);
    return;
  }
  HttpQQ::toRequest(HttpQQ::MessageBoard, open_.guard([this](const rt::Json& d) { MessageBoardReply(d); }),
                    rt::Json{{"email", email_txt_->text()}, {"data", txt_->text()}});
}

void MessageBoard::MessageBoardReply(const rt::Json&) {
  TiShi::getInstance().show("留言成功，感谢您的宝贵意见", true, false);
  close();
}
