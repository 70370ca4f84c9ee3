/*
 * Checks how key=value text tables are parsed and looked up, that the shipped tables cover the
 * keys the game asks for, and how a language is chosen, saved and shown. Small inline tables test
 * the parser; the shipped ones are loaded through the engine and compared with keys gathered from
 * scenes, templates and source text. The language cases go from a pure choice function to a full
 * start and a later pick. The shared manager outlives a single test, so the language fixture puts
 * it back to Chinese; other tests here compare against the Chinese table and rely on that.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/io/assets.h"
#include "engine/ui/graphics.h"
#include "game/core/data_manager.h"
#include "game/core/language_choice.h"
#include "game/core/localization.h"
#include "tests/game/core/core_fixture.h"

namespace core_test {
namespace {

class LocalizationTest : public CoreTest {};

TEST_F(LocalizationTest, LinesAreCutAtEachEqualsSignAndMalformedOnesAreSkipped) {
    const auto mark = eng::Log::nextIndex();
    LocalizationManager table("a=b=c\nk=v\nno sign here\n\nk=again\ncr=x\r\nempty=\n=nokey\nlast=1");
    EXPECT_EQ(table.GetValue("a"), "b");
    EXPECT_EQ(table.GetValue("k"), "v");  // the first of a repeated key stands
    // Only the newline ends a line, so a carriage return stays in the value. The shipped tables
    // are therefore checked below to hold none.
    EXPECT_EQ(table.GetValue("cr"), "x\r");
    EXPECT_EQ(table.GetValue("empty"), "");
    // An empty key is a key like the others: "=nokey" can be looked up. With no such line, as in
    // the empty table at the end of this test, the lookup gives the placeholder instead.
    EXPECT_EQ(table.GetValue(""), "nokey");
    EXPECT_EQ(table.GetValue("last"), "1");
    EXPECT_EQ(table.GetValue("no sign here"), "key is null");
    EXPECT_EQ(table.GetValue("missing"), "key is null");
    EXPECT_EQ(table.dic.size(), 6u);
    EXPECT_TRUE(logged(mark, "textChinese: line 3 has no \"=\"; skipped"));
    EXPECT_TRUE(logged(mark, "textChinese: line 4 has no \"=\"; skipped"));
    EXPECT_TRUE(logged(mark, "textChinese: line 5 repeats the key \"k\"; skipped"));
    EXPECT_EQ(LocalizationManager("").GetValue(""), "key is null");
}

// Every key that the code or a scene asks for, in every language's table, and the tables hold the same keys. A day
// scene added without its three hint texts, a LocalizationText with a key no table has, or a text added to one
// table and not the other fails here, naming the key.
TEST_F(LocalizationTest, EveryTableHoldsEveryKeyTheGameAsksFor) {
    std::map<std::string, LocalizationManager::Table> tables;
    for (const std::string code : {"zh", "en"}) {
        const std::string name = LocalizationManager::tableName(code);
        const auto text = eng::TextResource::load(name);
        ASSERT_TRUE(text) << name;
        EXPECT_EQ(text->find('\r'), std::string::npos) << name;
        const auto mark = eng::Log::nextIndex();
        tables[code] = LocalizationManager::parse(*text, name);
        EXPECT_FALSE(logged(mark, name + ":")) << name << " has a malformed line or a repeated key";
    }
    // The pairs run in both directions, because one pass finds only the keys that the first table
    // has and the second lacks. A table paired with itself passes trivially.
    for (const auto& [code, table] : tables)
        for (const auto& [other, otherTable] : tables)
            for (const auto& entry : table) {
                EXPECT_TRUE(otherTable.count(entry.first))
                    << LocalizationManager::tableName(code) << " has \"" << entry.first << "\", "
                    << LocalizationManager::tableName(other) << " lacks it";
            }

    // Keys listed by hand; the scans below add theirs, and the set keeps a key found twice only
    // once. A key that reaches GetValue through a variable is not matched by the source scan, so
    // it has to be named here or built in a loop like the next one.
    std::set<std::string> asked = {"skipLevel",          "AreYouSureToRemoveItem",
                                   "notCarryMore",       "GetHelpTipsOfAchieve",
                                   "ManhuaNotPlayed",    "dayendthe_end",
                                   "day09Battery",       "Day18HuaPengCount",
                                   "day16PasswordWrong", "day36NumWrong",
                                   "day40NumWrong",      "GameTitle",
                                   "SoundMuted",         "SoundOn",
                                   "SaveFailing",        "LevelTapAgain",
                                   "LevelLocked",        "uiAddTiLi",
                                   "uiAddTiLiMore",      "uiAddTiLiNearFull",
                                   "uiAddTiLiFull"};
    for (int i = 1; i <= 50; ++i) {
        char k[32];
        // Zero-padded to three digits: 7 gives "AchieveInfo_007".
        std::snprintf(k, sizeof k, "AchieveInfo_%03d", i);
        asked.insert(k);
    }
    const std::filesystem::path assets(CATDAYS_ASSET_DIR);
    // The three hints of every day that has a scene.
    for (int day = 1; day <= 40; ++day) {
        char scene[32];
        std::snprintf(scene, sizeof scene, "scenes/Day%02d.json", day);
        // Day 7 asks for Day07Tips01 to Day07Tips03 only if scenes/Day07.json exists, so a day
        // without a scene may lack its hints.
        if (std::filesystem::exists(assets / scene))
            for (int n = 1; n <= 3; ++n) asked.insert(LocalizationManager::tipsKey(day, n));
    }
    // The keys of every LocalizationText in the scenes and templates.
    std::function<void(const nlohmann::json&)> keysIn = [&](const nlohmann::json& j) {
        if (j.is_object()) {
            // An object without a "type" yields "" and doesn't match. The walk goes on into the
            // children either way, so components are found at whatever depth they are nested.
            if (j.value("type", "") == "LocalizationText" && j.contains("key"))
                asked.insert(j["key"].get<std::string>());
            for (const auto& [k, v] : j.items()) keysIn(v);
        } else if (j.is_array()) {
            for (const auto& v : j) keysIn(v);
        }
    };
    for (const char* folder : {"scenes", "templates"})
        for (const auto& f : std::filesystem::directory_iterator(assets / folder)) {
            std::ifstream in(f.path());
            // A file that isn't valid JSON makes parse throw, which fails the test instead of
            // leaving its keys out.
            keysIn(nlohmann::json::parse(in));
        }
    // The keys the game's code names: GetValue("…") and setKey("…").
    const std::regex named(R"re((?:GetValue|setKey)\("([^"]+)"\))re");
    for (const auto& f : std::filesystem::recursive_directory_iterator(assets.parent_path() / "game")) {
        if (!f.is_regular_file()) continue;
        std::ifstream in(f.path());
        // Must be a named string that lives through the loop below, since the regex iterator and
        // its matches point into it.
        const std::string code((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (std::sregex_iterator m(code.begin(), code.end(), named), none; m != none; ++m) asked.insert((*m)[1]);
    }
    // Guards against scans that find nothing, which would let the checks below pass too easily.
    // The hand list and the achievements make 71 keys, so passing 150 takes keys from the scenes,
    // templates or code.
    EXPECT_GT(asked.size(), 150u);
    for (const auto& [code, table] : tables)
        for (const std::string& k : asked) {
            // Uses find, not operator[], which would add the lacking key to the table with an
            // empty value.
            auto it = table.find(k);
            EXPECT_TRUE(it != table.end()) << LocalizationManager::tableName(code) << " lacks \"" << k << "\"";
            // DayStartSuffix has to exist in each table but may be empty; a language may need
            // nothing there.
            if (it != table.end() && k != "DayStartSuffix") {
                EXPECT_FALSE(it->second.empty())
                    << LocalizationManager::tableName(code) << ": \"" << k << "\" is empty";
            }
        }
    EXPECT_EQ(&LocalizationManager::GetInstance(), &LocalizationManager::GetInstance());
    EXPECT_EQ(LocalizationManager::GetInstance().GetValue("skipLevel"), tables["zh"]["skipLevel"]);
}

TEST_F(LocalizationTest, HintTextsFollowTheStoredTipsCount) {
    loadLogo();
    const LocalizationManager& lm = LocalizationManager::GetInstance();
    EXPECT_EQ(LocalizationManager::tipsKey(5, 2), "Day05Tips02");
    EXPECT_EQ(LocalizationManager::tipsKey(40, 1), "Day40Tips01");
    // A fresh day shows its hint numbered 03 first, then 02 and 01.
    EXPECT_EQ(lm.getTipsValueByLevel(1), lm.GetValue("Day01Tips03"));
    // Using a hint takes the stored count of day 1 from 3 to 2, and the count is the number in the
    // key: Day01Tips03 becomes Day01Tips02.
    DataManager::instance->UseATip(1);
    EXPECT_EQ(lm.getTipsValueByLevel(1), lm.GetValue("Day01Tips02"));
    // If both hints had the same text, the two checks above would pass even with a count that
    // never moved.
    EXPECT_NE(lm.GetValue("Day01Tips02"), lm.GetValue("Day01Tips03"));
    DataManager::instance->setTipsState(2, 0);
    EXPECT_EQ(lm.getTipsValueByLevel(2), "error getTipsValueByLevel");
    DataManager::instance->setTipsState(2, -1);
    EXPECT_EQ(lm.getTipsValueByLevel(2), "error getTipsValueByLevel");
    // The count is passed in here, so the -1 still stored for day 2 doesn't matter. A passed count
    // of 0 gets the same error text as a stored one.
    EXPECT_EQ(lm.getTipsValueByLevelAndTimes(2, 1), lm.GetValue("Day02Tips01"));
    EXPECT_EQ(lm.getTipsValueByLevelAndTimes(2, 0), "error getTipsValueByLevel");
}

TEST_F(LocalizationTest, ALocalizedTextShowsItsKeyOnceWhenItStarts) {
    struct Case {
        const char* key;  // nullptr: never set
        std::string shown;
    };
    const LocalizationManager& lm = LocalizationManager::GetInstance();
    for (const Case& c : {Case{nullptr, "key is null"}, Case{"skipLevel", lm.GetValue("skipLevel")},
                          Case{"noSuchKey", "key is null"}}) {
        eng::GameObject* go = engine->world.create("label");
        auto* text = go->addComponent<eng::Text>();
        auto* loc = go->addComponent<LocalizationText>();
        // The key is set after the component is added but before the first frame, and that is
        // early enough: the text is filled in when the component starts.
        if (c.key) loc->key = c.key;
        frames(1);
        EXPECT_EQ(text->text, c.shown) << (c.key ? c.key : "(unset)");
    }
    eng::GameObject* noText = engine->world.create("noText");
    noText->addComponent<LocalizationText>()->key = "skipLevel";
    // Marked after the component was added, so the line must come from its start in the next
    // frame. A missing text is logged, not fatal.
    const auto mark = eng::Log::nextIndex();
    frames(1);
    EXPECT_TRUE(logged(mark, "LocalizationText: no text on noText"));
}

class LanguageTest : public CoreTest {
  protected:
    // The manager is one object for the whole process. Without this reset, a test that ends in
    // English would make later ones fail that expect Chinese texts.
    void TearDown() override {
        LocalizationManager::GetInstance().SetLanguage("zh");
        CoreTest::TearDown();
    }
};

TEST_F(LanguageTest, TheStartLanguageIsTheSavedChoiceElseTheSystems) {
    struct Case {
        std::string saved;
        std::vector<std::string> preferred;
        std::string language;
    };
    // A saved language counts only if it has a table. Otherwise the first preferred one with a
    // table wins, with region or script ignored: "zh_TW" and "zh-Hans" both give "zh", and
    // {"fr_FR", "en_GB"} passes over French to give "en". If none fits, an empty list means
    // Chinese and a non-empty one English.
    const std::vector<Case> cases = {
        {"", {}, "zh"},                  // headless: the system says nothing
        {"", {"en_US"}, "en"},           //
        {"", {"fr_FR", "en_GB"}, "en"},  // the first the game has
        {"", {"zh_TW", "en"}, "zh"},     //
        {"", {"zh-Hans"}, "zh"},         //
        {"", {"fr", "de"}, "en"},        // none the game has: English reads to more people
        {"en", {"zh_CN"}, "en"},         // the player's choice wins
        {"zh", {"en"}, "zh"},            //
        {"ja", {"zh"}, "zh"},            // a saved language without a table
    };
    for (const Case& c : cases) {
        std::string prefs;
        for (const auto& p : c.preferred) prefs += p + " ";
        EXPECT_EQ(LanguageChoice::choose(c.saved, c.preferred), c.language) << "saved \"" << c.saved << "\", " << prefs;
    }
}

TEST_F(LanguageTest, TheGameStartsInTheSystemsLanguageAndKeepsThePlayersChoice) {
    // Has to come before loadLogo, because the language is chosen during the start.
    backend().setPreferredLanguages({"en_US", "zh_CN"});
    loadLogo();
    LocalizationManager& lm = LocalizationManager::GetInstance();
    EXPECT_EQ(lm.language, "en");
    EXPECT_EQ(lm.GetValue("MenuTitle"), "Cat Days");
    EXPECT_EQ(backend().title(), "Cat Days");
    EXPECT_EQ(store().getString(LanguageChoice::kSaveKey), "");  // nothing chosen, nothing kept

    EXPECT_TRUE(LanguageChoice::pick("zh"));
    EXPECT_EQ(lm.GetValue("MenuTitle"), "和猫咪的四十天");
    EXPECT_EQ(backend().title(), "和猫咪的四十天");
    EXPECT_EQ(store().getString(LanguageChoice::kSaveKey), "zh");
    const auto mark = eng::Log::nextIndex();
    // A refused pick must leave both the current language and the saved choice as they were.
    EXPECT_FALSE(LanguageChoice::pick("ja"));
    EXPECT_TRUE(logged(mark, "no table for the language \"ja\""));
    EXPECT_EQ(lm.language, "zh");
    EXPECT_EQ(store().getString(LanguageChoice::kSaveKey), "zh");
    // The next start: the choice over the system's preference.
    LanguageChoice::applyAtStart();
    // The system still prefers en_US, so Chinese can only come from the saved choice.
    EXPECT_EQ(lm.language, "zh");
}

TEST_F(LanguageTest, TextsFollowTheLanguageAtOnceUnlessCodeWroteOverThem) {
    LocalizationManager& lm = LocalizationManager::GetInstance();
    auto label = [&](const char* name, const char* key) {
        eng::GameObject* go = engine->world.create(name);
        auto* text = go->addComponent<eng::Text>();
        go->addComponent<LocalizationText>()->key = key;
        return text;
    };
    eng::Text* title = label("title", "MenuTitle");
    eng::Text* hint = label("hint", "uiHint1");
    frames(1);
    EXPECT_EQ(title->text, "和猫咪的四十天");
    // The label no longer shows what its LocalizationText wrote, so the language switch must leave
    // it alone. Otherwise a message set by game code would vanish when the player changes the
    // language.
    hint->setText("已解锁");
    ASSERT_TRUE(lm.SetLanguage("en"));
    frames(1);
    EXPECT_EQ(title->text, "Cat Days");
    EXPECT_EQ(hint->text, "已解锁");
    EXPECT_EQ(lm.GetValue("Day01Tips03"), "Your cat is somewhere in this room. Have a good look around first.");

    // A key that only the Chinese table holds shows its Chinese text, logged once; one that no table holds shows
    // "key is null".
    LocalizationManager tables("both=两个\nonly=只有中文");
    // The constructor's text is the Chinese table; this adds a second one under "en", and the last
    // argument is the name its log lines carry.
    tables.addTable("en", "both=both", "textEnglish");
    ASSERT_TRUE(tables.SetLanguage("en"));
    const auto mark = eng::Log::nextIndex();
    EXPECT_EQ(tables.GetValue("both"), "both");
    EXPECT_EQ(tables.GetValue("only"), "只有中文");
    EXPECT_EQ(tables.GetValue("only"), "只有中文");
    EXPECT_EQ(tables.GetValue("none"), "key is null");
    // "only" was looked up twice above, so a count of 1 shows that the second lookup was silent. A
    // text read every frame would otherwise flood the log.
    EXPECT_EQ(eng::Log::countSince(mark, "textEnglish: no key \"only\""), 1);
}

}  // namespace
}  // namespace core_test
