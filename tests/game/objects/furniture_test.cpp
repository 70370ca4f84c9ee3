// Openable furniture: what a tap opens and closes, when the contents appear and vanish, which taps are ignored.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/physics/physics.h"
#include "game/objects/furniture_cupboards.h"
#include "game/objects/furniture_fixtures.h"
#include "game/objects/furniture_windows.h"
#include "tests/game/objects/furniture_fixture.h"

namespace furniture_test {
namespace {

// The trailing comma is needed because tappable writes this text directly before "components". The
// child is what "./gate" names in the controller's sound field, and the test listens to it as
// "Piece/gate".
constexpr const char* kGate =
    R"("children": [{"name": "gate", "components": [{"type": "AudioSource", "clip": "doorCreak"}]}],)";

// Each row builds a fresh piece with one object as its contents, taps it twice and checks the
// clip, the post, the moment the contents change and the door sound. The second tap must undo the
// first.
TEST_F(FurnitureTest, ToggleFurnitureOpensClosesAndShowsItsContentsAfterTheDelay) {
    struct Case {
        const char* type;
        const char* set;
        const char* firstClip;   // played by the first tap
        const char* secondClip;  // by the second
        float delay;             // contents follow the clip after this
        // This only sets whether "Inside" is active in the scene text; the component is not told.
        // A row must therefore agree with the state its controller starts in, or with the state
        // given in its fields.
        bool startsOpen;
        const char* firstPost;  // "" when a tap posts nothing
        const char* secondPost;
        std::string fields;    // besides the contents and the sound
        float soundDelay = 0;  // the door sound follows the tap after this; < 0: another sound
    };
    const std::vector<Case> cases = {
        {"OBJguiziController", "guizi", "open", "close", 0.1f, false, "", "", R"("itemsContained": "Inside")"},
        {"OBJguiziCanCloseController (clicks like a button)", "guizi_canclose", "close", "open", 0.1f, true,
         "onOBJGuiziClicked", "onOBJGuiziClicked", R"("itemsContained": "Inside")", -1},
        {"OBJguizi02Controller (closed by the scene, a group inside)", "guizi02", "open", "close", 0.1f, false,
         "onOBJGuizi03Clicked", "onOBJGuizi03Clicked", R"("mGuiziState": 1, "itemsContainedGroup": ["Inside"])"},
        {"OBJbingxiangController", "bingxiang", "opengate", "closegate", 0.1f, false, "onBingxiangClicked",
         "onBingxiangClicked", R"("itemsContained": "Inside")"},
        {"OBJmaoxiangziController", "maoxiangzi", "maoxiangziOpenNoCat", "maoxiangziCloseNoCat", 0.2f, false, "", "",
         R"("itemsContained": "Inside")", 0.5f},
        {"OBJdoorController", "door", "opendoor", "closedoor", 0.1f, false, "DoorClicked", "DoorClicked",
         R"("itemsContained": "Inside")"},
        {"OBJbangongshidoor", "door_office", "open", "close", 0.3f, false, "", "", R"("itemsContained": "Inside")"},
        {"OBJWeiboluController", "weibolu", "opengate", "closegate", 0.1f, false, "onWeiboluOpen", "onWeiboluClose",
         R"("itemsContained": "Inside")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Text after the first space is a remark for the failure trace. Without a space, find
        // gives npos and substr keeps the whole string, so a bare type name passes through
        // unchanged.
        const std::string type = std::string(c.type).substr(0, std::string(c.type).find(' '));
        build(scene(
            {plain("Inside", c.startsOpen),
             tappable("Piece", c.set, R"({"type": ")" + type + R"(", "effect_opengate": "./gate", )" + c.fields + "}",
                      0, kGate)}));
        // Taken after the scene is built, so the missing clip check at the end of the case looks
        // at what the taps log.
        const auto mark = eng::Log::nextIndex();
        for (int step = 0; step < 2; ++step) {
            SCOPED_TRACE(step == 0 ? "first tap" : "second tap");
            // Read before the tap, so the checks below expect a flip from whatever was there. The
            // same lines then serve pieces that start open and pieces that start closed.
            const bool wasShown = active("Inside");
            heard().clear();
            tap("Piece");
            EXPECT_EQ(clipOf("Piece"), step == 0 ? c.firstClip : c.secondClip);
            const std::string post = step == 0 ? c.firstPost : c.secondPost;
            EXPECT_EQ(heardCount(post), post.empty() ? 0 : 1);
            // Counting an empty name would prove little, so a row without a post requires that
            // nothing at all was heard.
            if (post.empty()) {
                EXPECT_TRUE(heard().empty());
            }
            // The two advances bracket the delay. With 0.1 the first stops at 0.03 s, before the
            // change, and the second reaches 0.13 s, after it; with 0.3 they stop at 0.13 s and
            // 0.33 s. The sum is always the delay plus 0.03 s.
            advance(c.delay / 2 - 0.02f);
            EXPECT_EQ(active("Inside"), wasShown) << "the contents wait for the clip";
            advance(c.delay / 2 + 0.05f);
            EXPECT_EQ(active("Inside"), !wasShown);
            if (step == 0 && c.soundDelay == 0) {
                EXPECT_TRUE(sounding("Piece/gate"));
            }
            // For the 0.5 s row this is reached about 0.23 s after the tap, when the contents have
            // changed but the sound is not due. The further 0.55 s carries the clock past it.
            if (step == 0 && c.soundDelay > 0) {
                EXPECT_FALSE(sounding("Piece/gate")) << "the lid creaks half way";
                advance(c.soundDelay + 0.05f);
                EXPECT_TRUE(sounding("Piece/gate"));
            }
            if (step == 0 && c.soundDelay < 0) {
                EXPECT_FALSE(sounding("Piece/gate"));
            }
        }
        EXPECT_FALSE(missingClipLogged(mark));
        // Every row reuses the names "Piece" and "Inside", so both objects must be gone before the
        // next build or find could return the old ones.
        engine->world.destroyImmediate(find("Piece"));
        engine->world.destroyImmediate(find("Inside"));
        frames(1);
    }
}

TEST_F(FurnitureTest, ContentsEndInTheStateOfTheLastStepAndOptionalOnesMayBeMissing) {
    // Two taps inside the delay: the delayed show and hide are not cancelled, and the hide comes last.
    build(scene({plain("Inside", false),
                 tappable("Piece", "guizi", R"({"type": "OBJguiziController", "itemsContained": "Inside",
                           "item02Contained": "Second"})"),
                 plain("Second", false)}));
    auto* cupboard = find("Piece")->getComponent<OBJguiziController>();
    // Calling hitObjState directly puts both steps at the same moment, with no time passing
    // between them. The show and the hide both fall due within the 0.2 s that follow, and the
    // order in which they run decides the result.
    cupboard->hitObjState();
    cupboard->hitObjState();
    advance(0.2);
    EXPECT_FALSE(active("Inside"));
    EXPECT_FALSE(active("Second"));
    // The second step left the cupboard closed, so this third one opens it, and with no later hide
    // pending the contents stay visible.
    cupboard->hitObjState();
    advance(0.2);
    EXPECT_TRUE(active("Inside"));
    EXPECT_TRUE(active("Second")) << "the second object comes with the first";

    // A fridge and a sofa with nothing inside open and close quietly.
    build(scene({tappable("Fridge", "bingxiang", R"({"type": "OBJbingxiangController"})", 4),
                 tappable("Sofa", "shafa", R"({"type": "OBJSofaController"})", -4)}));
    const auto mark = eng::Log::nextIndex();
    // The colliders are 2 wide, so the fridge covers x from 3 to 5 and the sofa from -5 to -3.
    // Each tap reaches one of them, and neither overlaps the cupboard at 0.
    tap("Fridge");
    tap("Sofa");
    EXPECT_EQ(clipOf("Fridge"), "opengate");
    EXPECT_EQ(clipOf("Sofa"), "opengate");
    EXPECT_EQ(find("Sofa")->getComponent<OBJSofaController>()->mWeiboluState,
              OBJSofaController::WeiboluState::weibolu_Opend);
    tap("Sofa");
    EXPECT_EQ(clipOf("Sofa"), "closegate");
    // Leaving the contents out is a valid setup for these two types, so it must not be logged as a
    // problem.
    EXPECT_FALSE(logged(mark, "no contents"));
    EXPECT_FALSE(missingClipLogged(mark));
}

TEST_F(FurnitureTest, AMicrowaveWithTouchOffIgnoresTapsButTheDayStillWorksIt) {
    using S = OBJWeiboluController::WeiboluState;
    build(scene({tappable("OBJWeibolu", "weibolu", R"({"type": "OBJWeiboluController", "isEnableTouch": false})")}));
    auto* oven = find("OBJWeibolu")->getComponent<OBJWeiboluController>();
    // The switch set in the scene stops the tap before it reaches the state: the door stays closed
    // and no post goes out.
    tap("OBJWeibolu");
    EXPECT_EQ(oven->mWeiboluState, S::weibolu_Closed);
    EXPECT_TRUE(heard().empty());

    // hitObjState does not look at isEnableTouch, which is how a script can work the oven while
    // the player cannot.
    oven->hitObjState();
    EXPECT_EQ(oven->mWeiboluState, S::weibolu_Opend);
    EXPECT_EQ(heardCount("onWeiboluOpen"), 1);
    oven->hitObjState();
    EXPECT_EQ(oven->mWeiboluState, S::weibolu_Closed);
    EXPECT_EQ(heardCount("onWeiboluClose"), 1);

    // A disabled microwave does nothing, not even for the day.
    oven->mWeiboluState = S::weibolu_Disable;
    // Touch is switched on again so that the disabled state alone has to stop the tap.
    oven->isEnableTouch = true;
    // The open and close posts from above are still in the list and would fail the empty check.
    heard().clear();
    oven->hitObjState();
    tap("OBJWeibolu");
    EXPECT_EQ(oven->mWeiboluState, S::weibolu_Disable);
    EXPECT_TRUE(heard().empty());
}

TEST_F(FurnitureTest, APipeTurnsAQuarterATapAndFourTurnsBringItBack) {
    using S = OBJguandaoController::GuanDaoState;
    // The 2 in the scene gives guandao_03, so the numbers count from zero, with guandao_01 as 0.
    build(scene({tappable("OBJguandao01", "pipe", R"({"type": "OBJguandaoController", "mGuanDaoState": 2})")}));
    auto* pipe = find("OBJguandao01")->getComponent<OBJguandaoController>();
    EXPECT_EQ(pipe->getTheStateOfGuanDao(), S::guandao_03) << "the scene sets the starting orientation";
    // The state wraps from guandao_04 to guandao_01, so four taps from guandao_03 pass through all
    // four values and end where they began.
    const S order[] = {S::guandao_04, S::guandao_01, S::guandao_02, S::guandao_03};
    for (int turn = 0; turn < 4; ++turn) {
        tap("OBJguandao01");
        // The turn takes time, so the angle is read only after it has had 0.2 s to finish.
        advance(0.2);
        EXPECT_EQ(pipe->getTheStateOfGuanDao(), order[turn]);
        // The expected angles are 90, 180, 270 and then 360, which the modulo turns into 0. Both
        // sides are reduced, so a full turn matches whether it is reported as 0 or 360.
        EXPECT_NEAR(std::fmod(localZ("OBJguandao01"), 360.f), std::fmod(90.f * (turn + 1), 360.f), 0.01f);
    }

    // The lock must hold against a tap and against a direct hitObjState call; either one getting
    // through would show as guandao_04 and 90 degrees.
    pipe->isLocked = true;
    tap("OBJguandao01");
    pipe->hitObjState();
    advance(0.2);
    EXPECT_EQ(pipe->getTheStateOfGuanDao(), S::guandao_03) << "a locked segment stays";
    EXPECT_NEAR(std::fmod(localZ("OBJguandao01"), 360.f), 0, 0.01f);

    // The pipe is still locked here, yet the state moves on from guandao_03 to guandao_04. This
    // call ignores the lock and leaves the angle alone, so afterwards state and picture no longer
    // move together.
    pipe->changeTheStateOfNextEnum();
    advance(0.2);
    EXPECT_EQ(pipe->getTheStateOfGuanDao(), S::guandao_04);
    EXPECT_NEAR(std::fmod(localZ("OBJguandao01"), 360.f), 0, 0.01f) << "the state steps without a turn";
}

TEST_F(FurnitureTest, AHatTappedTwiceLiftsAndDropsOneUnitAndShowsWhatItCovers) {
    using S = OBJmaoziController::MaoziState;
    build(scene({plain("Under", false), tappable("OBJmaozi01", "maozi", R"({"type": "OBJmaoziController",
                 "itemContained": "Under"})")}));
    auto* hat = find("OBJmaozi01")->getComponent<OBJmaoziController>();
    // plain puts the object at y 5, so it should be at 4 while the hat is up and back at 5 once
    // the hat is down.
    const float underY = find("Under")->transform()->position().y;

    tap("OBJmaozi01");
    advance(0.2);
    EXPECT_NEAR(find("OBJmaozi01")->transform()->localPosition().y, 1, 1e-4);
    EXPECT_EQ(hat->mMaoziState, S::maozi_open);
    EXPECT_TRUE(active("Under"));
    // The covered object moves down by the same unit that the hat moves up, and it must be
    // restored on closing or it would sink further with every pair of taps.
    EXPECT_NEAR(find("Under")->transform()->position().y, underY - 1, 1e-4);

    tap("OBJmaozi01");
    advance(0.2);
    EXPECT_NEAR(find("OBJmaozi01")->transform()->localPosition().y, 0, 1e-4);
    EXPECT_EQ(hat->mMaoziState, S::maozi_close);
    EXPECT_FALSE(active("Under"));
    EXPECT_NEAR(find("Under")->transform()->position().y, underY, 1e-4);
    EXPECT_EQ(heardCount("MaoziClicked"), 2);

    // Dropping a hat that is down already changes nothing.
    hat->maozigaizhumao();
    advance(0.2);
    EXPECT_NEAR(find("OBJmaozi01")->transform()->localPosition().y, 0, 1e-4);
}

// A window of four animated parts; the curtain and glass pictures take the taps for their side.
std::string windowScene(const std::string& controller, bool withItem) {
    // whichWindow names the side that a part reports for. The tests place the left curtain at -3
    // and the right one at 3, so their 2 wide colliders stay apart.
    auto part = [](const std::string& name, const std::string& set, const std::string& side, float x) {
        return FurnitureTest::tappable(name, set, R"({"type": "windowsItemContrller", "whichWindow": ")" + side + "\"}",
                                       x);
    };
    // It starts with a comma because it follows the last member of the controller; when empty, the
    // object closes correctly without it.
    std::string item = withItem ? R"(, "m_containedItem": "Behind")" : "";
    // The two glass objects have no collider in this scene, so the tests tap a curtain even for
    // the steps in which the glass animates.
    return FurnitureTest::scene(
        {part("LeftCurtain", "curtain", "OBJleftchuanglian", -3),
         part("RightCurtain", "curtain", "OBJrightchuanglian", 3),
         R"({"name": "LeftGlass", "components": [{"type": "SpriteRenderer", "set": "window_glass"}, {"type": "SpriteAnimator"}]})",
         R"({"name": "RightGlass", "components": [{"type": "SpriteRenderer", "set": "window_glass"}, {"type": "SpriteAnimator"}]})",
         R"({"name": "Behind", "layer": "gameActorLayer", "pos": [0, 6, 0], "components": [{"type": "SpriteRenderer"},
             {"type": "BoxCollider", "size": [1, 1, 1]}]})",
         R"({"name": "Window", "components": [{"type": ")" + controller +
             R"(", "m_LeftChuanglian": "LeftCurtain", "m_LeftBoli": "LeftGlass", "m_RightChuanglian": "RightCurtain",
             "m_RightBoli": "RightGlass")" +
             item + "}]}"});
}

