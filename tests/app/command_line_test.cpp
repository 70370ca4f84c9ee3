// What the program says and returns when it cannot start or cannot write what it was asked to: a bad command line,
// a script that cannot be read or an asset folder that is empty, wrong or damaged is one line on standard error and
// exit status 2, in the window as headless; a screenshot that cannot be written is one line and status 1. Pipes
// and devices in a file's place are refused without waiting on them, and nothing outside the save folder is
// written through a link planted in it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int status = -1;
    std::string firstLine;
    int lines = 0;  // on standard error
};

// The game with `args`, over `assets`; its standard error goes to scratch/stderr.txt. `fileLimit` is a file size
// limit in bytes for the run (as `ulimit -f` sets one).
Outcome run(const std::vector<std::string>& args, const std::string& assets, const fs::path& scratch,
            rlim_t fileLimit = RLIM_INFINITY) {
    std::vector<std::string> all{CATDAYS_BIN};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv, envp;
    for (auto& a : all) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const std::string assetsVar = "CATDAYS_ASSETS=" + assets;
    // No display of any kind: a window cannot open.
    const auto dropped = [](const std::string& var) {
        for (const char* name : {"CATDAYS_ASSETS=", "DISPLAY=", "WAYLAND_DISPLAY=", "XDG_RUNTIME_DIR="})
            if (var.rfind(name, 0) == 0) return true;
        return false;
    };
    for (char** e = environ; *e; ++e)
        if (!dropped(*e)) envp.push_back(*e);
    envp.push_back(const_cast<char*>(assetsVar.c_str()));
    envp.push_back(nullptr);
    const std::string err = (scratch / "stderr.txt").string();
    Outcome out;
    const pid_t pid = fork();
    if (pid == 0) {
        const int devNull = open("/dev/null", O_WRONLY), errFd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(devNull, 1);
        dup2(errFd, 2);
        const rlimit limit{fileLimit, fileLimit};
        setrlimit(RLIMIT_FSIZE, &limit);
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    if (pid > 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        out.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    std::ifstream in(err);
    std::getline(in, out.firstLine);
    out.lines = in ? 1 : 0;
    for (std::string more; std::getline(in, more);) ++out.lines;
    return out;
}

void write(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    // The temporary stream closes at the end of the statement, so the text is in the file before a
    // child reads it. An existing file is replaced.
    std::ofstream(p, std::ios::binary) << text;
}
std::string read(const fs::path& p) {
    // A file that cannot be opened yields an empty string, not an error.
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

TEST(CommandLine, BadArgumentsAndAssetFoldersAreOneLineAndExitStatus2) {
    // A folder of this process's own: other build trees may run the test at the same time.
    const fs::path scratch = fs::temp_directory_path() / ("catdays-command-line-" + std::to_string(::getpid()));
    fs::remove_all(scratch);
    fs::create_directories(scratch);
    const std::string good = CATDAYS_ASSET_DIR;
    // Asset folders a player might point the game at by mistake, or a damaged copy of the game's own.
    const fs::path empty = scratch / "empty", other = scratch / "other", cutLogo = scratch / "cut_logo",
                   cutShell = scratch / "cut_shell";
    fs::create_directories(empty);
    write(other / "scenes" / "readme.txt", "not the game");
    // Special files where files should be: a pipe nobody writes to, and a device that never ends.
    const fs::path fifo = scratch / "fifo", fifoLogo = scratch / "fifo_logo", zeroLogo = scratch / "zero_logo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    for (const fs::path& p : {fifoLogo, zeroLogo}) fs::create_directories(p / "scenes");
    ASSERT_EQ(mkfifo((fifoLogo / "scenes" / "00_LogoScene.json").c_str(), 0644), 0);
    fs::create_symlink("/dev/zero", zeroLogo / "scenes" / "00_LogoScene.json");
    const std::string logo = read(good + "/scenes/00_LogoScene.json");
    write(cutLogo / "scenes" / "00_LogoScene.json", logo.substr(0, logo.size() / 2));
    write(cutShell / "scenes" / "Day01.json", read(good + "/scenes/Day01.json"));
    fs::copy(good + "/templates", cutShell / "templates");
    const std::string shell = read(good + "/templates/dayShell.json");
    write(cutShell / "templates" / "dayShell.json", shell.substr(0, shell.size() / 3));

    struct Case {
        std::vector<std::string> args;
        std::string assets;
        int status;
        std::string firstLine;  // how it begins
    };
    const std::string seed = "needs a whole number from 0 to 18446744073709551615";
    const std::vector<Case> cases = {
        {{"--seed", "-1"}, good, 2, "catdays: --seed -1: " + seed},
        {{"--seed", "99999999999999999999"}, good, 2, "catdays: --seed 99999999999999999999: " + seed},
        {{"--seed", "0x10"}, good, 2, "catdays: --seed 0x10: " + seed},
        {{"--seed", "18446744073709551615", "--headless", "--frames", "1"}, good, 0, ""},
        {{"--frames", "99999999999999999999"}, good, 2, "catdays: --frames 99999999999999999999: needs a whole number"},
        {{"--frames", "0"}, good, 2, "catdays: --frames 0: needs a whole number of frames from 1"},
        {{"--monkey", "inf"}, good, 2, "catdays: --monkey inf: needs a number of seconds above 0"},
        {{"--monkey", "1e400"}, good, 2, "catdays: --monkey 1e400: needs a number of seconds above 0"},
        {{"--size", "450x800junk"}, good, 2, "catdays: --size 450x800junk: needs WxH in points"},
        {{"--size", "99x800"}, good, 2, "catdays: --size 99x800: needs WxH in points, each from 100 to 16384"},
        {{"--renderer", "bogus"}, good, 2, "catdays: --renderer bogus: no such renderer here (software"},
        {{"--scene", "NoSuchScene", "--headless"}, good, 2, "catdays: --scene NoSuchScene: no such scene in " + good},
        {{"--scene", "NoSuchScene"}, good, 2, "catdays: --scene NoSuchScene: no such scene in " + good},
        {{"--scene", "../templates/dayShell"}, good, 2, "catdays: --scene ../templates/dayShell: not a scene name"},
        {{"--seed"}, good, 2, "catdays: --seed needs a value"},
        {{"--bogus"}, good, 2, "catdays: unknown option --bogus (see --help)"},
        {{"--headless"}, "/nonexistent", 2, "catdays: no game assets in /nonexistent (it has no scenes folder)"},
        {{"--headless"}, empty.string(), 2, "catdays: no game assets in " + empty.string()},
        {{}, empty.string(), 2, "catdays: no game assets in " + empty.string()},
        {{"--headless"}, other.string(), 2, "catdays: cannot start: scene missing: scenes/00_LogoScene.json"},
        {{"--monkey", "1"}, other.string(), 2, "catdays: cannot start: scene missing: scenes/00_LogoScene.json"},
        {{"--headless"},
         cutLogo.string(),
         2,
         "catdays: cannot start: scene is not valid JSON: scenes/00_LogoScene.json (parse"},
        {{}, cutLogo.string(), 2, "catdays: cannot start: scene is not valid JSON: scenes/00_LogoScene.json (parse"},
        {{"--headless", "--scene", "Day01"},
         cutShell.string(),
         2,
         "catdays: cannot start: scene Day01 cannot be built: template is not valid JSON: templates/dayShell.json"},
        {{"--headless", "--frames", "2"}, good, 0, ""},
        {{"--save-dir", (scratch / "save").string()}, good, 2, "catdays: cannot open a window (no display)"},
        // An empty value is an unset variable, not "none": a script that "passes" by running nothing.
        {{"--script", ""}, good, 2, "catdays: --script needs a value, not an empty one"},
        {{"--headless", "--save-dir", ""}, good, 2, "catdays: --save-dir needs a value, not an empty one"},
        {{"--headless", "--log", ""}, good, 2, "catdays: --log needs a value, not an empty one"},
        {{"--headless", "--screenshot", ""}, good, 2, "catdays: --screenshot needs a value, not an empty one"},
        {{"--record", ""}, good, 2, "catdays: --record needs a value, not an empty one"},
        // A script that is not there runs nothing: the run could not start.
        {{"--script", scratch.string()}, good, 2, "catdays: cannot read the script " + scratch.string() + " (it is a"},
        {{"--script", (scratch / "none.txt").string()}, good, 2, "catdays: cannot read the script"},
        {{"--script", "/dev/zero"}, good, 2, "catdays: cannot read the script /dev/zero (it is not a regular file)"},
        {{"--script", fifo.string()}, good, 2, "catdays: cannot read the script " + fifo.string() + " (it is not a"},
        {{"--headless"},
         fifoLogo.string(),
         2,
         "catdays: cannot start: scene unreadable: scenes/00_LogoScene.json (it is not a regular file)"},
        {{"--headless"},
         zeroLogo.string(),
         2,
         "catdays: cannot start: scene unreadable: scenes/00_LogoScene.json (it is not a regular file)"},
        {{"--headless", "--frames", "1", "--screenshot", "/dev/full"},
         good,
         1,
         "catdays: the screenshot could not be written to /dev/full (it is not a regular file)"},
        {{"--headless", "--frames", "1", "--screenshot", fifo.string()},
         good,
         1,
         "catdays: the screenshot could not be written to " + fifo.string()},
        {{"--headless", "--frames", "1", "--screenshot", "/proc/self/mem"},
         good,
         1,
         "catdays: the screenshot could not be written to /proc/self/mem"},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const auto& a : c.args) shown += a + " ";
        SCOPED_TRACE(shown + "(assets " + c.assets + ")");
        const Outcome out = run(c.args, c.assets, scratch);
        EXPECT_EQ(out.status, c.status);
        if (c.firstLine.empty()) {
            EXPECT_EQ(out.firstLine.rfind("catdays:", 0), std::string::npos) << out.firstLine;
        } else {
            EXPECT_EQ(out.firstLine.substr(0, c.firstLine.size()), c.firstLine);
            EXPECT_EQ(out.lines, 1) << "lines on the terminal";
        }
    }
    EXPECT_TRUE(fs::is_fifo(fifo));
    fs::remove_all(scratch);
}

std::vector<std::string> names(const fs::path& dir) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

// Under a file size limit (ulimit -f) a write fails as on a full disk: the save keeps its old file and is tried
// again, a screenshot fails with its line, and neither leaves a cut file behind.
TEST(CommandLine, AFileSizeLimitLeavesTheOldFilesAndNoCutOnes) {
    const fs::path scratch = fs::temp_directory_path() / ("catdays-file-limit-" + std::to_string(::getpid()));
    fs::remove_all(scratch);
    const fs::path save = scratch / "save", shots = scratch / "shots";
    const std::string old = "{\"TiLiNum\": 150}";  // every write from here on is larger than the limit
    write(save / "prefs.json", old);
    fs::create_directories(shots);
    const rlim_t limit = 2048;
    Outcome out =
        run({"--headless", "--save-dir", save.string(), "--log", (scratch / "log.txt").string(), "--frames", "30"},
            CATDAYS_ASSET_DIR, scratch, limit);
    EXPECT_EQ(out.status, 0) << out.firstLine;
    EXPECT_EQ(read(save / "prefs.json"), old);
    EXPECT_EQ(names(save), std::vector<std::string>{"prefs.json"});
    out = run({"--headless", "--frames", "1", "--screenshot", (shots / "shot.png").string()}, CATDAYS_ASSET_DIR,
              scratch, limit);
    EXPECT_EQ(out.status, 1);
    EXPECT_EQ(out.firstLine,
              "catdays: the screenshot could not be written to " + (shots / "shot.png").string() + " (File too large)");
    EXPECT_EQ(names(shots), std::vector<std::string>{});
    fs::remove_all(scratch);
}

// Links planted in the save folder where the game writes (the save's temporary under its old name, the log) lead to
// a file outside it: that file is never written, and the save stays a file of its own.
TEST(CommandLine, LinksPlantedInTheSaveFolderAreNeverFollowed) {
    const fs::path scratch = fs::temp_directory_path() / ("catdays-links-" + std::to_string(::getpid()));
    fs::remove_all(scratch);
    const fs::path save = scratch / "save", outside = scratch / "outside.txt";
    write(outside, "not the game's");
    fs::create_directories(save);
    for (const char* name : {"prefs.json.tmp", "catdays.log"}) fs::create_symlink(outside, save / name);
    const Outcome out = run({"--headless", "--save-dir", save.string(), "--frames", "30"}, CATDAYS_ASSET_DIR, scratch);
    EXPECT_EQ(out.status, 0) << out.firstLine;
    EXPECT_EQ(read(outside), "not the game's");
    EXPECT_EQ(fs::symlink_status(save / "prefs.json").type(), fs::file_type::regular);
    EXPECT_NE(read(save / "prefs.json").find("TiLiNum"), std::string::npos);
    fs::remove_all(scratch);
}

}  // namespace
