#include "gdata/Purse.h"

#include <algorithm>

#include "core/SignedIn.h"
#include "gdata/LocalData.h"

using rt::Json;

namespace {

// The phone's exact integers: no count is booked beyond them.
constexpr long long kMost = 9007199254740992LL;  // 2^53

// The store's section and key of a currency.
const char* sectionOf(Purse::Currency c) { return c == Purse::Currency::Coin ? "playerInfo" : "info"; }
const char* keyOf(Purse::Currency c) { return c == Purse::Currency::Coin ? "coin" : "yb_num"; }

// A balance that reads as a number: a number within the readers' range, or a text that
// is one written out. Anything else (null, "", "many", 1e308) is no balance at all.
bool readsAsNumber(const Json& v) {
  if (v.is_number()) return rt::jnum(v) != 0 || v.get<double>() == 0;
  return v.is_string() && rt::numText(rt::jnum(v)) == rt::jstr(v);
}

long long held(Purse::Currency c) { return rt::jint(rt::jget(SignedIn::record(), sectionOf(c)), keyOf(c)); }

}  // namespace

long long Purse::coin() const { return held(Currency::Coin); }
long long Purse::premium() const { return held(Currency::Premium); }

void Purse::book(Currency currency, long long change, const Json& balance) {
  const bool settled = readsAsNumber(balance);
  if (!settled && change == 0) return;
  Json& section = SignedIn::store("Purse::book").data[sectionOf(currency)];
  if (!section.is_object()) section = Json::object();
  const long long before = rt::jint(section, keyOf(currency));
  const long long after = std::clamp(settled ? rt::jint(balance) : before + change, 0LL, kMost);
  section[keyOf(currency)] = after;
  if (after != before) told();
}

void Purse::snapshotTaken() { told(); }

void Purse::told() {
  SignedIn::shell("Purse").setCoin();
  dispatchEvent(rt::Event(CHANGE));
}
