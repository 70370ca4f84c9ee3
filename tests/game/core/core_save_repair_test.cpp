/*
 * Checks that a save with wrong values costs the player as little as possible. The parameterised
 * test writes a good save with one value spoiled, opens the store on it and loads the logo scene,
 * whose managers do the repair; it then reads the file back from disk and compares it key by key.
 * The later tests put bad values into the store while the game is running, so they exercise the
 * bounds applied on each read and write, and how often the log mentions a damaged list.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>

#include "game/core/data_manager.h"
#include "tests/game/core/core_fixture.h"

namespace core_test {
namespace {

using json = nlohmann::json;

// A save well into the game: days 1 to 7 open, hints used, achievements unlocked, two comics seen, hint tokens,
// stamina and an hour of play.
json playedSave() {
    // The lists are kept in the save as JSON text inside a string, not as real arrays, so they are
    // assembled as text here.
    std::string levels = "[", tips = "[", achievements = "[";
    for (int d = 1; d <= 40; ++d) {
        const char* sep = d > 1 ? "," : "";
        // Day 21 is open in addition to days 1 to 7, as it also is in first-run data.
        levels += sep + json{{"k_lel", std::to_string(d)}, {"v_ste", d <= 7 || d == 21 ? "p" : "np"}}.dump();
        // Hint counts cover their whole range: -1 for days 1 to 3, 1 for day 4 and 3 from day 5
        // on.
        tips += sep + std::string(R"({"k_lel":")") + std::to_string(d) + R"(","v_tips":)" +
                std::to_string(d < 4    ? -1
                               : d == 4 ? 1
                                        : 3) +
                "}";
    }
    for (int i = 1; i <= 50; ++i)
        achievements += std::string(i > 1 ? "," : "") + R"({"k_at":")" + std::to_string(i) + R"(","v_ste":")" +
                        (i == 3  ? "ul"
                         : i < 6 ? "r"
                                 : "l") +
                        "\"}";
    // The types matter as much as the values: stamina, volumes and the muted flag are numbers,
    // while tokens, play time and the other flags are strings. The comparison after the repair is
    // strict about this.
    return json{{"k_ld", levels + "]"},      {"key_helpTipsTimes", tips + "]"},
                {"k_a", achievements + "]"}, {"k_n", "4"},
                {"m_ManHuaspine00", "r"},    {"m_ManHuaspine01", "r"},
                {"m_ManHuaspine02", "l"},    {"m_ManHuaspine03", "l"},
                {"key_gameInit", "true"},    {"TiLiNum", 150},
                {"LifeTime", "3600"},        {"key_music_flag", "false"},
                {"musicVolume", 80},         {"effectsVolume", 60},
                {"soundMuted", 0},           {"key_language", "en"}};
}

// A stored JSON null and a missing key are different cases: json(nullptr) writes null under the
// key, while std::nullopt removes the key from the file.
struct BadSave {
    const char* what;
    const char* key;
    std::optional<json> stored;    // what the file holds under the key; none: the key is missing
    std::optional<json> repaired;  // what the game holds afterwards; none: the key is gone
};

// What a case is, as test listings and failures name it: the key, what the file holds there and what is kept.
void PrintTo(const BadSave& c, std::ostream* os) {
    // Longer text is cut to 37 characters plus three dots, 40 in all, so the long lists do not
    // flood the test listing.
    auto shortly = [](const json& j) {
        const std::string text = j.dump();
        return text.size() <= 40 ? text : text.substr(0, 37) + "...";
    };
    *os << c.key << " stored as " << (c.stored ? shortly(*c.stored) : "nothing") << ", kept as "
        << (c.repaired ? shortly(*c.repaired) : "nothing");
}

class SaveRepairTest : public CoreTest, public ::testing::WithParamInterface<BadSave> {};

// One bad value costs only itself: every other key keeps what the file held, the bad one is converted or gets its
// first-run value, with one log line, and the repaired save reaches the disk.
TEST_P(SaveRepairTest, OnlyTheBadValueIsRepaired) {
    const BadSave& c = GetParam();
    const json good = playedSave();
    json file = good;
    if (c.stored)
        file[c.key] = *c.stored;
    else
        file.erase(c.key);
    const std::string dir = tempDir("save");
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the store opens it.
    std::ofstream(dir + "/prefs.json") << file.dump(1, '\t');
    ASSERT_TRUE(store().open(dir));
    const auto mark = eng::Log::nextIndex();
    // The repair runs as the managers start, so the log mark has to be taken before this.
    loadLogo();

    // Read from the file and not from the store, since the repaired values must have reached the
    // disk.
    std::map<std::string, eng::KeyValueStore::Value> saved;
    std::ifstream in(dir + "/prefs.json");
    ASSERT_TRUE(eng::KeyValueStore::parse(std::string(std::istreambuf_iterator<char>(in), {}), saved));
    // Keeps the stored type, so the string "4" and the number 4 do not compare equal. Any other
    // kind of value becomes a text that matches no expected one.
    auto value = [](const eng::KeyValueStore::Value& v) {
        if (const auto* s = std::get_if<std::string>(&v)) return json(*s);
        if (const auto* i = std::get_if<int>(&v)) return json(*i);
        return json("(unreadable)");
    };
    for (auto it = good.begin(); it != good.end(); ++it) {
        const std::optional<json> want = it.key() == c.key ? c.repaired : it.value();
        // Has to stop the test on failure: the lookup below would insert a missing key and so
        // spoil the size check after the loop.
        ASSERT_EQ(saved.count(it.key()), want ? 1u : 0u) << it.key();
        if (want) {
            EXPECT_EQ(value(saved[it.key()]), *want) << it.key();
        }
    }
    // The loop only visits keys of the good save, so this catches any the repair added. It is one
    // fewer when the bad key itself is dropped, as with an unknown language.
    EXPECT_EQ(saved.size(), good.size() - (c.repaired ? 0 : 1));
    EXPECT_TRUE(logged(mark, std::string("save: \"") + c.key + "\""));
    // Neither a full reset nor setting the whole file aside is acceptable for one bad value, even
    // when the bad value is the first-run flag itself.
    EXPECT_FALSE(logged(mark, "Achievement Data is"));  // no first-run set-up
    EXPECT_FALSE(std::filesystem::exists(dir + "/prefs.json.damaged"));
}

// Only two days, on purpose: the case stores this as a real array and expects the same text back,
// so the conversion must not fill in the other 38.
const std::string kLevelsAsList = R"([{"k_lel":"1","v_ste":"p"},{"k_lel":"2","v_ste":"p"}])";

// A value that can still be read is converted or moved to the nearest bound: 100.5 becomes 100,
// 3000000000 becomes 200 and -50 becomes 0. One without a usable meaning, such as true or null for
// stamina, gets the first-run value. The play time limit of 3162240000 seconds is 36600 days. An
// unusable language has its key removed.
INSTANTIATE_TEST_SUITE_P(
    DataManager, SaveRepairTest,
    ::testing::Values(
        BadSave{"stamina_fraction", "TiLiNum", json(100.5), 100}, BadSave{"stamina_true", "TiLiNum", json(true), 100},
        BadSave{"stamina_null", "TiLiNum", json(nullptr), 100},
        BadSave{"stamina_beyond_int", "TiLiNum", json(3000000000LL), 200},
        BadSave{"stamina_missing", "TiLiNum", std::nullopt, 100}, BadSave{"stamina_negative", "TiLiNum", json(-50), 0},
        BadSave{"stamina_int_max", "TiLiNum", json(std::numeric_limits<int>::max()), 200},
        BadSave{"stamina_as_text", "TiLiNum", json("150"), 150},
        BadSave{"flag_as_number", "key_gameInit", json(1), "true"},
        BadSave{"flag_false", "key_gameInit", json("false"), "true"},
        BadSave{"flag_missing", "key_gameInit", std::nullopt, "true"}, BadSave{"tokens_as_number", "k_n", json(4), "4"},
        BadSave{"tokens_negative", "k_n", json("-3"), "0"}, BadSave{"tokens_list", "k_n", json::array({1}), "0"},
        BadSave{"play_time_as_number", "LifeTime", json(3600), "3600"},
        BadSave{"play_time_negative", "LifeTime", json("-1"), "0"},
        BadSave{"play_time_beyond_a_century", "LifeTime", json("99999999999999999"), "3162240000"},
        BadSave{"levels_as_a_list", "k_ld", json::parse(kLevelsAsList), kLevelsAsList},
        BadSave{"achievements_null", "k_a", json(nullptr),
                [] {
                    std::string s = "[";
                    // Nothing can be recovered from null, so the expected result is the full
                    // first-run list with all 50 achievements locked.
                    for (int i = 1; i <= 50; ++i)
                        s += std::string(i > 1 ? "," : "") + R"({"k_at":")" + std::to_string(i) + R"(","v_ste":"l"})";
                    return s + "]";
                }()},
        BadSave{"comic_true", "m_ManHuaspine01", json(true), "l"},
        BadSave{"comic_unknown", "m_ManHuaspine00", json("seen"), "l"},
        BadSave{"music_flag_as_bool", "key_music_flag", json(false), "false"},
        BadSave{"music_volume_as_text", "musicVolume", json("50"), 50},
        BadSave{"music_volume_beyond", "musicVolume", json(500), 100},
        BadSave{"music_volume_negative", "musicVolume", json(-1), 0},
        BadSave{"music_volume_fraction", "musicVolume", json(1.5), 1},
        BadSave{"music_volume_true", "musicVolume", json(true), 100},
        BadSave{"effects_volume_null", "effectsVolume", json(nullptr), 100},
        BadSave{"muted_two", "soundMuted", json(2), 1},
        BadSave{"language_number", "key_language", json(5), std::nullopt},
        BadSave{"language_unknown", "key_language", json("xx"), std::nullopt}),
    [](const auto& info) { return std::string(info.param.what); });

class SaveCountsTest : public CoreTest {
  protected:
    // Valid only after loadLogo(), which the tests call themselves because this fixture's set-up
    // does not load a scene.
    DataManager& dm() { return *DataManager::instance; }
};

// Counts the game does arithmetic with are read within their ranges, so no hand edit overflows them or makes a
// button dead.
TEST_F(SaveCountsTest, CountsBeyondTheirRangesAreReadAtTheNearestBound) {
    loadLogo();
    const auto mark = eng::Log::nextIndex();
    // The allowed range is -1 to 3. Days 1 and 2 hold the extremes of int and are pulled to those
    // bounds, while days 3 and 4 are valid, so the log must count 2 entries.
    std::string tips = R"([{"k_lel":"1","v_tips":-2147483648},{"k_lel":"2","v_tips":2147483647},)"
                       R"({"k_lel":"3","v_tips":-1},{"k_lel":"4","v_tips":0}])";
    // Written after start-up, so the repair at load time cannot help and the read itself has to
    // apply the bounds.
    store().setString("key_helpTipsTimes", tips);
    EXPECT_EQ(dm().getTipsState(1), -1);
    EXPECT_EQ(dm().getTipsState(2), 3);
    EXPECT_EQ(dm().getTipsState(3), -1);
    EXPECT_EQ(dm().getTipsState(4), 0);
    EXPECT_TRUE(logged(mark, "save: \"key_helpTipsTimes\" has 2 entries out of range"));

    for (int stored : {-50, std::numeric_limits<int>::min(), 2147483647, 201}) {
        store().setInt("TiLiNum", stored);
        EXPECT_EQ(dm().getTiLi(), stored < 0 ? 0 : 200) << stored;
    }
    store().setInt("TiLiNum", std::numeric_limits<int>::max());
    // The stored maximum counts as 200, so taking 201 is refused and takes nothing; taking 5 then
    // leaves 195.
    EXPECT_FALSE(dm().setTiLi(-201));
    EXPECT_TRUE(dm().setTiLi(-5));
    EXPECT_EQ(dm().getTiLi(), 195);

    store().setString("k_n", "2147483647");
    // Adding to a full count must stay at the maximum and not wrap round to a negative number.
    dm().NoticeLeft_add(5);
    EXPECT_EQ(store().getString("k_n"), "2147483647");
    store().setString("k_n", "-7");
    EXPECT_EQ(dm().getNoticeLeftNum(), 0);
    dm().level_set(std::numeric_limits<int>::max());
    // The same rule for the level counter: one more than the maximum leaves it where it is.
    dm().level_add();
    EXPECT_EQ(dm().level_get(), std::numeric_limits<int>::max());
}

// The menu reads a list once per button: a list the save holds damaged says so once, not once a button.
TEST_F(SaveCountsTest, ADamagedListIsToldOnceHoweverOftenItIsRead) {
    loadLogo();
    const auto mark = eng::Log::nextIndex();
    store().setString("k_ld", "[]");
    // With an empty list each day falls back to its first-run state, where only days 1 and 21 are
    // open.
    for (int day = 1; day <= 40; ++day) EXPECT_EQ(dm().getLevelState(day), day == 1 || day == 21 ? "p" : "np");
    // Goes through the same list by another method, which must not cause a second log line either.
    dm().getLevelMax();
    EXPECT_EQ(eng::Log::countSince(mark, "save: \"k_ld\" lacks 40 entries"), 1);
    // The write replaces the damaged text with a complete list, which also ends the silence about
    // it.
    dm().setLevelState(2, "p");  // written whole
    EXPECT_EQ(dm().getLevelState(2), "p");
    // Exactly the same text as before, so remembering the last damaged text for good would wrongly
    // hide this second damage.
    store().setString("k_ld", "[]");  // and damaged again: said again
    dm().getLevelState(2);
    EXPECT_EQ(eng::Log::countSince(mark, "save: \"k_ld\" lacks 40 entries"), 2);
}

}  // namespace
}  // namespace core_test
