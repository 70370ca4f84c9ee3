/*
 * Checks what DataManager writes to the key-value store and how it reads it back, on a headless
 * engine running the game's logo scene. A test first puts the store into the wanted state, then
 * calls loadLogo(), which starts the managers, and only after that talks to the manager through
 * dm(). The expected lists are spelled out here as text, so a change of key names, order or
 * spacing in the stored form shows up as a failure. Log checks use an index taken before the
 * action, so that lines from earlier steps do not count.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "game/core/data_manager.h"
#include "tests/game/core/core_fixture.h"

namespace core_test {
namespace {

// The lists of a fresh save, written out record by record in the stored form.
std::string freshLevels() {
    // Days 1 and 21 start open ("p"), the other 38 closed ("np"). The comma goes before each
    // record but the first, so the text matches the stored list character for character.
    std::string s = "[";
    for (int d = 1; d <= 40; ++d)
        s += std::string(d > 1 ? "," : "") + "{\"k_lel\":\"" + std::to_string(d) + "\",\"v_ste\":\"" +
             (d == 1 || d == 21 ? "p" : "np") + "\"}";
    return s + "]";
}
// Unlike the states of the other two lists, v_tips is a bare number without quotes: three tips for
// each day.
std::string freshTips() {
    std::string s = "[";
    for (int d = 1; d <= 40; ++d)
        s += std::string(d > 1 ? "," : "") + "{\"k_lel\":\"" + std::to_string(d) + "\",\"v_tips\":3}";
    return s + "]";
}
// Achievements use k_at for their number, not k_lel, and there are 50 of them, all starting as
// "l".
std::string freshAchievements() {
    std::string s = "[";
    for (int i = 1; i <= 50; ++i)
        s += std::string(i > 1 ? "," : "") + "{\"k_at\":\"" + std::to_string(i) + "\",\"v_ste\":\"l\"}";
    return s + "]";
}

class DataManagerTest : public CoreTest {
  protected:
    // Valid only after loadLogo(): the scene brings the manager, and before that there is no
    // instance to dereference.
    DataManager& dm() { return *DataManager::instance; }
};

TEST_F(DataManagerTest, AFreshSaveHoldsEveryDefaultExactly) {
    // Taken before the load, because the set-up lines checked at the end are logged while the
    // scene starts.
    const auto mark = eng::Log::nextIndex();
    loadLogo();
    ASSERT_TRUE(DataManager::instance);
    EXPECT_EQ(store().getString("k_ld"), freshLevels());
    EXPECT_TRUE(store().getString("k_ld").starts_with(R"([{"k_lel":"1","v_ste":"p"},{"k_lel":"2","v_ste":"np"},)"));
    EXPECT_EQ(store().getString("key_helpTipsTimes"), freshTips());
    EXPECT_TRUE(
        store().getString("key_helpTipsTimes").starts_with(R"([{"k_lel":"1","v_tips":3},{"k_lel":"2","v_tips":3},)"));
    EXPECT_EQ(store().getString("k_a"), freshAchievements());
    EXPECT_TRUE(store().getString("k_a").starts_with(R"([{"k_at":"1","v_ste":"l"},{"k_at":"2","v_ste":"l"},)"));
    EXPECT_EQ(store().getString("k_n"), "0");
    for (const char* key : {"m_ManHuaspine00", "m_ManHuaspine01", "m_ManHuaspine02", "m_ManHuaspine03"})
        EXPECT_EQ(store().getString(key), "l") << key;
    EXPECT_EQ(store().getString("key_gameInit"), "true");
    EXPECT_EQ(store().getInt("TiLiNum", -1), 100);
    EXPECT_EQ(store().getString("LifeTime"), "0");
    // The first run does not write these keys, so code reading them has to cope with a missing
    // value, as checkMusic() does.
    for (const char* key : {"k_ln", "key_resetLevel", "key_music_flag", "key_magicSticks"})
        EXPECT_FALSE(store().hasKey(key)) << key;
    // Day 21 is open from the start, so it is the highest open day although days 2 to 20 are still
    // closed.
    EXPECT_EQ(dm().getLevelMax(), 21);
    EXPECT_TRUE(logged(mark, "Achievement Data is: " + freshAchievements()));
    std::string dayOneOpen = freshLevels();  // logged when the list is made, before day 21 opens
    // 26 is the length of the day 21 record with "p", so the replacement swaps exactly that
    // record; another key name or spacing needs another count.
    dayOneOpen.replace(dayOneOpen.find(R"({"k_lel":"21","v_ste":"p"})"), 26, R"({"k_lel":"21","v_ste":"np"})");
    EXPECT_TRUE(logged(mark, dayOneOpen));
    EXPECT_TRUE(logged(mark, freshTips()));
    EXPECT_TRUE(logged(mark, "manhua03:l"));
}

// A save without any progress (empty, or only the first-run flag or a setting) is set up as a first run; one with
// progress keeps it (what a damaged value costs is in core_save_repair_test.cpp).
TEST_F(DataManagerTest, OnlyASaveWithoutProgressIsSetUpAsAFirstRun) {
    // One state of the save before the managers start. The flag and the progress vary separately,
    // to show that progress alone decides whether the set-up runs.
    struct Case {
        const char* what;
        bool withProgress;
        const char* flag;  // nullptr: none
    };
    for (const Case& c :
         {Case{"flag and progress: kept", true, "true"}, Case{"progress without the flag: kept", true, nullptr},
          Case{"the flag alone: a first run", false, "true"}, Case{"a setting alone: a first run", false, nullptr}}) {
        SCOPED_TRACE(c.what);
        // The store outlives the managers destroyed at the end of each pass, so it has to be
        // emptied as well.
        store().deleteAll();
        if (c.flag) store().setString("key_gameInit", c.flag);
        // Written in every case: a setting must survive the set-up but must not count as progress.
        store().setString("key_music_flag", "false");
        if (c.withProgress) {
            store().setInt("TiLiNum", 42);
            store().setString("k_ld", R"([{"k_lel":"1","v_ste":"p"},{"k_lel":"2","v_ste":"p"}])");
            store().setString("k_n", "7");
            store().setString("m_ManHuaspine01", "r");
        }
        const auto mark = eng::Log::nextIndex();
        loadLogo();
        EXPECT_EQ(store().getString("key_gameInit"), "true");
        EXPECT_EQ(store().getString("key_music_flag"), "false");
        // This line is logged when the first-run lists are made, so it tells which of the two
        // paths was taken.
        EXPECT_EQ(logged(mark, "Achievement Data is: "), !c.withProgress);
        if (c.withProgress) {
            // The stored list keeps its two records: loading does not write it back filled up to
            // 40.
            EXPECT_EQ(store().getString("k_ld"), R"([{"k_lel":"1","v_ste":"p"},{"k_lel":"2","v_ste":"p"}])");
            EXPECT_EQ(store().getString("k_n"), "7");
            EXPECT_EQ(store().getString("m_ManHuaspine01"), "r");
            EXPECT_EQ(store().getInt("TiLiNum"), 42);
            EXPECT_EQ(store().getString("k_a"), freshAchievements());  // missing: its first-run value
        } else {
            EXPECT_EQ(store().getString("k_ld"), freshLevels());
            EXPECT_EQ(store().getString("k_n"), "0");
            EXPECT_EQ(store().getString("m_ManHuaspine01"), "l");
            EXPECT_EQ(store().getInt("TiLiNum"), 100);
        }
        engine->world.destroyAll();  // the next case starts without managers
    }
}

// ClearLevel(n) opens day n + 1 and leaves day n as it was. getLevelMax() gives the highest open
// day, not the number of open days.
TEST_F(DataManagerTest, ClearingOpensTheNextDayAndTheHighestOpenDayFollows) {
    loadLogo();
    dm().ClearLevel(20);  // day 21 is open already
    EXPECT_EQ(dm().getLevelMax(), 21);
    const std::string before = dm().getLevelData();
    // There is no day 41 to open, so clearing the last day must leave the stored list unchanged.
    dm().ClearLevel(40);
    EXPECT_EQ(dm().getLevelData(), before);
    dm().ClearLevel(1);
    EXPECT_EQ(dm().getLevelState(2), "p");
    EXPECT_EQ(dm().getLevelState(1), "p");
    EXPECT_EQ(dm().getLevelMax(), 21);
    // Opens day 31 while 22 to 30 stay closed, so the maximum jumps from 21 to 31 across the gap.
    dm().ClearLevel(30);
    EXPECT_EQ(dm().getLevelMax(), 31);
    EXPECT_EQ(dm().getLevelState(30), "np");
    dm().setLevelData("[]");
    EXPECT_EQ(dm().getLevelMax(), 21);  // an empty list reads as the fresh one
}

TEST_F(DataManagerTest, TipsHintTokensComicsAndTheOtherValues) {
    loadLogo();
    // Each use takes one from the three of a fresh save: 3, 2, 1.
    dm().UseATip(5);
    dm().UseATip(5);
    EXPECT_EQ(dm().getTipsState(5), 1);
    dm().setTipsState(7, -1);
    // Days count from 1 but the list from 0, so day 7 is entry 6.
    EXPECT_EQ(dm().getTipsList()[6].v_tips, -1);
    const std::string tips = store().getString("key_helpTipsTimes");
    // Day 41 is past the end of the list; the stored text must come out the same, with no record
    // added.
    dm().UseATip(41);
    EXPECT_EQ(store().getString("key_helpTipsTimes"), tips);

    // The count starts at 0, so adding 3 and using 1 leaves 2. It is kept as text, hence "2" in
    // the store.
    dm().NoticeLeft_add(3);
    dm().NoticeLeft_used();
    EXPECT_EQ(dm().getNoticeLeftNum(), 2);
    EXPECT_EQ(store().getString("k_n"), "2");

    dm().setManHua(2, DataManager::ManhuaState::r);
    EXPECT_EQ(dm().getManhuaState(2), "r");
    // Comics run from 0 to 3. A number outside that range is refused before a key is made from it,
    // so no m_ManHuaspine04 appears.
    dm().setManHua(4, DataManager::ManhuaState::r);
    dm().setManHua(-1, DataManager::ManhuaState::r);
    EXPECT_EQ(dm().getManhuaState(4), "");
    EXPECT_FALSE(store().hasKey("m_ManHuaspine04"));

    // 50 is the last valid position; setting it changes that entry and must not lengthen the list.
    dm().setAchieveStateByAchieveIndex(50, "r");
    EXPECT_EQ(dm().getAchievementStateByIndex(50), "r");
    EXPECT_EQ(dm().getachievementList().size(), 50u);

    dm().level_set(9);
    dm().level_add();
    EXPECT_EQ(dm().level_get(), 10);
    EXPECT_EQ(store().getString("k_ln"), "10");

    struct Music {
        const char* stored;  // nullptr: no key
        bool expected;
    };
    // A missing key means music on. Of the stored texts tried here only "on" does; "true" reads as
    // off just like "false".
    for (const Music& m : {Music{nullptr, true}, Music{"true", false}, Music{"false", false}, Music{"on", true}}) {
        if (m.stored)
            store().setString("key_music_flag", m.stored);
        else
            store().deleteKey("key_music_flag");
        EXPECT_EQ(dm().checkMusic(), m.expected) << (m.stored ? m.stored : "(missing)");
    }
    dm().saveValueToLocal("anything", "x");
    EXPECT_EQ(dm().getValueFromLocal("anything"), "x");
    dm().setResetLevelFlag("1");
    EXPECT_EQ(dm().getResetLevelFlag(), "1");
}

// Damage is dealt with on reading: the caller gets fresh values while the stored text stays
// untouched, and the next write replaces it with a full list.
TEST_F(DataManagerTest, DamagedTextReadsAsFreshWithoutLosingTheRestUntilTheNextWrite) {
    loadLogo();
    dm().ClearLevel(5);
    dm().setAchieveStateByAchieveIndex(3, "ul");
    const std::string achievements = store().getString("k_a");

    auto mark = eng::Log::nextIndex();
    store().setString("k_ld", "{not json");
    // ClearLevel(5) had opened day 6. That is lost with the unreadable list, and the day reads as
    // closed, its fresh state.
    EXPECT_EQ(dm().getLevelState(6), "np");
    EXPECT_EQ(dm().getLevelMax(), 21);
    EXPECT_TRUE(logged(mark, "save: \"k_ld\" is not a readable list"));
    EXPECT_EQ(store().getString("k_ld"), "{not json");  // left as it is until the list is written again
    EXPECT_EQ(store().getString("k_a"), achievements);
    // This write starts from the fresh list, so the result has day 9 open next to day 21, and all
    // 40 records.
    dm().ClearLevel(8);
    EXPECT_EQ(dm().getLevelState(9), "p");
    EXPECT_EQ(dm().getLevelState(21), "p");
    EXPECT_EQ(dm().getLevelList().size(), 40u);

    // Inside a list: a bad entry reads as a fresh one, good ones are kept, a short list is filled up.
    mark = eng::Log::nextIndex();
    // Record 2 has text where a number belongs and the third entry is no object, which makes 2
    // damaged entries. Records 1 and 4 are kept, and 4 entries out of 40 leave 36 to fill in.
    store().setString("key_helpTipsTimes",
                      R"([{"k_lel":"1","v_tips":0},{"k_lel":"2","v_tips":"x"},7,{"k_lel":"4","v_tips":-1}])");
    EXPECT_EQ(dm().getTipsState(1), 0);
    EXPECT_EQ(dm().getTipsState(2), 3);
    EXPECT_EQ(dm().getTipsState(3), 3);
    EXPECT_EQ(dm().getTipsState(4), -1);
    EXPECT_EQ(dm().getTipsState(40), 3);
    EXPECT_TRUE(logged(mark, "save: \"key_helpTipsTimes\" has 2 damaged entries"));
    EXPECT_TRUE(logged(mark, "save: \"key_helpTipsTimes\" lacks 36 entries"));
    // Day 1 stood at 0, so this use takes it to -1.
    dm().UseATip(1);  // the write repairs the stored list
    EXPECT_EQ(dm().getTipsState(1), -1);
    EXPECT_EQ(dm().getTipsList().size(), 40u);
    EXPECT_TRUE(
        store().getString("key_helpTipsTimes").starts_with(R"([{"k_lel":"1","v_tips":-1},{"k_lel":"2","v_tips":3},)"));

    // Counts that are not numbers read as 0; positions outside the lists are refused.
    store().setString("k_n", "lots");
    // The next addition starts from this 0, so adding 2 stores "2" and the unreadable text is
    // gone.
    EXPECT_EQ(dm().getNoticeLeftNum(), 0);
    dm().NoticeLeft_add(2);
    EXPECT_EQ(store().getString("k_n"), "2");
    const std::string levels = dm().getLevelData();
    // 0 and 41 lie just outside the valid days 1 to 40, so both writes must change nothing.
    dm().setLevelState(0, "p");
    dm().setLevelState(41, "p");
    EXPECT_EQ(dm().getLevelData(), levels);
    // Reading outside a list gives the locked or used-up answer: "np" for a day, -1 for tips, "l"
    // for an achievement.
    EXPECT_EQ(dm().getLevelState(41), "np");
    EXPECT_EQ(dm().getTipsState(0), -1);
    EXPECT_EQ(dm().getAchievementStateByIndex(51), "l");
    dm().setAchieveStateByAchieveIndex(0, "ul");
    EXPECT_EQ(store().getString("k_a"), achievements);
}

TEST_F(DataManagerTest, ASaveFileThatCannotBeReadStartsAFreshGame) {
    const std::string dir = tempDir("save");
    // The file must exist before open() reads the folder. The hex escape ends before the g, which
    // is no hex digit, so the first byte is 1.
    std::ofstream(dir + "/prefs.json") << "\x01garbage{";
    // open() succeeds even with an unreadable file. It has to come before loadLogo(), since the
    // managers fill the store as they start.
    ASSERT_TRUE(store().open(dir));
    loadLogo();
    EXPECT_EQ(store().getString("k_ld"), freshLevels());
    EXPECT_EQ(store().getInt("TiLiNum"), 100);
    // The unreadable file is kept under another name, so the fresh save does not overwrite it.
    EXPECT_TRUE(std::filesystem::exists(dir + "/prefs.json.damaged"));
}

}  // namespace
}  // namespace core_test
