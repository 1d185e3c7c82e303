#include "platform/io/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <type_traits>
#include <vector>

#include "platform/Backends.h"
#include "platform/Runtime.h"

namespace rt::io {

namespace fs = std::filesystem;

std::optional<WavInfo> readWavInfo(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::error_code ec;
  auto size = fs::file_size(path, ec);
  if (ec) return std::nullopt;
  // The header usually sits in the first few bytes; metadata chunks before the samples
  // can push it further, so look wider before giving up.
  std::string head;
  for (std::uintmax_t want : {std::uintmax_t{4096}, std::uintmax_t{256 * 1024}}) {
    size_t n = static_cast<size_t>(std::min(size, want));
    if (n <= head.size()) break;
    size_t had = head.size();
    head.resize(n);
    in.read(head.data() + had, static_cast<std::streamsize>(n - had));
    head.resize(had + static_cast<size_t>(in.gcount()));
    if (auto info = parseWavHeader(head, size)) return info;
  }
  return std::nullopt;
}

std::map<std::string, double> soundLengths(const std::string& soundDir) {
  std::map<std::string, double> out;
  std::error_code ec;
  for (auto it = fs::directory_iterator(soundDir, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
    if (!it->is_regular_file(ec) || it->path().extension() != ".wav") continue;
    if (auto info = readWavInfo(it->path().string()))
      out[it->path().stem().string()] = info->lengthMs;
    else
      std::fprintf(stderr, "sound: %s is not a readable WAV file; skipped\n", it->path().c_str());
  }
  return out;
}

std::unique_ptr<SilentAudio> makeSilentAudio(const std::string& soundDir) {
  auto a = std::make_unique<SilentAudio>();
  a->lengths = soundLengths(soundDir);
  return a;
}

namespace {

// SDL_mixer and the codec libraries it brings (some thirty) are loaded only when a sound
// device is to be opened, not by every start of the app: a headless run, or a machine
// without sound, never loads them.
struct Mixer {
  int (*OpenAudio)(int, Uint16, int, int) = nullptr;
  int (*QuerySpec)(int*, Uint16*, int*) = nullptr;
  int (*AllocateChannels)(int) = nullptr;
  void (*ChannelFinished)(void (*)(int)) = nullptr;
  int (*HaltChannel)(int) = nullptr;
  void (*FreeChunk)(Mix_Chunk*) = nullptr;
  void (*CloseAudio)() = nullptr;
  Mix_Chunk* (*QuickLoad_RAW)(Uint8*, Uint32) = nullptr;
  int (*PlayChannelTimed)(int, Mix_Chunk*, int, int) = nullptr;
  int (*Volume)(int, int) = nullptr;
  Mix_Chunk* (*LoadWAV_RW)(SDL_RWops*, int) = nullptr;
  int (*Playing)(int) = nullptr;

  // The library's functions, or nullptr (with `why` set) when it is not there.
  static const Mixer* get(std::string& why) {
    static std::string failure;
    static const Mixer* loaded = [] () -> const Mixer* {
      void* lib = ::dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
      if (!lib) {
        const char* e = ::dlerror();
        failure = e ? e : "libSDL2_mixer-2.0.so.0 not found";
        return nullptr;
      }
      static Mixer m;
      bool all = true;
      auto take = [&](auto& fn, const char* name) {
        fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(::dlsym(lib, name));
        all = all && fn;
      };
      take(m.OpenAudio, "Mix_OpenAudio");
      take(m.QuerySpec, "Mix_QuerySpec");
      take(m.AllocateChannels, "Mix_AllocateChannels");
      take(m.ChannelFinished, "Mix_ChannelFinished");
      take(m.HaltChannel, "Mix_HaltChannel");
      take(m.FreeChunk, "Mix_FreeChunk");
      take(m.CloseAudio, "Mix_CloseAudio");
      take(m.QuickLoad_RAW, "Mix_QuickLoad_RAW");
      take(m.PlayChannelTimed, "Mix_PlayChannelTimed");
      take(m.Volume, "Mix_Volume");
      take(m.LoadWAV_RW, "Mix_LoadWAV_RW");
      take(m.Playing, "Mix_Playing");
      if (!all) failure = "libSDL2_mixer-2.0.so.0 lacks a function the player needs";
      return all ? &m : nullptr;
    }();
    why = failure;
    return loaded;
  }
};

const Mixer* g_mix = nullptr;  // set once a device opened; the library stays loaded

constexpr int kChannels = 16;
// How often a sound whose end is due is looked at until the device tells it.
constexpr double kLateEndMs = 10;

// SDL_mixer's end-of-channel callback is one global function, called from the audio
// thread (or inside Mix_HaltChannel); it only records the channel for the frame loop.
std::mutex g_doneMutex;
std::vector<int> g_done;
std::atomic<bool> g_deviceTaken{false};

void onChannelDone(int channel) {
  std::lock_guard lock(g_doneMutex);
  g_done.push_back(channel);
}

class MixerAudio : public AudioBackend {
 public:
  MixerAudio(const std::string& soundDir, std::map<std::string, double> lengths)
      : dir_(soundDir), lengths_(std::move(lengths)), owner_(kChannels, 0) {}

  // Opens the device; false leaves nothing open.
  bool open() {
    // The mixer is one per process and its callback global: a second player stays silent.
    if (g_deviceTaken.exchange(true)) return false;
    std::string why;
    const Mixer* mix = Mixer::get(why);
    if (!mix) {
      std::fprintf(stderr, "sound: no mixer (%s); playing silently\n", why.c_str());
      g_deviceTaken = false;
      return false;
    }
    g_mix = mix;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      std::fprintf(stderr, "sound: no audio (%s); playing silently\n", SDL_GetError());
      g_deviceTaken = false;
      return false;
    }
    if (g_mix->OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
      std::fprintf(stderr, "sound: cannot open the audio device (%s); playing silently\n", SDL_GetError());
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      g_deviceTaken = false;
      return false;
    }
    Uint16 format = 0;
    g_mix->QuerySpec(&freq_, &format, &outChannels_);
    frameBytes_ = outChannels_ * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8);
    g_mix->AllocateChannels(kChannels);
    {
      std::lock_guard lock(g_doneMutex);
      g_done.clear();
    }
    g_mix->ChannelFinished(&onChannelDone);
    open_ = true;
    return true;
  }

  ~MixerAudio() override {
    if (!open_) return;
    g_mix->ChannelFinished(nullptr);
    g_mix->HaltChannel(-1);
    for (auto& [h, p] : plays_) freePart(p);
    for (auto& [name, c] : chunks_)
      if (c) g_mix->FreeChunk(c);
    g_mix->CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    {
      std::lock_guard lock(g_doneMutex);
      g_done.clear();
    }
    g_deviceTaken = false;
  }

  bool has(const std::string& name) override { return lengths_.count(name) != 0; }
  double lengthMs(const std::string& name) override {
    auto it = lengths_.find(name);
    return it == lengths_.end() ? 0 : it->second;
  }

  std::uint64_t start(const std::string& name, double startMs, double volume) override {
    if (!has(name)) return 0;
    drain();
    Mix_Chunk* chunk = load(name);
    if (!chunk) return 0;
    int channel = freeChannel();
    if (channel < 0) return 0;  // every channel busy: the sound is skipped
    Play p;
    p.name = name;
    p.startedAt = Runtime::get().now();
    p.from = std::clamp(startMs, 0.0, lengthMs(name));
    p.volume = volume;
    std::uint64_t h = next_++;
    // Mixer chunks cannot seek: a resume plays a view of the samples from that frame on.
    Uint32 offset = static_cast<Uint32>(p.from / 1000.0 * freq_) * static_cast<Uint32>(frameBytes_);
    if (offset >= chunk->alen) {
      p.from = lengthMs(name);
      p.stopped = true;
      plays_[h] = p;
      ended_.push_back(h);  // nothing left to play: it ends at once
      return h;
    }
    Mix_Chunk* play = chunk;
    if (offset > 0) {
      p.part = g_mix->QuickLoad_RAW(chunk->abuf + offset, chunk->alen - offset);
      if (!p.part) return 0;
      play = p.part;
    }
    int got = g_mix->PlayChannelTimed(channel, play, 0, -1);
    if (got < 0) {
      freePart(p);
      return 0;
    }
    g_mix->Volume(got, toMixVolume(volume));
    p.channel = got;
    owner_[got] = h;
    plays_[h] = p;
    return h;
  }

  void stop(std::uint64_t h) override {
    drain();
    auto it = plays_.find(h);
    if (it == plays_.end() || it->second.stopped) return;
    Play& p = it->second;
    p.from = position(h);
    p.stopped = true;
    if (p.channel >= 0 && owner_[p.channel] == h) {
      g_mix->HaltChannel(p.channel);  // its end notice is recognised as a stop in drain()
      drain();
    }
  }

  double position(std::uint64_t h) override {
    auto it = plays_.find(h);
    if (it == plays_.end()) return 0;
    const Play& p = it->second;
    if (p.stopped) return p.from;
    return std::min(lengthMs(p.name), p.from + Runtime::get().now() - p.startedAt);
  }

  void setVolume(std::uint64_t h, double volume) override {
    auto it = plays_.find(h);
    if (it == plays_.end()) return;
    it->second.volume = volume;
    if (!it->second.stopped && it->second.channel >= 0 && owner_[it->second.channel] == h)
      g_mix->Volume(it->second.channel, toMixVolume(volume));
  }

  std::vector<std::uint64_t> finished() override {
    drain();
    prune();
    return std::exchange(ended_, {});
  }

  double nextEndAt() override {
    drain();
    if (!ended_.empty()) return Runtime::get().now();
    double at = INFINITY;
    for (const auto& [h, p] : plays_)
      if (!p.stopped) at = std::min(at, p.startedAt + lengthMs(p.name) - p.from);
    // The device tells an end once its buffers have played out: look again shortly.
    if (std::isfinite(at)) at = std::max(at, Runtime::get().now() + kLateEndMs);
    return at;
  }

  size_t held() const { return plays_.size(); }

 private:
  struct Play {
    std::string name;
    int channel = -1;
    double startedAt = 0, from = 0, volume = 1;
    Mix_Chunk* part = nullptr;  // the resumed view, freed when the channel lets go
    bool stopped = false;
  };

  static int toMixVolume(double v) {
    return static_cast<int>(std::clamp(v, 0.0, 1.0) * MIX_MAX_VOLUME + 0.5);
  }

  static void freePart(Play& p) {
    if (p.part) g_mix->FreeChunk(p.part);
    p.part = nullptr;
  }

  Mix_Chunk* load(const std::string& name) {
    auto it = chunks_.find(name);
    if (it != chunks_.end()) return it->second;
    std::string path = (fs::path(dir_) / (name + ".wav")).string();
    Mix_Chunk* c = g_mix->LoadWAV_RW(SDL_RWFromFile(path.c_str(), "rb"), 1);
    if (!c) std::fprintf(stderr, "sound: cannot load %s: %s\n", path.c_str(), SDL_GetError());
    chunks_[name] = c;
    return c;
  }

  // A channel is reused only after its previous play's end notice was taken in, so a
  // late notice can never be mistaken for the new play's end.
  int freeChannel() const {
    for (int c = 0; c < kChannels; ++c)
      if (owner_[c] == 0 && !g_mix->Playing(c)) return c;
    return -1;
  }

  // A play that is over is let go at the next look after its end was told (whoever hears
  // of it reads its position at once) or after it was stopped: a long run plays thousands
  // of sounds.
  void prune() {
    for (auto it = plays_.begin(); it != plays_.end();) {
      const Play& p = it->second;
      bool untold = std::find(ended_.begin(), ended_.end(), it->first) != ended_.end();
      if (p.stopped && p.channel < 0 && !untold) it = plays_.erase(it);
      else ++it;
    }
  }

  void drain() {
    std::vector<int> done;
    {
      std::lock_guard lock(g_doneMutex);
      done.swap(g_done);
    }
    for (int ch : done) {
      if (ch < 0 || ch >= kChannels || owner_[ch] == 0) continue;
      std::uint64_t h = owner_[ch];
      owner_[ch] = 0;
      auto it = plays_.find(h);
      if (it == plays_.end()) continue;
      Play& p = it->second;
      p.channel = -1;
      freePart(p);
      if (p.stopped) continue;  // halted by stop(): not an end of sound
      p.stopped = true;
      p.from = lengthMs(p.name);
      ended_.push_back(h);
    }
  }

  std::string dir_;
  std::map<std::string, double> lengths_;
  std::map<std::string, Mix_Chunk*> chunks_;
  std::map<std::uint64_t, Play> plays_;
  std::vector<std::uint64_t> owner_;  // channel -> handle playing on it (0 = free)
  std::vector<std::uint64_t> ended_;
  std::uint64_t next_ = 1;
  int freq_ = 44100, outChannels_ = 2, frameBytes_ = 4;
  bool open_ = false;
};

}  // namespace

std::unique_ptr<AudioBackend> makeAudio(const std::string& soundDir, bool useDevice) {
  auto lengths = soundLengths(soundDir);
  if (useDevice) {
    auto mixer = std::make_unique<MixerAudio>(soundDir, lengths);
    if (mixer->open()) return mixer;
  }
  auto silent = std::make_unique<SilentAudio>();
  silent->lengths = std::move(lengths);
  return silent;
}

bool playsThroughDevice(const AudioBackend& backend) { return dynamic_cast<const MixerAudio*>(&backend) != nullptr; }

size_t heldPlays(const AudioBackend& backend) {
  if (auto* m = dynamic_cast<const MixerAudio*>(&backend)) return m->held();
  if (auto* s = dynamic_cast<const SilentAudio*>(&backend)) return s->plays.size();
  return 0;
}

}  // namespace rt::io

namespace rt {
std::unique_ptr<AudioBackend> makeAudio(const std::string& soundDir, bool useDevice) {
  return io::makeAudio(soundDir, useDevice);
}
}  // namespace rt
