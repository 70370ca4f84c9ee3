#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/reflect/registry.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/graphics.h"
#include "game/core/data_manager.h"
#include "game/core/level_interfaces.h"
#include "game/core/notification_center.h"
#include "game/core/prefs.h"
#include "game/core/tili_panel_controller.h"
#include "tests/game/core/core_fixture.h"

namespace core_test {

// Stands in for the persistent reward dispatcher.
class RewardRecorder : public eng::Component, public RewardDispatch {
    ENG_COMPONENT(RewardRecorder)
public:
    std::vector<bool> requests;
    void requestReward(bool isTiLiRequest) override { requests.push_back(isTiLiRequest); }
};
ENG_REGISTER(RewardRecorder, Component, t) {}

namespace {

class StaminaTest : public CoreTest {
protected:
    DataManager& dm() { return *DataManager::instance; }
    struct Panel {
        TiLiPanelController* ctl;
        eng::Text *num, *time, *change;
        eng::KeyframeAnimation* effect;
        eng::GameObject* offer;
    };
    // A stamina panel with all its parts, started.
    Panel panel() {
        eng::GameObject* root = engine->world.create("TiLiPanel");
        auto text = [&](const char* name) {
            return engine->world.create(name, root->transform())->addComponent<eng::Text>();
        };
        Panel p{root->addComponent<TiLiPanelController>(), text("num"), text("time"), text("change"), nullptr, nullptr};
        p.effect = p.change->gameObject()->addComponent<eng::KeyframeAnimation>();
        p.effect->times = {0, 0.5f};
        p.effect->loop = false;
        p.offer = engine->world.create("AddTiLiYNLayer", root->transform());
        p.offer->setActive(false);
        p.ctl->mTiliNum = p.num;
        p.ctl->mTextTime = p.time;
        p.ctl->mTiliChangeNum = p.change;
        p.ctl->mEffectAnimation = p.effect;
        p.ctl->mAddTiLiYNLayer = p.offer;
        frames(1);
        return p;
    }
};

TEST_F(StaminaTest, ChangesArePaidInFullCappedAt200AndAnnounced) {
    loadLogo();
    Panel p = panel();
    struct Case {
        int stamina, change;
        bool accepted;
        int after;
        const char* effect;  // the change effect's text; "" when none shows
    };
    const Case cases[] = {
        {5, -5, true, 0, "-5"},       // starting a day with exactly enough
        {4, -5, false, 4, ""},        // refused: nothing is taken
        {190, 5, true, 195, "+5"},    // a cleared day
        {198, 5, true, 200, "+5"},    // cut at the cap, shown as the whole gain
        {190, 20, true, 200, "+20"},  // an accepted offer
        {100, 0, false, 100, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stamina) + " " + std::to_string(c.change));
        Prefs::TiLiNum(c.stamina);
        p.change->setText("");
        p.effect->stop();
        EXPECT_EQ(dm().setTiLi(c.change), c.accepted);
        EXPECT_EQ(dm().getTiLi(), c.after);
        EXPECT_EQ(p.change->text, c.effect);
        EXPECT_EQ(p.effect->isPlaying(), *c.effect != '\0');
    }
}

TEST_F(StaminaTest, TheCountdownText) {
    struct Case {
        long long time;
        const char* text;
    };
    for (const Case& c : {Case{300, "  [04:59] "}, Case{1, "  [00:00] "}, Case{61, "  [01:00] "},
                          Case{60, "  [00:59] "}, Case{121, "  [02:00] "}})
        EXPECT_EQ(TiLiPanelController::GetTime(c.time), c.text) << c.time;
}

TEST_F(StaminaTest, TheClockGrantsByTotalPlayTimeAndSavesEveryMinute) {
    store().setString("key_gameInit", "true");
    store().setInt("TiLiNum", 100);
    store().setString("LifeTime", "120");
    loadLogo();  // the first tick comes when the manager starts
    EXPECT_EQ(dm().getLifeTime(), 121);
    EXPECT_EQ(dm().getAwardTime(), 299);
    advance(58);  // tick 59
    EXPECT_EQ(store().getString("LifeTime"), "120");
    advance(1);  // tick 60: 180 s of play
    EXPECT_EQ(store().getString("LifeTime"), "180");
    advance(119);  // tick 179
    EXPECT_EQ(dm().getLifeTime(), 299);
    EXPECT_EQ(dm().getAwardTime(), 121);  // the countdown started at 300 although the grant comes sooner
    EXPECT_EQ(dm().getTiLi(), 100);
    advance(1);  // tick 180
    EXPECT_EQ(dm().getLifeTime(), 300);
    EXPECT_EQ(dm().getTiLi(), 105);
    EXPECT_EQ(dm().getAwardTime(), 300);
    EXPECT_EQ(store().getString("LifeTime"), "300");
    advance(300);
    EXPECT_EQ(dm().getTiLi(), 110);
}

TEST_F(StaminaTest, ThePanelFollowsTheClockAndAPanelOfAnEndedSceneIsLeftAlone) {
    loadLogo();
    Panel p = panel();
    EXPECT_EQ(p.num->text, "...");
    EXPECT_EQ(p.time->text, "");
    advance(1);
    EXPECT_EQ(p.num->text, "100");
    EXPECT_EQ(p.time->text, "  [04:58] ");  // the second's countdown, shown before that second's tick
    EXPECT_EQ(dm().getAwardTime(), 298);

    // The scene ends: the manager still holds the old panel's receivers, which must now do nothing.
    engine->world.requestSceneLoad("00_LogoScene");
    frames(2);
    ASSERT_TRUE(dm().ActionOneSecondPassed);
    advance(2);
    EXPECT_TRUE(dm().setTiLi(5));
    EXPECT_EQ(dm().getTiLi(), 105);
    Panel next = panel();
    EXPECT_TRUE(dm().setTiLi(-5));
    EXPECT_EQ(next.change->text, "-5");
}

TEST_F(StaminaTest, TheOfferOpensOnRequestClosesOnGrantAndAsksTheRewardDispatcher) {
    loadLogo();
    Panel p = panel();
    NotificationCenter* center = NotificationCenter::DefaultCenter();
    Prefs::TiLiNum(4);
    if (!dm().setTiLi(-5)) center->PostNotification(nullptr, "showAddTiLiYNLayer");
    EXPECT_TRUE(p.offer->activeSelf());
    center->PostNotification(nullptr, "hideAddTiLiYNLayer");
    EXPECT_FALSE(p.offer->activeSelf());
    p.ctl->showAddTiLiYNLayer();
    p.ctl->callback_btnNo();
    EXPECT_FALSE(p.offer->activeSelf());

    // Without a reward dispatcher (the logo scene's own is taken away) a yes is logged and grants nothing.
    if (eng::GameObject* real = engine->world.findAny("adController")) engine->world.destroyImmediate(real);
    auto mark = eng::Log::nextIndex();
    p.ctl->callback_btnYes();
    EXPECT_TRUE(logged(mark, "no reward dispatcher"));
    eng::GameObject* ad = engine->world.create("adController");
    engine->world.markPersistent(ad);
    auto* reward = ad->addComponent<RewardRecorder>();
    p.ctl->callback_btnYes();
    EXPECT_EQ(reward->requests, std::vector<bool>{true});

    // Destroyed, the panel gives up "showAddTiLiYNLayer" (the other registration is pruned later).
    engine->world.destroy(p.ctl->gameObject());
    frames(1);
    EXPECT_EQ(center->notifications.count("showAddTiLiYNLayer"), 0u);
    EXPECT_EQ(center->notifications.count("hideAddTiLiYNLayer"), 1u);
}

TEST_F(StaminaTest, APanelWithoutItsPartsStillWorks) {
    loadLogo();
    eng::GameObject* bare = engine->world.create("BarePanel");
    bare->addComponent<TiLiPanelController>();
    frames(1);
    advance(2);
    EXPECT_TRUE(dm().setTiLi(5));
    NotificationCenter::DefaultCenter()->PostNotification(nullptr, "showAddTiLiYNLayer");
    NotificationCenter::DefaultCenter()->PostNotification(nullptr, "hideAddTiLiYNLayer");
    EXPECT_EQ(dm().getTiLi(), 105);
}

}  // namespace
}  // namespace core_test
