/*
 * Maps asset names to files under one root folder, which is chosen at first use and can be
 * replaced by setRoot(). Both readText() and exists() pass the name through safeName() before
 * opening anything, and TextResource reads through readText(), so its names meet the same rules.
 */
#include "engine/io/assets.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"

namespace eng {
namespace {
std::string& rootRef() {
    // The lookup runs once; later changes of the environment variable have no effect. An empty
    // variable counts as unset.
    static std::string r = [] {
        if (const char* env = std::getenv("CATDAYS_ASSETS"); env && *env) return std::string(env);
        std::error_code ec;
        if (std::filesystem::is_directory(CATDAYS_ASSET_DIR, ec)) return std::string(CATDAYS_ASSET_DIR);
        return std::string("assets");
    }();
    return r;
}
}  // namespace

const std::string& Assets::root() { return rootRef(); }
void Assets::setRoot(std::string dir) { rootRef() = std::move(dir); }

bool Assets::safeName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.size() > 200) return false;
    std::size_t start = 0;
    // The bound includes size() so that a trailing slash is noticed: "text/" yields "text" and
    // then an empty part, which is refused.
    while (start <= name.size()) {
        std::size_t slash = name.find('/', start);
        std::string part = name.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (part.empty() || part == "." || part == "..") return false;
        for (char c : part) {
            const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                            c == '-' || c == '.';
            if (!ok) return false;
        }
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return true;
}

std::optional<std::string> Assets::readText(const std::string& relative) {
    if (!safeName(relative)) {
        logWarning("asset name refused: " + relative);
        return std::nullopt;
    }
    std::ifstream in(path(relative), std::ios::binary);
    // A missing file is reported only by the empty result; a caller that wants a warning logs its
    // own.
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

bool Assets::exists(const std::string& relative) {
    return safeName(relative) && static_cast<bool>(std::ifstream(path(relative), std::ios::binary));
}

std::optional<std::string> TextResource::load(const std::string& name) {
    auto text = Assets::readText("text/" + name + ".txt");
    if (!text) logWarning("text resource missing: " + name);
    return text;
}

}  // namespace eng
