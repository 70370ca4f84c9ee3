// The sound settings kept in the save, the player told when the save cannot be written, and the stamina "+"
// button's message.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/audio/audio_source.h"
#include "engine/platform/headless/headless_backend.h"
#include "game/core/localization.h"
#include "game/core/notice_banner.h"
#include "game/core/sound_manager.h"
#include "game/core/tili_panel_controller.h"
#include "tests/game/core/core_fixture.h"

namespace core_test {
namespace {

class PlayerSettingsTest : public CoreTest {};

TEST_F(PlayerSettingsTest, TheSavedSettingsAreTheSoundOfTheNextRunAndBadValuesAreBroughtIntoRange) {
    struct Case {
        int music, effects, muted;
        float wantMusic, wantEffects;
        bool wantMuted;
    };
    const Case cases[] = {
        {40, 70, 0, 0.4f, 0.7f, false},
        {0, 100, 1, 0.0f, 1.0f, true},
        {250, -3, 7, 1.0f, 0.0f, true},  // a hand-edited save
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.music);
        TearDown();
        SetUp();
        store().setInt(SoundManager::kMusicVolumeKey, c.music);
        store().setInt(SoundManager::kEffectsVolumeKey, c.effects);
        store().setInt(SoundManager::kMutedKey, c.muted);
        loadLogo();
        SoundManager* sm = SoundManager::instance.get();
        ASSERT_NE(sm, nullptr);
        EXPECT_FLOAT_EQ(sm->musicVolume(), c.wantMusic);
        EXPECT_FLOAT_EQ(sm->effectsVolume(), c.wantEffects);
        EXPECT_EQ(sm->muted(), c.wantMuted);
        sm->bmgSourcePlay();
        sm->effect_Bomb();
        auto& audio = static_cast<eng::HeadlessAudio&>(backend().audio());
        EXPECT_FLOAT_EQ(audio.volume(0), c.wantMuted ? 0 : c.wantMusic);
        EXPECT_FLOAT_EQ(audio.volume(1), c.wantMuted ? 0 : c.wantEffects);
    }
}

TEST_F(PlayerSettingsTest, AFreshSaveSoundsFullAndAChangeIsSavedOnceItRests) {
    loadLogo();
    SoundManager* sm = SoundManager::instance.get();
    EXPECT_FLOAT_EQ(sm->musicVolume(), 1.0f);
    EXPECT_FLOAT_EQ(sm->effectsVolume(), 1.0f);
    EXPECT_FALSE(sm->muted());
    EXPECT_TRUE(sm->bmgSource->music);
    for (float v : {0.9f, 0.6f, 0.3f}) {
        sm->setMusicVolume(v);
        frames(1);
    }
    EXPECT_FALSE(store().hasKey(SoundManager::kMusicVolumeKey));
    advance(SoundManager::kSaveDelay);
    EXPECT_EQ(store().getInt(SoundManager::kMusicVolumeKey), 30);
    EXPECT_EQ(store().getInt(SoundManager::kEffectsVolumeKey), 100);
    sm->setEffectsVolume(0.55f);
    engine->world.destroy(sm->gameObject());  // the game ends before the pause is over
    frames(1);
    EXPECT_EQ(store().getInt(SoundManager::kEffectsVolumeKey), 55);
}

TEST_F(PlayerSettingsTest, ASaveThatCannotBeWrittenIsToldOnceAndShownUntilItCanBeAgain) {
    const std::string dir = tempDir("save");
    ASSERT_TRUE(store().open(dir));
    // Where the save must go stands a folder: every write fails, as on a full disk.
    const std::string blocker = dir + "/prefs.json";
    std::filesystem::create_directories(blocker + "/inside");
    const std::size_t since = eng::Log::nextIndex();
    loadLogo();  // the first run writes its set-up
    advance(0.5);
    eng::GameObject* banner = engine->world.findAny("NoticeBanner/NoticeCanvas/Panel");
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(banner->activeInHierarchy());  // the store says its first write failed
    auto* text = banner->getComponentInChildren<eng::Text>();
    EXPECT_EQ(text->text, LocalizationManager::GetInstance().GetValue("SaveFailing"));
    advance(3);
    EXPECT_EQ(eng::Log::countSince(since, "progress is not being saved"), 1);
    EXPECT_TRUE(NoticeBanner::instance->savingFails());

    std::filesystem::remove_all(blocker);
    advance(61);  // however long the store pauses between tries (up to a minute)
    EXPECT_FALSE(banner->activeInHierarchy());
    EXPECT_EQ(eng::Log::countSince(since, "progress is being saved again"), 1);
    EXPECT_TRUE(std::filesystem::exists(dir + "/prefs.json"));
}

TEST(StaminaOffer, TheMessageFitsTheStaminaThePlayerHas) {
    struct Case {
        int stamina;
        const char* key;
        bool offer;
    };
    const Case cases[] = {
        {0, "uiAddTiLi", true},           {4, "uiAddTiLi", true},  // too little to start a day
        {5, "uiAddTiLiMore", true},       {95, "uiAddTiLiMore", true},      {180, "uiAddTiLiMore", true},
        {181, "uiAddTiLiNearFull", true}, {199, "uiAddTiLiNearFull", true},  // a grant would be cut at 200
        {200, "uiAddTiLiFull", false},
    };
    for (const Case& c : cases) {
        bool offer = !c.offer;
        EXPECT_STREQ(TiLiPanelController::addTiLiMessage(c.stamina, offer), c.key) << c.stamina;
        EXPECT_EQ(offer, c.offer) << c.stamina;
    }
}

}  // namespace
}  // namespace core_test
