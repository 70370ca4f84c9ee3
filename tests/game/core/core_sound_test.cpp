/*
 * Drives the game's sound manager against a headless audio device and checks which clip sounds,
 * when it starts and what cuts it off. The fixture loads the logo scene and takes the manager that
 * scene leaves in SoundManager::instance; the tests then call its operations and step simulated
 * time. Results are read in two ways: from the AudioSource itself, or by voice number from the
 * device, which can tell a clip that went on from one that was started again. Voice numbers count
 * from the first sound of a test, so an extra sound early in a test shifts the later ones.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/audio/clip_info.h"
#include "engine/platform/headless/headless_backend.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/controls.h"
#include "game/core/setting_layer_controller.h"
#include "game/core/sound_manager.h"
#include "tests/game/core/core_fixture.h"

namespace core_test {
namespace {

class SoundTest : public CoreTest {
protected:
    // The manager is looked up only after the logo scene has loaded. A failed ASSERT here makes
    // gtest skip the test body, so the tests use sm without checking it.
    void SetUp() override {
        CoreTest::SetUp();
        loadLogo();
        sm = SoundManager::instance.get();
        ASSERT_NE(sm, nullptr);
    }
    // Voices are numbered in the order they start; the headless device tells whether one still sounds.
    eng::HeadlessAudio& audio() { return static_cast<eng::HeadlessAudio&>(backend().audio()); }
    SoundManager* sm = nullptr;
};

TEST_F(SoundTest, EveryOperationPlaysItsOwnSourceWithItsClip) {
    using Op = void (*)(SoundManager&);
    // One row ties an operation to the source it must play. The source name doubles as the
    // expected clip name, and field is a pointer to member, so one loop can reach any of the
    // manager's sources.
    struct Case {
        const char* source;
        Op op;
        eng::Ref<eng::AudioSource> SoundManager::*field;
        double delay;
    };
    const Case cases[] = {
        {"bmgSource", [](SoundManager& s) { s.bmgSourcePlay(); }, &SoundManager::bmgSource, 0},
        {"btnSource", [](SoundManager& s) { s.effect_btnSource(); }, &SoundManager::btnSource, 0},
        {"effctmanlaugh", [](SoundManager& s) { s.effect_manlaugh(); }, &SoundManager::effctmanlaugh, 1.0},
        {"effctSmokeCat", [](SoundManager& s) { s.effect_catsmoke(); }, &SoundManager::effctSmokeCat, 0.01},
        {"effectYouxijiClicked", [](SoundManager& s) { s.effect_youxijiClicked(); },
         &SoundManager::effectYouxijiClicked, 0},
        {"effectYouxijiYaoGan", [](SoundManager& s) { s.effect_youxijiYaoGan(); }, &SoundManager::effectYouxijiYaoGan,
         0},
        {"effectYouxijiBtn", [](SoundManager& s) { s.effect_YouxijiBtn(); }, &SoundManager::effectYouxijiBtn, 0},
        {"effectYouxijiMeiZhongJiang", [](SoundManager& s) { s.effectYouxiji_MeiZhongJiang(); },
         &SoundManager::effectYouxijiMeiZhongJiang, 0},
        {"effectYouxijiZhongJiang", [](SoundManager& s) { s.effectYouxiji_ZhongJiang(); },
         &SoundManager::effectYouxijiZhongJiang, 0},
        {"effectBomb", [](SoundManager& s) { s.effect_Bomb(); }, &SoundManager::effectBomb, 0},
        {"effectCatHappy", [](SoundManager& s) { s.effect_CatHappy(); }, &SoundManager::effectCatHappy, 0},
        {"effectLieFeng", [](SoundManager& s) { s.effect_LieFeng(); }, &SoundManager::effectLieFeng, 0},
        {"effectGameClear", [](SoundManager& s) { s.effect_Clear(); }, &SoundManager::effectGameClear, 0},
        {"effectGameLose", [](SoundManager& s) { s.effect_Lose(); }, &SoundManager::effectGameLose, 0},
        {"effectEnd", [](SoundManager& s) { s.effect_End(); }, &SoundManager::effectEnd, 0},
        {"effectcheer", [](SoundManager& s) { s.effect_Cheer(); }, &SoundManager::effectcheer, 0},
        {"effectLocked", [](SoundManager& s) { s.effect_Locked(); }, &SoundManager::effectLocked, 0},
    };
    // Taken before the loop, so the log check after it covers every row at once.
    const auto mark = eng::Log::nextIndex();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        eng::AudioSource* src = (sm->*c.field).get();
        ASSERT_NE(src, nullptr);
        EXPECT_EQ(src->clip, c.source);
        EXPECT_EQ(src->gameObject()->transform()->parent(), sm->transform());
        EXPECT_FALSE(eng::findClipFile(c.source).empty());
        c.op(*sm);
        // A delayed source must be silent right after the call and until one frame before its
        // time. For the 1.0 s laugh that is 59 frames of silence, and the 60th brings the sound.
        // For 0.01 s the step is negative (0.01 - 0.0167), so the sound is due on the single frame
        // that follows.
        if (c.delay > 0) {
            EXPECT_FALSE(src->isPlaying());
            advance(c.delay - 1.0 / 60);
            EXPECT_FALSE(src->isPlaying());
            frames(1);
        }
        EXPECT_TRUE(src->isPlaying());
        EXPECT_GT(src->clipLength(), 0.0);
    }
    EXPECT_FALSE(logged(mark, "audio clip"));
    EXPECT_TRUE(sm->isMusicOn());
}

// Voice 0 is the first start of the music. If it still sounds, nothing was restarted; if it has
// stopped while the source plays, a newer voice has taken over.
TEST_F(SoundTest, MusicIsNotRestartedByItsOwnPlayButIsByADirectOne) {
    sm->bmgSourcePlay();
    ASSERT_TRUE(audio().isPlaying(0));
    advance(30);  // longer than the tune: it loops
    sm->bmgSourcePlay();
    EXPECT_TRUE(audio().isPlaying(0));  // the first voice goes on
    sm->bmgSource->play();              // what the reward dispatch does
    EXPECT_FALSE(audio().isPlaying(0));
    EXPECT_TRUE(sm->bmgSource->isPlaying());
    sm->stopbmgSourcePlay();
    EXPECT_FALSE(sm->bmgSource->isPlaying());
    // Stopping must leave the loop flag set, or the music started again below would end after one
    // pass.
    EXPECT_TRUE(sm->bmgSource->loop);
    sm->bmgSourcePlay();
    EXPECT_TRUE(sm->bmgSource->isPlaying());
}

// Both halves ask for the same sound again halfway through the clip and look just after the first
// start would have ended. A dropped request leaves silence there, while a restart is still
// sounding.
TEST_F(SoundTest, TheDialTickIsNeverCutShortButTheButtonClickIs) {
    eng::AudioSource* tick = sm->effectYouxijiClicked.get();
    sm->effect_youxijiClicked();
    const double len = tick->clipLength();
    // With a clip of just 3 frames the second step would be 1 + 2 = 3 frames, so even a restarted
    // clip would have ended and the check would prove nothing.
    ASSERT_GT(len, 3.0 / 60);
    frames(static_cast<int>(len * 60 / 2));
    sm->effect_youxijiClicked();  // lost
    // The two extra frames make up for both halves being rounded down. A clip of 0.5 s gives 15 +
    // 17 = 32 frames, past its 30, whereas a restart at frame 15 would last until frame 45.
    frames(static_cast<int>(len * 60 / 2) + 2);
    EXPECT_FALSE(tick->isPlaying());

    eng::AudioSource* click = sm->btnSource.get();
    sm->effect_btnSource();
    const double clickLen = click->clipLength();
    ASSERT_GT(clickLen, 3.0 / 60);
    frames(static_cast<int>(clickLen * 60 / 2));
    sm->effect_btnSource();  // starts over
    frames(static_cast<int>(clickLen * 60 / 2) + 2);
    EXPECT_TRUE(click->isPlaying());
    advance(clickLen);
    EXPECT_FALSE(click->isPlaying());
}

// The calls come at 0 and 0.5 s, so the laughs start at 1.0 and 1.5 s as voices 0 and 1. The
// second call neither cancels nor postpones the first.
TEST_F(SoundTest, TwoLaughsWithinASecondEachComeASecondAfterTheirCall) {
    eng::AudioSource* laugh = sm->effctmanlaugh.get();
    sm->effect_manlaugh();
    advance(0.5);
    sm->effect_manlaugh();
    advance(0.5);  // the first call's second has passed
    ASSERT_TRUE(laugh->isPlaying());
    ASSERT_TRUE(audio().isPlaying(0));
    // A shorter clip would have run out by itself before the second laugh, and voice 0 being
    // silent would then not show that it was cut.
    ASSERT_GT(laugh->clipLength(), 0.5);
    advance(0.5);  // the second laugh starts the clip over
    EXPECT_FALSE(audio().isPlaying(0));
    EXPECT_TRUE(audio().isPlaying(1));
}

TEST_F(SoundTest, ADelayedEffectStillSoundsAfterTheSceneThatAskedForItIsGone) {
    sm->effect_manlaugh();
    // The scene changes while the one-second wait is still running, so the wait must not depend on
    // the objects of the old scene.
    engine->world.requestSceneLoad("00_LogoScene");
    frames(2);
    EXPECT_EQ(SoundManager::instance.get(), sm);
    advance(1);
    EXPECT_TRUE(sm->effctmanlaugh->isPlaying());
}

// The settings layer is built by hand with only the parts its controller uses. Voice 0 is the
// music and voice 1 the bomb effect, which lets the device show their volumes separately.
TEST_F(SoundTest, TheVolumeSliderSilencesOnlyTheMusicAndSurvivesAnotherSoundManager) {
    eng::GameObject* layer = engine->world.create("SettingLayer");
    auto* slider = engine->world.create("Slider", layer->transform())->addComponent<eng::Slider>();
    auto* cat = engine->world.create("cat")->addComponent<eng::SpriteRenderer>();
    cat->sortingOrder = 1;
    eng::GameObject* privacy = engine->world.create("yinsipanel");
    privacy->setActive(false);
    auto* settings = layer->addComponent<SettingLayerController>();
    settings->mSlider = slider;
    settings->catobj = cat;
    settings->yinsipanel = privacy;
    // Full volume is set without a notification, so the first change the controller hears of is
    // the 0.3 below.
    slider->setValueWithoutNotify(1);
    // One frame lets the controller start before the slider is moved.
    frames(1);

    sm->bmgSourcePlay();
    const auto mark = eng::Log::nextIndex();
    slider->setValue(0.3f);
    EXPECT_TRUE(logged(mark, "0.3"));
    EXPECT_FLOAT_EQ(audio().volume(0), 0.3f);
    slider->setValue(0);
    sm->effect_Bomb();
    EXPECT_FLOAT_EQ(audio().volume(0), 0.0f);
    EXPECT_FLOAT_EQ(audio().volume(1), 1.0f);
    EXPECT_TRUE(audio().isPlaying(1));

    settings->callback_btnyinsi();
    // The sprite's order drops from 1 to -1 as the privacy panel is shown.
    EXPECT_EQ(cat->sortingOrder, -1);
    EXPECT_TRUE(privacy->activeSelf());
    settings->callback_BtnBack();
    EXPECT_FALSE(layer->activeSelf());
    EXPECT_TRUE(sm->btnSource->isPlaying());

    slider->setValue(0.5f);  // the layer is hidden, but its slider still sets the music
    engine->world.requestSceneLoad("00_LogoScene");
    frames(2);
    EXPECT_EQ(SoundManager::instance.get(), sm);
    // Loading the logo scene again must leave the first manager as the only one, with its volume
    // of 0.5 and with voice 0 still sounding, so the music was not restarted.
    EXPECT_EQ(countObjects("SoundManager"), 1);
    EXPECT_FLOAT_EQ(sm->bmgSource->volume, 0.5f);
    EXPECT_TRUE(audio().isPlaying(0));
}

}  // namespace
}  // namespace core_test
