// The save file: any text either parses (strings, integers, and members of other types kept as they were) or is
// refused; what parses writes back and reads again to the same values.
#include <cstdlib>

#include "engine/core/log.h"
#include "engine/io/kv_store.h"
#include "tests/fuzz/fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > kFuzzMax) return 0;
    eng::Log::toStderr(false);
    std::map<std::string, eng::KeyValueStore::Value> values, again;
    if (!eng::KeyValueStore::parse(fuzzText(data, size), values)) return 0;
    const std::string text = eng::KeyValueStore::serialize(values);
    if (!eng::KeyValueStore::parse(text, again)) std::abort();
    // The parser takes valid UTF-8 only, so everything it read (a value of another type too) comes back as it was.
    if (again != values) std::abort();
    eng::Log::clear();
    return 0;
}
