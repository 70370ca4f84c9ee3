#include "game/core/prefs.h"

#include <algorithm>

#include "engine/io/kv_store.h"
#include "game/core/save_numbers.h"

int Prefs::TiLiNum() {
    // Stamina lives in 0 … 200; anything else was written by hand and is read at the nearest bound.
    return std::clamp(eng::KeyValueStore::current().getInt("TiLiNum", 0), save_numbers::kStaminaMin,
                      save_numbers::kStaminaMax);
}
void Prefs::TiLiNum(int value) {
    eng::KeyValueStore::current().setInt("TiLiNum", value);
}
std::string Prefs::LifeTime() {
    return eng::KeyValueStore::current().getString("LifeTime");
}
void Prefs::LifeTime(const std::string& value) {
    eng::KeyValueStore::current().setString("LifeTime", value);
}
