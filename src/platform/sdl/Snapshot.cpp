/*
 * Renders display objects or the whole stage in software and turns the pixels into bitmaps or PNG
 * bytes. Saving the stage runs through all of it: an Offscreen is drawn and flushed, its surface
 * is copied into a BitmapData, and that is encoded through an SDL stream that writes into a
 * string. The flush has to come before the copy, because SDL may still hold queued drawing.
 * Failures travel up as empty results, and saveStagePng turns them into an error text.
 */
#include "platform/sdl/Snapshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <fstream>

#include "platform/sdl/Fonts.h"

namespace rt::sdl {

namespace {

// A write-only RWops that appends to a string, so that PNGs are made in memory.
struct StringSink {
  std::string* out;
  Sint64 pos = 0;
};

// SDL passes just the stream to its callbacks, so each one that needs the sink finds it through
// data1, set in encodePngPixels.
Sint64 sinkSize(SDL_RWops* rw) { return static_cast<Sint64>(static_cast<StringSink*>(rw->hidden.unknown.data1)->out->size()); }
Sint64 sinkSeek(SDL_RWops* rw, Sint64 offset, int whence) {
  auto* s = static_cast<StringSink*>(rw->hidden.unknown.data1);
  // A position past the end is accepted and the string stays as it is until the next write; a
  // position below zero is refused and the old one kept.
  Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? s->pos : static_cast<Sint64>(s->out->size());
  Sint64 next = base + offset;
  if (next < 0) return -1;
  s->pos = next;
  return next;
}
size_t sinkRead(SDL_RWops*, void*, size_t, size_t) { return 0; }
size_t sinkWrite(SDL_RWops* rw, const void* data, size_t size, size_t num) {
  auto* s = static_cast<StringSink*>(rw->hidden.unknown.data1);
  size_t n = size * num;
  size_t at = static_cast<size_t>(s->pos);
  // Grows the string only when the write runs past its end, so bytes written after seeking back
  // replace old ones. With 8 bytes held and pos 4, writing 4 keeps the size at 8, while writing 6
  // makes it 10.
  if (s->out->size() < at + n) s->out->resize(at + n);
  std::memcpy(s->out->data() + at, data, n);
  s->pos += static_cast<Sint64>(n);
  // SDL counts written objects here, not bytes.
  return num;
}
int sinkClose(SDL_RWops* rw) {
  // Frees the stream alone; the sink and its string are locals of encodePngPixels.
  SDL_FreeRW(rw);
  return 0;
}

// Expects 32-bit pixels. Rows are copied one at a time because the surface's pitch may be larger
// than w * 4, while the bitmap's rows are packed.
std::shared_ptr<BitmapData> surfaceToBitmap(SDL_Surface* s) {
  auto bmp = std::make_shared<BitmapData>(s->w, s->h, 0);
  SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y)
    std::memcpy(bmp->pixels().data() + static_cast<size_t>(y) * s->w, static_cast<const char*>(s->pixels) + y * s->pitch,
                static_cast<size_t>(s->w) * 4);
  SDL_UnlockSurface(s);
  return bmp;
}

}  // namespace

std::optional<std::string> encodePngPixels(const std::uint32_t* argb, int width, int height) {
  if (!argb || width <= 0 || height <= 0) return std::nullopt;
  // The surface borrows the caller's pixels instead of copying them, so they must stay alive until
  // it is freed, and freeing it leaves them alone.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(argb), width, height, 32, width * 4,
                                                      SDL_PIXELFORMAT_ARGB8888);
  if (!s) return std::nullopt;
  std::string out;
  StringSink sink{&out};
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) {
    SDL_FreeSurface(s);
    return std::nullopt;
  }
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->hidden.unknown.data1 = &sink;
  rw->size = sinkSize;
  rw->seek = sinkSeek;
  rw->read = sinkRead;
  rw->write = sinkWrite;
  rw->close = sinkClose;
  // The final 1 makes SDL_image close the stream, which runs sinkClose; freeing rw here as well
  // would free it twice.
  int rc = IMG_SavePNG_RW(s, rw, 1);
  SDL_FreeSurface(s);
  if (rc != 0 || out.empty()) return std::nullopt;
  return out;
}

// ---------------- Offscreen ----------------

