// The peers' benchmark scene builds its labels in its own canvas, so they go with the scene: a canvas that survives
// scene loads (the game's loading canvas is one) must not collect forty labels a load.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/io/assets.h"
#include "engine/platform/headless/headless_backend.h"
#include "engine/runtime/engine.h"
#include "engine/scene/scene_files.h"
#include "engine/ui/canvas.h"

namespace eng::test {
namespace {

TEST(BenchPeers, ItsLabelsGoWithTheSceneAndNotIntoAPersistentCanvas) {
    Log::toStderr(false);
    Assets::setRoot(CATDAYS_ASSET_DIR);
    SceneFiles::clearCache();
    Engine engine(std::make_unique<HeadlessBackend>(Vec2{450, 800}));
    GameObject* kept = engine.world.create("Loading Canvas", nullptr, true);
    kept->addComponent<Canvas>();
    engine.world.markPersistent(kept);
    for (int i = 0; i < 3; ++i) {
        engine.world.requestSceneLoad("bench_peers");
        engine.step();
        engine.step();
    }
    int labels = 0;
    engine.world.forEachObject([&](GameObject* g) { labels += g->name.rfind("Label", 0) == 0; });
    EXPECT_EQ(labels, 40);
    EXPECT_TRUE(kept->transform()->children().empty());
}

}  // namespace
}  // namespace eng::test
