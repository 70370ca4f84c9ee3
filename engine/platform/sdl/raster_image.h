// A picture rasterised at one pixel size, held in memory without its transparent margins, ready to become a
// texture or a pixman image. Rasterising touches no state of the main thread, so workers may do it.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>

namespace eng {

// How the pixels are laid out: the window drawn in software composites premultiplied ARGB with pixman; SDL's
// renderers take straight-alpha RGBA textures.
enum class PixelForm : std::uint8_t { PremultipliedArgb = 1, StraightRgba = 2 };

struct RasterImage {
    int w = 0, h = 0;           // the picture's full size at this rasterisation
    SDL_Rect part{0, 0, 0, 0};  // the part kept: the picture without its transparent margins (empty: all clear)
    PixelForm form = PixelForm::PremultipliedArgb;
    // part.w × part.h, rows packed. Shared, so that the disk cache can still write them once they are drawn.
    std::shared_ptr<std::uint32_t[]> pixels;
    std::size_t bytes() const { return static_cast<std::size_t>(part.w) * static_cast<std::size_t>(part.h) * 4; }
};

struct RasterRequest {
    std::string file;  // absolute path of the SVG or PNG
    int w = 0, h = 0;
    bool grey = false;
    PixelForm form = PixelForm::PremultipliedArgb;
};

// What one picture may ask of the rasteriser; more is refused (a log line, and nothing drawn in its place).
constexpr std::size_t kMaxSvgBytes = 1 << 20;
constexpr std::size_t kMaxSvgElements = 10000;
constexpr std::int64_t kMaxPixels = std::int64_t{8192} * 8192;

// SVGs are rasterised at exactly w × h; other pictures are decoded at their own size. False, with the reason in
// `error`, when the file cannot be read or decoded, or asks for more than the limits above. The picture library must
// have been opened already (on the main thread: media::image()).
bool rasterise(const RasterRequest& req, RasterImage& out, std::string& error);

}  // namespace eng
