// Switches and devices: their taps, their timed effects and the taps they ignore.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/sprite_renderer.h"
#include "game/objects/devices_timed.h"
#include "game/objects/devices_props.h"
#include "game/objects/devices_switches.h"
#include "tests/game/objects/furniture_fixture.h"

namespace furniture_test {
namespace {

// The object must have a SpriteRenderer; the result of getComponent is used unchecked.
float alphaOf(eng::GameObject* go) {
    return go->getComponent<eng::SpriteRenderer>()->color.a;
}

// The overlay lags behind the switch: it is still hidden 0.2 seconds after the tap and shown at
// 0.35. The clip, the state and the notifications change at once, so they are checked before any
// time passes.
TEST_F(DeviceTest, ALightSwitchTogglesAndTheDarkOverlayFollowsAMomentLater) {
    using S = OBJkaiguan02Controller::StateKaiGuan;
    build(scene({plain("Mengban", false), tappable("OBJkaiguan", "kaiguan", R"({"type": "OBJkaiguan02Controller",
                          "m_uiShoudiantongMengban": "Mengban"})")}));
    auto* sw = find("OBJkaiguan")->getComponent<OBJkaiguan02Controller>();
    EXPECT_EQ(sw->mStateKaiGuan, S::StateOn);
    tap("OBJkaiguan");
    EXPECT_EQ(clipOf("OBJkaiguan"), "trunOff");
    EXPECT_EQ(sw->mStateKaiGuan, S::StateOff);
    EXPECT_EQ(heardCount("KaiguanTurnOff"), 1);
    EXPECT_EQ(heardCount("kaiguan02Clicked"), 1);
    // The first post is compared by name because the order matters here: listeners learn of the
    // new state before they hear of the tap.
    ASSERT_EQ(heard().front().name, "KaiguanTurnOff") << "the state change is told before the tap";
    advance(0.2);
    EXPECT_FALSE(active("Mengban"));
    advance(0.15);
    EXPECT_TRUE(active("Mengban"));
    tap("OBJkaiguan");
    EXPECT_EQ(clipOf("OBJkaiguan"), "trunOn");
    EXPECT_EQ(heardCount("KaiguanTurnOn"), 1);
    advance(0.35);
    EXPECT_FALSE(active("Mengban"));
}

TEST_F(DeviceTest, TheBombSwitchIgnoresTapsUntilReadyAndTurnsOffOnlyOnce) {
    using S = OBJkaiguan03Controller::StateKaiGuan;
    build(scene(
        {plain("Mengban", false), tappable("Imageitem29Kaiguan02", "kaiguan03", R"({"type": "OBJkaiguan03Controller",
                          "m_uiShoudiantongMengban": "Mengban"})")}));
    auto* sw = find("Imageitem29Kaiguan02")->getComponent<OBJkaiguan03Controller>();
    struct Step {
        bool ready;
        S after;
        int turnOffs;  // "KaiguanTurnOff" so far
    };
    // Two taps while not ready change nothing, the third turns the light off, and the fourth finds
    // it off and must not turn it on again. So turnOffs ends at 1 although two taps came while
    // ready.
    const Step steps[] = {
        {false, S::StateOn, 0}, {false, S::StateOn, 0}, {true, S::StateOff, 1}, {true, S::StateOff, 1}};
    int taps = 0;
    for (const Step& s : steps) {
        // The test sets the flag directly, in place of whatever makes the switch ready in the
        // game.
        sw->isReadySwitch = s.ready;
        tap("Imageitem29Kaiguan02");
        ++taps;
        EXPECT_EQ(sw->mStateKaiGuan, s.after);
        EXPECT_EQ(heardCount("KaiguanTurnOff"), s.turnOffs);
        EXPECT_EQ(heardCount("kaiguan03Clicked"), taps) << "every tap is told";
    }
    advance(0.25);
    EXPECT_TRUE(active("Mengban"));
}

// One switch drives two other objects, and both must follow it each way: the lamp changes its
// clip, while the flash is switched off and on as an object. Its flicker is a change of alpha, so
// 0.3 seconds are allowed for it to leave 1.
TEST_F(DeviceTest, TheGeneratorSwitchWorksLampAndFlash) {
    build(scene(
        {R"({"name": "Lamp", "components": [{"type": "SpriteRenderer", "set": "fadianji_state"}, {"type": "SpriteAnimator"}]})",
         R"({"name": "Flash", "components": [{"type": "SpriteRenderer", "set": "fadianji_flash"}]})",
         tappable("Switch", "fadianji_kaiguan", R"({"type": "OBJFadianjiKaiGuanController",
                          "m_OBJFadianjiState": "Lamp", "m_OBJFlash": "Flash"})")}));
    advance(0.3);
    EXPECT_LT(alphaOf(find("Flash")), 1) << "the light flickers";
    tap("Switch");
    EXPECT_EQ(clipOf("Switch"), "kaiguanOff");
    EXPECT_EQ(clipOf("Lamp"), "stateOff");
    EXPECT_FALSE(active("Flash"));
    tap("Switch");
    EXPECT_EQ(clipOf("Switch"), "kaiguanOn");
    EXPECT_EQ(clipOf("Lamp"), "stateOn");
    EXPECT_TRUE(active("Flash"));
    EXPECT_EQ(heardCount("FDJKaiGuanClicked"), 2);
}

TEST_F(DeviceTest, TwoXRayTapsWithinTheFlashTakeOnePicture) {
    build(scene({tappable("OBJXguangjikaiguan", "xguangji_kaiguan", R"({"type": "OBJXguangjikaiguanController"})")}));
    tap("OBJXguangjikaiguan");
    // The button vanishes through its alpha alone; its object is not checked as inactive, and the
    // same object is tapped again below.
    EXPECT_EQ(alphaOf(find("OBJXguangjikaiguan")), 0) << "the button vanishes";
    advance(0.05);
    // This tap falls into the flash and must be swallowed. Otherwise the On and Off counts below
    // would reach 2.
    tap("OBJXguangjikaiguan");
    advance(0.3);
    EXPECT_EQ(heardCount("OBJXguangjikaiguanOn"), 1);
    EXPECT_EQ(heardCount("OBJXguangjikaiguanOff"), 1);
    EXPECT_EQ(alphaOf(find("OBJXguangjikaiguan")), 1);
    tap("OBJXguangjikaiguan");
    EXPECT_EQ(heardCount("OBJXguangjikaiguanOn"), 2) << "after the flash it works again";
}

TEST_F(DeviceTest, TheXRayScreenShowsOnePictureByNumber) {
    build(scene({R"({"name": "c1", "components": [{"type": "SpriteRenderer"}]})",
                 R"({"name": "c2", "components": [{"type": "SpriteRenderer"}]})",
                 R"({"name": "c3", "components": [{"type": "SpriteRenderer"}]})",
                 R"({"name": "OBJTV", "components": [{"type": "OBJTVcontroller", "content01": "c1", "content02": "c2",
                     "content03": "c3"}]})"}));
    auto* screen = find("OBJTV")->getComponent<OBJTVcontroller>();
    struct Case {
        int picture;
        float a1, a2, a3;
    };
    // Picture 0 blanks the screen, 1 to 3 show one picture each, and 7, which does not exist,
    // falls back to the first. The cases share one screen, so each also shows that the picture
    // before it was cleared.
    for (const Case& c : {Case{0, 0, 0, 0}, Case{1, 1, 0, 0}, Case{2, 0, 1, 0}, Case{3, 0, 0, 1}, Case{7, 1, 0, 0}}) {
        SCOPED_TRACE(c.picture);
        screen->flashShow(c.picture);
        EXPECT_EQ(alphaOf(find("c1")), c.a1);
        EXPECT_EQ(alphaOf(find("c2")), c.a2);
        EXPECT_EQ(alphaOf(find("c3")), c.a3);
    }
}

TEST_F(DeviceTest, TheTelevisionStepsThroughItsPicturesAndShowsItsContentsOnTheThird) {
    using S = OBJdianshiController::TVState;
    build(scene({plain("Show", false), tappable("OBJdianshiji", "tv", R"({"type": "OBJdianshiController",
                 "itemsContained": "Show"})")}));
    auto* tv = find("OBJdianshiji")->getComponent<OBJdianshiController>();
    // A tap does not step the television; that is done by hitObjState(), which the loop below
    // calls directly.
    tap("OBJdianshiji");
    EXPECT_EQ(tv->mTVState, S::TV_Closed) << "a tap is only logged";
    struct Step {
        const char* clip;
        S state;
        bool shown;
    };
    // The fifth step repeats the first clip, which shows that the cycle starts over after
    // TV_Closed03. The contents belong to the third picture alone and disappear when the set is
    // turned off.
    const Step steps[] = {{"turnOnTV01", S::TV_Opend01, false},
                          {"turnOnTV02", S::TV_Opend02, false},
                          {"turnOnTV03", S::TV_Opend03, true},
                          {"turnOffTV03", S::TV_Closed03, false},
                          {"turnOnTV01", S::TV_Opend01, false}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.clip);
        tv->hitObjState();
        EXPECT_EQ(clipOf("OBJdianshiji"), s.clip);
        EXPECT_EQ(tv->mTVState, s.state);
        // The contents do not change at once with the clip, so a moment passes before they are
        // checked.
        advance(0.3);
        EXPECT_EQ(active("Show"), s.shown);
    }
}

TEST_F(DeviceTest, TheComputerPlaysTheVariantItsSceneAsksFor) {
    for (bool qr : {false, true}) {
        SCOPED_TRACE(qr ? "with the code" : "plain");
        build(scene({tappable(
            "OBJComputer", "computer",
            std::string(R"({"type": "OBJComputerController", "isShowQRCode": )") + (qr ? "true" : "false") + "}")}));
        tap("OBJComputer");
        EXPECT_EQ(clipOf("OBJComputer"), qr ? "day40Computeropen" : "Computeropen");
        tap("OBJComputer");
        EXPECT_EQ(clipOf("OBJComputer"), qr ? "day40Computerclose" : "Computerclose");
        // Both rounds use the same name, so the first computer has to be gone before the second is
        // built.
        engine->world.destroyImmediate(find("OBJComputer"));
        frames(1);
    }
}

TEST_F(DeviceTest, AManualClockMovesHalfAnHourATapAndAnAutomaticOneRunsByItself) {
    // Builds a clock whose hands are its own children, given by relative path, so two clocks can
    // stand in one scene without sharing hands.
    auto clock = [](const std::string& name, float x, bool manual) {
        return R"({"name": ")" + name + R"(", "layer": "gameActorLayer", "pos": [)" + std::to_string(x) +
               R"(, 0, 0], "components": [{"type": "SpriteRenderer", "set": "clock"}, {"type": "BoxCollider",
               "size": [2, 2, 1]}, {"type": "clockController", "manualControll": )" +
               (manual ? "true" : "false") +
               R"(, "mObjshizhen": "./h", "mObjfenzhen": "./m"}], "children": [{"name": "h"}, {"name": "m"}]})";
    };
    build(scene({clock("Manual", -4, true), clock("Auto", 4, false)}));
    auto* manual = find("Manual")->getComponent<clockController>();
    for (int i = 0; i < 3; ++i) tap("Manual");
    // Three taps bring the long hand to -90 degrees, which is -30 a tap, and the short hand to
    // -7.5, which is -2.5 a tap. That is the ratio of 12 to 1 between the hands of a dial.
    EXPECT_NEAR(localZ("Manual/m"), -90, 1e-3);
    EXPECT_NEAR(localZ("Manual/h"), -7.5f, 1e-3);
    EXPECT_EQ(manual->clickedTimes, 3);
    EXPECT_EQ(heardCount("onTimeClicked"), 3);

    auto* automatic = find("Auto")->getComponent<clockController>();
    // Sets the timer by hand, so that exactly one tick falls between reading the angle below and
    // checking it after the tap and half a second.
    automatic->jishi = 0.5f;
    const float before = localZ("Auto/m");
    tap("Auto");
    // An automatic clock ignores the tap: its own count stays 0 and the total of posts stays at
    // the manual clock's 3.
    EXPECT_EQ(automatic->clickedTimes, 0);
    EXPECT_EQ(heardCount("onTimeClicked"), 3);
    advance(0.5);
    EXPECT_NEAR(localZ("Auto/m") - before, -0.4f, 1e-4) << "one tick of the default speed";
    EXPECT_NEAR(localZ("Manual/m"), -90, 1e-3) << "a manual clock stands still";
}

TEST_F(DeviceTest, EachDartBurstsTheNextBalloonAndTheFourthReplaysTheMiddleOne) {
    std::string kids;
    // Adds b0, b1 and b2, with a comma before each but the first.
    for (int i = 0; i < 3; ++i)
        kids += std::string(i ? "," : "") + R"({"name": "b)" + std::to_string(i) +
                R"(", "components": [{"type": "SpriteRenderer", "set": "qiqiu"}, {"type": "SpriteAnimator"},
                {"type": "AudioSource", "clip": "splash"}]})";
    build(R"({"objects": [{"name": "qiqiugroup", "components": [{"type": "qiqiugroupcontroller"}], "children": [)" +
          kids + "]}]}");
    auto* bunch = find("qiqiugroup")->getComponent<qiqiugroupcontroller>();
    const auto mark = eng::Log::nextIndex();
    // The balloons burst from the middle: b1, then b2, then b0.
    const int order[] = {1, 2, 0};
    for (int i = 0; i < 3; ++i) {
        const std::string b = "qiqiugroup/b" + std::to_string(order[i]);
        bunch->BalloonBlast();
        EXPECT_EQ(clipOf(b), "qiqiubaozha");
        // At 0.6 seconds the burst is still to be seen; at 0.6 + 0.5 = 1.1 the balloon is gone.
        // Each balloon is finished before the next dart.
        advance(0.6);
        EXPECT_TRUE(active(b)) << "it bursts before it fades";
        advance(0.5);
        EXPECT_FALSE(active(b));
    }
    // A fourth dart has no balloon left. It is still counted, so balloonNum becomes 4, but the
    // middle balloon must stay hidden and no clip may be reported missing.
    bunch->BalloonBlast();
    EXPECT_EQ(bunch->balloonNum, 4);
    EXPECT_FALSE(active("qiqiugroup/b1"));
    EXPECT_FALSE(missingClipLogged(mark));
}

// The angles are fixed positions, not turns added to the last one: after -120 the second weight
// brings the needle to -150, not to -270, and the empty scale brings it back to -30. Each swing
// gets 1.1 seconds to finish.
TEST_F(DeviceTest, TheScaleNeedleSwingsByTheWeight) {
    build(scene({R"({"name": "OBJTizhongcheng", "components": [{"type": "OBJTiZhongChengController",
                     "OBJJiantou": "./needle"}], "children": [{"name": "needle"}]})"}));
    auto* scale = find("OBJTizhongcheng")->getComponent<OBJTiZhongChengController>();
    scale->State01Maomi();
    advance(1.1);
    EXPECT_NEAR(localZ("OBJTizhongcheng/needle"), -120, 1e-3);
    scale->State03MaomiAndBalloon();
    advance(1.1);
    EXPECT_NEAR(localZ("OBJTizhongcheng/needle"), -150, 1e-3);
    scale->State02None();
    advance(1.1);
    EXPECT_NEAR(localZ("OBJTizhongcheng/needle"), -30, 1e-3);
}

TEST_F(DeviceTest, TapOnlyPropsTellTheirTapsWithTheirSenders) {
    struct Case {
        const char* type;
        std::vector<Heard> expect;
    };
    // The order within a list counts: OBJchachablueController posts the general "onClicked" with
    // its transform as sender first, then its own notification without one. An empty list means
    // that the tap must post nothing.
    const std::vector<Case> cases = {
        {"qukuanjiController", {{"qukuanjiClicked", "", ""}}},
        {"OBJshoudiantongController", {{"ShouDianTongClicked", "OBJshoudiantongController", "Prop"}}},
        {"OBJImageFadianjiController", {{"ImageFadianjiClicked", "", ""}}},
        {"OBJXianweijingController", {{"XianWeiJingClicked", "OBJXianweijingController", "Prop"}}},
        {"OBJxiangboController", {{"XiangboClicked", "", ""}}},
        {"OBJkeyController", {{"KeyClicked", "", ""}}},
        {"OBJchachablueController", {{"onClicked", "Transform", "Prop"}, {"OBJchachablueClicked", "", ""}}},
        {"OBJshitController", {{"ShitClicked", "", ""}}},
        {"OBJJiandaoController", {}},
        {"OBJzhadanController", {}},
        {"OBJbombController", {}},
        {"OBJxiaoxindihuaController", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        build(scene({tappable("Prop", "", std::string(R"({"type": ")") + c.type + "\"}")}));
        heard().clear();
        tap("Prop");
        // Stops here on a wrong count, because the loop below would otherwise index past the end
        // of heard().
        ASSERT_EQ(heard().size(), c.expect.size());
        for (std::size_t i = 0; i < c.expect.size(); ++i) {
            EXPECT_EQ(heard()[i].name, c.expect[i].name);
            EXPECT_EQ(heard()[i].sender, c.expect[i].sender);
            EXPECT_EQ(heard()[i].senderObject, c.expect[i].senderObject);
        }
        // Each prop is called "Prop", so the last one must be gone before the next is built.
        engine->world.destroyImmediate(find("Prop"));
        frames(1);
    }
}

TEST_F(DeviceTest, TheRackLocksTheDayAndEndsItByTheCellPutIn) {
    // The rack holds a reference to the object with the DaysController, through which the day can
    // be ended, so both must be in the scene.
    build(scene({R"({"name": "Day26", "components": [{"type": "DaysController"}]})",
                 R"({"name": "OBJShiguanjia", "components": [{"type": "SpriteRenderer", "set": "shiguan"},
                     {"type": "SpriteAnimator"}, {"type": "AudioSource", "clip": "splash"},
                     {"type": "OBJShiguanjiaController", "Day26": "Day26"}]})"}));
    auto* rack = find("OBJShiguanjia")->getComponent<OBJShiguanjiaController>();
    const auto mark = eng::Log::nextIndex();
    // The slide takes time to go in: the rack is not ready at 0.5 seconds but is at 0.9. The cell
    // is put in only after that.
    rack->playMoGuQiePian();
    advance(0.5);
    EXPECT_EQ(clipOf("OBJShiguanjia"), "shiguan");
    EXPECT_FALSE(rack->MoguqiepianReady);
    advance(0.4);
    EXPECT_TRUE(rack->MoguqiepianReady);
    rack->playcell02QiE();
    // Checks the ending from both sides: one second after the cell goes in its clip is showing but
    // the day is not yet lost; at 1.9 seconds the log must hold the line for this cell.
    advance(1.0);
    EXPECT_EQ(clipOf("OBJShiguanjia"), "shiguancell02");
    EXPECT_FALSE(logged(mark, "gamelose 26-3"));
    advance(0.9);
    EXPECT_TRUE(logged(mark, "gamelose 26-3"));
    EXPECT_FALSE(missingClipLogged(mark));
}

}  // namespace
}  // namespace furniture_test
