// catdays: the game window, or headless runs for tests and automation.
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "app/game_glue.h"
#include "app/monkey.h"
#include "app/options.h"
#include "app/recorder.h"
#include "app/runner.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/version.h"
#include "engine/io/assets.h"
#include "engine/platform/sdl/picture_cache.h"
#include "engine/platform/sdl/sdl_backend.h"
#include "engine/platform/sdl/sdl_drivers.h"
#include "engine/platform/sdl/sdl_paths.h"
#include "engine/runtime/engine.h"
#include "engine/scene/scene_files.h"
#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "app/scene_points.h"
#include "app/web_page.h"
#include "engine/platform/web/main_loop.h"
#include "engine/platform/web/page.h"
#include "engine/platform/web/web_backend.h"
#include "engine/platform/web/web_save.h"
#endif

namespace {

using catdays::Options;

void printStats(unsigned long long frames, double first, double last, const std::string& renderer) {
    std::printf("stats: frames=%llu first_present_unix_ms=%.0f last_present_unix_ms=%.0f renderer=%s\n", frames, first,
                last, renderer.c_str());
    std::fflush(stdout);
}

double nowMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(system_clock::now().time_since_epoch()).count();
}

// FNV-1a: a short fingerprint of a save file's text.
unsigned long long fingerprint(const std::string& s) {
    unsigned long long h = 1469598103934665603ull;
    for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
    return h;
}

// Without --log the whole log goes beside the save, the lines written before the folder was known included.
void logBesideSave(const Options& o, const std::string& dir) {
    constexpr std::size_t kLogLimit = 512 * 1024;
    if (!o.logFile.empty() || dir.empty()) return;
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    const std::string path = (std::filesystem::path(dir) / "catdays.log").string();
    if (!eng::Log::toFile(path, kLogLimit, true)) eng::logWarning("cannot write the log file " + path);
}

void openStore(eng::Engine& engine, const std::string& dir) {
    if (!dir.empty())
        engine.store.open(dir);
    else
        eng::log("save: no save folder; progress is kept in memory only");
    // The kill test reads every write of the save from this file descriptor: "pending H" just before the new file
    // replaces the old one, "acked H" after.
    if (const char* fd = std::getenv("CATDAYS_SAVE_ACK_FD"); fd && *fd) {
        const int n = std::atoi(fd);
        engine.store.onFlush = [n](const std::string& text, bool done) {
            char line[64];
            const int len =
                std::snprintf(line, sizeof line, "%s %016llx\n", done ? "acked" : "pending", fingerprint(text));
            [[maybe_unused]] const ssize_t w = ::write(n, line, static_cast<std::size_t>(len));
        };
    }
}

void screenshotFailed(const std::string& path, const std::string& why) {
    std::fprintf(stderr, "catdays: the screenshot could not be written to %s (%s)\n", path.c_str(), why.c_str());
}

constexpr double kSeededEpoch = 1767225600;  // 2026-01-01 00:00 UTC

// What a run needs before anything starts: an asset folder, and a first scene that loads. One line and exit status
// 2 otherwise, in the window as headless (a blank window that exits 0 helps nobody).
bool readyToStart(const Options& o) {
    const std::string root = eng::Assets::root();
    std::error_code ec;
    if (!std::filesystem::is_directory(root + "/scenes", ec)) {
        std::fprintf(stderr,
                     "catdays: no game assets in %s (it has no scenes folder); set CATDAYS_ASSETS to the game's "
                     "assets folder\n",
                     root.c_str());
        return false;
    }
    std::string why;
    if (eng::SceneFiles::check(o.scene, why)) return true;
    if (o.sceneGiven && why.rfind("scene missing:", 0) == 0)
        std::fprintf(stderr, "catdays: --scene %s: no such scene in %s/scenes\n", o.scene.c_str(), root.c_str());
    else
        std::fprintf(stderr, "catdays: cannot start: %s (assets in %s)\n", why.c_str(), root.c_str());
    return false;
}

// The screen a headless run plays on: 450 × 800 points unless --size asks for another shape.
eng::Vec2 headlessScreen(const Options& o) {
    return {static_cast<float>(o.width), static_cast<float>(o.height)};
}

