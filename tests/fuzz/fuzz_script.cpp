// Play scripts: any text parses or is refused with a line number.
#include <cstdlib>

#include "app/runner.h"
#include "tests/fuzz/fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > kFuzzMax) return 0;
    std::vector<catdays::ScriptLine> lines;
    std::string error;
    if (!catdays::parseScript(fuzzText(data, size), lines, error) && error.rfind("line ", 0) != 0) std::abort();
    return 0;
}
