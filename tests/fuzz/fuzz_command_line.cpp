// The command line: any words either make options within their ranges or are refused with one line.
#include <cmath>
#include <cstdlib>
#include <vector>

#include "app/options.h"
#include "engine/io/assets.h"
#include "tests/fuzz/fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > kFuzzMax) return 0;
    // One word a line, as a shell would hand them over (a word cannot hold a NUL).
    std::vector<std::string> args;
    std::string word;
    for (char c : fuzzText(data, size)) {
        if (c == '\n' || c == '\0') {
            args.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty()) args.push_back(word);
    if (args.size() > 64) return 0;
    catdays::Options o;
    std::string error;
    if (!catdays::parseOptions(args, {"software", "opengl", "opengles2"}, o, error)) {
        if (error.empty()) std::abort();
        return 0;
    }
    const bool ok =
        o.width >= catdays::kMinWindowSide && o.width <= catdays::kMaxWindowSide &&
        o.height >= catdays::kMinWindowSide && o.height <= catdays::kMaxWindowSide &&
        (o.frames == -1 || o.frames >= 1) && (o.monkey == -1 || (std::isfinite(o.monkey) && o.monkey > 0)) &&
        eng::Assets::safeName(o.scene) &&
        (o.renderer.empty() || o.renderer == "software" || o.renderer == "opengl" || o.renderer == "opengles2");
    if (!ok) std::abort();
    return 0;
}
