#pragma once
// The developer console of test builds: pick one of a few server commands, type its
// form fields, send it and read the raw replies. It opens only while
// GameGlobals::isTest is set (the QL_IS_TEST build); the HUD makes its button only then.
// Replies are written out with the values of fields named token, pass and pwd blanked,
// so that a session or a password never shows on a tester's screen.
#include <memory>
#include <string>
#include <vector>

#include "Item/ListRow.h"
#include "platform/Display.h"
#include "platform/Json.h"
#include "platform/Runtime.h"
#include "platform/Scope.h"

class ClickBox;

// A command row of the console's list: the command and its label.
class TestItem : public ListRow {
 public:
  TestItem();
  void setThing(const rt::Json& data) override;

 private:
  rt::TextField* name_txt_ = nullptr;
  rt::TextField* show_txt_ = nullptr;
};
QL_LIST_ROW(TestItem);

class JKTEST : public rt::Sprite {
 public:
  static constexpr int kParams = 4;

  static JKTEST& getInstance();
  // The command table: {jk, cs, jk_txt, cs_txt}.
  static const rt::Json& commands();
  // `data` as JSON text with every value of a field named token, pass or pwd blanked.
  static std::string replyText(const rt::Json& data);

  // Adds the console to `mc`; refused (false) outside test builds.
  bool show(rt::DisplayObjectContainer& mc);
  void close();

  bool isOpen() const { return parent() != nullptr; }
  bool showsData() const { return isData_; }
  bool showsEvent() const { return isEvent_; }
  // Every reply so far, one per line (the box shows its end).
  std::string output() const;
  ClickBox& list() const { return *list_; }

 private:
  JKTEST();
  template <class T>
  friend T& rt::instanceOf();

  void clickCommandField();
  void pickCommand(const rt::Json& row);
  void clickClearCommand();
  void clickClearData();
  void clickIsData();
  void clickIsEvent();
  void clickSend();
  void onReply(const rt::Json& data);
  void showOutputEnd();
  void hideParams();

  std::shared_ptr<rt::MovieClip> mc_;
  rt::Sprite* mcc_ = nullptr;
  rt::Sprite* select_jk_ = nullptr;
  rt::TextField* jk_txt_ = nullptr;
  rt::TextField* jk_show_txt_ = nullptr;
  struct Param {
    rt::Sprite* row = nullptr;
    rt::TextField* name_txt = nullptr;
    rt::TextField* show_txt = nullptr;
    rt::TextField* input_txt = nullptr;
  };
  Param params_[kParams];
  rt::TextField* data_txt_ = nullptr;
  rt::Sprite* close_mc_ = nullptr;
  rt::Sprite* isData_bt_ = nullptr;
  rt::Sprite* isEvent_bt_ = nullptr;
  rt::Sprite* clear_jk_bt_ = nullptr;
  rt::Sprite* clear_data_bt_ = nullptr;
  rt::Sprite* send_bt_ = nullptr;
  rt::DisplayObject* chen_1_ = nullptr;
  rt::DisplayObject* chen_2_ = nullptr;
  std::shared_ptr<ClickBox> list_;

  std::vector<std::string> names_;  // the parameters of the command chosen last
  bool chosen_ = false;
  bool isData_ = false;
  bool isEvent_ = true;
  std::string output_;
  rt::Scope open_;
};
