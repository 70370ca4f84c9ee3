// Any save file, loaded into the game: the store reads it, the first-run set-up or the repair runs, the stamina
// clock starts, the menu reads the lists, and the game's own reads and writes run on it. Afterwards every count is
// within its range, every list is whole, and the file written back reads again.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/core/log.h"
#include "engine/io/assets.h"
#include "engine/platform/headless/headless_backend.h"
#include "engine/runtime/engine.h"
#include "engine/scene/scene_files.h"
#include "game/core/data_manager.h"
#include "tests/fuzz/fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > kFuzzMax) return 0;
    eng::Log::toStderr(false);
    static const std::filesystem::path dir = [] {
        eng::Assets::setRoot(CATDAYS_ASSET_DIR);
        const char* shm = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
        return std::filesystem::path(shm) / ("catdays-fuzz-save-" + std::to_string(getpid()));
    }();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "prefs.json", std::ios::binary).write(reinterpret_cast<const char*>(data), size);
    {
        eng::Engine engine(std::make_unique<eng::HeadlessBackend>());
        engine.store.setDurable(false);
        if (!engine.store.open(dir.string())) std::abort();  // a file that does not parse is kept aside, not refused
        engine.world.requestSceneLoad("00_LogoScene");
        for (int i = 0; i < 3; ++i) engine.step();
        if (!DataManager::instance) std::abort();
        DataManager& dm = *DataManager::instance;
        auto check = [&] {
            if (dm.getGameInit() != "true" || dm.getTiLi() < 0 || dm.getTiLi() > 200 || dm.getNoticeLeftNum() < 0)
                std::abort();
            const auto tips = dm.getTipsList();
            if (dm.getLevelList().size() < 40 || tips.size() < 40 ||
                dm.getachievementList().size() < DataManager::kAchievements)
                std::abort();
            for (const auto& t : tips)
                if (t.v_tips < -1 || t.v_tips > 3) std::abort();
        };
        check();
        // What the menu reads, without building it for every input (its scene is most of the time a start takes):
        // every day's state and hints, every achievement, the comics, stamina.
        for (int day = 0; day <= 41; ++day) {
            dm.getLevelState(day);
            dm.getTipsState(day);
        }
        dm.getLevelMax();
        for (int i = 0; i <= DataManager::kAchievements + 1; ++i) dm.getAchievementStateByIndex(i);
        for (int comic = 0; comic <= 4; ++comic) dm.getManhuaState(comic);
        dm.getTiLi();
        // What play does to the save: a start, a hint, a loss, a clear, a comic seen, tokens.
        dm.setTiLi(-5);
        dm.UseATip(3);
        dm.AchievementUnlockByLevelAndStory(2, 1);
        dm.ClearLevel(dm.getLevelMax());
        dm.setManHua(1, DataManager::ManhuaState::r);
        dm.NoticeLeft_add(2);
        dm.NoticeLeft_used();
        dm.level_add();
        dm.setTiLi(5);
        check();
        engine.step();
    }
    eng::KeyValueStore again;
    if (!again.open(dir.string()) || std::filesystem::exists(dir / "prefs.json.damaged.2")) std::abort();
    eng::Log::clear();
    return 0;
}
