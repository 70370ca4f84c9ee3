// The two story scenes: the intro day's fixed script and the ending day's counter, last message and way out.
#include <gtest/gtest.h>

#include "engine/reflect/registry.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/notification_center.h"
#include "game/level/tips_layers.h"
#include "game/days/day_end.h"
#include "tests/game/menus/menus_fixture.h"

namespace menus_test {

// Hears "onClicked", the bar's hand-back of an item.
class HandBackRecorder : public eng::Component {
    ENG_COMPONENT(HandBackRecorder)
  public:
    // Object names in the order the posts arrive; "(none)" marks a post without a sender. Names
    // are stored as strings, so an entry does not depend on the object staying alive.
    std::vector<std::string> senders;
    // The recorder hears nothing until its start has run, so a test has to let a frame pass
    // between adding it and posting.
    void start() override { NotificationCenter::DefaultCenter()->AddObserver(this, "onClicked"); }
    void onClicked(const Notification& n) { senders.push_back(n.sender ? n.sender->gameObject()->name : "(none)"); }
};
ENG_REGISTER(HandBackRecorder, Component, t) {
    // The name here has to match the one given to AddObserver in start.
    t.handler("onClicked", &HandBackRecorder::onClicked);
}

namespace {

class EndingTest : public MenusTest {
  protected:
    void SetUp() override {
        MenusTest::SetUp();
        load("03_EndScene");
        // Starts the record empty, so the exact comparisons below cover just the loads the scene
        // itself asks for.
        loads.clear();
    }
    std::string counter() { return text("EndCounter/Counter/m_dayTips"); }
};

// Counting from 1 at 0.2 s a step, 201 takes 200 steps or 40 s, and 10 s gives about 51.
TEST_F(EndingTest, TheCounterClimbsFiveTimesASecondToExactly201) {
    EXPECT_EQ(counter(), "1");
    advance(10);
    const int atTen = std::stoi(counter());
    EXPECT_GE(atTen, 46);  // 0.2 s a count, give or take a frame
    EXPECT_LE(atTen, 52);
    // Now at 50 s, ten more than the count needs; the 5 s after that would add 25 if the counter
    // did not stop.
    advance(40);
    EXPECT_EQ(counter(), "201");
    advance(5);
    EXPECT_EQ(counter(), "201");
}

// The checks bracket the steps: the cover is gone by 3.05 s, the message is still hidden at 9.95 s
// and showing at 10.05 s.
TEST_F(EndingTest, TheLastMessageStaysUntilItsOkButtonOpensTheLevelSelection) {
    EXPECT_TRUE(active("EndCover/m_MenuScene"));
    advance(3.05);
    EXPECT_FALSE(active("EndCover/m_MenuScene"));
    EXPECT_TRUE(world().find("DayEnd/m_OCat") != nullptr);
    advance(6.9);
    EXPECT_FALSE(active("Main Camera/Canvas/tipsLayer"));
    EXPECT_EQ(world().find("DayEnd/m_OCat"), nullptr);  // in the girl's arms
    EXPECT_EQ(world().find("DayEnd/m_OActorGirl")->getComponent<eng::SpriteAnimator>()->currentClip(), "girlWinGame");
    advance(0.1);
    ASSERT_TRUE(active("Main Camera/Canvas/tipsLayer"));
    EXPECT_EQ(text("Main Camera/Canvas/tipsLayer/panel/TipsText"),
              "这就是我和小猫的四十天。谢谢你一直陪着我们！—— 完 ——");
    EXPECT_TRUE(world().find("Main Camera/Canvas/tipsLayer")->getComponent<tipsLayerController>()->isOverWrite);
    // The message alone must not leave the scene; the load has to come from the tap.
    EXPECT_TRUE(loads.empty());
    // Set to another value first, so that finding scenetype02 afterwards proves the button wrote
    // it.
    gm().m_sceneType = GameManager::SceneType::scenetype01;
    tap("Main Camera/Canvas/tipsLayer/panel/btnBack");
    EXPECT_EQ(loads, std::vector<std::string>{"01_MenuScene"});
    EXPECT_EQ(gm().m_sceneType, GameManager::SceneType::scenetype02);
}

TEST_F(EndingTest, StopsTheMusicAndHandsADroppedItemBackAfterAMoment) {
    EXPECT_FALSE(world().find("SoundManager/bmgSource")->getComponent<eng::AudioSource>()->isPlaying());
    EXPECT_TRUE(world().find("SoundManager/effectEnd")->getComponent<eng::AudioSource>()->isPlaying());
    auto* recorder = world().create("Recorder")->addComponent<HandBackRecorder>();
    eng::GameObject* item = world().create("Imageitem07doumaobang_1");
    // Lets the recorder's start register it before the drop is posted.
    frames(1);
    NotificationCenter::DefaultCenter()->PostNotification(item->transform(), "onDragEventHandle");
    // The hand-back must not come within these two frames, yet must be there 0.05 s later. Its
    // sender has to lead back to the dropped item, which the name shows.
    frames(2);
    EXPECT_TRUE(recorder->senders.empty());
    advance(0.05);
    EXPECT_EQ(recorder->senders, std::vector<std::string>{"Imageitem07doumaobang_1"});
}

// ---- the intro day ----

class IntroTest : public MenusTest {
  protected:
    void SetUp() override {
        MenusTest::SetUp();
        load("Day00");
        loads.clear();
    }
    std::string clipOf(const char* path) {
        return world().findAny(path)->getComponent<eng::SpriteAnimator>()->currentClip();
    }
    eng::Vec3 at(const char* path) { return world().findAny(path)->transform()->position(); }
};

// Checks fall 0.05 s past the whole second, at 3.05, 4.05, 12.05, 15.05, 18.05, 21.05 and 24.05 s,
// so a step due on the second has run. The extra look at 11.95 s pins the arrival at the photo to
// the tenth of a second before 12.05 s.
TEST_F(IntroTest, PlaysItsStepsOnTimeAndEndsInTheMenu) {
    const char* cat = "Day00/mActorCat";
    const char* girl = "Day00/GirlStage/mActorGirl";
    EXPECT_EQ(clipOf(cat), "catsleep");
    advance(3.05);
    EXPECT_EQ(clipOf(cat), "catJump");
    advance(1);
    EXPECT_EQ(clipOf(cat), "catRun");
    advance(7.9);  // 11.95 s: the girl still walks
    EXPECT_EQ(clipOf(girl), "girlDuanZheMaoLiang");
    EXPECT_FALSE(active("Day00/mMaoLiang"));
    advance(0.1);
    EXPECT_EQ(clipOf(girl), "girlPazhezhao");
    EXPECT_TRUE(active("Day00/mMaoLiang"));
    EXPECT_NEAR(at(girl).x, -1.984739f, 1e-3f);
    advance(3);
    EXPECT_EQ(clipOf(girl), "girlDun");
    advance(3);
    EXPECT_EQ(clipOf(girl), "girlKaibingxiang");
    EXPECT_EQ(clipOf("Day00/mActorBingXiang"), "opengate");
    advance(3);
    EXPECT_EQ(clipOf(girl), "girlMeizhaodao");
    EXPECT_TRUE(active("Main Camera/Canvas/mWhereMyCat"));
    EXPECT_NEAR(at(girl).y, -1.700136f, 1e-3f);
    EXPECT_FLOAT_EQ(world().findAny(girl)->transform()->localScale().x, 0.9f);
    EXPECT_TRUE(loads.empty());
    advance(3);
    EXPECT_EQ(loads, std::vector<std::string>{"01_MenuScene"});
}

TEST_F(IntroTest, ASkipLeavesNoStepToRunLater) {
    advance(5);
    tap("btnSkip");
    EXPECT_EQ(loads, std::vector<std::string>{"01_MenuScene"});
    // Runs on to 30 s, past the 24.05 s by which the unskipped script has loaded the menu, so a
    // step that survived the skip would show as a second load.
    advance(25);
    EXPECT_EQ(loads.size(), 1u);
    EXPECT_EQ(scene(), "01_MenuScene");
}

}  // namespace
}  // namespace menus_test
