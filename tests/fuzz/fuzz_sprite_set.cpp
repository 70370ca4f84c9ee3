// Sprite-set files (SET.json).
#include "engine/core/log.h"
#include "engine/render/sprite_asset.h"
#include "tests/fuzz/fuzz.h"

// Parsing only has to survive the input. A set that parses is also asked for every clip by its own
// name.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > kFuzzMax) return 0;
    eng::Log::toStderr(false);
    eng::SpriteSet set;
    if (eng::parseSpriteSet(fuzzText(data, size), "fuzz", set))
        for (const auto& c : set.clips) (void)set.clip(c.name);
    return 0;
}
