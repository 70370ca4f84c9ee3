/*
 * Turns one picture file into a trimmed block of pixels in the form the caller draws.
 * withinBudget() reads the file and refuses it by length, element count or pixel area before it is
 * decoded. rasterise() then decodes from memory, converts to RGBA bytes, greys them if asked,
 * finds the box around the pixels that are not fully transparent and copies out only that box.
 */
#include "engine/platform/sdl/raster_image.h"

#include <algorithm>
#include <cctype>

#include "engine/io/files.h"
#include "engine/platform/sdl/media_libs.h"

namespace eng {
namespace {

// The picture's bytes, when it is a regular file and asks no more of the rasteriser than a picture of this game
// could: ours are at most 35 KB of SVG with a few hundred elements. A damaged or hostile file far beyond that would
// hold the frame, or a worker, for minutes; it is refused, and its place stays empty.
bool withinBudget(const RasterRequest& req, bool svg, std::string& bytes, std::string& error) {
    const std::size_t limit = svg ? kMaxSvgBytes : files::kTextLimit;
    if (const int err = files::readWhole(req.file, limit, bytes); err != 0) {
        error = files::why(err, limit);
        return false;
    }
    std::int64_t w = req.w, h = req.h;
    if (svg) {
        std::size_t elements = 0;
        // Only a '<' followed by a letter counts, which leaves out closing tags, comments and
        // declarations: "<svg><g></g></svg>" counts 2.
        for (std::size_t i = bytes.find('<'); i != std::string::npos; i = bytes.find('<', i + 1))
            elements += i + 1 < bytes.size() && std::isalpha(static_cast<unsigned char>(bytes[i + 1]));
        if (elements > kMaxSvgElements) {
            error = "too much to draw: " + std::to_string(elements) + " elements, at most " +
                    std::to_string(kMaxSvgElements);
            return false;
        }
    } else if (bytes.size() >= 24 && bytes.compare(1, 3, "PNG") == 0) {
        // Big-endian, as PNG stores its numbers: the bytes 0, 0, 2, 128 give 2 * 256 + 128 = 640.
        auto be32 = [&](std::size_t at) {
            std::int64_t v = 0;
            for (std::size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
            return v;
        };
        // A PNG is decoded at its own size whatever was requested, so its header's width and
        // height replace the requested ones in the area test.
        w = be32(16), h = be32(20);
    }
    // The area is what counts, not the sides: 16384 x 4096 equals the limit exactly and passes.
    if (w * h > kMaxPixels) {
        error = "too large to draw: " + std::to_string(w) + " x " + std::to_string(h) + " pixels";
        return false;
    }
    return true;
}

}  // namespace

bool rasterise(const RasterRequest& req, RasterImage& out, std::string& error) {
    out = RasterImage{};
    out.form = req.form;
    out.w = req.w;
    out.h = req.h;
    const media::ImageLib* img = media::loadedImage();
    if (!img) {
        error = "the picture library is not open";
        return false;
    }
    std::string bytes;
    // Case-sensitive; the answer picks both the limits and the decoder.
    const bool svg = req.file.size() > 4 && req.file.compare(req.file.size() - 4, 4, ".svg") == 0;
    if (!withinBudget(req, svg, bytes, error)) return false;
    // The stream only points into bytes, which must therefore outlive the decoding.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) {
        error = SDL_GetError();
        return false;
    }
    SDL_Surface* s = svg ? img->LoadSizedSVG_RW(rw, req.w, req.h) : img->Load_RW(rw, 0);
    // Neither decoder closes the stream: Load_RW is told not to by its 0, and LoadSizedSVG_RW
    // leaves it to the caller.
    SDL_RWclose(rw);
    // RGBA32 fixes the order of the bytes, not of a word, so px[0] to px[3] are red, green, blue
    // and alpha on any machine, as the loops below need.
    SDL_Surface* rgba = s ? SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (!rgba) {
        error = SDL_GetError();
        if (s) SDL_FreeSurface(s);
        return false;
    }
    SDL_FreeSurface(s);
    out.w = rgba->w;
    out.h = rgba->h;
    SDL_LockSurface(rgba);
    if (req.grey) {
        for (int y = 0; y < rgba->h; ++y) {
            Uint8* row = static_cast<Uint8*>(rgba->pixels) + y * rgba->pitch;
            for (int x = 0; x < rgba->w; ++x) {
                Uint8* px = row + x * 4;
                // The weights add up to 256, so the shift keeps the range: white stays 255, and
                // pure red gives 255 * 77 >> 8 = 76.
                const Uint8 l = static_cast<Uint8>((px[0] * 77 + px[1] * 150 + px[2] * 29) >> 8);
                px[0] = px[1] = px[2] = l;
            }
        }
    }
    // Pictures carry wide transparent margins (room for a pose); blending them costs as much as drawing.
    int x0 = rgba->w, y0 = rgba->h, x1 = -1, y1 = -1;
    // The box starts inside out. With no visible pixel it stays so, the test after the loop fails,
    // and the result is a success with an empty part and no pixels.
    for (int y = 0; y < rgba->h; ++y) {
        const Uint8* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x)
            if (row[x * 4 + 3]) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    }
    bool ok = true;
    if (x1 >= x0 && y1 >= y0) {
        // Both ends are inclusive, hence the + 1: visible columns 3 to 7 give a width of 5.
        out.part = {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
        out.pixels = std::shared_ptr<std::uint32_t[]>(
            new (std::nothrow) std::uint32_t[static_cast<std::size_t>(out.part.w) * out.part.h]);
        const Uint8* from = static_cast<const Uint8*>(rgba->pixels) + y0 * rgba->pitch + x0 * 4;
        // Rows are packed in the output, while the surface's own pitch may include padding, so the
        // two are stepped separately.
        const int pitch = out.part.w * 4;
        if (!out.pixels) {
            error = "out of memory";
            ok = false;
        } else if (req.form == PixelForm::StraightRgba) {
            for (int y = 0; y < out.part.h; ++y)
                std::copy_n(from + y * rgba->pitch, pitch, reinterpret_cast<Uint8*>(out.pixels.get()) + y * pitch);
        } else {
            // Straight RGBA bytes to premultiplied ARGB words, in one pass.
            std::uint32_t* to = out.pixels.get();
            for (int y = 0; y < out.part.h; ++y) {
                const Uint8* px = from + y * rgba->pitch;
                for (int x = 0; x < out.part.w; ++x, px += 4) {
                    const std::uint32_t a = px[3];
                    // Adding 127 rounds to the nearest: c = 200 at a = 128 gives 25727 / 255 =
                    // 100, and a = 255 leaves c unchanged.
                    auto pm = [a](std::uint32_t c) { return (c * a + 127) / 255; };
                    *to++ = (a << 24) | (pm(px[0]) << 16) | (pm(px[1]) << 8) | pm(px[2]);
                }
            }
        }
    }
    // A failed allocation also comes through here, so the surface is released either way.
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    if (!ok) out.pixels.reset();
    return ok;
}

}  // namespace eng
