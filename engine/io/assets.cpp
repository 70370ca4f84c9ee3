/*
 * Resolves asset names against one root folder and reads text files below it. A name is checked
 * before it is joined to the root, so a refused one never reaches the file system. Text resources
 * go through the same read, which hands back a reason that the caller logs.
 */
#include "engine/io/assets.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/io/files.h"

namespace eng {
namespace {
std::string& rootRef() {
    // Chosen once, on first use: later changes to the environment have no effect, only setRoot
    // does. An empty CATDAYS_ASSETS counts as unset.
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
    // "<=" lets a trailing slash be caught: for "a/" start becomes 2, equal to the size, and the
    // empty last part is refused.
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

std::optional<std::string> Assets::readText(const std::string& relative, std::string* why) {
    if (!safeName(relative)) {
        logWarning("asset name refused: " + relative);
        if (why) *why = "its name is refused";
        return std::nullopt;
    }
    std::string text;
    if (const int err = files::readWhole(path(relative), files::kTextLimit, text); err != 0) {
        // TextResource::load compares against this exact word, so change both together.
        if (why) *why = err == ENOENT ? "missing" : files::why(err, files::kTextLimit);
        return std::nullopt;
    }
    return text;
}

bool Assets::exists(const std::string& relative) {
    struct stat st {};
    // Unlike readText, a refused name gives false here without a log line.
    return safeName(relative) && ::stat(path(relative).c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
           ::access(path(relative).c_str(), R_OK) == 0;
}

std::optional<std::string> TextResource::load(const std::string& name) {
    std::string why;
    // The folder and extension count towards safeName's 200 characters, leaving 191 for the name.
    auto text = Assets::readText("text/" + name + ".txt", &why);
    if (!text) logWarning("text resource " + (why == "missing" ? why : "unreadable (" + why + ")") + ": " + name);
    return text;
}

}  // namespace eng
