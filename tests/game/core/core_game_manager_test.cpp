/*
 * Drives the game's flow manager in a headless engine and checks which scenes it asks for, what it
 * writes to the save and what it tells the day's overlays. The fixture puts a recording loader in
 * front of the normal one, loads the logo scene so that the managers exist, then clears the record
 * before the test body runs. A recorder component takes the place of the day's overlays and keeps
 * their calls in order. Requested loads are carried out by the following frames, while
 * loadSceneNow acts at once. A day's run accepts a single result, so tests that need another
 * result load a fresh scene first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/reflect/registry.h"
#include "engine/scene/scene_files.h"
#include "engine/scene/world.h"
#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/core/level_interfaces.h"
#include "game/core/notification_center.h"
#include "game/core/sound_manager.h"
#include "tests/game/core/core_fixture.h"

namespace core_test {

// Stands in for the day shell's camera controller: records what the game flow asks of the overlays.
class OverlayRecorder : public eng::Component, public DayOverlays {
    ENG_COMPONENT(OverlayRecorder)
public:
    // All four overrides write to one list, so a test can check the order between different calls,
    // such as "window 7" coming before "lose 3-2".
    std::vector<std::string> calls;
    void GameClear() override { calls.push_back("clear"); }
    void GameLose(int level, int story) override {
        calls.push_back("lose " + std::to_string(level) + "-" + std::to_string(story));
    }
    void setTipText(const std::string& text) override { calls.push_back("tip " + text); }
    void configImgWindow(int index) override { calls.push_back("window " + std::to_string(index)); }
};
ENG_REGISTER(OverlayRecorder, Component, t) {}

namespace {

class GameManagerTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // Scene loads are recorded, then carried out as usual (a scene named in `damaged` fails as a cut file does).
        engine->world.setSceneLoader([this](eng::World& w, const std::string& name) {
            // The name is noted before the load is tried, so a failed load shows up in the list as
            // well.
            loads.push_back(name);
            // A damaged name returns false before core_test::loadScene is reached, so that helper
            // never gets to unload the scene that is running.
            return !damaged.count(name) && core_test::loadScene(w, name);
        });
        // The managers come with the logo scene, so the instance can only be read after this. The
        // load also passes through the recorder, which is why the list is emptied next.
        loadLogo();
        loads.clear();
        gm = GameManager::instance.get();
        ASSERT_NE(gm, nullptr);
    }
    void TearDown() override {
        // The hook is static and outlives the test. The lose test installs a lambda that refers to
        // a table on its own stack, already gone at this point, so the hook must be cleared before
        // another test can reach it.
        DataManager::achieveIndexOfLoseStory = nullptr;
        CoreTest::TearDown();
    }
    // Builds the least a day scene needs inside the current scene. The returned recorder goes away
    // with the next scene load, so callers must call this again afterwards and not keep the old
    // pointer.
    OverlayRecorder* dayScene(bool withStaminaButton) {
        eng::GameObject* cam = engine->world.create("Main Camera");
        if (withStaminaButton) engine->world.create("BtnAddTiLi");
        return cam->addComponent<OverlayRecorder>();
    }
    std::vector<std::string> loads;
    // Scenes listed here fail even though their files exist; a missing scene is tested by putting
    // an unknown name in the manager's own lists.
    std::set<std::string> damaged;
    GameManager* gm = nullptr;
};

TEST_F(GameManagerTest, NumberedLoadsPickTheirListEntryAndOnlyDaysSetTheSelectedDay) {
    // A value that differs from the comic number, so a comic load that wrongly stored its number
    // would leave 2 here.
    gm->m_selectedLevel = 3;
    gm->LoadSpineSceneWithNum(2);
    frames(1);
    EXPECT_EQ(gm->m_selectedLevel, 3);
    // Day numbers start at 1 and the list at 0, so day 7 reads entry 6.
    gm->m_list_sSceneName[6] = "Day01";  // a scene that exists, whatever days have been built
    gm->LoadSceneWithNum(7);
    frames(1);
    EXPECT_EQ(gm->m_selectedLevel, 7);
    // Both numbers lie outside their lists: 41 is past the 40 days and 0 is below the first comic.
    // Neither may add a load to the record.
    gm->LoadSceneWithNum(41);
    gm->LoadSpineSceneWithNum(0);
    frames(1);
    gm->GoBackToMenu();
    frames(1);
    gm->GoBackToAboutUS();
    frames(1);
    gm->GoToEnd();
    frames(1);
    gm->GoToEnd02();
    frames(1);
    // Eight calls give six loads, because the two out-of-range numbers leave no trace. Comic 2 and
    // GoToEnd ask for the same scene, so that name appears twice.
    EXPECT_EQ(loads, (std::vector<std::string>{"00_OpenSceneSpine02", "Day01", "01_MenuScene", "00_TheAboutUsScene",
                                               "00_OpenSceneSpine02", "00_OpenSceneSpine03"}));
    ASSERT_EQ(gm->m_list_sSceneName.size(), 40u);
    EXPECT_EQ(gm->m_list_sSceneName.front(), "Day01");
    EXPECT_EQ(gm->m_list_sSceneName[6], "Day01");
    EXPECT_EQ(gm->m_list_sSceneName.back(), "Day40");
    // None of the moves above may have changed these three states, not even the return to the
    // menu.
    EXPECT_EQ(gm->m_DragState, GameManager::DragState::state_notdragin);
    EXPECT_EQ(gm->m_sceneType, GameManager::SceneType::scenetype01);
    EXPECT_EQ(gm->mSceneOfLast, GameManager::SceneOfLast::BackToWhichDayScene);
}

TEST_F(GameManagerTest, ASecondCopyRemovesItselfAndTheFirstKeepsItsState) {
    // A marker value: if the new scene's copy took over, or reset the first one, 12 would be lost.
    gm->m_selectedLevel = 12;
    engine->world.requestSceneLoad("00_LogoScene");
    frames(2);
    EXPECT_EQ(GameManager::instance.get(), gm);
    EXPECT_EQ(gm->m_selectedLevel, 12);
    EXPECT_EQ(countObjects("GameManager"), 1);
    EXPECT_EQ(countObjects("DataManager"), 1);
    EXPECT_EQ(countObjects("SoundManager"), 1);
}

// Every scene carries its own copy of the managers; the copy must go with its load, or each load leaves a hidden,
// still-updated set of managers behind, and the bus keeps the registrations of every scene ever loaded.
TEST_F(GameManagerTest, ScenesLoadedAgainAndAgainLeaveNothingBehind) {
    // Counts the registrations under every name, not the names, since a leak would lengthen an
    // existing list without adding a name.
    auto busEntries = [] {
        std::size_t n = 0;
        for (const auto& [name, list] : NotificationCenter::DefaultCenter()->notifications) n += list.size();
        return n;
    };
    for (const char* scene : {"00_LogoScene", "01_MenuScene", "Day12"}) {
        SCOPED_TRACE(scene);
        engine->world.requestSceneLoad(scene);
        frames(2);
        // The baseline is taken after one load of this same scene, so the scene's own objects and
        // registrations are already in it and only growth from repeated loads is measured.
        const std::size_t entries = busEntries();
        const std::size_t objects = engine->world.objectCount();
        for (int i = 0; i < 40; ++i) {
            engine->world.requestSceneLoad(scene);
            frames(2);
        }
        EXPECT_EQ(engine->world.objectCount(), objects);
        // Objects must match exactly, but the bus gets slack because dead registrations may be
        // pruned later. With a baseline of 10 the limit is 276, while 10 entries left by each of
        // the 40 loads would make 410.
        EXPECT_LE(busEntries(), 2 * entries + 256);
        EXPECT_EQ(GameManager::instance.get(), gm);
        EXPECT_EQ(countObjects("GameManager"), 1);
    }
}

TEST_F(GameManagerTest, ClearRecordsTheDayGrantsStaminaSoundsAndOpensTheOverlay) {
    struct Case {
        const char* what;
        bool dayScene, staminaButton;
    };
    for (const Case& c : {Case{"a day scene", true, true}, Case{"no stamina button", true, false},
                          Case{"no day shell at all", false, false}}) {
        SCOPED_TRACE(c.what);
        // The managers and the store outlive the scene change between cases, so each case starts
        // again from first-run data; otherwise day 5 would already be open from the case before.
        store().deleteAll();
        DataManager::instance->InitGame();
        store().setInt("TiLiNum", 50);
        // The sound manager persists too. Stopping the effect here means that a playing sound at
        // the end comes from this GameClear call.
        SoundManager::instance->effectGameClear->stop();
        OverlayRecorder* overlays = c.dayScene ? dayScene(c.staminaButton) : nullptr;
        gm->m_selectedLevel = 4;
        const auto mark = eng::Log::nextIndex();
        gm->GameClear();
        EXPECT_EQ(DataManager::instance->getLevelState(5), "p");
        EXPECT_EQ(DataManager::instance->getLevelState(4), "np");  // the cleared day itself is left alone
        // The grant is 5, and starting at 50 keeps it well away from the upper limit of 200.
        EXPECT_EQ(store().getInt("TiLiNum"), 55);
        EXPECT_TRUE(SoundManager::instance->effectGameClear->isPlaying());
        EXPECT_TRUE(logged(mark, "result: clear 4"));
        EXPECT_EQ(engine->world.find("BtnAddTiLi"), nullptr);
        // Without overlays the clear must still be saved, sounded and logged; only the overlay
        // call is replaced by a log line.
        if (overlays)
            EXPECT_EQ(overlays->calls, std::vector<std::string>{"clear"});
        else
            EXPECT_TRUE(logged(mark, "GameClear: no day overlays in this scene"));
        engine->world.loadSceneNow("00_LogoScene");  // a fresh scene for the next case
        frames(1);
    }
}

TEST_F(GameManagerTest, LoseUnlocksTheStoryOfTheGivenDayBeforeTheOverlayOpens) {
    // The second entry is a decoy: day 9 is the selected day, but the loss is reported for day 3,
    // so achievement 8 has to stay locked.
    const std::map<std::string, std::string> table{{"3-2", "7"}, {"9-1", "8"}};
    // The table is held by reference, so the hook is only valid during this test. A key the table
    // lacks returns the text "key is null" and not a number, which the manager has to recognise.
    DataManager::achieveIndexOfLoseStory = [&](const std::string& key) {
        auto it = table.find(key);
        return it == table.end() ? std::string("key is null") : it->second;
    };
    OverlayRecorder* overlays = dayScene(true);
    gm->m_selectedLevel = 9;
    const auto mark = eng::Log::nextIndex();
    gm->GameLose(3, 2);
    EXPECT_EQ(DataManager::instance->getAchievementStateByIndex(7), "ul");
    EXPECT_EQ(DataManager::instance->getAchievementStateByIndex(8), "l");
    // The picture window must be set to the unlocked achievement before the lose overlay opens.
    EXPECT_EQ(overlays->calls, (std::vector<std::string>{"window 7", "lose 3-2"}));
    EXPECT_TRUE(SoundManager::instance->effectGameLose->isPlaying());
    EXPECT_TRUE(logged(mark, "result: lose 3-2"));
    EXPECT_EQ(engine->world.find("BtnAddTiLi"), nullptr);
    EXPECT_EQ(store().getInt("TiLiNum"), 100);  // a loss costs nothing here

    // A story the table lacks unlocks nothing, and the day still ends.
    engine->world.loadSceneNow("00_LogoScene");  // the next run of a day
    frames(1);
    overlays = dayScene(true);
    gm->GameLose(5, 9);
    // With no achievement found there is no "window" call, only the loss itself.
    EXPECT_EQ(overlays->calls, std::vector<std::string>{"lose 5-9"});
    EXPECT_TRUE(logged(mark, "no achievement for lose story 5-9"));
    EXPECT_TRUE(logged(mark, "result: lose 5-9"));
}

// Two taps in one frame, or a script that ends the day twice: the run keeps its first result and gives the
// stamina once.
TEST_F(GameManagerTest, ARunOfADayHasOneResult) {
    OverlayRecorder* overlays = dayScene(true);
    store().setInt("TiLiNum", 50);
    gm->m_selectedLevel = 12;
    const auto mark = eng::Log::nextIndex();
    gm->GameClear();
    gm->GameClear();
    gm->GameLose(12, 1);
    EXPECT_EQ(overlays->calls, std::vector<std::string>{"clear"});
    // 50 plus one grant of 5; a second grant would give 60.
    EXPECT_EQ(store().getInt("TiLiNum"), 55);
    EXPECT_EQ(eng::Log::countSince(mark, "result: "), 1);
    EXPECT_TRUE(logged(mark, "GameLose: this run of the day already has its result; ignored"));
    // Loading a scene is what ends the run, and the manager, which persists, then accepts a result
    // again.
    engine->world.loadSceneNow("00_LogoScene");
    frames(1);
    overlays = dayScene(true);
    gm->GameLose(12, 1);  // the next run has a result of its own
    EXPECT_EQ(overlays->calls.back(), "lose 12-1");
}

// A scene on the way to a day that is missing (or will not load) — the day itself, the day card, an unseen chapter
// comic — leaves for the level selection, and gives back what the start cost.
TEST_F(GameManagerTest, ASceneOnTheWayToADayThatCannotBeLoadedGivesItsStaminaBack) {
    gm->m_list_sSceneName[6] = "no_such_day";
    gm->m_list_sSpineSceneName[0] = "no_such_comic";
    EXPECT_FALSE(gm->dayHasScene(7));
    EXPECT_TRUE(gm->dayHasScene(1));
    EXPECT_FALSE(gm->dayHasScene(41));
    // The day card's scene exists but is made to fail, which covers a scene that will not load
    // beside the two names that do not exist.
    damaged = {GameManager::kDayStartScene};
    struct Case {
        const char* what;
        bool paid;
        std::function<void()> start;
        std::vector<std::string> loads;  // what was loaded: one scene that fails, then the menu or nothing
    };
    // Paid and free starts alternate, so a payment mark left over from one case would show in the
    // next as a refund to 100. A failed comic returns to the menu only when the start was paid
    // for; opened from the gallery, it leaves the player where they were.
    const std::vector<Case> cases = {
        {"the day, paid for", true, [&] { gm->LoadSceneWithNum(7); }, {"no_such_day", "01_MenuScene"}},
        {"the day, a free start (replay after a clear, next day)",
         false,
         [&] { gm->LoadSceneWithNum(7); },
         {"no_such_day", "01_MenuScene"}},
        {"the day card, paid for",
         true,
         [] { eng::World::current().requestSceneLoad(GameManager::kDayStartScene); },
         {GameManager::kDayStartScene, "01_MenuScene"}},
        {"the day card, the next day",
         false,
         [] { eng::World::current().requestSceneLoad(GameManager::kDayStartScene); },
         {GameManager::kDayStartScene, "01_MenuScene"}},
        {"the chapter comic, paid for", true, [&] { gm->LoadSpineSceneWithNum(1); }, {"no_such_comic", "01_MenuScene"}},
        {"a comic from the gallery", false, [&] { gm->LoadSpineSceneWithNum(1); }, {"no_such_comic"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine->world.loadSceneNow("00_LogoScene");
        // 95 is what remains of 100 after a start that cost 5, so a refund gives 100 and a free
        // start stays at 95.
        store().setInt("TiLiNum", 95);
        gm->m_selectedLevel = 7;
        gm->m_sceneType = GameManager::SceneType::scenetype01;
        loads.clear();
        if (c.paid) gm->startPaidFor();
        c.start();
        // Enough frames for the failing load and for the menu load that follows it.
        frames(2);
        EXPECT_EQ(loads, c.loads);
        const bool toLevels = c.loads.back() == "01_MenuScene";
        EXPECT_EQ(engine->world.activeScene(), toLevels ? "01_MenuScene" : "00_LogoScene");
        using Type = GameManager::SceneType;
        // Leaving for the menu must also switch the scene type, so that the level selection is
        // shown; when no menu load follows, the type stays as it was set above.
        EXPECT_EQ(gm->m_sceneType, toLevels ? Type::scenetype02 : Type::scenetype01);
        EXPECT_EQ(store().getInt("TiLiNum"), c.paid ? 100 : 95);
    }
}

TEST_F(GameManagerTest, TipsAndThePictureWindowGoToTheOverlays) {
    OverlayRecorder* overlays = dayScene(false);
    // The text is not ASCII, so this also checks that it arrives unchanged.
    gm->GameTips("小猫在柜子上");
    gm->configImgWindow(12);
    EXPECT_EQ(overlays->calls, (std::vector<std::string>{"tip 小猫在柜子上", "window 12"}));
}

TEST_F(GameManagerTest, FindInParentsLooksUpwardsFromTheObject) {
    eng::GameObject* root = engine->world.create("root");
    eng::GameObject* mid = engine->world.create("mid", root->transform());
    eng::GameObject* leaf = engine->world.create("leaf", mid->transform());
    auto* atRoot = root->addComponent<OverlayRecorder>();
    // The leaf and mid have no such component yet, so the search has to climb two levels.
    EXPECT_EQ(GameManager::FindInParents<OverlayRecorder>(leaf), atRoot);
    auto* atMid = mid->addComponent<OverlayRecorder>();
    // With one on both ancestors, the nearest wins.
    EXPECT_EQ(GameManager::FindInParents<OverlayRecorder>(leaf), atMid);
    EXPECT_EQ(GameManager::FindInParents<OverlayRecorder>(nullptr), nullptr);
    // A sound manager does exist in the world, but not above the leaf, so the search must not fall
    // back to a wider one.
    EXPECT_EQ(GameManager::FindInParents<SoundManager>(leaf), nullptr);
}

}  // namespace
}  // namespace core_test
