/*
 * Gives screens checked access to the store, the models over it and the app shell. The store is
 * read from the main class's static pointer at each call, while the shell sits in a holder of its
 * own.
 */
#include "core/SignedIn.h"

#include <stdexcept>
#include <string>

#include "core/Installed.h"
#include "core/QingLuo.h"
#include "gdata/Bag.h"
#include "gdata/LocalData.h"
#include "gdata/MartialArts.h"
#include "gdata/Purse.h"
#include "platform/Runtime.h"

namespace SignedIn {

namespace {
Installed<AppShell> g_shell("app shell");
}  // namespace

bool hasStore() { return QingLuo::data != nullptr; }

LocalData& store(const char* who) {
  if (!QingLuo::data) throw std::logic_error(std::string(who) + ": no signed-in store");
  return *QingLuo::data;
}

Bag& bag(const char* who) {
  // Called only for its check: without a store it throws before the model is made.
  store(who);
  return rt::instanceOf<Bag>();
}

MartialArts& martialArts(const char* who) {
  store(who);
  return rt::instanceOf<MartialArts>();
}

Purse& purse(const char* who) {
  store(who);
  return rt::instanceOf<Purse>();
}

AppShell& shell(const char* who) { return g_shell.get(who); }

const rt::Json& record() {
  // Static, so the returned reference stays valid after the call.
  static const rt::Json none;
  return QingLuo::data ? QingLuo::data->data : none;
}

void installShell(AppShell* shell) { g_shell.install(shell); }

AppShell* installedShell() { return g_shell.installed(); }

}  // namespace SignedIn
