// The headers the engine reads without a library: picture sizes (SVG, PNG) and sound lengths (WAV, Ogg).
#include "engine/audio/clip_info.h"
#include "engine/render/sprite_asset.h"
#include "tests/fuzz/fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > kFuzzMax) return 0;
    const std::string bytes = fuzzText(data, size);
    (void)eng::pictureSizeFromBytes(bytes);
    (void)eng::soundFileLength(bytes);
    return 0;
}
