#include "game/core/localization.h"

#include <cstdio>

#include "engine/core/log.h"
#include "engine/io/assets.h"
#include "engine/reflect/registry.h"
#include "engine/scene/game_object.h"
#include "engine/ui/graphics.h"
#include "game/core/data_manager.h"

LocalizationManager& LocalizationManager::GetInstance() {
    static LocalizationManager manager(eng::TextResource::load("textChinese").value_or(std::string()));
    return manager;
}

LocalizationManager::LocalizationManager(std::string_view table) {
    std::size_t lineNo = 0;
    std::size_t start = 0;
    while (start < table.size()) {
        std::size_t end = table.find('\n', start);
        if (end == std::string_view::npos) end = table.size();
        const std::string_view line = table.substr(start, end - start);
        start = end + 1;
        ++lineNo;
        // The value ends at a second "=": a value cannot hold one.
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos) {
            eng::log("textChinese: line " + std::to_string(lineNo) + " has no \"=\"; skipped");
            continue;
        }
        const std::size_t eq2 = line.find('=', eq + 1);
        std::string k(line.substr(0, eq));
        std::string v(line.substr(eq + 1, eq2 == std::string_view::npos ? std::string_view::npos : eq2 - eq - 1));
        if (!dic.emplace(std::move(k), std::move(v)).second)
            eng::log("textChinese: line " + std::to_string(lineNo) + " repeats the key \"" +
                     std::string(line.substr(0, eq)) + "\"; skipped");
    }
}

std::string LocalizationManager::GetValue(const std::string& key) const {
    auto it = dic.find(key);
    return it == dic.end() ? std::string("key is null") : it->second;
}

std::string LocalizationManager::tipsKey(int c_level, int c_times) {
    char key[48];
    std::snprintf(key, sizeof key, "Day%02dTips%02d", c_level, c_times);
    return key;
}

std::string LocalizationManager::getTipsValueByLevel(int c_level) const {
    if (!DataManager::instance) {
        eng::log("getTipsValueByLevel: no save data");
        return "error getTipsValueByLevel";
    }
    return getTipsValueByLevelAndTimes(c_level, DataManager::instance->getTipsState(c_level));
}

std::string LocalizationManager::getTipsValueByLevelAndTimes(int c_level, int c_times) const {
    if (c_times <= 0) return "error getTipsValueByLevel";
    return GetValue(tipsKey(c_level, c_times));
}

void LocalizationText::start() {
    if (auto* text = gameObject()->getComponent<eng::Text>())
        text->setText(LocalizationManager::GetInstance().GetValue(key));
    else
        eng::log("LocalizationText: no text on " + gameObject()->name);
}

ENG_REGISTER(LocalizationText, Component, t) {
    t.field("key", &LocalizationText::key);
}