TEST_F(FurnitureTest, AWindowSideStepsCurtainGlassAndBackAndTheLeftGlassGuardsItsObject) {
    using S = OBJwindowController::WindowState;
    build(windowScene("OBJwindowController", true));
    auto* window = find("Window")->getComponent<OBJwindowController>();
    auto* behind = find("Behind")->getComponent<eng::BoxCollider>();
    // The window switches this collider off itself, since the scene text gives a plain BoxCollider
    // with no disabled flag.
    EXPECT_FALSE(behind->enabled()) << "nothing behind the glass can be hit at first";
    struct Step {
        const char* part;
        const char* clip;
        S state;
        bool reachable;
    };
    // The part in a row is the one whose clip is checked, not the one tapped. The left side plays
    // clips named "right...", and the right side plays those named "left...". The four steps form
    // a circle that ends in the starting state.
    const Step left[] = {{"LeftCurtain", "rightchuanglianopen", S::windows_Glass, false},
                         {"LeftGlass", "rightboliopen", S::windows_Open, true},
                         {"LeftGlass", "rightboli", S::windows_Glass_WillClose, false},
                         {"LeftCurtain", "rightchuanglian", S::windows_Chuanglian, false}};
    const auto mark = eng::Log::nextIndex();
    for (const Step& s : left) {
        SCOPED_TRACE(s.clip);
        tap("LeftCurtain");
        EXPECT_EQ(clipOf(s.part), s.clip);
        EXPECT_EQ(window->mWindowsLeftState, s.state);
        // The object's visibility and its collider change together, and both are on only while the
        // glass is open.
        EXPECT_EQ(active("Behind"), s.reachable);
        EXPECT_EQ(behind->enabled(), s.reachable);
    }
    EXPECT_EQ(window->mWindowsRightState, S::windows_Chuanglian) << "the sides are independent";
    tap("RightCurtain");
    EXPECT_EQ(clipOf("RightCurtain"), "leftchuanglianopen");
    EXPECT_FALSE(missingClipLogged(mark));
}

