// What the program says and returns when it cannot start: a bad command line or an asset folder that is empty,
// wrong or damaged is one line on standard error and exit status 2, in the window as headless.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int status = -1;
    std::string firstLine;
    int lines = 0;  // on standard error
};

Outcome run(const std::vector<std::string>& args, const std::string& assets, const fs::path& scratch) {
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
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = -1;
    Outcome out;
    if (posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), envp.data()) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        out.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    posix_spawn_file_actions_destroy(&fa);
    std::ifstream in(err);
    std::getline(in, out.firstLine);
    out.lines = in ? 1 : 0;
    for (std::string more; std::getline(in, more);) ++out.lines;
    return out;
}

void write(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}
std::string read(const fs::path& p) {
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
    fs::remove_all(scratch);
}

}  // namespace