// The monkey on one scene, or on the whole game from the logo scene.
int runMonkey(const Options& o) {
    eng::Random::seed(o.seed.value_or(1));
    eng::Time::useVirtualUtc(true, kSeededEpoch);
    auto backendPtr = std::make_unique<eng::OffscreenBackend>(headlessScreen(o));
    eng::OffscreenBackend& backend = *backendPtr;
    eng::Engine engine(std::move(backendPtr));
    openStore(engine, o.saveDir);
    catdays::watchResults();
    catdays::MonkeyOptions mo;
    mo.seconds = o.monkey;
    mo.seed = o.seed.value_or(1);
    if (o.sceneGiven) mo.scene = o.scene;
    const std::string name = o.sceneGiven ? o.scene : "game";
    mo.reproduce = !o.reproduce.empty() ? o.reproduce : "monkey-" + name + "-" + std::to_string(mo.seed) + ".txt";
    mo.dayLoader = catdays::dayLoader();
    // The days' clear scripts, where the assets lie in the source tree beside the tests.
    const std::filesystem::path walkthroughs = std::filesystem::path(eng::Assets::root()) / ".." / "tests" / "scripts";
    std::error_code ec;
    if (!o.sceneGiven && std::filesystem::is_directory(walkthroughs, ec)) mo.walkthroughs = walkthroughs.string();
    catdays::Monkey monkey(engine, backend, mo);
    return monkey.run();
}

int runHeadless(const Options& o) {
    std::vector<catdays::ScriptLine> lines;
    std::string error;
    if (!o.script.empty()) {
        const catdays::ScriptLoad loaded = catdays::loadScript(o.script, lines, error);
        if (loaded != catdays::ScriptLoad::Ok) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return loaded == catdays::ScriptLoad::Unreadable ? 2 : 1;
        }
    }
    if (o.monkey > 0) return runMonkey(o);
    auto backendPtr = std::make_unique<eng::OffscreenBackend>(headlessScreen(o));
    eng::OffscreenBackend& backend = *backendPtr;
    // A seeded run starts its clock on a fixed date, so that names made of the time come out the same.
    eng::Time::useVirtualUtc(true, o.seed ? kSeededEpoch : 0);
    eng::Engine engine(std::move(backendPtr));
    logBesideSave(o, o.saveDir);
    openStore(engine, o.saveDir);
    catdays::watchResults();
    catdays::startGame(engine, o.scene);
    int rc = 0;
    unsigned long long frames = 0;
    double first = 0;
    if (!o.script.empty()) {
        catdays::ScriptRunner runner(engine, backend);
        runner.dayLoader = catdays::dayLoader();
        rc = runner.run(lines, o.script);
    } else {
        const long n = o.frames > 0 ? o.frames : 1;
        for (long i = 0; i < n && !engine.quitRequested(); ++i) {
            engine.step();
            if (i == 0) first = nowMs();
        }
    }
    frames = static_cast<unsigned long long>(engine.frames());
    std::string why;
    if (!o.screenshot.empty() && !backend.screenshot(engine.world, o.screenshot, &why)) {
        screenshotFailed(o.screenshot, why);
        rc = rc ? rc : 1;
    }
    if (o.stats) printStats(frames, first, nowMs(), "headless");
    return rc;
}

#ifdef __EMSCRIPTEN__
}  // namespace

// The page's hook for tests: where an object (named or pathed as the runner's `tap` finds it) or an item of the bar
// shows, in the page's CSS pixels; 0 when it is not there.
extern "C" EMSCRIPTEN_KEEPALIVE int catdays_where(const char* name, double* xy) {
    eng::Engine* engine = eng::Engine::instance();
    auto* page = eng::WebBackend::current();
    if (!engine || !page) return 0;
    eng::GameObject* go = catdays::findTappable(engine->world, name);
    if (!go) go = catdays::findInBar(engine->world, name);
    eng::Vec2 at;
    if (!go || !catdays::screenPointOf(go, at)) return 0;
    const eng::Vec2 p = page->pagePoint(at);
    xy[0] = p.x, xy[1] = p.y;
    return 1;
}

// And what the game holds under a key of its save (a string the caller frees; empty when there is none).
extern "C" EMSCRIPTEN_KEEPALIVE char* catdays_pref(const char* key) {
    eng::Engine* engine = eng::Engine::instance();
    const std::string v = engine ? engine->store.getString(key) : std::string();
    char* out = static_cast<char*>(std::malloc(v.size() + 1));
    if (out) std::memcpy(out, v.c_str(), v.size() + 1);
    return out;
}

