// What a player looks for in the menu: the sound settings as they are whenever the panel opens, kept in the save;
// days that answer a tap (a locked one shakes with a knock, the first tap on an open one says what the second does);
// cleared days told from open ones; Escape as each screen's back button, asking before quitting; the day card tapped
// away.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "game/core/cleared_days.h"
#include "game/core/notice_banner.h"
#include "game/core/setting_layer_controller.h"
#include "game/core/sound_manager.h"
#include "tests/game/menus/menus_fixture.h"

namespace menus_test {
namespace {

const std::string kMenu = "Canvas/MenuScene/";
const std::string kSettings = kMenu + "SettingLayer/Panel/";

class DesktopMenuTest : public MenusTest {
  protected:
    void openMenu() {
        load("01_MenuScene");
        loads.clear();
    }
    void openChapter(int chapter) {
        tap("btnStart");
        advance(1.05);
        tap("btnChapter" + std::to_string(chapter));
        advance(1.05);
    }
    static std::string button(int day) { return "LevelBtn" + std::string(day < 10 ? "0" : "") + std::to_string(day); }
    eng::Slider* slider(const char* name) { return find(kSettings + name)->getComponent<eng::Slider>(); }
    void key(eng::Key k) {
        backend().queueKey(k);
        frames(1);
    }
    std::string banner() {
        return active("NoticeBanner/NoticeCanvas/Panel") ? text("NoticeBanner/NoticeCanvas/Panel") : "";
    }
    SoundManager& sound() { return *SoundManager::instance; }
};

TEST_F(DesktopMenuTest, TheSettingsShowTheVolumesAsTheyAreAndKeepThemInTheSave) {
    sound().setMusicVolume(0.4f);
    sound().setEffectsVolume(0.7f);
    openMenu();
    tap("btnSetting");
    ASSERT_TRUE(active(kMenu + "SettingLayer"));
    EXPECT_FLOAT_EQ(slider("MusicSlider")->value(), 0.4f);
    EXPECT_FLOAT_EQ(slider("EffectsSlider")->value(), 0.7f);
    EXPECT_EQ(text(kSettings + "MusicValue"), "40%");
    EXPECT_EQ(text(kSettings + "EffectsValue"), "70%");

    slider("EffectsSlider")->setValue(0.25f);
    EXPECT_FLOAT_EQ(eng::AudioSource::effectsVolume(), 0.25f);
    EXPECT_EQ(text(kSettings + "EffectsValue"), "25%");
    EXPECT_FALSE(engine->store.hasKey(SoundManager::kEffectsVolumeKey));  // a drag is saved once it rests
    advance(SoundManager::kSaveDelay + 0.05);
    EXPECT_EQ(engine->store.getInt(SoundManager::kEffectsVolumeKey), 25);
    EXPECT_EQ(engine->store.getInt(SoundManager::kMusicVolumeKey), 40);

    auto* toggle = find(kSettings + "MuteToggle")->getComponent<eng::Image>();
    EXPECT_EQ(toggle->sprite, "ui/toggle_off.svg");
    tap(kSettings + "MuteToggle");
    EXPECT_TRUE(eng::AudioSource::muted());
    EXPECT_EQ(engine->store.getInt(SoundManager::kMutedKey), 1);  // at once
    EXPECT_EQ(toggle->sprite, "ui/toggle_on.svg");
    key(eng::Key::Mute);  // the key, with the panel open: the toggle follows
    frames(1);
    EXPECT_FALSE(eng::AudioSource::muted());
    EXPECT_EQ(toggle->sprite, "ui/toggle_off.svg");
    EXPECT_EQ(engine->store.getInt(SoundManager::kMutedKey), 0);

    // Closed and opened again after the music changed elsewhere: the slider shows where it is now.
    tap(kSettings + "btnBack");
    sound().setMusicVolume(0.9f);
    tap("btnSetting");
    EXPECT_FLOAT_EQ(slider("MusicSlider")->value(), 0.9f);
}

TEST_F(DesktopMenuTest, ALockedDayShakesWithAKnockAndTheFirstTapOnAnOpenDaySaysWhatTheNextDoes) {
    openMenu();
    openChapter(1);
    eng::Transform* locked = find(button(3))->transform();
    tap(button(3));
    EXPECT_TRUE(sound().effectLocked->isPlaying());
    EXPECT_NE(banner().find("2"), std::string::npos) << banner();  // which day opens it
    advance(0.1);
    EXPECT_GT(std::abs(locked->localEulerAngles().z), 1.0f);  // mid-swing
    advance(0.4);
    EXPECT_NEAR(locked->localEulerAngles().z, 0, 1e-3);  // at rest again
    EXPECT_EQ(scene(), "01_MenuScene");

    // Day 21 carries the cursor on a fresh save; day 1 takes two taps, and the first one says so.
    advance(NoticeBanner::kShowTime + 0.1);
    EXPECT_EQ(banner(), "");
    tap(button(1));
    EXPECT_NE(banner().find("1"), std::string::npos) << banner();
    EXPECT_NE(banner().find("5"), std::string::npos) << banner();  // and what it costs
    EXPECT_EQ(scene(), "01_MenuScene");
    EXPECT_EQ(dm().getTiLi(), 100);
}

TEST_F(DesktopMenuTest, ClearedDaysLookDoneAndAnOlderSaveCountsTheDaysBeforeOpenOnes) {
    // A save from before the list was kept: days 1 to 3 were cleared, so 2 to 4 are open.
    for (int day = 2; day <= 4; ++day) dm().setLevelState(day, "p");
    EXPECT_EQ(ClearedDays::all(), (std::set<int>{1, 2, 3}));
    openMenu();
    openChapter(1);
    for (int day : {1, 2, 3}) {
        EXPECT_TRUE(active(button(day) + "/Cleared")) << day;
        EXPECT_EQ(find(button(day) + "/Text_blue")->getComponent<eng::Image>()->sprite, "ui/level_btn_green.svg");
    }
    EXPECT_FALSE(active(button(4) + "/Cleared"));  // open, not yet cleared
    EXPECT_EQ(find(button(4) + "/Text_blue")->getComponent<eng::Image>()->sprite, "ui/level_btn_blue.svg");
    EXPECT_FALSE(active(button(5) + "/Cleared"));

    // Day 20 cannot be told from the levels (day 21 is always open); once cleared it is kept.
    EXPECT_FALSE(ClearedDays::isCleared(20));
    dm().ClearLevel(20);
    EXPECT_TRUE(ClearedDays::isCleared(20));
    EXPECT_EQ(engine->store.getString(ClearedDays::kKey), "[1,2,3,20]");
    engine->store.setString(ClearedDays::kKey, "not a list");  // hand-edited: read as an older save
    EXPECT_EQ(ClearedDays::all(), (std::set<int>{1, 2, 3}));
}

TEST_F(DesktopMenuTest, EscapeClosesWhatIsOpenAndOtherwiseAsksBeforeQuitting) {
    openMenu();
    tap("btnSetting");
    key(eng::Key::Escape);
    EXPECT_FALSE(active(kMenu + "SettingLayer"));
    EXPECT_FALSE(active(kMenu + "QuitLayer"));
    key(eng::Key::Escape);
    EXPECT_TRUE(active(kMenu + "QuitLayer"));
    key(eng::Key::Escape);  // Escape again: no, stay
    EXPECT_FALSE(active(kMenu + "QuitLayer"));
    EXPECT_FALSE(engine->quitRequested());
    key(eng::Key::Escape);
    tap(kMenu + "QuitLayer/scene/btnYes");
    EXPECT_TRUE(engine->quitRequested());
}

TEST_F(DesktopMenuTest, EscapeIsEachScreensBackButtonAndWaitsWhileTheLayersSlide) {
    const auto centred = [&](const std::string& path) {
        return std::abs(find(kMenu + path)->transform()->position().x) < 1e-3f;
    };
    openMenu();
    openChapter(1);
    key(eng::Key::Escape);  // a chapter's days → the chapter chooser
    EXPECT_FALSE(active(kMenu + "QuitLayer"));
    key(eng::Key::Escape);  // while it slides: nothing
    advance(1.05);
    EXPECT_TRUE(centred("SelectLayer/PanelButtonChapter03"));
    EXPECT_FALSE(active(kMenu + "QuitLayer"));
    key(eng::Key::Escape);  // the chooser → the front layer
    advance(1.05);
    EXPECT_TRUE(centred("MainLayer"));
    EXPECT_FALSE(active(kMenu + "QuitLayer"));
    tap("btnAchievement");
    advance(1.05);
    key(eng::Key::Escape);  // the achievements → the front layer
    advance(1.05);
    EXPECT_TRUE(centred("MainLayer"));
    EXPECT_FALSE(active(kMenu + "QuitLayer"));
    key(eng::Key::Escape);  // only there does it ask
    EXPECT_TRUE(active(kMenu + "QuitLayer"));

    // The other screens: back to where they came from; a comic is skipped, as its skip button would.
    struct Case {
        const char* scene;
        const char* next;
    };
    dm().setManHua(0, DataManager::ManhuaState::r);
    for (const Case c :
         {Case{"00_TheManhuaScene", "01_MenuScene"}, Case{"00_TheAboutUsScene", "01_MenuScene"},
          Case{"00_TheHelpSceneSpine", "01_MenuScene"}, Case{"00_OpenSceneSpine01", "01_WhichDayStartScene"},
          Case{"00_OpenSceneSpine02", "01_WhichDayStartScene"}, Case{"00_OpenSceneSpine03", "01_WhichDayStartScene"},
          Case{"Day00", "01_MenuScene"}}) {
        SCOPED_TRACE(c.scene);
        gm().mSceneOfLast = GameManager::SceneOfLast::BackToWhichDayScene;
        load(c.scene);
        advance(0.5);
        loads.clear();
        key(eng::Key::Escape);
        frames(1);
        EXPECT_EQ(loads, std::vector<std::string>{c.next});
    }
    // In the gallery a message on top goes first.
    dm().setManHua(3, DataManager::ManhuaState::l);
    load("00_TheManhuaScene");
    loads.clear();
    tap("Main Camera/Canvas/3");
    ASSERT_TRUE(active("Main Camera/Canvas/TipsLayer"));
    key(eng::Key::Escape);
    EXPECT_FALSE(active("Main Camera/Canvas/TipsLayer"));
    EXPECT_TRUE(loads.empty());
}

TEST_F(DesktopMenuTest, TheDayCardCanBeTappedAwayAfterAMoment) {
    gm().m_selectedLevel = 3;
    load("01_WhichDayStartScene");
    loads.clear();
    EXPECT_FALSE(active("Main Camera/Canvas/TapHint"));
    tap("Main Camera/Canvas/m_whichday");  // at once: the tap that chose the day must not skip the card too
    EXPECT_TRUE(loads.empty());
    advance(0.8);
    EXPECT_TRUE(active("Main Camera/Canvas/TapHint"));
    tap("Main Camera/Canvas/m_whichday");
    EXPECT_EQ(loads, std::vector<std::string>{"Day03"});
}

}  // namespace
}  // namespace menus_test
