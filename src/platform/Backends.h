#pragma once
// Factories of the real backends the desktop app installs into the runtime.
#include <memory>
#include <string>

#include "platform/Services.h"

namespace rt {

// libcurl multi: non-blocking, completions delivered by poll() on the frame loop.
std::unique_ptr<HttpTransport> makeCurlTransport();
// asio: connect/read/write in the background, notices delivered by poll() on the frame loop.
std::unique_ptr<SocketFactory> makeAsioSockets();
// The persistent store: one JSON file per record name in `dataDir` (atomic flush).
std::unique_ptr<StoreBackend> makeFileStore(const std::string& dataDir);
// App-private files under `dataDir`.
std::unique_ptr<FileBackend> makeDirFiles(const std::string& dataDir);
// SDL2_mixer playback of the sounds in `soundDir`; without an audio device, or with
// `useDevice` false (a headless run opens none), a silent player with the same behaviour.
std::unique_ptr<AudioBackend> makeAudio(const std::string& soundDir, bool useDevice = true);

}  // namespace rt
