#include "core/LoadSwf.h"

#include <iostream>

#include "gevent/GameEvent.h"
#include "platform/LocalBackends.h"

namespace {

std::string extensionOf(const std::string& path) {
  auto dot = path.rfind('.');
  auto slash = path.rfind('/');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
  return path.substr(dot);
}

// A picture or a sound is named after its file, whatever folder holds it.
std::string stemOf(const std::string& path) {
  auto slash = path.rfind('/');
  std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
  auto dot = base.rfind('.');
  return dot == std::string::npos ? base : base.substr(0, dot);
}

}  // namespace

LoadSwf& LoadSwf::Instance() { return rt::instanceOf<LoadSwf>(); }

LoadSwf::LoadSwf() {
  lib_.onReport = [this](const std::string& file, const std::string& line) {
    std::cerr << "LoadSwf: " << line << "\n";
    // A deferred symbol that turns out malformed: the next start parses its file whole, and
    // reports the file as a start without the index does.
    if (!adding_ && index_.erase(file)) writeIndex();
  };
}

void LoadSwf::load(std::vector<std::string> arr, std::string param) {
  swfArr = std::move(arr);
  paramI = std::move(param);
  failed_.clear();
  loading_ = true;
  ++generation_;
  next();
}

void LoadSwf::next() {
  while (!swfArr.empty()) {
    std::string name = swfArr.front();
    swfArr.erase(swfArr.begin());
    // A library asked for before (in this list or an earlier one) is already in.
    if (!dic.insert(name).second) continue;
    loadLibrary(name);
    return;
  }
  finish();
}

void LoadSwf::finish() {
  loading_ = false;
  if (indexChanged_) writeIndex();
  auto keep = shared_from_this();
  GameEvent e(paramI);
  dispatchEvent(e);
}

void LoadSwf::libraryFailed(const std::string& name, const std::string& why) {
  loading_ = false;
  failed_ = name;
  swfArr.clear();
  std::cerr << "LoadSwf: cannot load the library \"" << name << "\": " << why << "\n";
}

// A library is the folder "ui/<name>/": its files are requested together, each with the
// same "?v=" cache-buster, and read in their sorted order once all have arrived, so that
// reports and duplicate checks do not depend on arrival order.
void LoadSwf::loadLibrary(const std::string& name) {
  auto& runtime = rt::Runtime::get();
  std::string folder = "ui/" + name;
  if (!runtime.resources) return libraryFailed(name, "no packaged resources");
  if (!rt::isSafeRelativePath(folder)) return libraryFailed(name, "not a library name");
  std::vector<std::string> files = runtime.resources->list(folder);
  if (files.empty()) return libraryFailed(name, "the library file " + folder + " is missing");

  struct Batch {
    std::vector<std::string> paths;
    std::vector<std::optional<std::string>> bytes;
    size_t arrived = 0;
    std::string badPath;
  };
  auto batch = std::make_shared<Batch>();
  for (auto& f : files) batch->paths.push_back(folder + "/" + f);
  batch->bytes.resize(files.size());

  std::string query = "?v=" + rt::numText(runtime.random());
  std::weak_ptr<rt::EventDispatcher> self = weak_from_this();
  unsigned gen = generation_;
  for (size_t i = 0; i < batch->paths.size(); ++i) {
    runtime.resources->load(batch->paths[i] + query, [self, gen, batch, i, name](bool ok, std::string data) {
      auto sp = self.lock();
      if (!sp) return;
      auto* me = static_cast<LoadSwf*>(sp.get());
      if (ok) batch->bytes[i] = std::move(data);
      else if (batch->badPath.empty()) batch->badPath = batch->paths[i];
      if (++batch->arrived < batch->paths.size()) return;
      // A library counts as requested once asked for, so its content is taken in even
      // when a newer load() has taken over the list meanwhile; only the list moves on.
      bool current = gen == me->generation_;
      if (!batch->badPath.empty()) {
        if (current) me->libraryFailed(name, "cannot read " + batch->badPath);
        return;
      }
      for (size_t k = 0; k < batch->paths.size(); ++k) {
        me->addFile(batch->paths[k], std::move(*batch->bytes[k]));
        batch->bytes[k].reset();
      }
      if (current) me->next();
    });
  }
}

void LoadSwf::addFile(const std::string& path, std::string bytes) {
  adding_ = true;
  std::string ext = extensionOf(path);
  if (ext == ".json") {
    addSymbolFile(path, std::move(bytes));
  } else if (ext == ".png") {
    lib_.addPicture(stemOf(path), path, bytes);
  } else if (ext == ".wav") {
    std::string name = stemOf(path);
    if (lib_.addSound(name, path, bytes)) {
      // Without a device the silent player only knows the sounds it is told about.
      if (auto* silent = dynamic_cast<rt::SilentAudio*>(rt::Runtime::get().audio.get()))
        silent->lengths[name] = lib_.sound(name)->lengthMs;
    }
  }
  // Anything else in a library folder (notes, generator leftovers) is not content.
  adding_ = false;
}

void LoadSwf::addSymbolFile(const std::string& path, std::string bytes) {
  auto* files = rt::Runtime::get().files.get();
  if (!indexRead_) {
    indexRead_ = true;
    if (auto text = files ? files->read(kSymbolIndexFile) : std::nullopt) index_ = rt::readSymbolIndex(*text);
  }
  auto known = index_.find(path);
  if (known != index_.end() && rt::indexedFrom(known->second, bytes)) {
    auto text = std::make_shared<const std::string>(std::move(bytes));
    lib_.addSymbolFileDeferred(path, text, known->second.spans);
    return;
  }
  const size_t before = lib_.symbolCount();
  bool whole = lib_.addSymbolFile(path, bytes);
  // Only a file that was taken in whole, without a report, is taken by name next time:
  // one with a fault is parsed, and reported, at every start.
  std::optional<std::vector<rt::SymbolSpan>> spans;
  if (whole) spans = rt::symbolSpans(bytes);
  if (spans && spans->size() == lib_.symbolCount() - before) {
    index_[path] = rt::indexEntry(bytes, std::move(*spans));
    indexChanged_ = true;
  } else if (known != index_.end()) {
    index_.erase(known);
    indexChanged_ = true;
  }
}

void LoadSwf::writeIndex() {
  indexChanged_ = false;
  if (auto* files = rt::Runtime::get().files.get()) files->write(kSymbolIndexFile, rt::symbolIndexText(index_));
}

std::shared_ptr<rt::MovieClip> LoadSwf::getSwfElement(const std::string& className) {
  return lib_.create(className);
}

std::shared_ptr<rt::Sound> LoadSwf::getSound(const std::string& name) {
  if (name.empty()) return nullptr;
  auto* audio = rt::Runtime::get().audio.get();
  if (!lib_.hasSound(name) && !(audio && audio->has(name))) return nullptr;
  return std::make_shared<rt::Sound>(name);
}

rt::BitmapDataPtr LoadSwf::getBitmapData(const std::string& name) {
  if (auto b = lib_.bitmapData(name)) return b;
  return lib_.bitmapData("T_1001");
}
