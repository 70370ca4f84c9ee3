// Rasterised pictures kept on disk, in the user's cache folder, so that a later run shows its first frame without
// rasterising a single SVG. An entry is found by its picture's file, modification time and size, its pixel size,
// grey or not, and its pixel form; on reading, every one of those, the entry's length and a hash of its pixels are
// checked, so a stale, damaged or cut-short entry is never drawn: it is reported, and the picture rasterised
// again. Safe to use from any thread once the folder is set.
#pragma once
#include <cstdint>
#include <string>

#include "engine/platform/sdl/raster_image.h"

namespace eng {

class PictureDiskCache {
  public:
    // The folder of the entries; empty (the default) turns the cache off. Set it before pictures are drawn.
    static void setFolder(const std::string& dir);
    static std::string folder();
    // $XDG_CACHE_HOME/catdays/pictures, else ~/.cache/catdays/pictures; empty when neither can be told.
    static std::string userFolder();

    // The entry's key, or empty when the picture's file cannot be looked at.
    static std::string key(const RasterRequest& r);
    enum class Read { Hit, Miss, Bad };
    // A hit fills `out`; a bad entry (wrong key, damaged, cut short) says why in `why`, and is removed.
    static Read read(const std::string& key, PixelForm form, RasterImage& out, std::string& why);
    // Written under a temporary name and renamed, so a reader sees the old entry or the whole new one.
    static bool write(const std::string& key, const RasterImage& img, std::string& why);
    // Removes the entries used least recently until the folder holds at most `maxBytes`.
    static void trim(std::uint64_t maxBytes);
};

}  // namespace eng
