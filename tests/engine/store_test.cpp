#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "engine/io/kv_store.h"
#include "tests/support/test_engine.h"

namespace eng::test {
namespace {

class StoreTest : public EngineTest {
protected:
    static std::string read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    static void write(const std::string& path, const std::string& text) {
        std::ofstream out(path, std::ios::binary);
        out << text;
    }
};

TEST_F(StoreTest, ValuesReachTheDiskAtTheEndOfTheFrameAndComeBack) {
    const std::string dir = tempDir("save");
    KeyValueStore& s = engine->store;
    ASSERT_TRUE(s.open(dir));
    s.setString("k_ld", "[{\"s\":\"p\"}]");
    s.setInt("TiLiNum", 100);
    s.setString("name", "猫 \"quoted\"\n");
    EXPECT_FALSE(std::filesystem::exists(dir + "/prefs.json"));
    frames(1);
    EXPECT_TRUE(std::filesystem::exists(dir + "/prefs.json"));
    EXPECT_FALSE(std::filesystem::exists(dir + "/prefs.json.tmp"));

    KeyValueStore again;
    ASSERT_TRUE(again.open(dir));
    EXPECT_EQ(again.getString("k_ld"), "[{\"s\":\"p\"}]");
    EXPECT_EQ(again.getInt("TiLiNum"), 100);
    EXPECT_EQ(again.getString("name"), "猫 \"quoted\"\n");
    EXPECT_FALSE(again.hasKey("nothing"));
    EXPECT_EQ(again.getInt("nothing", 7), 7);
    EXPECT_EQ(again.getInt("k_ld", -1), -1);  // a string read as a number gives the default
    EXPECT_EQ(again.getString("TiLiNum", "d"), "d");
}

TEST_F(StoreTest, UnchangedValuesDoNotRewriteTheFile) {
    KeyValueStore& s = engine->store;
    ASSERT_TRUE(s.open(tempDir("save")));
    s.setInt("a", 1);
    frames(1);
    const auto n = s.flushCount();
    s.setInt("a", 1);
    frames(3);
    EXPECT_EQ(s.flushCount(), n);
    s.deleteKey("a");
    frames(1);
    EXPECT_EQ(s.flushCount(), n + 1);
}

struct DamagedCase {
    const char* name;
    const char* text;
    bool keptAside;
    int expectInt;  // value of "TiLiNum" afterwards, -1 for none
};
void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.name; }

class DamagedFile : public StoreTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedFile, IsLoggedAndNeverCrashes) {
    const auto& c = GetParam();
    const std::string dir = tempDir("save");
    write(dir + "/prefs.json", c.text);
    const auto mark = Log::nextIndex();
    KeyValueStore s;
    EXPECT_TRUE(s.open(dir));
    EXPECT_EQ(std::filesystem::exists(dir + "/prefs.json.damaged"), c.keptAside);
    if (c.keptAside) {
        EXPECT_EQ(read(dir + "/prefs.json.damaged"), c.text);
        EXPECT_TRUE(Log::containsSince(mark, "could not be read"));
    }
    EXPECT_EQ(s.getInt("TiLiNum", -1), c.expectInt);
    s.setInt("after", 1);
    EXPECT_TRUE(s.flush());
}

INSTANTIATE_TEST_SUITE_P(
    Store, DamagedFile,
    ::testing::Values(DamagedCase{"truncated", "{\"TiLiNum\": 10", true, -1},
                      DamagedCase{"garbage", "\x01\x02\xff not json", true, -1},
                      DamagedCase{"array", "[1, 2, 3]", true, -1},
                      DamagedCase{"empty", "", true, -1},
                      DamagedCase{"wrong_types_keep_the_rest", "{\"TiLiNum\": 5, \"x\": [1], \"y\": null, \"z\": true}",
                                  false, 5},
                      DamagedCase{"float_that_is_whole", "{\"TiLiNum\": 100.0}", false, 100},
                      DamagedCase{"out_of_range", "{\"TiLiNum\": 99999999999}", false, -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoreTest, AnUnusableFolderKeepsValuesInMemory) {
    const std::string dir = tempDir("x");
    write(dir + "/file", "not a folder");
    KeyValueStore s;
    EXPECT_FALSE(s.open(dir + "/file/sub"));
    s.setInt("a", 3);
    EXPECT_EQ(s.getInt("a"), 3);
    EXPECT_FALSE(s.flush());
}

// A writer process changes the store every frame and acknowledges each flush on a pipe; it is killed at a random
// moment. The file left behind must parse and hold at least the last acknowledged value.
TEST_F(StoreTest, SurvivesAKillDuringAStormOfWrites) {
    const std::string dir = tempDir("storm");
    for (int round = 0; round < 25; ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            KeyValueStore s;
            s.setDurable(false);  // the page cache survives a killed process; only a power cut needs fsync
            s.open(dir);
            int n = s.getInt("counter", 0);
            std::string filler(200 + round * 37, 'x');
            for (;;) {
                ++n;
                s.setInt("counter", n);
                s.setString("filler", filler + std::to_string(n));
                if (s.flush()) {
                    if (::write(fds[1], &n, sizeof n) != static_cast<ssize_t>(sizeof n)) _exit(1);
                }
            }
        }
        close(fds[1]);
        int acked = 0, v;
        // Let the storm begin (the first acknowledged write), then kill it at a moment that differs per round.
        ASSERT_EQ(::read(fds[0], &v, sizeof v), static_cast<ssize_t>(sizeof v));
        acked = v;
        usleep(static_cast<useconds_t>(500 + (round * 7919) % 20000));
        kill(pid, SIGKILL);
        while (::read(fds[0], &v, sizeof v) == static_cast<ssize_t>(sizeof v)) acked = v;
        close(fds[0]);
        waitpid(pid, nullptr, 0);
        KeyValueStore check;
        check.setDurable(false);
        ASSERT_TRUE(check.open(dir));
        EXPECT_FALSE(std::filesystem::exists(dir + "/prefs.json.damaged")) << "round " << round;
        EXPECT_GE(check.getInt("counter", -1), acked) << "round " << round;
        EXPECT_EQ(check.getString("filler").substr(0, 10), std::string(10, 'x')) << "round " << round;
    }
}

}  // namespace
}  // namespace eng::test