TEST_F(FurnitureTest, TheDay27WindowOpensOnceAndItsThirdTapRetiresTheSide) {
    using S = OBJwindow27Controller::WindowState;
    build(windowScene("OBJwindow27Controller", false));
    auto* window = find("Window")->getComponent<OBJwindow27Controller>();
    tap("RightCurtain");
    EXPECT_EQ(clipOf("RightCurtain"), "leftchuanglianopen");
    EXPECT_EQ(window->mWindowsRightState, S::windows_Glass);
    tap("RightCurtain");
    // The tap lands on the curtain, but by now the side is in its glass state, so the glass is
    // what plays.
    EXPECT_EQ(clipOf("RightGlass"), "leftboliopen");
    EXPECT_EQ(window->mWindowsRightState, S::windows_Open);
    tap("RightCurtain");
    EXPECT_EQ(window->mWindowsRightState, S::windows_None);
    EXPECT_EQ(clipOf("RightGlass"), "leftboliopen") << "the third step plays nothing";
    // windows_None is final: two more taps neither restart the cycle nor change the curtain's
    // clip.
    for (int i = 0; i < 2; ++i) tap("RightCurtain");
    EXPECT_EQ(window->mWindowsRightState, S::windows_None);
    EXPECT_EQ(clipOf("RightCurtain"), "leftchuanglianopen");
    EXPECT_EQ(window->mWindowsLeftState, S::windows_Chuanglian);
    // The glass-closing clips are there for the days that want them.
    window->playRightBoli();
    // Called directly, the clip plays although the side is already in windows_None, so playing it
    // does not depend on the state.
    EXPECT_EQ(clipOf("RightGlass"), "leftboli");
}

