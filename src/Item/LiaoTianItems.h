#pragma once
// The three rows of a chat list: `LT_item1` the player's own message, `LT_item2`
// another player's message or a red-packet, treasure-box or wealth-box card, `LT_item3`
// a notice. Each fills itself from one ChatMessage (`setTalk`); every text is shown as
// written, never as markup. The list that owns a row wires its taps.
#include <memory>
#include <string>

#include "platform/Display.h"
#include "platform/Json.h"

class LT_item : public rt::Sprite {
 public:
  // 1, 2 or 3: the row kind, which names its symbol and its pool.
  int kind() const { return kind_; }
  virtual void setTalk(const rt::Json& msg) = 0;
  rt::MovieClip* art() const { return art_.get(); }

  // The sender's name line: "[" + the server's numeral + "服]" + nick, then the
  // achievement title and the two tournament titles, each between "<" and ">".
  static std::string nameLine(const rt::Json& msg);
  // The notice line: "[" + numeral + "服]" + msg when the notice has a server, else msg.
  static std::string noticeLine(const rt::Json& msg);

 protected:
  explicit LT_item(int kind);
  // The portrait: look by sex, costume frame, the face of the title.
  static void fillHead(rt::MovieClip& head, const rt::Json& msg);

  std::shared_ptr<rt::MovieClip> art_;

 private:
  int kind_;
};

class LT_item1 : public LT_item {
 public:
  LT_item1();
  void setTalk(const rt::Json& msg) override;

  rt::TextField* name_txt = nullptr;
  rt::TextField* talk_txt = nullptr;
  rt::MovieClip* head_mc = nullptr;
};

class LT_item2 : public LT_item {
 public:
  LT_item2();
  void setTalk(const rt::Json& msg) override;

  // The message's `type` when it is a card (1 to 3), else 0.
  int cardType() const { return card_; }
  const std::string& uid() const { return uid_; }
  const std::string& sid() const { return sid_; }
  const std::string& msg() const { return msg_; }

  rt::TextField* name_txt = nullptr;
  rt::TextField* talk_txt = nullptr;
  rt::MovieClip* head_mc = nullptr;
  rt::Sprite* getRed_bt = nullptr;

 private:
  int card_ = 0;
  std::string uid_, sid_, msg_;
};

class LT_item3 : public LT_item {
 public:
  LT_item3();
  void setTalk(const rt::Json& msg) override;

  rt::TextField* talk_txt = nullptr;
};
