// The code panels from their test scene: digit wheels turned by taps on their buttons, OK that checks the code,
// the failure tip, the success notification, and the bomb panel's drawn code and stethoscope click.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/reflect/registry.h"
#include "engine/ui/graphics.h"
#include "game/core/game_manager.h"
#include "game/core/localization.h"
#include "game/core/notification_center.h"
#include "game/core/sound_manager.h"
#include "game/objects/number_panels.h"
#include "tests/game/days/day_fixture.h"

namespace panels_test {

// Counts the notifications it is registered for.
class PanelNoteCounter : public eng::Component {
    ENG_COMPONENT(PanelNoteCounter)
  public:
    // Names are kept in order of arrival and not cleared, so comparing with a one-element list
    // checks both which note came and that it came once.
    std::vector<std::string> seen;
    void note(const Notification& n) { seen.push_back(n.name); }
};
// All four names lead to the same method, which tells them apart by n.name. The names must match
// those SetUp subscribes to.
ENG_REGISTER(PanelNoteCounter, Component, t) {
    t.handler("InputBoxClickedRight", &PanelNoteCounter::note)
        .handler("ATMClickedRight", &PanelNoteCounter::note)
        .handler("BaoxianguiOpen", &PanelNoteCounter::note)
        .handler("InputBoxClicked", &PanelNoteCounter::note);
}

namespace {

const std::string kCanvas = "PanelCanvas/";
const std::string kTips = "Main Camera/Canvas/tipsLayer";

class PanelTest : public days_test::DayTest {
  protected:
    void SetUp() override {
        DayTest::SetUp();
        load("test_panels");
        // The world owns the counter and this is a plain pointer to it. Tests that load the scene
        // again do not read it afterwards.
        counter = engine->world.create("counter")->addComponent<PanelNoteCounter>();
        for (const char* n : {"InputBoxClickedRight", "ATMClickedRight", "BaoxianguiOpen", "InputBoxClicked"})
            NotificationCenter::DefaultCenter()->AddObserver(counter, n);
    }
    void open(const std::string& layer) {
        // The layer is switched on directly, and one frame runs before a caller reads wheels or
        // drawn digits.
        find(kCanvas + layer)->setActive(true);
        frames(1);
    }
    std::string digitPath(const std::string& layer, int i) {
        // Wheels count from 1, and the fixed "0" in the name fits one-digit numbers only: i = 2
        // gives btnItem02.
        return kCanvas + layer + "/panel/btnItem0" + std::to_string(i) + "/Text";
    }
    std::string digits(const std::string& layer, int n) {
        std::string s;
        // Reads from wheel 1 upwards. n must not exceed the panel's wheels, since the result of
        // find is used unchecked.
        for (int i = 1; i <= n; ++i) s += find(digitPath(layer, i))->getComponent<eng::Text>()->text;
        return s;
    }
    void turn(const std::string& layer, int i, int times) {
        for (int k = 0; k < times; ++k) tap(kCanvas + layer + "/panel/btnItem0" + std::to_string(i));
    }
    // Turns each wheel from its shown digit to the wanted one, through the real buttons.
    void enter(const std::string& layer, const std::string& code) {
        for (std::size_t i = 0; i < code.size(); ++i) {
            // The start digit is read from the wheel itself, so a second code can be entered over
            // an earlier one.
            const int from = CodePanel::getNum(find(kCanvas + layer + "/panel/btnItem0" + std::to_string(i + 1)));
            // Taps only turn a wheel upwards, so the way down goes through 0. From 7 to 2 it is (2
            // - 7 + 10) % 10 = 5 taps: 8, 9, 0, 1, 2. The + 10 keeps the count from going
            // negative, and a digit already in place gets no tap.
            turn(layer, static_cast<int>(i) + 1, ((code[i] - '0') - from + 10) % 10);
        }
    }
    void ok(const std::string& layer) { tap(kCanvas + layer + "/panel/btnOk"); }
    // The text is read whether or not the tip is showing, so visibility needs a check of its own.
    std::string tipText() { return find(kTips + "/panel/TipsText")->getComponent<eng::Text>()->text; }
    PanelNoteCounter* counter = nullptr;
};

struct CodeCase {
    const char* layer;
    int wheels;
    // One digit per wheel, wheel 1 first; its length has to equal wheels, or the comparison with
    // digits() fails.
    const char* entry;
    bool right;
    const char* note;    // posted on a right code
    const char* tipKey;  // shown on a wrong one
};
// GoogleTest finds this by the type's namespace and names a failing case as "NumberLayer 032"
// instead of dumping its bytes.
void PrintTo(const CodeCase& c, std::ostream* os) { *os << c.layer << " " << c.entry; }

class PanelCodeTest : public PanelTest, public ::testing::WithParamInterface<CodeCase> {};

TEST_P(PanelCodeTest, OkClosesAndPostsOnceOnTheRightCodeAndOtherwiseTipsAndStaysOpen) {
    const CodeCase& c = GetParam();
    open(c.layer);
    enter(c.layer, c.entry);
    // Stops here if the wheels did not reach the entry, because OK would then be judging another
    // code.
    ASSERT_EQ(digits(c.layer, c.wheels), c.entry);
    // Taken before the tap, so only lines logged from here on count.
    const auto mark = eng::Log::nextIndex();
    ok(c.layer);
    frames(2);
    if (c.right) {
        EXPECT_FALSE(shown(kCanvas + c.layer));
        EXPECT_EQ(counter->seen, std::vector<std::string>{c.note});
        EXPECT_TRUE(logged(mark, "success unlocked"));
        EXPECT_FALSE(shown(kTips));
    } else {
        EXPECT_TRUE(shown(kCanvas + c.layer));
        EXPECT_TRUE(counter->seen.empty());
        EXPECT_FALSE(logged(mark, "success unlocked"));
        EXPECT_TRUE(shown(kTips));
        // Looked up by key, so the test does not depend on the wording or the language.
        EXPECT_EQ(tipText(), LocalizationManager::GetInstance().GetValue(c.tipKey));
        EXPECT_EQ(digits(c.layer, c.wheels), c.entry) << "the digits stay as they were";
    }
}

// The wrong entries are near misses: 032, 1356 and 428 are one off in the last digit, while 130
// and 7531 are right codes reversed, which fail only if the order of the wheels counts.
INSTANTIATE_TEST_SUITE_P(
    Codes, PanelCodeTest,
    ::testing::Values(CodeCase{"NumberLayer", 3, "031", true, "InputBoxClickedRight", "day36NumWrong"},
                      CodeCase{"NumberLayer", 3, "032", false, "", "day36NumWrong"},
                      CodeCase{"NumberLayer", 3, "130", false, "", "day36NumWrong"},
                      CodeCase{"NumberqukuanjiLayer", 4, "1357", true, "ATMClickedRight", "day40NumWrong"},
                      CodeCase{"NumberqukuanjiLayer", 4, "7531", false, "", "day40NumWrong"},
                      CodeCase{"NumberqukuanjiLayer", 4, "1356", false, "", "day40NumWrong"},
                      CodeCase{"baoxianguiLayer", 3, "427", true, "BaoxianguiOpen", "day16PasswordWrong"},
                      CodeCase{"baoxianguiLayer", 3, "428", false, "", "day16PasswordWrong"}));

TEST_F(PanelTest, TenTapsBringAWheelRoundAndNineWrapsToZero) {
    open("NumberLayer");
    std::string seen;
    for (int k = 0; k < 10; ++k) {
        turn("NumberLayer", 2, 1);
        // Index 1 is the second wheel, the one being turned. It starts at 0, so the first digit
        // collected is 1 and the tenth is 0 again.
        seen += digits("NumberLayer", 3)[1];
    }
    EXPECT_EQ(seen, "1234567890");
    EXPECT_EQ(digits("NumberLayer", 3), "000") << "the other wheels did not move";
}

TEST_F(PanelTest, AWrongTryThenTheRightOneOpensOnlyOnce) {
    open("NumberLayer");
    enter("NumberLayer", "032");
    ok("NumberLayer");
    tap(kTips + "/panel/btnBack");
    frames(2);
    ASSERT_FALSE(shown(kTips));
    // Nine taps up from 2 pass 9 and 0 and stop at 1, which makes 032 into 031.
    turn("NumberLayer", 3, 9);
    ok("NumberLayer");
    ok("NumberLayer");  // the panel is gone: the second tap lands on nothing
    frames(2);
    EXPECT_EQ(counter->seen, std::vector<std::string>{"InputBoxClickedRight"});
}

TEST_F(PanelTest, QuitHidesThePanelAndReopeningShowsTheLastEntry) {
    open("NumberqukuanjiLayer");
    // Differs from the right code 1357 in the last wheel only, and is left without pressing OK.
    enter("NumberqukuanjiLayer", "1350");
    tap(kCanvas + "NumberqukuanjiLayer/panel/btnQuit");
    frames(1);
    EXPECT_FALSE(shown(kCanvas + "NumberqukuanjiLayer"));
    EXPECT_TRUE(counter->seen.empty());
    open("NumberqukuanjiLayer");
    EXPECT_EQ(digits("NumberqukuanjiLayer", 4), "1350");
}

TEST_F(PanelTest, TheBombCodeIsDrawnWhenThePanelStartsNeverHoldsANineAndChangesBetweenStarts) {
    std::set<std::string> codes;
    // Seeded once, before the loop: the run is repeatable, while seeding inside it would restart
    // the same draws for each panel.
    eng::Random::seed(1);
    for (int start = 0; start < 40; ++start) {
        load("test_panels");
        // Looked up anew on each pass, because the load has replaced the scene that the last
        // pointer belonged to.
        eng::GameObject* layer = find(kCanvas + "bombLayer");
        open("bombLayer");
        bombLayerController& b = *layer->getComponent<bombLayerController>();
        const std::string code = std::to_string(b.m_item01) + std::to_string(b.m_item02) + std::to_string(b.m_item03);
        for (int d : {b.m_item01, b.m_item02, b.m_item03}) {
            EXPECT_GE(d, 0);
            EXPECT_LE(d, 8);
        }
        // Hidden and shown again, the panel keeps its code.
        layer->setActive(false);
        frames(1);
        open("bombLayer");
        EXPECT_EQ(std::to_string(b.m_item01) + std::to_string(b.m_item02) + std::to_string(b.m_item03), code);
        codes.insert(code);
    }
    // Digits 0 to 8 on three wheels give 9 * 9 * 9 = 729 codes. Forty even draws hold about one
    // repeated pair (780 pairs / 729), so more than 30 different codes leaves ample room.
    EXPECT_GT(codes.size(), 30u) << "each start draws its own code";
}

TEST_F(PanelTest, TheBombPanelTakesItsDrawnCodeAndNoOther) {
    open("bombLayer");
    auto& b = *find(kCanvas + "bombLayer")->getComponent<bombLayerController>();
    const std::string code = std::to_string(b.m_item01) + std::to_string(b.m_item02) + std::to_string(b.m_item03);
    std::string wrong = code;
    // One off in the last digit only, as 4 to 5. The '9' branch keeps the result a digit.
    wrong[2] = code[2] == '9' ? '0' : static_cast<char>(code[2] + 1);
    enter("bombLayer", wrong);
    ok("bombLayer");
    frames(2);
    EXPECT_TRUE(shown(kCanvas + "bombLayer"));
    EXPECT_EQ(tipText(), LocalizationManager::GetInstance().GetValue("day16PasswordWrong"));
    tap(kTips + "/panel/btnBack");
    frames(2);
    // The first two wheels already stand right and get no taps; the last goes nine steps up to
    // come back by one.
    enter("bombLayer", code);
    ok("bombLayer");
    frames(2);
    EXPECT_FALSE(shown(kCanvas + "bombLayer"));
    EXPECT_EQ(counter->seen, std::vector<std::string>{"BaoxianguiOpen"});
}

TEST_F(PanelTest, WithTheStethoscopeOnATapClicksDifferentlyExactlyWhenItsDigitMatches) {
    open("bombLayer");
    auto& b = *find(kCanvas + "bombLayer")->getComponent<bombLayerController>();
    SoundManager& sm = *SoundManager::instance;
    // Both sounds are stopped first, so what plays afterwards comes from this tap. "both" has a
    // name of its own so that two sounds at once cannot pass for either one.
    auto click = [&](int wheel) {
        sm.effectYouxijiClicked->stop();
        sm.effectYouxijiBtn->stop();
        turn("bombLayer", wheel, 1);
        const bool tick = sm.effectYouxijiClicked->isPlaying(), match = sm.effectYouxijiBtn->isPlaying();
        return std::string(tick && match ? "both" : tick ? "tick" : match ? "match" : "none");
    };
    const int hidden[3] = {b.m_item01, b.m_item02, b.m_item03};
    // Before the stethoscope: no click tells anything.
    for (int k = 0; k < 10; ++k) EXPECT_EQ(click(1), "none");
    b.isTingzhengqiReady = true;
    for (int wheel = 1; wheel <= 3; ++wheel)
        for (int k = 0; k < 10; ++k) {
            const std::string heard = click(wheel);
            // Read after the tap: the sound answers to the digit just turned up, not the one left
            // behind. Each full turn therefore gives one match and nine ticks.
            const int shown = CodePanel::getNum(find(kCanvas + "bombLayer/panel/btnItem0" + std::to_string(wheel)));
            EXPECT_EQ(heard, shown == hidden[wheel - 1] ? "match" : "tick") << "wheel " << wheel << " at " << shown;
        }
}

TEST_F(PanelTest, TheOtherPanelsTickOnEveryDigitTap) {
    for (const char* layer : {"NumberLayer", "NumberqukuanjiLayer", "baoxianguiLayer"}) {
        open(layer);
        // Silences the tick of the panel before, which could otherwise pass for this one's.
        SoundManager::instance->effectYouxijiClicked->stop();
        turn(layer, 1, 1);
        EXPECT_TRUE(SoundManager::instance->effectYouxijiClicked->isPlaying()) << layer;
        find(kCanvas + layer)->setActive(false);
    }
}

TEST_F(PanelTest, TheSafeAndBombPanelsGoBackToTheStageList) {
    for (const char* layer : {"baoxianguiLayer", "bombLayer"}) {
        // The pass before ended in the menu scene, so the panels have to be loaded again.
        load("test_panels");
        open(layer);
        // Set to another value first, so that scenetype02 below can only come from the callback
        // and not from the earlier pass.
        GameManager::instance->m_sceneType = GameManager::SceneType::scenetype01;
        const auto mark = eng::Log::nextIndex();
        find(kCanvas + layer)->sendMessage("callback_btnStage");
        frames(3);
        EXPECT_TRUE(logged(mark, "clickedcallback_BtnStage"));
        EXPECT_EQ(engine->world.activeScene(), "01_MenuScene") << layer;
        EXPECT_EQ(GameManager::instance->m_sceneType, GameManager::SceneType::scenetype02) << layer;
    }
}

TEST_F(PanelTest, ATapOnTheInputBoxIsAnnounced) {
    tap("PanelTest/OBJInputBox");
    EXPECT_EQ(counter->seen, std::vector<std::string>{"InputBoxClicked"});
}

}  // namespace
}  // namespace panels_test