TEST_F(FurnitureTest, CageCrackSafePotAndPosterDoOnlyWhatTheDayAsks) {
    // The five pieces stand 2.5 apart with colliders 2 wide, which leaves a gap of 0.5 between
    // neighbours, so each tap hits one piece. The door and content objects have no collider and
    // cannot take a tap.
    build(scene(
        {plain("Open", false), plain("Shut", true), plain("Loot", false), plain("Cash", false),
         tappable("OBJlongzi", "longzi", R"({"type": "OBJlongziController", "openDoor": "Open",
                          "closeDoor": "Shut"})",
                  -5),
         tappable("OBJLiefeng", "crack", R"({"type": "OBJliefengController", "itemsContained": "Loot"})", -2.5f),
         tappable("OBJBaoxiangui", "baoxiangui", R"({"type": "OBJBaoxianguiController", "m_contained": "Cash"})", 0),
         tappable("OBJHuapengSmall", "huapen_small", R"({"type": "OBJHuapengSmallController"})", 2.5f),
         tappable("OBJhaibao", "haibao", R"({"type": "OBJhaibaoController"})", 5)}));
    const auto mark = eng::Log::nextIndex();
    for (const char* n : {"OBJlongzi", "OBJLiefeng", "OBJBaoxiangui", "OBJHuapengSmall", "OBJhaibao"}) tap(n);
    advance(0.1);
    EXPECT_TRUE(active("Shut")) << "a tap on the cage is only logged";
    EXPECT_FALSE(active("Loot")) << "a tap on the crack is only logged";
    EXPECT_FALSE(active("Cash"));
    EXPECT_EQ(heardCount("BaoxianguiClicked"), 1);
    EXPECT_EQ(heardCount("HaiBaoClicked"), 1);
    EXPECT_EQ(heardCount("HuaPengClicked"), 1);
    EXPECT_EQ(clipOf("OBJHuapengSmall"), "huapengdashu");

    auto* cage = find("OBJlongzi")->getComponent<OBJlongziController>();
    // The cage swaps its two door objects within the call, so no time has to pass before the
    // check. A second call swaps them back.
    cage->hitObjState();
    EXPECT_TRUE(active("Open"));
    EXPECT_FALSE(active("Shut"));
    EXPECT_EQ(cage->mDoorState, OBJlongziController::DoorState::opened);
    cage->hitObjState();
    EXPECT_TRUE(active("Shut"));

    auto* crack = find("OBJLiefeng")->getComponent<OBJliefengController>();
    crack->hitObjState();
    EXPECT_EQ(clipOf("OBJLiefeng"), "open");
    // The crack shows its contents slightly after the clip starts, hence the short wait before the
    // check.
    advance(0.05);
    EXPECT_TRUE(active("Loot"));
    // hitObjState only opens, and only from the closed state. playClose is what returns the crack
    // to that state; without it the next call would do nothing.
    crack->playClose();
    crack->hitObjState();  // closed again: it opens again
    EXPECT_EQ(clipOf("OBJLiefeng"), "open");
    crack->hitObjState();  // open: nothing
    EXPECT_EQ(crack->mLiefengState, OBJliefengController::LiefengState::liefeng_Opend);

    auto* safe = find("OBJBaoxiangui")->getComponent<OBJBaoxianguiController>();
    // The earlier tap only posted its notification, so the safe is still shut here. The caller has
    // to open it and reveal the contents through these methods.
    safe->open();
    safe->ContainedVisable();
    EXPECT_EQ(clipOf("OBJBaoxiangui"), "open");
    EXPECT_TRUE(active("Cash"));
    EXPECT_FALSE(missingClipLogged(mark));
}

