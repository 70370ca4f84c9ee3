#include "game/core/prefs.h"

#include "engine/io/kv_store.h"

int Prefs::TiLiNum() {
    return eng::KeyValueStore::current().getInt("TiLiNum", 0);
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
