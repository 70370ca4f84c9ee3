/*
 * Starts the game on an empty save folder, reads the written save file back from disk, then lets
 * time pass and checks the stamina gained. The folder is opened before the scene is requested, so
 * that the first-run values go into that file.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/io/kv_store.h"
#include "tests/game/core/core_fixture.h"

namespace core_test {
namespace {

class FirstRunTest : public CoreTest {};

// What tests/scripts/first_run.txt checks, on the headless engine: the logo scene on an empty save folder, then
// 300 s of play.
TEST_F(FirstRunTest, AnEmptySaveGetsEveryDefaultAndFiveStaminaAfterFiveMinutes) {
    const std::string dir = tempDir("save");
    ASSERT_TRUE(store().open(dir));
    const auto mark = eng::Log::nextIndex();
    engine->world.requestSceneLoad("00_LogoScene");
    advance(1);
    EXPECT_EQ(engine->world.activeScene(), "00_LogoScene");
    EXPECT_FALSE(logged(mark, "scene: 00_LogoScene"));  // every field of the scene bound

    // Read back from the file the store flushed.
    std::ifstream in(dir + "/prefs.json");
    std::stringstream text;
    text << in.rdbuf();
    std::map<std::string, eng::KeyValueStore::Value> saved;
    ASSERT_TRUE(eng::KeyValueStore::parse(text.str(), saved));
    // Gives "(none)" for a key that is missing or not text, so a wrong entry shows as a failed
    // comparison instead of an exception from std::get.
    auto str = [&](const char* k) {
        auto it = saved.find(k);
        return it != saved.end() && std::holds_alternative<std::string>(it->second) ? std::get<std::string>(it->second)
                                                                                    : std::string("(none)");
    };
    EXPECT_TRUE(str("k_ld").starts_with(R"([{"k_lel":"1","v_ste":"p"},{"k_lel":"2","v_ste":"np"},)"));
    EXPECT_NE(str("k_ld").find(R"({"k_lel":"21","v_ste":"p"})"), std::string::npos);
    EXPECT_TRUE(str("k_ld").ends_with(R"({"k_lel":"40","v_ste":"np"}])"));
    EXPECT_TRUE(str("key_helpTipsTimes").ends_with(R"({"k_lel":"40","v_tips":3}])"));
    EXPECT_TRUE(str("k_a").ends_with(R"({"k_at":"50","v_ste":"l"}])"));
    EXPECT_EQ(str("k_n"), "0");
    for (const char* k : {"m_ManHuaspine00", "m_ManHuaspine01", "m_ManHuaspine02", "m_ManHuaspine03"})
        EXPECT_EQ(str(k), "l") << k;
    EXPECT_EQ(str("key_gameInit"), "true");
    // Stamina is stored as an integer, not as text. The check comes first because operator[] would
    // quietly add a missing key.
    ASSERT_TRUE(saved.count("TiLiNum"));
    EXPECT_EQ(std::get<int>(saved["TiLiNum"]), 100);
    EXPECT_EQ(str("LifeTime"), "0");

    // With the second spent above this makes 300 s: stamina goes from 100 to 105, and LifeTime
    // holds the 300 as text.
    advance(299);
    EXPECT_EQ(store().getInt("TiLiNum"), 105);
    EXPECT_EQ(store().getString("LifeTime"), "300");
}

}  // namespace
}  // namespace core_test