TEST_F(FurnitureTest, TheStarryFloorTwinklesWhileShownAndStopsWhenHidden) {
    std::string stars;
    // Each star has a fade of 0.3 s that does not loop, so one that is playing must have been
    // started within the last 0.3 s. The checks below rely on that.
    for (int i = 0; i < 3; ++i)
        stars += std::string(i ? "," : "") + R"({"name": "star)" + std::to_string(i) +
                 R"(", "components": [{"type": "SpriteRenderer", "set": "stars"}, {"type": "KeyframeAnimation",
                 "loop": false, "times": [0, 0.3], "alphas": [1, 0.2]}, {"type": "OBJStarController"}]})";
    build(R"({"objects": [{"name": "OBJDiBan", "components": [{"type": "OBJDiBanController"}], "children": [)" + stars +
          "]}]}");
    auto* floor = find("OBJDiBan")->getComponent<OBJDiBanController>();
    // The floor has counted its star children by the time build returns.
    EXPECT_EQ(floor->count, 3);
    auto twinkling = [&] {
        int n = 0;
        for (int i = 0; i < 3; ++i)
            n += find("OBJDiBan/star" + std::to_string(i))->getComponent<eng::KeyframeAnimation>()->isPlaying();
        return n;
    };
    floor->starTurn();
    // 0.12 s is enough for the first star to have started and too short for its fade to end.
    advance(0.12);
    EXPECT_EQ(twinkling(), 1);
    // At 0.67 s in total the first fade is over, while one begun half a second after it is still
    // running. A count of 1 therefore means a new star was started.
    advance(0.55);
    EXPECT_EQ(twinkling(), 1) << "the next star, half a second later";
    find("OBJDiBan")->setActive(false);
    advance(1.0);
    find("OBJDiBan")->setActive(true);
    advance(0.1);
    // Ten looks 0.1 s apart cover a whole second, or two of the half second intervals. The step is
    // shorter than a 0.3 s fade, so a star started by a surviving loop could not slip between two
    // looks.
    for (int i = 0; i < 10; ++i) {
        advance(0.1);
        EXPECT_EQ(twinkling(), 0) << "the loop ended while the floor was hidden";
    }
}

}  // namespace
}  // namespace furniture_test
