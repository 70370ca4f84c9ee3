/*
 * Turns the three save lists into compact JSON text and back, so that a damaged save still yields
 * a full list. The writers share dumpList and describe a record's fields in a lambda. The readers
 * share parseList, which passes each object of the array to a record reader; where that returns
 * nothing, the entry becomes a default one. Problems are counted over the whole list and logged
 * once per kind, and the result has at least `count` entries.
 */
#include "game/core/save_lists.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/log.h"
#include "game/core/save_numbers.h"

namespace {

using ordered = nlohmann::ordered_json;
using json = nlohmann::json;

template <class R, class F>
std::string dumpList(const std::vector<R>& list, F&& record) {
    ordered arr = ordered::array();
    for (const R& r : list) arr.push_back(record(r));
    // Invalid UTF-8 in a string is written as the replacement character; the default handler would
    // throw, and the list would not be written.
    return arr.dump(-1, ' ', false, json::error_handler_t::replace);
}

const json* member(const json& j, const char* name) {
    auto it = j.find(name);
    return it == j.end() ? nullptr : &*it;
}

std::optional<std::string> text(const json& j, const char* name) {
    const json* m = member(j, name);
    if (!m || !m->is_string()) return std::nullopt;
    return m->get<std::string>();
}

std::optional<int> integer(const json& j, const char* name) {
    const json* m = member(j, name);
    if (!m || !m->is_number_integer()) return std::nullopt;
    // The parser stores non-negative integers as unsigned and negative ones as signed, so each
    // kind has its own range check. 3000000000 exceeds 2147483647 and is refused instead of
    // wrapping to a negative int; 3.0 is a float and already stopped at the test above.
    if (m->is_number_unsigned()) {
        const auto u = m->get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
        return static_cast<int>(u);
    }
    const auto v = m->get<std::int64_t>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(v);
}

template <class R, class Read>
std::vector<R> parseList(const std::string& stored, const std::string& key, int count, R (*defaults)(int),
                         Read&& read) {
    std::vector<R> out;
    // With exceptions off, broken or empty text gives a discarded value, which is handled like
    // JSON that is not an array.
    const json j = json::parse(stored, nullptr, false);
    if (j.is_discarded() || !j.is_array()) {
        eng::log("save: \"" + key + "\" is not a readable list; reading it as a fresh one");
        for (int i = 0; i < count; ++i) out.push_back(defaults(i));
        return out;
    }
    int repaired = 0, clamped = 0;
    for (std::size_t i = 0; i < j.size(); ++i) {
        // A damaged entry is replaced in its own place with the default for its index, so the
        // entries after it do not shift.
        std::optional<R> r = j[i].is_object() ? read(j[i], clamped) : std::nullopt;
        if (!r) ++repaired;
        out.push_back(r ? *r : defaults(static_cast<int>(i)));
    }
    // Taken before the filling loop changes out.size(). With a count of 30 and 28 stored entries
    // it is 2; with 32 stored it is -2, nothing is added and the extra entries stay.
    const int missing = count - static_cast<int>(out.size());
    for (int i = static_cast<int>(out.size()); i < count; ++i) out.push_back(defaults(i));
    if (repaired > 0)
        eng::log("save: \"" + key + "\" has " + std::to_string(repaired) + " damaged entries; read as fresh ones");
    if (missing > 0)
        eng::log("save: \"" + key + "\" lacks " + std::to_string(missing) + " entries; read as fresh ones");
    if (clamped > 0)
        eng::log("save: \"" + key + "\" has " + std::to_string(clamped) +
                 " entries out of range; read at the nearest bound");
    return out;
}

}  // namespace

std::string toJson(const std::vector<dataLevel>& list) {
    return dumpList(list, [](const dataLevel& r) { return ordered{{"k_lel", r.k_lel}, {"v_ste", r.v_ste}}; });
}

std::string toJson(const std::vector<dataTips>& list) {
    return dumpList(list, [](const dataTips& r) { return ordered{{"k_lel", r.k_lel}, {"v_tips", r.v_tips}}; });
}

std::string toJson(const std::vector<dataAchievement>& list) {
    return dumpList(list, [](const dataAchievement& r) { return ordered{{"k_at", r.k_at}, {"v_ste", r.v_ste}}; });
}

std::vector<dataLevel> parseLevelList(const std::string& stored, const std::string& key, int count,
                                      dataLevel (*defaults)(int)) {
    return parseList(stored, key, count, defaults, [](const json& j, int&) -> std::optional<dataLevel> {
        auto k = text(j, "k_lel");
        auto v = text(j, "v_ste");
        if (!k || !v) return std::nullopt;
        return dataLevel{*k, *v};
    });
}

std::vector<dataTips> parseTipsList(const std::string& stored, const std::string& key, int count,
                                    dataTips (*defaults)(int)) {
    return parseList(stored, key, count, defaults, [](const json& j, int& clamped) -> std::optional<dataTips> {
        auto k = text(j, "k_lel");
        auto v = integer(j, "v_tips");
        if (!k || !v) return std::nullopt;
        // The hint buttons count on 3, 2, 1, 0 or -1; a count beyond them would make them dead or overflow.
        const int tips = std::clamp(*v, save_numbers::kTipsMin, save_numbers::kTipsMax);
        // The entry keeps its name and is only counted: a count out of range, unlike one of the
        // wrong type, does not turn the record into a default.
        if (tips != *v) ++clamped;
        return dataTips{*k, tips};
    });
}

std::vector<dataAchievement> parseAchievementList(const std::string& stored, const std::string& key, int count,
                                                  dataAchievement (*defaults)(int)) {
    return parseList(stored, key, count, defaults, [](const json& j, int&) -> std::optional<dataAchievement> {
        auto k = text(j, "k_at");
        auto v = text(j, "v_ste");
        if (!k || !v) return std::nullopt;
        return dataAchievement{*k, *v};
    });
}
