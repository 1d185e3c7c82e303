#include "platform/SymbolLibrary.h"

namespace rt {

std::optional<std::pair<int, int>> pngSize(std::string_view) { return std::nullopt; }
std::optional<double> wavLengthMs(std::string_view) { return std::nullopt; }

bool SymbolLibrary::addSymbolFile(const std::string&, std::string_view) { return false; }
bool SymbolLibrary::addPicture(const std::string&, const std::string&, std::string_view) { return false; }
bool SymbolLibrary::addSound(const std::string&, const std::string&, std::string_view) { return false; }
void SymbolLibrary::addSymbol(SymbolDef def) { symbols_[def.name] = std::move(def); }
const SymbolDef* SymbolLibrary::symbol(const std::string& n) const {
  auto it = symbols_.find(n);
  return it == symbols_.end() ? nullptr : &it->second;
}
const PictureInfo* SymbolLibrary::picture(const std::string& n) const {
  auto it = pictures_.find(n);
  return it == pictures_.end() ? nullptr : &it->second;
}
const SoundInfo* SymbolLibrary::sound(const std::string& n) const {
  auto it = sounds_.find(n);
  return it == sounds_.end() ? nullptr : &it->second;
}
std::vector<std::string> SymbolLibrary::symbolNames() const { return {}; }
std::vector<std::string> SymbolLibrary::pictureNames() const { return {}; }
std::vector<std::string> SymbolLibrary::soundNames() const { return {}; }
std::shared_ptr<MovieClip> SymbolLibrary::create(const std::string& name) const {
  throw MissingSymbol("missing symbol \"" + name + "\"");
}
BitmapDataPtr SymbolLibrary::bitmapData(const std::string&) const { return nullptr; }
std::vector<std::string> SymbolLibrary::unresolvedReferences() const { return {}; }
void SymbolLibrary::clear() {}
void SymbolLibrary::report(std::string line) { errors_.push_back(std::move(line)); }

}  // namespace rt
