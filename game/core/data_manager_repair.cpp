// A save that holds progress is made readable one key at a time before the game reads it: a value of the wrong
// type or out of its range is converted when its meaning is plain (a number for a count, a list stored as a list)
// and otherwise set to its first-run value, and a key that is missing gets its first-run value. What was read
// stays, so one hand-edited value never costs the rest. Each repair is one warning.
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/io/kv_store.h"
#include "game/core/data_manager.h"
#include "game/core/save_numbers.h"
#include "game/core/save_repair.h"

namespace {

using Store = eng::KeyValueStore;
using json = nlohmann::json;
using namespace save_numbers;

Store& store() {
    return Store::current();
}

}  // namespace

// What the key held, for the log line.
std::string save_repair::shown(const std::string& key) {
    std::string s;
    if (auto raw = store().unreadable(key)) {
        s = *raw;
    } else {
        const std::string text = store().getString(key, "\x01");
        s = text == "\x01" ? std::to_string(store().getInt(key))
                           : json(text).dump(-1, ' ', false, json::error_handler_t::replace);
    }
    return s.size() > 60 ? s.substr(0, 57) + "..." : s;
}

void save_repair::repaired(const std::string& key, const std::string& was, const std::string& now) {
    eng::logWarning("save: \"" + key + "\" held " + was + "; repaired to " + now);
}

namespace {
using save_repair::repaired;
using save_repair::shown;

std::optional<json> raw(const std::string& key) {
    auto text = store().unreadable(key);
    if (!text) return std::nullopt;
    json j = json::parse(*text, nullptr, false);
    if (j.is_discarded()) return std::nullopt;
    return j;
}

// The value as a number when it is one in any form: an integer, a fraction or a number beyond int in the file, or
// decimal text.
std::optional<double> asNumber(const std::string& key) {
    if (auto j = raw(key)) {
        if (j->is_number()) return j->get<double>();
        return std::nullopt;
    }
    const std::string text = store().getString(key, "\x01");
    if (text == "\x01") return store().getInt(key);
    if (auto v = parseDecimal(text)) return static_cast<double>(*v);
    return std::nullopt;
}

std::int64_t clampNumber(double v, std::int64_t lo, std::int64_t hi) {
    if (!std::isfinite(v)) return v > 0 ? hi : lo;
    v = std::trunc(v);
    if (v <= static_cast<double>(lo)) return lo;
    if (v >= static_cast<double>(hi)) return hi;
    return static_cast<std::int64_t>(v);
}

bool readableText(const std::string& key) {
    return store().getString(key, "\x01") != "\x01";
}

}  // namespace

void save_repair::repairInt(const std::string& key, int lo, int hi, int fresh) {
    if (!store().hasKey(key)) return;
    const int have = store().getInt(key, lo - 1);  // text reads as lo - 1
    if (have >= lo && have <= hi) return;
    const std::string was = shown(key);
    const auto n = asNumber(key);
    const int now = n ? static_cast<int>(clampNumber(*n, lo, hi)) : fresh;
    store().setInt(key, now);
    repaired(key, was, std::to_string(now));
}

