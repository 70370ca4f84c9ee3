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
    EXPECT_FALSE(s.writeFailing());
}

INSTANTIATE_TEST_SUITE_P(Store, DamagedFile,
                         ::testing::Values(DamagedCase{"truncated", "{\"TiLiNum\": 10", true, -1},
                                           DamagedCase{"garbage", "\x01\x02\xff not json", true, -1},
                                           DamagedCase{"array", "[1, 2, 3]", true, -1},
                                           DamagedCase{"empty", "", true, -1},
                                           DamagedCase{"wrong_types_keep_the_rest",
                                                       "{\"TiLiNum\": 5, \"x\": [1], \"y\": null, \"z\": true}", false,
                                                       5},
                                           DamagedCase{"float_that_is_whole", "{\"TiLiNum\": 100.0}", false, 100},
                                           DamagedCase{"out_of_range", "{\"TiLiNum\": 99999999999}", false, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

// A value of another type is nobody's to drop: it stays, readable as what it was, and goes back into the file
// unchanged until the key is written.
TEST_F(StoreTest, ValuesOfOtherTypesAreKeptAsTheFileHadThem) {
    const std::string dir = tempDir("save");
    write(dir + "/prefs.json",
          R"({"TiLiNum": 100.5, "big": 3000000000, "flag": true, "none": null, "list": [1, "a"], "n": 7})");
    KeyValueStore s;
    ASSERT_TRUE(s.open(dir));
    EXPECT_EQ(s.unreadable("TiLiNum"), "100.5");
    EXPECT_EQ(s.unreadable("big"), "3000000000");
    EXPECT_EQ(s.unreadable("flag"), "true");
    EXPECT_EQ(s.unreadable("none"), "null");
    EXPECT_EQ(s.unreadable("list"), R"([1,"a"])");
    EXPECT_EQ(s.unreadable("n"), std::nullopt);
    EXPECT_TRUE(s.hasKey("flag"));
    EXPECT_EQ(s.getInt("TiLiNum", -1), -1);
    EXPECT_EQ(s.getString("flag", "d"), "d");
    s.setInt("TiLiNum", 100);
    s.setInt("n", 8);
    ASSERT_TRUE(s.flush());
    KeyValueStore again;
    ASSERT_TRUE(again.open(dir));
    EXPECT_EQ(again.getInt("TiLiNum", -1), 100);
    EXPECT_EQ(again.unreadable("big"), "3000000000");
    EXPECT_EQ(again.unreadable("list"), R"([1,"a"])");
    EXPECT_EQ(again.unreadable("none"), "null");
}

// A member nested deeper than any save needs would take the stack with it when written out again: it is left out
// as it is read, with a line, and every other member stays.
TEST_F(StoreTest, AValueNestedTooDeepIsLeftOutAndTheRestKept) {
    const std::string dir = tempDir("save");
    auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    write(dir + "/prefs.json", "{\"TiLiNum\": 150, \"deep\": " + nested(100000) +
                                   ", \"deepest kept\": " + nested(KeyValueStore::kMaxDepth) + ", \"k_n\": \"3\"}");
    const auto mark = Log::nextIndex();
    KeyValueStore s;
    ASSERT_TRUE(s.open(dir));
    EXPECT_EQ(s.getInt("TiLiNum"), 150);
    EXPECT_EQ(s.getString("k_n"), "3");
    EXPECT_FALSE(s.hasKey("deep"));
    EXPECT_EQ(s.unreadable("deepest kept"), nested(KeyValueStore::kMaxDepth));
    EXPECT_EQ(Log::countSince(mark, "nested more than 64 levels deep"), 1);
    EXPECT_TRUE(Log::containsSince(mark, "prefs: \"deep\" is nested"));
    s.setInt("TiLiNum", 151);
    ASSERT_TRUE(s.flush());
    KeyValueStore again;
    ASSERT_TRUE(again.open(dir));
    EXPECT_EQ(again.getInt("TiLiNum"), 151);
    EXPECT_EQ(again.unreadable("deepest kept"), nested(KeyValueStore::kMaxDepth));
}

// Each damaged file keeps its own name: the first (most likely the real progress) is never replaced, the latest
// ones follow it, and no more than five are kept.
TEST_F(StoreTest, EveryDamagedFileIsKeptUnderItsOwnNameAFewAtMost) {
    const std::string dir = tempDir("save");
    for (int i = 1; i <= 7; ++i) {
        write(dir + "/prefs.json", "{damaged " + std::to_string(i));
        KeyValueStore s;
        EXPECT_TRUE(s.open(dir));
        EXPECT_FALSE(s.writeFailing());
    }
    EXPECT_EQ(read(dir + "/prefs.json.damaged"), "{damaged 1");
    for (int slot = 2; slot <= KeyValueStore::kDamagedCopies; ++slot)
        EXPECT_EQ(read(dir + "/prefs.json.damaged." + std::to_string(slot)), "{damaged " + std::to_string(slot + 2));
    EXPECT_FALSE(std::filesystem::exists(dir + "/prefs.json.damaged.6"));
    EXPECT_FALSE(std::filesystem::exists(dir + "/prefs.json"));
}

// A save that exists but cannot be read (left by a run as another user, or not a file at all) is never written
// over: the store says so once and keeps progress in memory.
TEST_F(StoreTest, ASaveThatCannotBeReadIsNeverWrittenOver) {
    // A folder in the save's place: unreadable even for root.
    {
        const std::string dir = tempDir("folder");
        std::filesystem::create_directories(dir + "/prefs.json/inside");
        const auto mark = Log::nextIndex();
        KeyValueStore s;
        EXPECT_FALSE(s.open(dir));
        EXPECT_TRUE(s.writeFailing());
        EXPECT_TRUE(Log::containsSince(mark, "exists but cannot be read"));
        s.setInt("TiLiNum", 5);
        EXPECT_EQ(s.getInt("TiLiNum"), 5);
        EXPECT_FALSE(s.flush());
        s.close();
        EXPECT_TRUE(std::filesystem::is_directory(dir + "/prefs.json/inside"));
        EXPECT_FALSE(std::filesystem::exists(dir + "/prefs.json.damaged"));
    }
    // A file the player cannot read: tried as an unprivileged user in a child, since root reads everything.
    const std::string dir = tempDir("perm");
    const std::string progress = "{\"TiLiNum\": 150}";
    write(dir + "/prefs.json", progress);
    std::filesystem::permissions(dir + "/prefs.json",
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    std::filesystem::permissions(dir, std::filesystem::perms::all);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        if (geteuid() == 0 && setuid(65534) != 0) _exit(3);
        KeyValueStore s;
        const bool opened = s.open(dir);
        s.setInt("TiLiNum", 100);
        s.flush();
        s.close();
        _exit(opened ? 1 : s.writeFailing() ? 0 : 2);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(read(dir + "/prefs.json"), progress);
}

// A write that fails (a read-only folder, a full disk) is tried again after 1, 2, 4 … s (at most a minute), and the
// run of failures is one log line; the write that succeeds again says so.
TEST_F(StoreTest, AFailingWriteIsRetriedWithAPauseAndLoggedOnce) {
    const std::string dir = tempDir("save");
    double now = 0;
    KeyValueStore s;
    s.setClock([&] { return now; });
    ASSERT_TRUE(s.open(dir));
    std::filesystem::create_directories(dir + "/prefs.json/blocked");  // the new file cannot take its place
    std::vector<double> attempts;
    s.onFlush = [&](const std::string&, bool done) {
        if (!done) attempts.push_back(now);
    };
    const auto mark = Log::nextIndex();
    s.setInt("TiLiNum", 1);
    for (int frame = 0; frame < 60 * 300; ++frame, now = frame / 60.0) {
        if (frame % 600 == 0) s.setInt("TiLiNum", frame);  // the game keeps changing things meanwhile
        EXPECT_FALSE(s.flush());
    }
    const std::vector<double> due = {0, 1, 3, 7, 15, 31, 63, 123, 183, 243};
    ASSERT_EQ(attempts.size(), due.size());
    for (std::size_t i = 0; i < due.size(); ++i) EXPECT_NEAR(attempts[i], due[i], 1.0 / 59) << i;
    std::size_t lines = 0;
    for (const auto& l : Log::lines()) lines += l.find("prefs: writing") != std::string::npos;
    EXPECT_EQ(lines, 1u);
    EXPECT_TRUE(s.writeFailing());

    std::filesystem::remove_all(dir + "/prefs.json");
    EXPECT_FALSE(s.flush()) << "the pause is not over yet";
    now = 303;
    EXPECT_TRUE(s.flush());
    EXPECT_FALSE(s.writeFailing());
    EXPECT_TRUE(Log::containsSince(mark, "written again after 10 failed writes"));
    KeyValueStore again;
    ASSERT_TRUE(again.open(dir));
    EXPECT_EQ(again.getInt("TiLiNum"), 17400);
}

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
