#pragma once
// The signed-in client as the screens reach it: its store, the models over the store
// (the bag, the martial arts, the purse) and its app shell. All are there from start-up
// on; a screen that needs one and finds none is a fault, reported by name
// (std::logic_error) rather than a screen that quietly does nothing.
#include "core/AppShell.h"
#include "platform/Json.h"

class Bag;
class LocalData;
class MartialArts;
class Purse;

namespace SignedIn {

// True once the client holds a store (from the sign-in on, and in tests that give one).
bool hasStore();
// The store and the app shell; `who` names the caller in the error when there is none.
LocalData& store(const char* who);
AppShell& shell(const char* who);
// The models over the store, one each for the run, made when first asked for; without a
// store there is none and the call throws, naming `who`.
Bag& bag(const char* who);
MartialArts& martialArts(const char* who);
Purse& purse(const char* who);
// The store's record read without changing it: an empty value when there is no store,
// and rt::jget(record(), key) reads a section without making it.
const rt::Json& record();

// The shell the screens reach: the main object installs itself when it is made and takes
// itself out when it goes; a fresh runtime starts without one. Tests install a double.
void installShell(AppShell* shell);
AppShell* installedShell();

}  // namespace SignedIn