namespace {

// A count kept as decimal text, in lo … hi. `fresh` is its first-run value; without one, a value that is not a
// number is removed.
void repairCount(const std::string& key, std::int64_t lo, std::int64_t hi, const char* fresh) {
    if (!store().hasKey(key)) return;
    if (readableText(key)) {
        const auto v = parseDecimal(store().getString(key));
        if (v && *v >= lo && *v <= hi) return;
    }
    const std::string was = shown(key);
    if (const auto n = asNumber(key)) {
        const std::string now = std::to_string(clampNumber(*n, lo, hi));
        store().setString(key, now);
        repaired(key, was, "\"" + now + "\"");
    } else if (fresh) {
        store().setString(key, fresh);
        repaired(key, was, std::string("its first-run value \"") + fresh + "\"");
    } else {
        store().deleteKey(key);
        eng::logWarning("save: \"" + key + "\" held " + was + ", which is not a number; removed");
    }
}

// Free text that nothing writes on the first run: a true or false or an integer becomes its text; what has no
// plain text is removed.
void repairText(const std::string& key) {
    if (!store().hasKey(key) || readableText(key)) return;
    const std::string was = shown(key);
    std::optional<std::string> now;
    if (auto j = raw(key)) {
        if (j->is_boolean()) now = j->get<bool>() ? "true" : "false";
    } else {
        now = std::to_string(store().getInt(key));
    }
    if (now) {
        store().setString(key, *now);
        repaired(key, was, "\"" + *now + "\"");
    } else {
        store().deleteKey(key);
        eng::logWarning("save: \"" + key + "\" held " + was + ", which is not text; removed");
    }
}

// A saved list: its JSON text. A list the file holds as a list (not as text) is kept as its text; anything that is
// not a list at all gives way to the fresh one.
void repairList(const std::string& key, const std::string& fresh) {
    if (readableText(key)) {
        const json j = json::parse(store().getString(key), nullptr, false);
        if (!j.is_discarded() && j.is_array()) return;
    }
    if (!store().hasKey(key)) {
        store().setString(key, fresh);
        eng::logWarning("save: \"" + key + "\" was missing; set to its first-run value");
        return;
    }
    const std::string was = shown(key);
    if (auto j = raw(key); j && j->is_array()) {
        store().setString(key, j->dump(-1, ' ', false, json::error_handler_t::replace));
        repaired(key, was, "its text");
    } else {
        store().setString(key, fresh);
        repaired(key, was, "its first-run value");
    }
}

// A value that must be one of a few texts.
void repairChoice(const std::string& key, std::initializer_list<const char*> allowed, const char* fresh) {
    const std::string text = store().getString(key, "\x01");
    for (const char* a : allowed)
        if (text == a) return;
    if (!store().hasKey(key)) {
        store().setString(key, fresh);
        eng::logWarning("save: \"" + key + "\" was missing; set to its first-run value \"" + fresh + "\"");
        return;
    }
    const std::string was = shown(key);
    store().setString(key, fresh);
    repaired(key, was, std::string("\"") + fresh + "\"");
}

template <class R>
std::string freshList(int count, R (*fresh)(int)) {
    std::vector<R> list;
    for (int i = 0; i < count; ++i) list.push_back(fresh(i));
    return toJson(list);
}

}  // namespace

bool DataManager::holdsProgress() const {
    for (const std::string* key : {&key_leveldata, &key_helpTipsTimes, &key_achievementdata, &key_noticeleft,
                                   &m_ManHuaspine00, &m_ManHuaspine01, &m_ManHuaspine02, &m_ManHuaspine03})
        if (store().hasKey(*key)) return true;
    return store().hasKey("TiLiNum") || store().hasKey("LifeTime");
}

void DataManager::repairSettings() {
    repairCount(key_levelnow, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), nullptr);
    repairText(key_resetLevel);
    repairText(key_music_flag);
}

void DataManager::repairSave() {
    repairList(key_leveldata, freshList(allLevel, &freshLevel));
    repairList(key_helpTipsTimes, freshList(allLevel, &freshTips));
    repairList(key_achievementdata, freshList(kAchievements, &freshAchievement));
    if (!store().hasKey(key_noticeleft)) {
        store().setString(key_noticeleft, "0");
        eng::logWarning("save: \"" + key_noticeleft + "\" was missing; set to its first-run value \"0\"");
    }
    repairCount(key_noticeleft, 0, std::numeric_limits<int>::max(), "0");
    for (const std::string* key : {&m_ManHuaspine00, &m_ManHuaspine01, &m_ManHuaspine02, &m_ManHuaspine03})
        repairChoice(*key, {"l", "r"}, "l");
    if (!store().hasKey("LifeTime")) {
        store().setString("LifeTime", "0");
        eng::logWarning("save: \"LifeTime\" was missing; set to its first-run value \"0\"");
    }
    repairCount("LifeTime", 0, kPlayTimeMax, "0");

    if (!store().hasKey("TiLiNum")) {
        store().setInt("TiLiNum", 100);
        eng::logWarning("save: \"TiLiNum\" was missing; set to its first-run value 100");
    }
    save_repair::repairInt("TiLiNum", kStaminaMin, kStaminaMax, 100);
    // Last: the flag says the set-up is complete, which it now is.
    repairChoice(key_gameInit, {"true"}, "true");
}
