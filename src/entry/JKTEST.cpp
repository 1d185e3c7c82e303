/*
 * A test console: pick a command from a list, fill in its parameters, send it and read the reply
 * as JSON text. pickCommand() stores the parameter names in names_, and clickSend() pairs them by
 * position with the input rows, so the two must stay in step. Replies gather in output_, while the
 * text box holds only the part that fits. show() refuses to open unless GameGlobals::isTest is
 * set.
 */
#include "entry/JKTEST.h"

#include "Item/ClickBox.h"
#include "core/HttpQQ.h"
#include "core/LoadSwf.h"
#include "core/ScreenKit.h"
#include "gevent/GameEvent.h"
#include "utils/GameGlobals.h"

namespace {
// Keeps empty pieces and returns at least one: "uuid,user" gives two strings, "a,,b" three with an
// empty one in the middle, and an empty text gives a single empty string.
std::vector<std::string> splitOn(const std::string& s, char sep) {
  std::vector<std::string> out;
  size_t at = 0;
  for (size_t next; (next = s.find(sep, at)) != std::string::npos; at = next + 1) out.push_back(s.substr(at, next - at));
  out.push_back(s.substr(at));
  return out;
}

// Keys are compared whole and with case, so "pass" matches while "passed" does not.
bool isSecret(const std::string& key) { return key == "token" || key == "pass" || key == "pwd"; }

// Walks objects and arrays to any depth and edits in place. The value under a matching key becomes
// an empty string whatever its type was, so a whole object there is replaced and not searched
// further.
void blankSecrets(rt::Json& v) {
  if (v.is_object()) {
    for (auto& [k, x] : v.items()) {
      if (isSecret(k)) x = "";
      else blankSecrets(x);
    }
  } else if (v.is_array()) {
    for (auto& x : v) blankSecrets(x);
  }
}
}  // namespace

TestItem::TestItem() {
  attachArt("Item.TestItem");
  name_txt_ = rt::child<rt::TextField>(art(), "name_txt");
  show_txt_ = rt::child<rt::TextField>(art(), "show_txt");
}

// The row keeps its data in obj besides showing two of its fields.
void TestItem::setThing(const rt::Json& data) {
  obj = data;
  name_txt_->setText(rt::jstr(data, "jk"));
  show_txt_->setText(rt::jstr(data, "jk_txt"));
}

const rt::Json& JKTEST::commands() {
  // The names in cs and the notes in cs_txt are comma lists matched by position: for UserLogin,
  // "pass" is the third name and 密码 the third note. pickCommand() splits both.
  static const rt::Json table = rt::Json::parse(R"([
    {"jk": "AttrDetail", "cs": "", "jk_txt": "人物详情查看", "cs_txt": "可输入参数"},
    {"jk": "Incentive", "cs": "", "jk_txt": "获得广告奖励", "cs_txt": "可输入参数"},
    {"jk": "UserLogin", "cs": "uuid,user,pass,sid", "jk_txt": "用户登录", "cs_txt": "生成id,用户名,密码,区号"},
    {"jk": "UserInfo", "cs": "", "jk_txt": "获得登录用户数据", "cs_txt": "可输入参数"},
    {"jk": "UserCreate", "cs": "uuid,user,pass,sid", "jk_txt": "用户登录", "cs_txt": "生成id,用户名,密码,区号"}
  ])");
  return table;
}

std::string JKTEST::replyText(const rt::Json& data) {
  // Works on a copy because the blanking edits in place and the caller's reply must stay as it
  // came.
  rt::Json copy = data;
  blankSecrets(copy);
  return rt::toJsonText(copy);
}

JKTEST& JKTEST::getInstance() { return rt::instanceOf<JKTEST>(); }

JKTEST::JKTEST() {
  name = "JKTEST";
  mc_ = LoadSwf::Instance().getSwfElement("YXCS_MC");
  mcc_ = rt::child<rt::Sprite>(mc_.get(), "mcc");
  select_jk_ = rt::child<rt::Sprite>(mc_.get(), "select_jk");
  jk_txt_ = rt::child<rt::TextField>(select_jk_, "txt");
  jk_show_txt_ = rt::child<rt::TextField>(select_jk_, "show_txt");
  for (int i = 0; i < kParams; ++i) {
    Param& p = params_[i];
    p.row = rt::child<rt::Sprite>(mc_.get(), "select_cs" + std::to_string(i + 1));
    p.name_txt = rt::child<rt::TextField>(p.row, "name_txt");
    p.show_txt = rt::child<rt::TextField>(p.row, "show_txt");
    p.input_txt = rt::child<rt::TextField>(p.row, "input_txt");
  }
  data_txt_ = rt::child<rt::TextField>(mc_.get(), "data_txt");
  close_mc_ = rt::child<rt::Sprite>(mc_.get(), "close_mc");
  isData_bt_ = rt::child<rt::Sprite>(mc_.get(), "isData_bt");
  isEvent_bt_ = rt::child<rt::Sprite>(mc_.get(), "isEvent_bt");
  clear_jk_bt_ = rt::child<rt::Sprite>(mc_.get(), "clear_jk_bt");
  clear_data_bt_ = rt::child<rt::Sprite>(mc_.get(), "clear_data_bt");
  send_bt_ = rt::child<rt::Sprite>(mc_.get(), "send_bt");
  chen_1_ = rt::child<rt::DisplayObject>(mc_.get(), "chen_1");
  chen_2_ = rt::child<rt::DisplayObject>(mc_.get(), "chen_2");
  addChild(mc_);

  list_ = std::make_shared<ClickBox>("TestItem", 380, 500);
  list_->x = 10;
  list_->y = 5;
  mcc_->addChild(list_);
  list_->ceartBox(commands(), 32);
  // The marks take the flags' starting values; later each click flips flag and mark together, and
  // show() leaves both alone, so they last from one opening to the next.
  chen_1_->visible = isData_;
  chen_2_->visible = isEvent_;
}

