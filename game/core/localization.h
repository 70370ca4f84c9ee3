// The text tables: every text the game shows in its own words, one "key=value" line each, one table per language
// ("textChinese", "textEnglish"), loaded once. LocalizationText shows the text of one key on the text widget of its
// own object, and shows it again in the new language when the language changes.
#pragma once
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "engine/scene/component.h"

class LocalizationManager {
  public:
    using Table = std::unordered_map<std::string, std::string>;

    // Made on first use with every language's table loaded; the language is Chinese until SetLanguage.
    static LocalizationManager& GetInstance();

    // A manager over one Chinese table read from the text of a resource. A line without "=" and a repeated key are
    // skipped with a log line that names the resource.
    explicit LocalizationManager(std::string_view table, std::string_view resource = "textChinese");
    // Adds (or replaces) the table of a language, read from the text of the resource named.
    void addTable(const std::string& code, std::string_view table, std::string_view resource);
    static Table parse(std::string_view table, std::string_view resource);

    // The text of `key` in the current language. A key that only the Chinese table holds shows its Chinese text
    // (logged once per key); "key is null" for a key that no table holds.
    std::string GetValue(const std::string& key) const;
    // The next hint text of a day, by its stored tips count.
    std::string getTipsValueByLevel(int c_level) const;
    std::string getTipsValueByLevelAndTimes(int c_level, int c_times) const;
    // "Day" + D2(day) + "Tips" + D2(times).
    static std::string tipsKey(int c_level, int c_times);
    // A text with "{0}" standing for a number (a day, the stamina, a count) or another value, that put in.
    static std::string withValue(std::string text, const std::string& value);
    static std::string withNumber(const std::string& text, int n) { return withValue(text, std::to_string(n)); }

    // Switches to the language of `code` (one with a table): the texts of every LocalizationText change within the
    // frame, wrapping follows that language's line-breaking rules and the window takes that language's title.
    // False, with a log line, for a language without a table.
    bool SetLanguage(const std::string& code);
    bool hasLanguage(const std::string& code) const { return tables_.count(code) > 0; }
    // Changes at every switch of language: texts copied out of the table know when to look again.
    int generation() const { return generation_; }
    // The text resource of a language's table: "textChinese", "textEnglish"; empty for one the game lacks.
    static std::string tableName(const std::string& code);

    // Language codes. The game has tables for Chinese and English; there is no Japanese table.
    std::string chinese = "zh", english = "en", japanese = "ja";
    std::string language = "zh";  // the current language
    Table dic;                    // the current language's table

  private:
    std::unordered_map<std::string, Table> tables_;
    mutable std::unordered_set<std::string> fellBack_;  // keys already logged as missing from the current table
    int generation_ = 0;
};

// It shows its key's text as soon as its object is first active and again when it starts, and follows every change
// of language, for as long as its text widget shows what it put there: a text that code writes over it stays.
class LocalizationText : public eng::Component {
    ENG_COMPONENT(LocalizationText)
  public:
    std::string key = " ";
    void awake() override;
    void start() override;
    void update() override;
    // Shows another key's text from now on.
    void setKey(const std::string& k);

  private:
    bool owned() const;  // the widget still shows the text put there
    void apply();
    int shown_ = -1;  // the language generation of the text put there
    bool applied_ = false;
    std::string put_;  // the text put there
};
