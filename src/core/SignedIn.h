#pragma once
// The signed-in client as the screens reach it: its store and its main object. Both are
// there from the sign-in on; a screen that needs one and finds none is a fault, reported
// by name (std::logic_error) rather than a screen that quietly does nothing.
#include "platform/Json.h"

class LocalData;
class QingLuo;

namespace SignedIn {

// True once the client holds a store (from the sign-in on, and in tests that give one).
bool hasStore();
// The store and the main object; `who` names the caller in the error when there is none.
LocalData& store(const char* who);
QingLuo& main(const char* who);
// The store's record read without changing it: an empty value when there is no store,
// and rt::jget(record(), key) reads a section without making it.
const rt::Json& record();

}  // namespace SignedIn
