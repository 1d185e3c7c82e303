#include "Item/ListRow.h"

#include <map>

#include "core/LoadSwf.h"

namespace {
// Row classes register from static initialisers, before any runtime exists; the
// registry is part of the program, not of a run, so resets leave it alone.
std::map<std::string, ListRow::Maker>& registry() {
  static std::map<std::string, ListRow::Maker> r;
  return r;
}

void makeButtonsSingle(rt::DisplayObject* o) {
  if (!o || !o->isContainer()) return;
  auto* c = static_cast<rt::DisplayObjectContainer*>(o);
  if (o->name == "use_bt" || o->name == "no_bt" || o->name == "bai_bt") {
    c->mouseChildren = false;
    return;
  }
  for (auto& k : c->children()) makeButtonsSingle(k.get());
}
}  // namespace

bool ListRow::registerClass(const std::string& className, Maker make) {
  registry()[className] = std::move(make);
  return true;
}

bool ListRow::isRegistered(const std::string& className) { return registry().count(className) != 0; }

std::shared_ptr<ListRow> ListRow::create(const std::string& className) {
  auto it = registry().find(className);
  if (it == registry().end()) return nullptr;
  return it->second();
}

std::vector<std::string> ListRow::registeredNames() {
  std::vector<std::string> out;
  for (auto& [k, v] : registry()) out.push_back(k);
  return out;
}

rt::MovieClip& ListRow::attachArt(const std::string& symbol) {
  if (art_) removeChild(art_.get());
  art_ = LoadSwf::Instance().getSwfElement(symbol);
  makeButtonsSingle(art_.get());
  addChild(art_);
  return *art_;
}
