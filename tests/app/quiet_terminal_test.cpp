// The terminal stays quiet: a first launch in a window and a day played print none of the game's debug lines
// (the save as JSON, positions, notifications, counts) on standard error; those go to catdays.log beside the save.
// --verbose shows them on the terminal too, and --log FILE takes them instead of the file beside the save.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct Launch {
    int status = -1;
    std::string terminal;  // standard error
};

Launch launch(const std::string& args, const std::filesystem::path& dir, bool window) {
    const auto err = dir / "stderr.txt";
    std::string cmd = "CATDAYS_ASSETS='" CATDAYS_ASSET_DIR "' SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 ";
    if (window) cmd += "xvfb-run -a -s '-screen 0 1024x1024x24 -noreset' ";
    cmd += "'" CATDAYS_BIN "' " + args + " >/dev/null 2>'" + err.string() + "'";
    Launch r;
    r.status = std::system(cmd.c_str());
    r.terminal = readFile(err);
    return r;
}

// Lines the game writes at the debug level during a first launch and a day, which once filled the terminal.
const char* const kDebugLines[] = {"[{\"k_lel\":",
                                   "manhua00:l",
                                   "Achievement Data is:",
                                   "result: clear 1",
                                   "Notify list not found in PostNotification.",
                                   "renderer:"};

class QuietTerminal : public ::testing::Test {
  protected:
    void SetUp() override {
        // Its own folder: CTest runs the tests of this file side by side.
        dir = std::filesystem::temp_directory_path() /
              ("catdays-quiet-terminal-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    std::filesystem::path dir;
};

TEST_F(QuietTerminal, AFirstLaunchInAWindowAndADayPlayedPrintNoDebugLinesWhichTheLogFileHolds) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    const std::string save = (dir / "save").string();
    const Launch first = launch("--save-dir '" + save + "' --frames 240 --unpaced", dir, true);
    ASSERT_EQ(first.status, 0) << first.terminal;
    const std::string script = std::string(CATDAYS_SOURCE_DIR) + "/tests/scripts/day01_clear.txt";
    const Launch day = launch("--headless --script '" + script + "' --save-dir '" + save + "'", dir, false);
    ASSERT_EQ(day.status, 0) << day.terminal;

    const std::string log = readFile(std::filesystem::path(save) / "catdays.log");
    for (const char* line : kDebugLines) {
        EXPECT_EQ(first.terminal.find(line), std::string::npos) << line << " on the terminal:\n" << first.terminal;
        EXPECT_EQ(day.terminal.find(line), std::string::npos) << line << " on the terminal:\n" << day.terminal;
        EXPECT_NE(log.find(line), std::string::npos) << line << " not in the log file";
    }
    // Whatever does reach the terminal is a line for the player, a warning or an error.
    std::istringstream lines(first.terminal + day.terminal);
    for (std::string l; std::getline(lines, l);) EXPECT_EQ(l.rfind("catdays: ", 0), 0u) << l;
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(save) / "window.json"));
}

TEST_F(QuietTerminal, VerboseShowsEverythingAndLogFileTakesTheLogInstead) {
    const std::string script = std::string(CATDAYS_SOURCE_DIR) + "/tests/scripts/day01_clear.txt";
    const std::string save = (dir / "save").string(), file = (dir / "mine.log").string();
    const Launch verbose =
        launch("--headless --script '" + script + "' --save-dir '" + save + "' --verbose", dir, false);
    ASSERT_EQ(verbose.status, 0) << verbose.terminal;
    EXPECT_NE(verbose.terminal.find("result: clear 1"), std::string::npos);
    std::filesystem::remove(std::filesystem::path(save) / "catdays.log");
    const Launch logged =
        launch("--headless --script '" + script + "' --save-dir '" + save + "' --log '" + file + "'", dir, false);
    ASSERT_EQ(logged.status, 0) << logged.terminal;
    EXPECT_NE(readFile(file).find("result: clear 1"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(save) / "catdays.log"));
}

}  // namespace
