// The text tables ("key=value" lines).
#include "engine/core/log.h"
#include "game/core/localization.h"
#include "tests/fuzz/fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > kFuzzMax) return 0;
    eng::Log::toStderr(false);
    // The constructor takes the table's text itself, so both lookups below run on whatever the
    // input left in the table.
    LocalizationManager table(fuzzText(data, size));
    (void)table.GetValue("Day01Tips03");
    (void)table.getTipsValueByLevelAndTimes(1, 3);
    return 0;
}