bool JKTEST::show(rt::DisplayObjectContainer& mc) {
  if (!GameGlobals::isTest) return false;
  // Clears the listeners of an earlier opening, so that one click on send makes one request.
  open_.clear();
  mc.addChild(ptr());
  ScreenKit::wireClick(open_, *select_jk_, [this] { clickCommandField(); });
  ScreenKit::wireClick(open_, *close_mc_, [this] { close(); });
  ScreenKit::wireClick(open_, *isData_bt_, [this] { clickIsData(); });
  ScreenKit::wireClick(open_, *isEvent_bt_, [this] { clickIsEvent(); });
  ScreenKit::wireClick(open_, *clear_jk_bt_, [this] { clickClearCommand(); });
  ScreenKit::wireClick(open_, *clear_data_bt_, [this] { clickClearData(); });
  ScreenKit::wireClick(open_, *send_bt_, [this] { clickSend(); });
  open_.on<GameEvent>(*list_, GameEvent::CLICK_THIS, [this](GameEvent& e) { pickCommand(e.data); });
  // Every opening starts with no command in the field and the list folded away; the gathered
  // output is kept.
  hideParams();
  jk_txt_->setText("");
  jk_show_txt_->setText("");
  mcc_->visible = false;
  return true;
}

void JKTEST::close() {
  open_.clear();
  removeFromParent();
}

void JKTEST::hideParams() {
  for (auto& p : params_) p.row->visible = false;
}

void JKTEST::clickCommandField() { mcc_->visible = true; }

void JKTEST::pickCommand(const rt::Json& row) {
  mcc_->visible = false;
  jk_txt_->setText(rt::jstr(row, "jk"));
  jk_show_txt_->setText(rt::jstr(row, "jk_txt"));
  // A command with an empty cs still yields one empty name, so AttrDetail shows one row with no
  // name but with its note. UserLogin yields four names.
  names_ = splitOn(rt::jstr(row, "cs"), ',');
  const std::vector<std::string> notes = splitOn(rt::jstr(row, "cs_txt"), ',');
  chosen_ = true;
  for (int i = 0; i < kParams; ++i) {
    Param& p = params_[i];
    const size_t at = static_cast<size_t>(i);
    // Rows past the last name are hidden, and each input is emptied so a value typed for the
    // previous command cannot go out with this one.
    p.row->visible = at < names_.size();
    p.name_txt->setText(at < names_.size() ? names_[at] : "");
    p.show_txt->setText(at < notes.size() ? notes[at] : "");
    p.input_txt->setText("");
  }
}

void JKTEST::clickClearCommand() {
  // Emptying the command field also stops clickSend(), which sends nothing without a command text.
  hideParams();
  jk_txt_->setText("");
  jk_show_txt_->setText("");
  mcc_->visible = false;
}

void JKTEST::clickClearData() {
  output_.clear();
  data_txt_->setText("");
}

std::string JKTEST::output() const { return output_; }

void JKTEST::clickIsData() {
  isData_ = !isData_;
  chen_1_->visible = isData_;
}

void JKTEST::clickIsEvent() {
  isEvent_ = !isEvent_;
  chen_2_->visible = isEvent_;
}

void JKTEST::clickSend() {
  if (!chosen_) return;
  rt::Json fields = rt::Json::object();
  // Bounded by both the names and the rows, as a name beyond kParams has no input to read.
  for (size_t i = 0; i < names_.size() && i < static_cast<size_t>(kParams); ++i) {
    const std::string value = params_[i].input_txt->text();
    // An input left blank is omitted from the request, not sent as an empty string.
    if (!value.empty()) fields[names_[i]] = value;
  }
  const std::string command = jk_txt_->text();
  if (command.empty()) return;
  // The reply handler is tied to open_, which close() clears, as it writes to this panel.
  HttpQQ::toRequest(command, open_.guard([this](const rt::Json& d) { onReply(d); }), fields);
}

void JKTEST::onReply(const rt::Json& data) {
  // Each reply ends with a newline; showOutputEnd() relies on that to drop whole lines.
  output_ += replyText(data) + "\n";
  showOutputEnd();
}

// The output keeps every reply; the box shows as many of its last lines as fit, so the
// newest reply is always in view.
void JKTEST::showOutputEnd() {
  std::string shown = output_;
  data_txt_->setText(shown);
  while (data_txt_->textHeight() > data_txt_->height()) {
    const size_t cut = shown.find('\n');
    // Stops when one line is left, even if it is too tall, so the box never ends up empty:
    // "a\nb\n" may shrink to "b\n" but no further. Only the local copy is cut, so output_ keeps
    // the full text.
    if (cut == std::string::npos || cut + 1 >= shown.size()) break;
    shown.erase(0, cut + 1);
    data_txt_->setText(shown);
  }
}