namespace {

// In a browser: the page's canvas, its storage and its frames (engine/platform/web/); every log line also reaches
// the page.
int runPage(const Options& o) {
    eng::Log::addObserver([](std::string_view line) { eng::web::logLine(line); });
    eng::Engine engine(std::make_unique<eng::WebBackend>(o.renderer));
    eng::web::openSave(engine.store);
    catdays::watchResults();
    catdays::startGame(engine, o.scene);
    eng::runFrames([&] {
        engine.step();
        eng::web::checkSave(engine.store);
        catdays::tellThePage(engine.world);
        return !engine.quitRequested();
    });
    return 0;
}
#else
// Rasterised pictures are kept in CATDAYS_CACHE_DIR (empty: nowhere), else, for the window, in the user's cache
// folder; headless runs keep none unless asked, so tests and tools leave the user's folder alone.
void choosePictureCache(bool window) {
    if (const char* dir = std::getenv("CATDAYS_CACHE_DIR"))
        eng::PictureDiskCache::setFolder(dir);
    else if (window)
        eng::PictureDiskCache::setFolder(eng::PictureDiskCache::userFolder());
}

int runWindow(const Options& o, double mainMs) {
    const std::string saveDir = o.saveDir.empty() ? eng::sdlPrefPath() : o.saveDir;
    logBesideSave(o, saveDir);
    eng::WindowOptions wo;
    wo.width = o.width;
    wo.height = o.height;
    wo.sizeGiven = o.sizeGiven;
    if (!saveDir.empty()) wo.stateFile = (std::filesystem::path(saveDir) / "window.json").string();
    wo.renderer = o.renderer;
    wo.vsync = !o.unpaced;
    std::string error;
    auto backend = eng::SdlBackend::open(wo, error);
    if (!backend) {
        std::fprintf(stderr,
                     "catdays: cannot open a window (%s). Run headless with --headless --script FILE, or under a "
                     "virtual display: xvfb-run catdays\n",
                     error.c_str());
        return 2;
    }
    eng::SdlBackend& b = *backend;
    eng::Engine engine(std::move(backend));
    openStore(engine, saveDir);
    std::unique_ptr<catdays::Recorder> recorder;
    if (!o.record.empty()) {
        recorder = std::make_unique<catdays::Recorder>(o.record);
        recorder->begin(o.scene, engine.store.filePath());
        engine.addStage(recorder.get());
    }
    catdays::watchResults();
    catdays::startGame(engine, o.scene);
    while (!engine.quitRequested()) {
        engine.step();
        if (o.frames > 0 && static_cast<long>(b.presented()) >= o.frames) break;
    }
    if (recorder) {
        recorder->finish();
        engine.removeStage(recorder.get());
    }
    engine.store.flush();
    int rc = 0;
    std::string why;
    if (!o.screenshot.empty() && !b.screenshot(o.screenshot, &why)) {
        screenshotFailed(o.screenshot, why);
        rc = 1;
    }
    if (o.stats) {
        printStats(b.presented(), b.firstPresentUnixMs(), b.lastPresentUnixMs(), b.rendererName());
        // Where the start-up went, in milliseconds after main() began.
        std::printf("startup: video_ms=%.1f window_ms=%.1f first_present_ms=%.1f\n", b.videoReadyUnixMs() - mainMs,
                    b.windowReadyUnixMs() - mainMs, b.firstPresentUnixMs() - mainMs);
    }
    return rc;
}

#endif

}  // namespace

int main(int argc, char** argv) {
    const double mainMs = nowMs();
    // A file size limit (ulimit -f) makes a write fail with EFBIG, which the save treats as a full disk (logged,
    // retried, the old file whole), instead of killing the game in the middle of it.
    std::signal(SIGXFSZ, SIG_IGN);
    Options o;
    std::string error;
    if (!catdays::parseOptions(std::vector<std::string>(argv + 1, argv + argc), eng::sdlRenderDrivers(), o, error)) {
        std::fprintf(stderr, "catdays: %s\n", error.c_str());
        return 2;
    }
    if (o.help) {
        std::fputs(catdays::kHelp, stdout);
        return 0;
    }
    // The peers' benchmark harness asks for a picture of the last frame this way.
    if (const char* shot = std::getenv("PEER_SHOT"); shot && *shot && o.screenshot.empty()) o.screenshot = shot;
    if (o.verbose) eng::Log::setTerminalLevel(eng::LogLevel::Debug);
    if (!o.logFile.empty() && !eng::Log::toFile(o.logFile)) {
        std::fprintf(stderr, "catdays: cannot write the log file %s\n", o.logFile.c_str());
        return 2;
    }
    if (!readyToStart(o)) return 2;
    eng::Random::seed(o.seed.value_or(static_cast<unsigned long long>(std::time(nullptr))));
#ifndef __EMSCRIPTEN__
    choosePictureCache(!o.headless);
#endif
    char started[32];
    const std::time_t now = std::time(nullptr);
    std::strftime(started, sizeof started, "%Y-%m-%d %H:%M:%S", std::localtime(&now));
    eng::log(std::string("catdays ") + eng::versionText() + " started " + started + (o.headless ? " (headless)" : ""));
#ifdef __EMSCRIPTEN__
    (void)mainMs;
    return o.headless ? runHeadless(o) : runPage(o);
#else
    return o.headless ? runHeadless(o) : runWindow(o, mainMs);
#endif
}
