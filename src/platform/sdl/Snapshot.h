#pragma once
// Drawing without a display: a software renderer on an ARGB8888 surface. Used to draw
// a display object into a picture, to encode pictures as PNG, and to save the stage.
#include <memory>
#include <optional>
#include <string>

#include "platform/Display.h"
#include "platform/Services.h"
#include "platform/sdl/Renderer.h"

namespace rt::sdl {

class FontSet;

// PNG bytes of ARGB pixels (row-major, width * height of them); nullopt when empty.
std::optional<std::string> encodePngPixels(const std::uint32_t* argb, int width, int height);

class SdlSnapshotter : public rt::Snapshotter {
 public:
  SdlSnapshotter(std::shared_ptr<FontSet> fonts, std::shared_ptr<PictureCache> pictures)
      : fonts_(std::move(fonts)), pictures_(std::move(pictures)) {}
  // `obj` in its own space (its own position, scale and rotation left out) on a
  // transparent w x h picture.
  std::shared_ptr<BitmapData> draw(DisplayObject& obj, int width, int height) override;
  // File pictures that hold no pixels yet are read from their file.
  std::optional<std::string> encodePng(const BitmapData& bmp) override;

  // The stage as the device screen shows it, at the screen's size.
  std::shared_ptr<BitmapData> drawStage(Stage& stage);
  RenderStats lastStats;

 private:
  std::shared_ptr<FontSet> fonts_;
  std::shared_ptr<PictureCache> pictures_;
};

// Writes the stage, as the screen shows it, to a PNG file; false with `error` set when
// it cannot.
bool saveStagePng(Stage& stage, const std::string& path, SdlSnapshotter& snap, std::string& error);

// The same with the default font and the packaged pictures, for a developer who wants to
// see what a test's stage looks like.
bool saveStagePng(Stage& stage, const std::string& path, std::string& error);

// An offscreen target for benchmarks and tools: a software renderer on a w x h surface.
class Offscreen {
 public:
  Offscreen(int width, int height, std::shared_ptr<FontSet> fonts, std::shared_ptr<PictureCache> pictures);
  ~Offscreen();
  Offscreen(const Offscreen&) = delete;
  Offscreen& operator=(const Offscreen&) = delete;
  bool ok() const { return renderer_ != nullptr; }
  Renderer& renderer() { return *renderer_; }
  // Makes the queued drawing land on the surface.
  void finish();
  std::uint32_t pixel(int x, int y) const;  // ARGB
  SDL_Surface* surface() const { return surface_; }

 private:
  SDL_Surface* surface_ = nullptr;
  std::unique_ptr<Renderer> renderer_;
};

}  // namespace rt::sdl
