/*
 * Parses "key=value" texts into one map per language and answers lookups from a copy of the
 * current language's map, falling back to the Chinese one. A switch of language replaces that copy
 * and raises a counter. Each LocalizationText compares the counter with its own on update and
 * rewrites its widget, unless other code has changed the text since. A language's table must be
 * added before it can be switched to.
 */
#include "game/core/localization.h"

#include <cstdio>

#include "engine/core/log.h"
#include "engine/io/assets.h"
#include "engine/reflect/registry.h"
#include "engine/runtime/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/graphics.h"
#include "engine/ui/line_break.h"
#include "game/core/data_manager.h"

LocalizationManager& LocalizationManager::GetInstance() {
    // Built once, on the first call. A missing Chinese resource is read as empty text, so a
    // manager still exists.
    static LocalizationManager manager = [] {
        LocalizationManager m(eng::TextResource::load("textChinese").value_or(std::string()));
        const std::string english = tableName(m.english);
        if (auto text = eng::TextResource::load(english))
            m.addTable(m.english, *text, english);
        else
            eng::log("texts: no table \"" + english + "\"; the game speaks Chinese only");
        return m;
    }();
    return manager;
}

LocalizationManager::LocalizationManager(std::string_view table, std::string_view resource) {
    addTable(chinese, table, resource);
    dic = tables_[chinese];
}

void LocalizationManager::addTable(const std::string& code, std::string_view table, std::string_view resource) {
    tables_[code] = parse(table, resource);
    // `dic` is a copy, so replacing the current language's table must refresh it too, or lookups
    // would go on reading the old texts.
    if (code == language) dic = tables_[code];
}

LocalizationManager::Table LocalizationManager::parse(std::string_view table, std::string_view resource) {
    Table out;
    const std::string name(resource);
    std::size_t lineNo = 0;
    std::size_t start = 0;
    while (start < table.size()) {
        std::size_t end = table.find('\n', start);
        if (end == std::string_view::npos) end = table.size();
        const std::string_view line = table.substr(start, end - start);
        // Without a final newline, `end` is the table's size and this steps past it, which ends
        // the loop.
        start = end + 1;
        ++lineNo;
        // The value ends at a second "=": a value cannot hold one.
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos) {
            eng::log(name + ": line " + std::to_string(lineNo) + " has no \"=\"; skipped");
            continue;
        }
        // "a=b=c" has its signs at 1 and 3, so the value is the 3 - 1 - 1 = 1 character "b".
        const std::size_t eq2 = line.find('=', eq + 1);
        std::string k(line.substr(0, eq));
        std::string v(line.substr(eq + 1, eq2 == std::string_view::npos ? std::string_view::npos : eq2 - eq - 1));
        // The first of two equal keys stays. The log takes the key from the line again, since `k`
        // may already be moved from.
        if (!out.emplace(std::move(k), std::move(v)).second)
            eng::log(name + ": line " + std::to_string(lineNo) + " repeats the key \"" +
                     std::string(line.substr(0, eq)) + "\"; skipped");
    }
    return out;
}

std::string LocalizationManager::GetValue(const std::string& key) const {
    if (auto it = dic.find(key); it != dic.end()) return it->second;
    // When the language is Chinese, `dic` was already that table and a second search would find
    // nothing new.
    if (language != chinese)
        if (auto t = tables_.find(chinese); t != tables_.end())
            if (auto it = t->second.find(key); it != t->second.end()) {
                if (fellBack_.insert(key).second)
                    eng::log(tableName(language) + ": no key \"" + key + "\"; its Chinese text is shown");
                return it->second;
            }
    return "key is null";
}

std::string LocalizationManager::withValue(std::string text, const std::string& value) {
    // Only the first "{0}" is replaced; 3 is its length.
    if (const auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, value);
    return text;
}

std::string LocalizationManager::tipsKey(int c_level, int c_times) {
    char key[48];
    // Pads to at least two digits: day 3, count 1 gives "Day03Tips01". Two ints of the longest
    // form still fit the buffer.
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

std::string LocalizationManager::tableName(const std::string& code) {
    if (code == "zh") return "textChinese";
    if (code == "en") return "textEnglish";
    return {};
}

bool LocalizationManager::SetLanguage(const std::string& code) {
    if (!hasLanguage(code)) {
        eng::log("texts: no table for the language \"" + code + "\"; the texts stay in \"" + language + "\"");
        return false;
    }
    // Choosing the current language again leaves the counter alone, so no widget is rewritten, but
    // line breaking and the title below are still set, as a start in Chinese needs.
    if (code != language) {
        language = code;
        dic = tables_[code];
        fellBack_.clear();
        ++generation_;
        eng::log("texts: language " + code);
    }
    eng::setTextLanguage(code);
    if (eng::Engine* e = eng::Engine::instance()) e->backend().setTitle(GetValue("GameTitle"));
    return true;
}

void LocalizationText::awake() {
    if (gameObject()->getComponent<eng::Text>()) apply();
}

void LocalizationText::start() {
    // A missing widget is reported here only; `awake` passes over it silently.
    if (!gameObject()->getComponent<eng::Text>())
        eng::log("LocalizationText: no text on " + gameObject()->name);
    else if (owned())
        apply();
}

void LocalizationText::update() {
    const int now = LocalizationManager::GetInstance().generation();
    if (shown_ == now) return;
    // A text written over by other code stays, and the generation is marked as seen so the check
    // waits for the next switch.
    if (owned())
        apply();
    else
        shown_ = now;
}

void LocalizationText::setKey(const std::string& k) {
    // Applied without asking `owned`, so a new key takes the widget back even from text that other
    // code wrote.
    key = k;
    apply();
}

bool LocalizationText::owned() const {
    const auto* text = gameObject()->getComponent<eng::Text>();
    // Before the first apply any text counts as owned, so the widget's initial text gets replaced.
    return text && (!applied_ || text->text == put_);
}

void LocalizationText::apply() {
    const LocalizationManager& lm = LocalizationManager::GetInstance();
    shown_ = lm.generation();
    if (auto* text = gameObject()->getComponent<eng::Text>()) {
        put_ = lm.GetValue(key);
        text->setText(put_);
        applied_ = true;
    }
}

ENG_REGISTER(LocalizationText, Component, t) {
    t.field("key", &LocalizationText::key);
}
