// The lose-story table (AchieveAndLose: "day-story,achievement" lines): any text makes a table, and every lose story
// it names unlocks at most its own achievement of the save's list, never another key of the save.
#include <cstdlib>
#include <memory>

#include "engine/core/log.h"
#include "engine/io/assets.h"
#include "engine/platform/headless/headless_backend.h"
#include "engine/runtime/engine.h"
#include "game/core/data_manager.h"
#include "game/menus/achieve_and_lose_manager.h"
#include "tests/fuzz/fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > kFuzzMax) return 0;
    eng::Log::toStderr(false);
    // One engine and one first-run save for every input; each input starts from the save's fresh achievement list,
    // the only thing an unlock changes.
    static std::unique_ptr<eng::Engine> engine = [] {
        eng::Assets::setRoot(CATDAYS_ASSET_DIR);
        auto e = std::make_unique<eng::Engine>(std::make_unique<eng::HeadlessBackend>());
        e->world.create("DataManager")->addComponent<DataManager>();
        e->step();
        return e;
    }();
    DataManager& dm = *DataManager::instance;
    static const std::string levels = dm.getLevelData(), fresh = engine->store.getString(dm.key_achievementdata);
    engine->store.setString(dm.key_achievementdata, fresh);

    static std::unique_ptr<AchieveAndLoseManager> table;
    table = std::make_unique<AchieveAndLoseManager>(fuzzText(data, size));
    DataManager::achieveIndexOfLoseStory = [](const std::string& key) { return table->GetValue(key); };
    // Each unlock reads and writes the whole list, so a few stories an input: the table's first ones and the edges.
    int tried = 0;
    for (const auto& [key, value] : table->dic) {
        int day = 0, story = 0;
        if (std::sscanf(key.c_str(), "%d-%d", &day, &story) == 2 && tried++ < 8)
            dm.AchievementUnlockByLevelAndStory(day, story);
    }
    for (auto [day, story] : {std::pair{0, 0}, {41, 1}, {7, 2}, {-1, -1}})
        dm.AchievementUnlockByLevelAndStory(day, story);
    const auto list = dm.getachievementList();
    if (list.size() != DataManager::kAchievements) std::abort();
    for (const auto& a : list)
        if (a.v_ste != "l" && a.v_ste != "ul") std::abort();
    if (dm.getLevelData() != levels || dm.getTiLi() != 100) std::abort();
    eng::Log::clear();
    return 0;
}