Offscreen::Offscreen(int width, int height, std::shared_ptr<FontSet> fonts, std::shared_ptr<PictureCache> pictures) {
  // An early return leaves renderer_ null, which is what ok() tests. At the limit of 8192 x 8192
  // the surface takes 256 MiB.
  if (width <= 0 || height <= 0 || width > 8192 || height > 8192) return;
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface_) return;
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface_);
  if (!r) return;
  renderer_ = std::make_unique<Renderer>(r, std::move(fonts), std::move(pictures), true);
  renderer_->setDirectSurface(surface_);
}

Offscreen::~Offscreen() {
  // The renderer draws into surface_, so it must go first. Members are destroyed after this body,
  // so without the reset it would outlive its surface.
  renderer_.reset();
  if (surface_) SDL_FreeSurface(surface_);
}

void Offscreen::finish() {
  if (renderer_) SDL_RenderFlush(renderer_->sdl());
}

std::uint32_t Offscreen::pixel(int x, int y) const {
  // Outside the surface the answer is 0, the same as for a fully transparent pixel.
  if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return 0;
  return *reinterpret_cast<const std::uint32_t*>(static_cast<const char*>(surface_->pixels) + y * surface_->pitch + x * 4);
}

// ---------------- Snapshotter ----------------

std::shared_ptr<BitmapData> SdlSnapshotter::draw(DisplayObject& obj, int width, int height) {
  Offscreen off(width, height, fonts_, pictures_);
  // A size that cannot be drawn gives an empty picture, never a huge allocation.
  if (!off.ok()) return std::make_shared<BitmapData>(0, 0, 0);
  off.renderer().draw(obj, Matrix{});
  off.finish();
  lastStats = off.renderer().stats();
  return surfaceToBitmap(off.surface());
}

std::shared_ptr<BitmapData> SdlSnapshotter::drawStage(Stage& stage) {
  Offscreen off(stage.fullScreenWidth(), stage.fullScreenHeight(), fonts_, pictures_);
  // Unlike draw, which answers with an empty picture, this gives null, and saveStagePng relies on
  // that to report the failure.
  if (!off.ok()) return nullptr;
  off.renderer().drawStage(stage);
  off.finish();
  lastStats = off.renderer().stats();
  return surfaceToBitmap(off.surface());
}

std::optional<std::string> SdlSnapshotter::encodePng(const BitmapData& bmp) {
  // Pixels in memory are used if there are enough for the whole picture; otherwise the source path
  // is tried, and with neither there is no PNG.
  size_t need = static_cast<size_t>(bmp.width()) * bmp.height();
  if (need > 0 && bmp.pixels().size() >= need) return encodePngPixels(bmp.pixels().data(), bmp.width(), bmp.height());
  if (bmp.sourcePath().empty() || !pictures_) return std::nullopt;
  SDL_Surface* s = pictures_->get(bmp.sourcePath());
  if (!s) return std::nullopt;
  // Packs the rows without padding, since encodePngPixels assumes a pitch of exactly width * 4.
  std::vector<std::uint32_t> px(static_cast<size_t>(s->w) * s->h);
  for (int y = 0; y < s->h; ++y)
    std::memcpy(px.data() + static_cast<size_t>(y) * s->w, static_cast<const char*>(s->pixels) + y * s->pitch,
                static_cast<size_t>(s->w) * 4);
  return encodePngPixels(px.data(), s->w, s->h);
}

bool saveStagePng(Stage& stage, const std::string& path, SdlSnapshotter& snap, std::string& error) {
  auto bmp = snap.drawStage(stage);
  if (!bmp) {
    error = "the stage cannot be drawn offscreen: " + std::string(SDL_GetError());
    return false;
  }
  auto png = snap.encodePng(*bmp);
  if (!png) {
    error = "the stage picture cannot be encoded as PNG: " + std::string(SDL_GetError());
    return false;
  }
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f.write(png->data(), static_cast<std::streamsize>(png->size()));
  f.close();
  // Tested after close, because buffered bytes may not reach the disk until then, and a failure
  // there shows up in the stream state as well.
  if (!f) {
    error = "screenshot \"" + path + "\" cannot be written";
    return false;
  }
  return true;
}

bool saveStagePng(Stage& stage, const std::string& path, std::string& error) {
#ifdef QL_RESOURCE_DIR
  // Pictures and fonts are made on the first call and shared by later ones, so repeated
  // screenshots don't load them again.
  static auto pictures = std::make_shared<PictureCache>(QL_RESOURCE_DIR);
#else
  static auto pictures = std::make_shared<PictureCache>();
#endif
  static auto fonts = FontSet::openDefault();
  SdlSnapshotter snap(fonts, pictures);
  return saveStagePng(stage, path, snap, error);
}

}  // namespace rt::sdl
