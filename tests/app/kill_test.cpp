// Kills at any moment: the game plays headless (the monkey on day 2: stamina ticks, day results, achievements,
// hint tokens) and is killed with SIGKILL at random moments. After each kill the save folder must hold a readable
// save that has every acknowledged write (the file is the last acknowledged one, or one announced after it), and
// the game must start normally on it.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <thread>

extern char** environ;

namespace {

unsigned long long fingerprint(const std::string& s) {
    unsigned long long h = 1469598103934665603ull;
    for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
    return h;
}

std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

pid_t spawn(const std::vector<std::string>& args, const std::vector<std::string>& env, int keepFd) {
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
    (void)keepFd;
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), envp.data()) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&fa);
    return pid;
}

TEST(KillTest, NoAcknowledgedWriteIsLostAndTheGameStartsAgain) {
    const int kills = std::getenv("CATDAYS_KILLS") ? std::atoi(std::getenv("CATDAYS_KILLS")) : 40;
    // A folder of its own: other runs of the test (other build trees) may be killing their games at the same time.
    const auto dir = std::filesystem::temp_directory_path() / ("catdays-kill-test-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string save = (dir / "save").string();
    std::mt19937 rng(2026);
    int killedMidWrite = 0, acknowledged = 0;
    for (int round = 0; round < kills; ++round) {
        // Before the round the file is what the last run left (or nothing).
        const auto file = std::filesystem::path(save) / "prefs.json";
        char before[32] = "";
        if (std::filesystem::exists(file)) std::snprintf(before, sizeof before, "%016llx", fingerprint(readFile(file)));
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        fcntl(fds[0], F_SETFD, FD_CLOEXEC);
        const pid_t pid = spawn({CATDAYS_BIN, "--monkey", "100000", "--scene", "Day02", "--seed", std::to_string(round + 1),
                                 "--save-dir", save, "--reproduce", (dir / "repro.txt").string()},
                                {"CATDAYS_SAVE_ACK_FD=" + std::to_string(fds[1]), "CATDAYS_ASSETS=" CATDAYS_ASSET_DIR},
                                fds[1]);
        ASSERT_GT(pid, 0);
        close(fds[1]);
        std::this_thread::sleep_for(std::chrono::milliseconds(60 + rng() % 400));
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        std::string lines;
        char buf[4096];
        for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) lines.append(buf, static_cast<std::size_t>(n));
        close(fds[0]);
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
        ASSERT_FALSE(std::filesystem::exists(std::filesystem::path(save) / "prefs.json.damaged")) << "round " << round;
        if (lastAcked.empty() && !std::filesystem::exists(file)) continue;  // killed before the first write
        ASSERT_TRUE(std::filesystem::exists(file)) << "round " << round;
        char have[32];
        std::snprintf(have, sizeof have, "%016llx", fingerprint(readFile(file)));
        const bool isLast = have == lastAcked, isNewer = announcedAfter.count(have) > 0;
        EXPECT_TRUE(isLast || isNewer) << "round " << round << ": the save is neither the last acknowledged write nor a later one";
        if (isNewer) ++killedMidWrite;
        // The game starts on it without setting up afresh or keeping it aside.
        const pid_t again = spawn({CATDAYS_BIN, "--headless", "--frames", "3", "--save-dir", save, "--log",
                                   (dir / "again.log").string()},
                                  {"CATDAYS_ASSETS=" CATDAYS_ASSET_DIR}, -1);
        int status = 0;
        waitpid(again, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "round " << round;
        const std::string log = readFile(dir / "again.log");
        EXPECT_EQ(log.find("could not be read"), std::string::npos) << "round " << round;
    }
    std::filesystem::remove_all(dir);
    std::printf("%d kills, %d acknowledged writes, %d kills between a write and its acknowledgement\n", kills,
                acknowledged, killedMidWrite);
}

}  // namespace
