// Where the game's files are: the asset folder (scenes, templates, sprites, sounds, texts).
#pragma once
#include <optional>
#include <string>

namespace eng {

class Assets {
public:
    static const std::string& root();  // CATDAYS_ASSETS, else the source tree's assets/, else ./assets
    static void setRoot(std::string dir);
    static std::string path(const std::string& relative) { return root() + "/" + relative; }
    // The whole of a regular file within files::kTextLimit; without it, `why` says "missing" or what else is wrong.
    static std::optional<std::string> readText(const std::string& relative, std::string* why = nullptr);
    static bool exists(const std::string& relative);  // a readable regular file
    // A safe asset name: letters, digits, "_", "-", "." and "/" between parts; no "..", no absolute paths.
    static bool safeName(const std::string& name);
};

// Text resources by name: assets/text/NAME.txt.
class TextResource {
public:
    static std::optional<std::string> load(const std::string& name);
};

}  // namespace eng
