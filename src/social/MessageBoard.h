#pragma once
// The feedback form (LYB_MC): an e-mail address and a message for the game's operators,
// and a button that offers to rate the game. What is typed stays from one open to the next.
#include <memory>
#include <string>

#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"

class MessageBoard : public rt::Sprite {
 public:
  static constexpr size_t kMinChars = 5;

  static MessageBoard& getInstance();
  void show(rt::DisplayObjectContainer& parent);
  void close();
  bool isOpen() const { return parent() != nullptr; }
  // Groups of letters, digits, "_" and "-" joined by dots, an "@", then at least two
  // such groups joined by dots; nothing before or after.
  static bool isEmail(const std::string& text);

 private:
  MessageBoard();
  template <class T>
  friend T& rt::instanceOf();
  void clickSend();
  void MessageBoardReply(const rt::Json& data);

  std::shared_ptr<rt::MovieClip> mc_;
  rt::TextField* email_txt_ = nullptr;
  rt::TextField* txt_ = nullptr;
  rt::Sprite* bt_ = nullptr;
  rt::Sprite* pj_bt_ = nullptr;
  rt::Sprite* close_mc_ = nullptr;
  rt::Scope open_;
};
