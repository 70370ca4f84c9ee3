/*
 * Feeds short play scripts to the parser and runner over a real engine with an offscreen backend,
 * then checks the return code and the text of the failure. A script passes through parsing first
 * and runs only if every line parses, so the code is 0 for a pass, 1 for a failed command or
 * expectation and 2 for a parse error. One engine serves a whole test: scenes, stored preferences
 * and the log carry over from one run to the next, while the runner itself is new each time. The
 * later fixtures use the same path over the game's own assets, with a loader for its days. Many
 * expected messages hold script line numbers, so adding a line to a script moves them.
 */
#include "app/runner.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/game_glue.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/io/assets.h"
#include "engine/platform/sdl/sdl_backend.h"
#include "engine/runtime/engine.h"
#include "engine/scene/scene_files.h"

namespace eng::test {
namespace {

// Owns the engine that the scripts of one test share. Derived fixtures change the asset root
// through assets() and may set dayLoader; run() reads both the loader and the engine at call time.
class RunnerTest : public ::testing::Test {
protected:
    // The asset root and the empty scene cache come before the engine, so that nothing is loaded
    // from the root of an earlier test in the same process.
    void SetUp() override {
        Log::toStderr(false);
        // A virtual call, which reaches the override of a derived fixture because it is made here
        // and not in a constructor.
        Assets::setRoot(assets());
        SceneFiles::clearCache();
        auto b = std::make_unique<OffscreenBackend>(Vec2{450, 800});
        // The raw pointer is taken before the move, since b is null afterwards. The engine owns
        // the backend, so this pointer is good only as long as the engine lives.
        backend = b.get();
        engine = std::make_unique<Engine>(std::move(b));
        catdays::watchResults();
    }
    // Puts the small test assets back for the next test in the process, after a game fixture or a
    // test that set a root of its own.
    void TearDown() override { Assets::setRoot(CATDAYS_TEST_ASSETS); }
    virtual const char* assets() const { return CATDAYS_TEST_ASSETS; }
    // 2: the script did not parse (the error is in parseError).
    int run(const std::string& script, std::string* parseError = nullptr) {
        // Parsing comes first and covers the whole script, so an error on the last line keeps the
        // first from running. In that case stderrText keeps what the run before left in it, which
        // is nothing in a new fixture.
        std::vector<catdays::ScriptLine> lines;
        std::string error;
        if (!catdays::parseScript(script, lines, error)) {
            if (parseError) *parseError = error;
            return 2;
        }
        catdays::ScriptRunner r(*engine, *backend);
        // An empty function unless the game fixture has set it.
        r.dayLoader = dayLoader;
        // The capture encloses the run alone. GoogleTest allows one capture of standard error at a
        // time, so each must be ended before another run() starts: keep early returns out from
        // between these lines.
        testing::internal::CaptureStderr();
        int rc = r.run(lines, "test.txt");
        stderrText = testing::internal::GetCapturedStderr();
        return rc;
    }
    std::unique_ptr<Engine> engine;
    // Not owned: it points into the engine above and is handed to each runner, which sends its
    // pointer and key input through it.
    OffscreenBackend* backend = nullptr;
    std::function<void(int)> dayLoader;
    // Standard error of the latest run that got past the parser; each such run replaces it.
    std::string stderrText;
};

// The item is dragged twice: dropping it on the bare floor at 3,-2 must leave it in the bar, or
// the second drag would find nothing to pick up. That drag ends at 2,3, where OBJCat stands.
TEST_F(RunnerTest, TapsReachSceneObjectsThroughTheRealInputPath) {
    EXPECT_EQ(run("load runner_test\n"
                  "tap OBJCat\n"
                  "expect log tapped OBJCat\n"
                  "tap OBJdashu\n"  // found by its name before the first "_"
                  "expect log tapped OBJdashu_1234\n"
                  "expect text Main Camera/Canvas/Title 第一天\n"
                  "expect inventory Imageitem06Jiandao\n"
                  "dragto Imageitem06Jiandao 3 -2\n"
                  "expect log drag ends at 3,-2\n"
                  "drag Imageitem06Jiandao OBJCat\n"
                  "expect log drag ends at 2,3\n"
                  "expect scene runner_test\n"
                  "expect result none\n"),
              0)
        << stderrText;
}

// Comments and blank lines count: load is 1, the comment 2, the blank 3, the tap 4, so the failing
// expectation is 5. The last line would hold by itself, yet the result stays 1.
TEST_F(RunnerTest, AFailingExpectationExitsOneAndNamesItsLine) {
    EXPECT_EQ(run("load runner_test\n"
                  "# a comment\n"
                  "\n"
                  "tap OBJCat\n"
                  "expect log tapped OBJdashu\n"
                  "expect scene runner_test\n"),
              1);
    EXPECT_NE(stderrText.find("test.txt:5: failed: expect log tapped OBJdashu"), std::string::npos) << stderrText;
}

// Every command that is not a plain tap, passing and failing. A failure names its line and what was found.
struct Case {
    // Becomes the last part of the test's name, so it must be unique within its suite and made of
    // letters, digits and underscores.
    const char* name;
    const char* script;   // after "load runner_test" on line 1
    // Looked for anywhere in standard error, so it may be just a part of the message or span its
    // two lines, the failed command and what was found.
    const char* failure;  // empty: the script passes
};
class RunnerCommands : public RunnerTest, public ::testing::WithParamInterface<Case> {};

TEST_P(RunnerCommands, PassOrNameTheLineAndWhatWasFound) {
    const int rc = run(std::string("load runner_test\n") + GetParam().script);
    if (*GetParam().failure == '\0') {
        EXPECT_EQ(rc, 0) << stderrText;
    } else {
        EXPECT_EQ(rc, 1);
        EXPECT_NE(stderrText.find(GetParam().failure), std::string::npos) << stderrText;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Script, RunnerCommands,
    ::testing::Values(
        // A press at a world point, on an object or on the bare floor.
        Case{"TapAtAnObject", "tapat 2 3\nexpect log tapped OBJCat\n", ""},
        Case{"TapAtTheFloor", "tapat 6 6\nexpect log press at 6.0,6.0\nexpect nolog tapped\n", ""},
        Case{"TapAtOffTheScreen", "tapat 40 0\n", "test.txt:2: failed: tapat 40 0\n  found: the point"},
        // The reference screen: its centre is the camera's, its corner the view's corner.
        Case{"TapScreen",
             "tapscreen 360 640\nexpect log press at 0.0,0.0\ntapscreen 0 0\nexpect log press at -7.2,-12.8\n", ""},
        Case{"ClipPlays", "expect clip Blob idle\ntap Blob\nexpect clip Blob roll\n", ""},
        Case{"ClipOther", "expect clip Blob roll\n",
             "test.txt:2: failed: expect clip Blob roll\n  found: clip \"idle\" at Blob"},
        Case{"ClipNoAnimator", "expect clip OBJCat idle\n", "found: no sprite animator at \"OBJCat\""},
        Case{"Position",
             "expect position OBJCat 2 3\ntap Blob\nexpect position Blob -2 3\nexpect position Blob -2.05 3.05 0.1\n",
             ""},
        Case{"PositionElsewhere", "expect position OBJCat 0 0\n",
             "test.txt:2: failed: expect position OBJCat 0 0\n  found: position (2.000, 3.000) at OBJCat"},
        Case{"PositionBeyondTolerance", "expect position OBJCat 2.2 3 0.1\n", "found: position (2.000, 3.000)"},
        Case{"Sound", "tap Blob\nexpect sound effectBomb\n", ""},
        Case{"SoundNone", "expect sound effectBomb\n",
             "test.txt:2: failed: expect sound effectBomb\n  found: sounds since the last expectation: none"},
        Case{"SoundByItsWholeName", "tap Blob\nexpect sound effectBo\n",
             "found: sounds since the last expectation: effectBomb"},
        Case{"SoundOnlySinceTheLastExpectation", "tap Blob\nexpect scene runner_test\nexpect sound effectBomb\n",
             "test.txt:4: failed"},
        Case{"NoLog", "expect nolog tapped\n", ""},
        Case{"NoLogLogged", "tap OBJCat\nexpect nolog tapped\n",
             "test.txt:3: failed: expect nolog tapped\n  found: logged since the last expectation: \"tapped OBJCat\""},
        Case{"InventoryEmptyWhenItIsNot", "expect inventory\n",
             "test.txt:2: failed: expect inventory\n  found: inventory Imageitem06Jiandao"},
        Case{"InventoryNoneWhenItIsNot", "expect inventory none\n", "found: inventory Imageitem06Jiandao"},
        Case{"ResultOfTheDay", "tap Blob\nexpect result clear\nexpect result clear 12\nexpect results clear 12\n", ""},
        Case{"ResultOfAnotherDay", "tap Blob\nexpect result clear 7\n",
             "test.txt:3: failed: expect result clear 7\n  found: result clear 12"},
        Case{"ResultLoseIsNoClear", "tap Blob\nexpect result lose 12 1\n", "found: result clear 12"},
        Case{"ResultsNone", "expect results none\nexpect results\n", ""},
        Case{"ResultsTwice", "tap Blob\ntap Blob\nexpect results clear 12 clear 12\n", ""},
        Case{"ResultsADoubleClear", "tap Blob\ntap Blob\nexpect results clear 12\n",
             "test.txt:4: failed: expect results clear 12\n  found: results clear 12, clear 12"},
        Case{"ResultsForgetTheSceneBefore", "tap Blob\nload runner_test\nexpect results none\n", ""},
        Case{"Slide",
             "slide Volume 0.8\nexpect log slider 0.80\nslide Main Camera/Canvas/Volume 0\nexpect log slider 0.00\n",
             ""},
        Case{"SlideNoSlider", "slide Title 0.5\n",
             "test.txt:2: failed: slide Title 0.5\n  found: \"Title\" is not a slider"},
        Case{"LoadMissing", "load NoSuchScene\n", "found: the scene \"NoSuchScene\" did not load"}),
    [](const auto& info) { return std::string(info.param.name); });

// Lines the parser refuses, before anything runs, with their line numbers: among them numbers that the runner once
// read again with std::stof and crashed on.
struct BadLine {
    const char* script;
    // A part of the message, from the parser or from the runner.
    const char* error;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of BadLine.
// Without it a failure would show the struct as raw bytes.
void PrintTo(const BadLine& b, std::ostream* os) {
    *os << b.error;
}
class RunnerErrors : public RunnerTest, public ::testing::WithParamInterface<BadLine> {};

// Any code but 0 will do here, because a few of the cases parse well and fail only when run.
TEST_P(RunnerErrors, ReportTheLine) {
    std::string parseError;
    const int rc = run(std::string("load runner_test\n") + GetParam().script, &parseError);
    // Only one of the two has text: the parse error if the script was refused, standard error if
    // it ran.
    const std::string all = parseError + stderrText;
    EXPECT_NE(rc, 0);
    EXPECT_NE(all.find(GetParam().error), std::string::npos) << all;
}

// Cases that name a missing object, a missing item or a point off the screen get past the parser
// and fail in the run; the others are refused before it. Among the numbers, 1e39 is too large for
// a float, 1e-50 too small for one and 1e-400 too small even for a double. Others sit one past a
// limit, such as 721 on a width of 720 or day 41 of 0..40. Day 40 is within the range but has no
// scene in the test assets.
INSTANTIATE_TEST_SUITE_P(
    Script, RunnerErrors,
    ::testing::Values(
        BadLine{"jump OBJCat\n", "line 2: unknown command"}, BadLine{"wait soon\n", "line 2: not a time in seconds"},
        BadLine{"pan up\n", "line 2: pan left or pan right"},
        BadLine{"key space\n", "line 2: key escape, key left, key right or key m"},
        BadLine{"key\n", "line 2: wrong number of words"},
        BadLine{"expect result maybe\n", "line 2: malformed expectation"},
        BadLine{"drag Imageitem06Jiandao\n", "line 2: wrong number of words"},
        BadLine{"tap NoSuchThing\n", "test.txt:2: failed: tap NoSuchThing"}, BadLine{"tap FarAway\n", "off the screen"},
        BadLine{"drag Imageitem99Nothing OBJCat\n", "no item \"Imageitem99Nothing\" in the inventory bar"},
        BadLine{"dragto Imageitem 0 1e39\n", "line 2: not a world point: dragto Imageitem 0 1e39"},
        BadLine{"wait 1\nwait 1e-400\n", "line 3: not a time in seconds: wait 1e-400"},
        BadLine{"dragto Imageitem 1e-50 0\n", "line 2: not a world point"},
        BadLine{"wait inf\n", "line 2: not a time in seconds"}, BadLine{"wait -1\n", "line 2: not a time in seconds"},
        BadLine{"tapat nan 0\n", "line 2: not a world point"}, BadLine{"tapat 0x10 0\n", "line 2: not a world point"},
        BadLine{"tapat 1001 0\n", "line 2: not a world point"},
        BadLine{"tapscreen 721 0\n", "line 2: not a point of the 720 x 1280 screen"},
        BadLine{"day 40\n", "line 2: no scene for day 40 (scenes/Day40.json)"},
        BadLine{"day 0x10\n", "line 2: not a day number 0..40"}, BadLine{"day 41\n", "line 2: not a day number 0..40"},
        BadLine{"day 1.0\n", "line 2: not a day number 0..40"}, BadLine{"day -1\n", "line 2: not a day number 0..40"},
        BadLine{"seed -3\n", "line 2: not a seed"}, BadLine{"seed 2.5\n", "line 2: not a seed"},
        BadLine{"slide Volume 1.5\n", "line 2: not a slider position 0..1"},
        BadLine{"set pref TiLiNum\n", "line 2: wrong number of words"},
        BadLine{"set prefs TiLiNum 3\n", "line 2: set pref KEY VALUE"},
        BadLine{"expect results clear\n", "line 2: malformed expectation"},
        BadLine{"expect results lose 2 x\n", "line 2: malformed expectation"},
        BadLine{"expect result clear 1e1\n", "line 2: malformed expectation"},
        BadLine{"expect position OBJCat 1\n", "line 2: malformed expectation"},
        BadLine{"expect position OBJCat 1 2e3\n", "line 2: malformed expectation"},
        BadLine{"expect clip Blob\n", "line 2: malformed expectation"},
        BadLine{"expect smell roses\n", "line 2: unknown expectation"}));

// `seed N` starts the random numbers again as `--seed N` starts them, so that a part of a long script plays as the
// script it was taken from.
TEST_F(RunnerTest, SeedStartsTheRandomNumbersAgain) {
    Random::seed(9);
    // Each declarator is complete before the next begins, so the draws come in this order, which
    // two arguments of one call would not promise.
    const float first = Random::range(0.0f, 1.0f), second = Random::range(0.0f, 1.0f);
    // The seed is the last line on purpose: frames run after it could draw numbers and shift the
    // sequence. The generator is shared by the process, so the draws below go on from where the
    // script left it.
    EXPECT_EQ(run("load runner_test\nseed 9\n"), 0) << stderrText;
    EXPECT_EQ(Random::range(0.0f, 1.0f), first);
    EXPECT_EQ(Random::range(0.0f, 1.0f), second);
}

// `set pref` waits for the next load, then writes an integer, or a string when quoted or not a number.
TEST_F(RunnerTest, SetPrefWritesBeforeTheNextLoad) {
    // No load follows the set, so the value is still waiting when the expectation looks for the
    // key, and the run fails.
    EXPECT_EQ(run("load runner_test\nset pref TiLiNum 3\nexpect pref TiLiNum 3\n"), 1);
    EXPECT_NE(stderrText.find("found: no key \"TiLiNum\""), std::string::npos) << stderrText;
    // The value is the rest of the line, so the two spaces inside the note must survive both the
    // write and the comparison.
    EXPECT_EQ(run("set pref TiLiNum -3\nset pref LifeTime \"0\"\nset pref note two  words\nload runner_test\n"
                  "expect pref TiLiNum -3\nexpect pref LifeTime 0\nexpect pref note two  words\n"),
              0)
        << stderrText;
    // Read from the store directly, to check the types as well: -3 went in as an integer and the
    // quoted 0 as a string. The fallbacks differ from the expected values, so a missing key cannot
    // pass.
    EXPECT_EQ(engine->store.getInt("TiLiNum", 99), -3);
    EXPECT_EQ(engine->store.getString("LifeTime", "-"), "0");
}

// `expect pref` reads its value as `set pref` writes it: "…" is a string (and only a string), anything else the text
// of a string or an integer.
TEST_F(RunnerTest, ExpectPrefReadsQuotesAsSetPrefWritesThem) {
    EXPECT_EQ(run("set pref TiLiNum 3\nset pref LifeTime \"0\"\nset pref note \"two words\"\nload runner_test\n"
                  "expect pref LifeTime \"0\"\nexpect pref LifeTime 0\nexpect pref note \"two words\"\n"
                  "expect pref TiLiNum 3\n"),
              0)
        << stderrText;
    // The engine is the same, so the integer 3 written by the run before is still stored. In
    // quotes the expectation asks for a string, and so it must fail.
    EXPECT_EQ(run("expect pref TiLiNum \"3\"\n"), 1);
    EXPECT_NE(stderrText.find("found: TiLiNum = 3"), std::string::npos) << stderrText;
}

// A line of a megabyte is shown cut, once, with its length, when it fails or does not parse.
TEST_F(RunnerTest, AHugeFailingLineIsShownCut) {
    // 1 << 20 is 1048576 bytes; with the 11 of "expect log " in front the line has 1048587, the
    // length the message must give. The newline is not counted.
    const std::string huge(1 << 20, 'x');
    EXPECT_EQ(run("load runner_test\nexpect log " + huge + "\n"), 1);
    EXPECT_LT(stderrText.size(), 1000u);
    EXPECT_NE(stderrText.find("test.txt:2: failed: expect log xxx"), std::string::npos) << stderrText;
    EXPECT_NE(stderrText.find("(1048587 bytes in all)"), std::string::npos) << stderrText;
    std::string error;
    // The first line is just as long but well formed, since the name to tap may contain spaces.
    // The error must therefore be about the second.
    EXPECT_EQ(run("tap " + huge + " " + huge + "\nwarp 9 " + huge + "\n", &error), 2);
    EXPECT_LT(error.size(), 1000u);
    // Finding the text at position 0 means that the error starts with it. The message on failure
    // is cut as well, so that a broken cut does not flood the test output.
    EXPECT_EQ(error.rfind("line 2: unknown command: warp 9 xxx", 0), 0u) << error.substr(0, 300);
}

// Needs no engine, so it uses no fixture. It keeps apart a script that cannot be read and one that
// was read but does not parse, which the caller gets as different results.
TEST(LoadScript, AFolderOrAMissingFileIsAnError) {
    std::vector<catdays::ScriptLine> lines;
    std::string error;
    // The process id keeps test processes that run side by side out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() / ("catdays-scripts-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    using catdays::ScriptLoad;
    EXPECT_EQ(catdays::loadScript(dir.string(), lines, error), ScriptLoad::Unreadable);
    EXPECT_NE(error.find("it is a folder"), std::string::npos) << error;
    EXPECT_EQ(catdays::loadScript((dir / "missing.txt").string(), lines, error), ScriptLoad::Unreadable);
    EXPECT_NE(error.find("cannot read the script"), std::string::npos) << error;
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is read below.
    std::ofstream(dir / "bad.txt") << "wait 1\nwait 1e39\n";
    EXPECT_EQ(catdays::loadScript((dir / "bad.txt").string(), lines, error), ScriptLoad::Malformed);
    EXPECT_NE(error.find("bad.txt: line 2: not a time in seconds"), std::string::npos) << error;
    std::filesystem::remove_all(dir);
}

// The same runner over the game: days loaded as the day-start scene loads them, with the game's own log lines.
class GameRunnerTest : public RunnerTest {
protected:
    // The base goes first: it creates the engine that startGame needs, with the game's asset root
    // already set through assets().
    void SetUp() override {
        RunnerTest::SetUp();
        dayLoader = catdays::dayLoader();
        // As the program starts: the logo scene is asked for before the first line runs.
        catdays::startGame(*engine, "00_LogoScene");
    }
    const char* assets() const override { return CATDAYS_ASSET_DIR; }
};
class GameScripts : public GameRunnerTest, public ::testing::WithParamInterface<Case> {};

TEST_P(GameScripts, PassOrNameTheLineAndWhatWasFound) {
    const int rc = run(GetParam().script);
    if (*GetParam().failure == '\0') {
        EXPECT_EQ(rc, 0) << stderrText;
    } else {
        EXPECT_EQ(rc, 1);
        EXPECT_NE(stderrText.find(GetParam().failure), std::string::npos) << stderrText;
    }
}

// Six whole lines, ending in a newline so that more can follow. The pan brings the cat into view,
// since a tap off the screen fails, and the wait after it lets the camera arrive. Cases that count
// lines depend on the six: after a load and a wait, the next line is the ninth.
#define DAY1_WON "day 1\nwait 1\npan right\nwait 0.6\ntap OBJCat\nwait 4.5\n"
// One single expectation line. The value does not begin with a quote, so all of it is compared as
// text, and the order and spacing of the saved JSON matter. Days 1, 2 and 21 have "p" and the
// others "np".
#define DAY2_OPEN                                                                                                  \
    "expect pref k_ld "                                                                                            \
    "[{\"k_lel\":\"1\",\"v_ste\":\"p\"},{\"k_lel\":\"2\",\"v_ste\":\"p\"},{\"k_lel\":\"3\",\"v_ste\":\"np\"},"     \
    "{\"k_lel\":\"4\",\"v_ste\":\"np\"},{\"k_lel\":\"5\",\"v_ste\":\"np\"},{\"k_lel\":\"6\",\"v_ste\":\"np\"},"    \
    "{\"k_lel\":\"7\",\"v_ste\":\"np\"},{\"k_lel\":\"8\",\"v_ste\":\"np\"},{\"k_lel\":\"9\",\"v_ste\":\"np\"},"    \
    "{\"k_lel\":\"10\",\"v_ste\":\"np\"},{\"k_lel\":\"11\",\"v_ste\":\"np\"},{\"k_lel\":\"12\",\"v_ste\":\"np\"}," \
    "{\"k_lel\":\"13\",\"v_ste\":\"np\"},{\"k_lel\":\"14\",\"v_ste\":\"np\"},{\"k_lel\":\"15\",\"v_ste\":\"np\"}," \
    "{\"k_lel\":\"16\",\"v_ste\":\"np\"},{\"k_lel\":\"17\",\"v_ste\":\"np\"},{\"k_lel\":\"18\",\"v_ste\":\"np\"}," \
    "{\"k_lel\":\"19\",\"v_ste\":\"np\"},{\"k_lel\":\"20\",\"v_ste\":\"np\"},{\"k_lel\":\"21\",\"v_ste\":\"p\"},"  \
    "{\"k_lel\":\"22\",\"v_ste\":\"np\"},{\"k_lel\":\"23\",\"v_ste\":\"np\"},{\"k_lel\":\"24\",\"v_ste\":\"np\"}," \
    "{\"k_lel\":\"25\",\"v_ste\":\"np\"},{\"k_lel\":\"26\",\"v_ste\":\"np\"},{\"k_lel\":\"27\",\"v_ste\":\"np\"}," \
    "{\"k_lel\":\"28\",\"v_ste\":\"np\"},{\"k_lel\":\"29\",\"v_ste\":\"np\"},{\"k_lel\":\"30\",\"v_ste\":\"np\"}," \
    "{\"k_lel\":\"31\",\"v_ste\":\"np\"},{\"k_lel\":\"32\",\"v_ste\":\"np\"},{\"k_lel\":\"33\",\"v_ste\":\"np\"}," \
    "{\"k_lel\":\"34\",\"v_ste\":\"np\"},{\"k_lel\":\"35\",\"v_ste\":\"np\"},{\"k_lel\":\"36\",\"v_ste\":\"np\"}," \
    "{\"k_lel\":\"37\",\"v_ste\":\"np\"},{\"k_lel\":\"38\",\"v_ste\":\"np\"},{\"k_lel\":\"39\",\"v_ste\":\"np\"}," \
    "{\"k_lel\":\"40\",\"v_ste\":\"np\"}]\n"

// The camera's 14.4 is one screen width, twice the 7.2 from the centre to the edge. In the case
// without stamina the preferences are set before the menu is loaded, because they are written only
// at a load. Its first tap on the level button must leave the layer inactive and its second must
// open it, with the scene and the stamina unchanged.
INSTANTIATE_TEST_SUITE_P(
    Game, GameScripts,
    ::testing::Values(
        // After the logo scene the persistent GameManager is the one that counts: `day 1` must set its day.
        Case{"DayAfterTheLogoScene",
             "load 00_LogoScene\nwait 0.5\n" DAY1_WON "expect sound effectGameClear\nexpect results clear 1\n", ""},
        Case{"DayAfterTheLogoSceneOpensTheNextDay", "load 00_LogoScene\nwait 0.5\n" DAY1_WON DAY2_OPEN, ""},
        Case{"DayWithoutTheLogoScene", DAY1_WON "expect results clear 1\nexpect nolog no day 0\n", ""},
        Case{"DayOfTheWrongNumber", "load 00_LogoScene\nwait 0.5\n" DAY1_WON "expect result clear 2\n",
             "test.txt:9: failed: expect result clear 2\n  found: result clear 1"},
        Case{"DayAfterAnotherDay", "load 00_LogoScene\nwait 0.5\nday 2\nwait 0.2\n" DAY1_WON "expect results clear 1\n",
             ""},
        Case{"AnEmptyBarOnDay2", "day 2\nwait 0.5\nexpect inventory\nexpect inventory none\n", ""},
        // The keys reach the game as a player's keyboard would send them.
        Case{"KeysPanPauseAndMute",
             "day 1\nwait 1\nkey right\nwait 0.6\nexpect position Main Camera 14.4 0\nkey left\nwait 0.6\n"
             "expect position Main Camera 0 0\nkey escape\nexpect active Main Camera/Canvas/pauseLayer\n"
             "key escape\nexpect inactive Main Camera/Canvas/pauseLayer\nkey m\nexpect pref soundMuted 1\n",
             ""},
        // No stamina: day 1 (the cursor moved onto it by the first tap) asks for more instead of starting.
        Case{"NoStamina",
             "load 00_LogoScene\nwait 0.5\nset pref TiLiNum 0\nset pref m_ManHuaspine00 r\nload 01_MenuScene\n"
             "wait 1.1\ntapui btnStart\nwait 1.1\ntapui btnChapter1\nwait 1.1\ntapui LevelBtn01\n"
             "expect inactive AddTiLiYNLayer\ntapui LevelBtn01\nwait 0.5\nexpect scene 01_MenuScene\n"
             "expect active AddTiLiYNLayer\nexpect pref TiLiNum 0\n",
             ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The game's assets as they stood while days were still being added: day 7 without its scene file.
TEST_F(GameRunnerTest, ADayWithoutASceneIsALineError) {
    namespace fs = std::filesystem;
    // A copy of the asset root made of links, with a real scenes folder so that one entry can be
    // left out of it. The asset directory must be an absolute path, as a relative link target
    // would be resolved from the link's own folder.
    const fs::path root = fs::temp_directory_path() / ("catdays-runner-assets-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
    for (const auto& entry : fs::directory_iterator(CATDAYS_ASSET_DIR))
        if (entry.path().filename() != "scenes") fs::create_directory_symlink(entry.path(), root / entry.path().filename());
    fs::create_directory(root / "scenes");
    for (const auto& entry : fs::directory_iterator(fs::path(CATDAYS_ASSET_DIR) / "scenes"))
        if (entry.path().filename() != "Day07.json") fs::create_symlink(entry.path(), root / "scenes" / entry.path().filename());
    Assets::setRoot(root.string());
    // SetUp has already worked with the full assets, so scenes remembered from them are dropped
    // once the root has changed.
    SceneFiles::clearCache();
    std::string error;
    // Day 4 has its scene and is accepted. Day 7 is refused while parsing, so the result is 2 and
    // not even the first load is run.
    EXPECT_EQ(run("load 00_LogoScene\nday 4\nday 7\n", &error), 2);
    EXPECT_NE(error.find("line 3: no scene for day 7 (scenes/Day07.json): day 7"), std::string::npos) << error;
    // Removes the links themselves and does not follow them, so the game's assets stay. TearDown
    // then sets the root back.
    fs::remove_all(root);
}

}  // namespace
}  // namespace eng::test
