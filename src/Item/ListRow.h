#pragma once
// The contract of a list row that a ClickBox makes by class name: a display object
// made with no arguments, whose artwork is the UI symbol "Item." + its class name,
// shown by setThing(entry) and reporting `obj` when tapped. Buttons named use_bt,
// no_bt and bai_bt are single elements (their inner parts take no taps of their own);
// any other part of the row counts as the row itself.
//
// A row class registers itself by name in its header:
//     class SelectBtItem : public ListRow { ... };
//     QL_LIST_ROW(SelectBtItem);
// and the screen that owns the list includes that header, which is what links the
// row class into the client.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Display.h"
#include "platform/Json.h"

class ListRow : public rt::Sprite {
 public:
  using Maker = std::function<std::shared_ptr<ListRow>()>;

  ListRow() = default;
  ~ListRow() override = default;

  // The record that taps report.
  rt::Json obj;

  // Shows one list entry; rows read it only through the tolerant readers, so an entry
  // of the wrong shape shows as an empty row. The base row keeps it as `obj`.
  virtual void setThing(const rt::Json& data) { obj = data; }

  // The row's artwork, when it has one.
  rt::MovieClip* art() const { return art_.get(); }

  // ----- the factory by class name ("Item.SelectBtItem") -----
  static bool registerClass(const std::string& className, Maker make);
  template <class T>
  static bool registerClass(const std::string& className) {
    return registerClass(className, [] { return std::static_pointer_cast<ListRow>(std::make_shared<T>()); });
  }
  static bool isRegistered(const std::string& className);
  // A new row of the class; nullptr when no class of that name is registered.
  static std::shared_ptr<ListRow> create(const std::string& className);
  static std::vector<std::string> registeredNames();

 protected:
  // Makes the UI symbol `symbol`, adds it as the row's artwork and returns it. The
  // row's buttons are made single elements here.
  rt::MovieClip& attachArt(const std::string& symbol);

 private:
  std::shared_ptr<rt::MovieClip> art_;
};

#define QL_LIST_ROW(Class) \
  inline const bool ql_list_row_registered_##Class = ::ListRow::registerClass<Class>("Item." #Class)
