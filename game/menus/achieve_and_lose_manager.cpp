/*
 * Builds a map from comma-separated lines and answers lookups from it. GetInstance loads the
 * resource and creates the single instance on its first call; later calls return the same object
 * without reading again. A missing resource gives an empty map, so each lookup then returns the
 * not-found text.
 */
#include "game/menus/achieve_and_lose_manager.h"

#include "engine/core/log.h"
#include "engine/io/assets.h"

std::unique_ptr<AchieveAndLoseManager> AchieveAndLoseManager::_instance;

AchieveAndLoseManager& AchieveAndLoseManager::GetInstance() {
    if (!_instance) {
        auto text = eng::TextResource::load("AchieveAndLose");
        if (!text) eng::log("AchieveAndLose: the text resource is missing; no lose story unlocks an achievement");
        _instance = std::make_unique<AchieveAndLoseManager>(text.value_or(std::string()));
    }
    return *_instance;
}

AchieveAndLoseManager::AchieveAndLoseManager(std::string_view table) {
    std::size_t lineNo = 0;
    std::size_t start = 0;
    while (start < table.size()) {
        std::size_t end = table.find('\n', start);
        if (end == std::string_view::npos) end = table.size();
        std::string_view line = table.substr(start, end - start);
        // If the last line has no newline, end is the table's size and start moves past it, which
        // ends the loop.
        start = end + 1;
        ++lineNo;
        // Drops the carriage return of a Windows line ending, which would otherwise become part of
        // the value.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.find_first_not_of(" \t") == std::string_view::npos) continue;
        // Only the text before the first comma and the text between the first and the second count.
        const std::size_t comma = line.find(',');
        if (comma == std::string_view::npos) {
            eng::log("AchieveAndLose: line " + std::to_string(lineNo) + " has no \",\"; skipped");
            continue;
        }
        // In "7-2,7,x" the commas are at 3 and 5, so the key is "7-2" and the value is the one
        // character at 4. Without a second comma the value runs to the end of the line.
        const std::size_t comma2 = line.find(',', comma + 1);
        std::string key(line.substr(0, comma));
        std::string value(
            line.substr(comma + 1, comma2 == std::string_view::npos ? std::string_view::npos : comma2 - comma - 1));
        // emplace leaves an existing entry alone, so the first line with a key wins.
        if (!dic.emplace(key, std::move(value)).second)
            eng::log("AchieveAndLose: line " + std::to_string(lineNo) + " repeats the key \"" + key + "\"; skipped");
    }
}

std::string AchieveAndLoseManager::GetValue(const std::string& key) const {
    auto it = dic.find(key);
    // The not-found text is an ordinary string, so a caller has to compare against it to notice a
    // miss.
    return it == dic.end() ? std::string("key is null") : it->second;
}
