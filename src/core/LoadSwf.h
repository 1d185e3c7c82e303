#pragma once
// The loader of the three asset libraries (myUI, myPic, mySound) and, once they are
// in, the factory of every symbol, picture and sound of the client, found by name in
// one shared name space whichever library holds it.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/Display.h"
#include "platform/Events.h"
#include "platform/Platform.h"
#include "platform/Runtime.h"
#include "platform/SymbolLibrary.h"

class LoadSwf : public rt::EventDispatcher {
 public:
  static LoadSwf& Instance();

  // Loads the libraries strictly one after another, each once per run, and then
  // dispatches GameEvent(paramI) on this loader. A library that cannot be read stops
  // the loading without the event and is reported by name on stderr.
  void load(std::vector<std::string> swfArr, std::string paramI);

  // A fresh instance of the symbol; throws rt::MissingSymbol naming it when no library defines it.
  std::shared_ptr<rt::MovieClip> getSwfElement(const std::string& className);
  // A sound by name; nullptr when neither the libraries nor the audio device know it.
  std::shared_ptr<rt::Sound> getSound(const std::string& name);
  // Fresh picture data by name; the picture "T_1001" when the name is unknown
  // (nullptr only when even that is missing).
  rt::BitmapDataPtr getBitmapData(const std::string& name);

  bool hasSymbol(const std::string& name) const { return lib_.hasSymbol(name); }
  bool hasPicture(const std::string& name) const { return lib_.hasPicture(name); }
  bool hasSound(const std::string& name) const { return lib_.hasSound(name); }

  // True while a load is under way; `failed()` names the library that stopped it.
  bool loading() const { return loading_; }
  const std::string& failed() const { return failed_; }
  // Where the symbols of each symbol file lie (rt::SymbolIndex), kept in the app's files by
  // this name: a symbol file whose text is the one its entry was made from is taken by name,
  // each symbol parsed when first made; any other is parsed whole, and its entry made again.
  static constexpr const char* kSymbolIndexFile = "symbol-index.json";

  // The shared name space itself (reports, the names test, direct registration in tests).
  rt::SymbolLibrary& library() { return lib_; }

  // The loader's state as the algorithm keeps it.
  std::vector<std::string> swfArr;  // names still to load
  std::string paramI;               // event type announced at the end
  std::set<std::string> dic;        // every library name requested so far

 private:
  template <class T>
  friend T& rt::instanceOf();
  LoadSwf();
  void next();
  void loadLibrary(const std::string& name);
  void libraryFailed(const std::string& name, const std::string& why);
  void addFile(const std::string& path, std::string bytes);
  void addSymbolFile(const std::string& path, std::string bytes);
  void writeIndex();
  void finish();

  rt::SymbolLibrary lib_;
  rt::SymbolIndex index_;
  bool indexRead_ = false, indexChanged_ = false;
  bool adding_ = false;  // while a file is taken in (not a deferred symbol parsed later)
  bool loading_ = false;
  std::string failed_;
  unsigned generation_ = 0;  // a newer load() takes the list over from an older one
};
