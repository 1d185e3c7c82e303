#include "core/LoadSwf.h"

#include "gevent/GameEvent.h"

LoadSwf& LoadSwf::Instance() { return rt::instanceOf<LoadSwf>(); }

void LoadSwf::load(std::vector<std::string> arr, std::string param) {
  swfArr = std::move(arr);
  paramI = std::move(param);
}
std::shared_ptr<rt::MovieClip> LoadSwf::getSwfElement(const std::string& className) { return lib_.create(className); }
std::shared_ptr<rt::Sound> LoadSwf::getSound(const std::string& name) { return nullptr; }
rt::BitmapDataPtr LoadSwf::getBitmapData(const std::string& name) { return nullptr; }
void LoadSwf::next() {}
void LoadSwf::loadLibrary(const std::string&) {}
void LoadSwf::libraryFailed(const std::string&, const std::string&) {}
void LoadSwf::finish() {}
