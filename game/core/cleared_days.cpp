/*
 * Keeps the set of cleared days as a JSON list in the key-value store. While no usable list is
 * stored, the set is inferred from the days that are open, and the first markCleared() turns that
 * inference into a stored list.
 */
#include "game/core/cleared_days.h"

#include <nlohmann/json.hpp>

#include "engine/io/kv_store.h"
#include "game/core/data_manager.h"

namespace ClearedDays {
namespace {
constexpr int kDays = 40;

std::set<int> fromOpenDays() {
    std::set<int> days;
    if (!DataManager::instance) return days;
    const auto list = DataManager::instance->getLevelList();
    // Index `day` holds the day after `day`, since the list counts from 0: list[5] is day 6, and
    // if it is open, day 5 counts as cleared.
    for (int day = 1; day < static_cast<int>(list.size()) && day < kDays; ++day)
        if (day != 20 && list[static_cast<std::size_t>(day)].v_ste == DataManager::instance->strPass) days.insert(day);
    return days;
}
}  // namespace

std::set<int> all() {
    eng::KeyValueStore& store = eng::KeyValueStore::current();
    if (!store.hasKey(kKey)) return fromOpenDays();
    std::set<int> days;
    // With exceptions turned off, malformed text gives a discarded value, which fails the is_array
    // test below and falls back to the open days.
    const nlohmann::json j = nlohmann::json::parse(store.getString(kKey), nullptr, false);
    if (!j.is_array()) return fromOpenDays();
    for (const auto& v : j)
        if (v.is_number_integer() && v.get<std::int64_t>() >= 1 && v.get<std::int64_t>() <= kDays)
            days.insert(static_cast<int>(v.get<std::int64_t>()));
    return days;
}

bool isCleared(int day) {
    return all().count(day) != 0;
}

void markCleared(int day) {
    if (day < 1 || day > kDays) return;
    std::set<int> days = all();
    // A day already in the set is still written when no list is stored, because it was then only
    // inferred.
    if (!days.insert(day).second && eng::KeyValueStore::current().hasKey(kKey)) return;
    eng::KeyValueStore::current().setString(kKey, nlohmann::json(std::vector<int>(days.begin(), days.end())).dump());
}
}  // namespace ClearedDays
