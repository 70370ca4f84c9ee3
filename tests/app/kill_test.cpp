// Kills at any moment: the game plays headless (the monkey on day 2: stamina ticks, day results, achievements,
// hint tokens) and is killed with SIGKILL at a random moment after its first acknowledged write. After each kill the
// save must be the last acknowledged write (or one announced after it, when the kill fell between the rename and
// the acknowledgement), and the game started again on it must hold exactly that progress.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>

#include "engine/core/log.h"
#include "engine/io/kv_store.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

unsigned long long fingerprint(const std::string& s) {
    unsigned long long h = 1469598103934665603ull;
    for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
    return h;
}
std::string hex(unsigned long long h) {
    char s[32];
    std::snprintf(s, sizeof s, "%016llx", h);
    return s;
}

std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

pid_t spawn(const std::vector<std::string>& args, const std::vector<std::string>& env) {
    std::vector<char*> argv, envp;
    for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (char** e = environ; *e; ++e) envp.push_back(*e);
    for (auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), envp.data()) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&fa);
    return pid;
}

// Reads the acknowledgement pipe until `until`, or until the first acknowledgement when `firstAck` is set (the game
// must never wait on a full pipe while the test sleeps). Returns false at the end of the pipe.
bool drain(int fd, std::string& lines, Clock::time_point until, bool firstAck) {
    char buf[4096];
    for (;;) {
        if (firstAck && lines.find("acked ") != std::string::npos) return true;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
        if (left <= 0) return true;
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(left)) <= 0) continue;
        const ssize_t n = read(fd, buf, sizeof buf);
        if (n <= 0) return false;
        lines.append(buf, static_cast<std::size_t>(n));
    }
}

// The player's progress in a save's text: every key the game keeps between runs.
std::map<std::string, std::string> progressOf(const std::string& text) {
    std::map<std::string, eng::KeyValueStore::Value> values;
    std::map<std::string, std::string> out;
    if (!eng::KeyValueStore::parse(text, values)) return out;
    for (const char* key : {"k_ld", "key_helpTipsTimes", "k_a", "k_n", "TiLiNum", "LifeTime", "key_gameInit",
                            "m_ManHuaspine00", "m_ManHuaspine01", "m_ManHuaspine02", "m_ManHuaspine03"}) {
        auto it = values.find(key);
        if (it == values.end()) continue;
        if (const auto* s = std::get_if<std::string>(&it->second))
            out[key] = *s;
        else if (const auto* i = std::get_if<int>(&it->second))
            out[key] = std::to_string(*i);
        else
            out[key] = "(unreadable)";
    }
    return out;
}

TEST(KillTest, EveryAcknowledgedWriteHoldsAndTheGameStartsOnIt) {
    eng::Log::toStderr(false);
    const int kills = std::getenv("CATDAYS_KILLS") ? std::atoi(std::getenv("CATDAYS_KILLS")) : 40;
    std::string pattern = (std::filesystem::temp_directory_path() / "catdays-kill-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path dir = pattern;
    const std::string save = (dir / "save").string();
    const auto file = std::filesystem::path(save) / "prefs.json";
    std::mt19937 rng(2026);
    int killedMidWrite = 0, acknowledged = 0, checked = 0;
    for (int round = 0; round < kills; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const std::string before = std::filesystem::exists(file) ? hex(fingerprint(readFile(file))) : "";
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        fcntl(fds[0], F_SETFD, FD_CLOEXEC);
        const pid_t pid =
            spawn({CATDAYS_BIN, "--monkey", "100000", "--scene", "Day02", "--seed", std::to_string(round + 1),
                   "--save-dir", save, "--reproduce", (dir / "repro.txt").string()},
                  {"CATDAYS_SAVE_ACK_FD=" + std::to_string(fds[1]), "CATDAYS_ASSETS=" CATDAYS_ASSET_DIR});
        ASSERT_GT(pid, 0);
        close(fds[1]);
        // A sanitizer build takes a while to start; the kill must come once the game is writing.
        std::string lines;
        drain(fds[0], lines, Clock::now() + std::chrono::seconds(60), true);
        const bool started = lines.find("acked ") != std::string::npos;
        drain(fds[0], lines, Clock::now() + std::chrono::milliseconds(rng() % 400), false);
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        drain(fds[0], lines, Clock::now() + std::chrono::seconds(10), false);
        close(fds[0]);
        ASSERT_TRUE(started) << "no acknowledged write within a minute";

        // What the file may hold: the last acknowledged write, or one announced after it.
        std::string lastAcked = before;
        std::set<std::string> announcedAfter;
        std::istringstream in(lines);
        for (std::string kind, hash; in >> kind >> hash;) {
            if (kind == "acked") {
                lastAcked = hash;
                announcedAfter.clear();
                ++acknowledged;
            } else {
                announcedAfter.insert(hash);
            }
        }
        ASSERT_FALSE(std::filesystem::exists(std::filesystem::path(save) / "prefs.json.damaged"));
        ASSERT_TRUE(std::filesystem::exists(file));
        const std::string text = readFile(file);
        const std::string have = hex(fingerprint(text));
        const bool isLast = have == lastAcked, isNewer = announcedAfter.count(have) > 0;
        ASSERT_TRUE(isLast || isNewer) << "the save is neither the last acknowledged write nor a later one";
        if (isNewer) ++killedMidWrite;

        // The game started on it holds that progress: every value, read by the game itself, and nothing set up
        // afresh, repaired or kept aside.
        const auto progress = progressOf(text);
        ASSERT_EQ(progress.size(), 11u) << "the save lacks some of the progress";
        std::ofstream script(dir / "check.txt", std::ios::trunc);
        script << "wait 0.5\n";
        for (const auto& [key, value] : progress) script << "expect pref " << key << " " << value << "\n";
        script.close();
        const pid_t again = spawn({CATDAYS_BIN, "--headless", "--script", (dir / "check.txt").string(), "--save-dir",
                                   save, "--log", (dir / "again.log").string()},
                                  {"CATDAYS_ASSETS=" CATDAYS_ASSET_DIR});
        ASSERT_GT(again, 0);
        int status = 0;
        waitpid(again, &status, 0);
        const std::string log = readFile(dir / "again.log");
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << "the restarted game lost progress:\n"
            << log.substr(log.size() > 2000 ? log.size() - 2000 : 0);
        for (const char* bad :
             {"could not be read", "cannot be read", "repaired to", "was missing", "Achievement Data is"})
            EXPECT_EQ(log.find(bad), std::string::npos) << bad;
        EXPECT_EQ(progressOf(readFile(file)), progress) << "the restart wrote other progress";
        ++checked;
    }
    std::printf(
        "%d kills, %d acknowledged writes, %d kills between a write and its acknowledgement, %d restarts "
        "checked\n",
        kills, acknowledged, killedMidWrite, checked);
    std::filesystem::remove_all(dir);
}

}  // namespace
