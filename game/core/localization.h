// The text table: every text the game shows in its own words, one "key=value" line each, loaded once from the text
// resource "textChinese". LocalizationText shows the text of one key on the text widget of its own object.
#pragma once
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/scene/component.h"

class LocalizationManager {
public:
    static LocalizationManager& GetInstance();  // made, and the table loaded, on first use

    // A table read from the text of a resource. A line without "=" and a repeated key are skipped with a log line.
    explicit LocalizationManager(std::string_view table);

    std::string GetValue(const std::string& key) const;  // "key is null" for a key the table lacks
    // The next hint text of a day, by its stored tips count.
    std::string getTipsValueByLevel(int c_level) const;
    std::string getTipsValueByLevelAndTimes(int c_level, int c_times) const;
    // "Day" + D2(day) + "Tips" + D2(times).
    static std::string tipsKey(int c_level, int c_times);

    std::string chinese, english, japanese, language;  // kept for the other tables the game never had
    std::unordered_map<std::string, std::string> dic;
};

class LocalizationText : public eng::Component {
    ENG_COMPONENT(LocalizationText)
public:
    std::string key = " ";
    void start() override;
};
