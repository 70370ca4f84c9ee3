// Scene and template files: built into a headless world with every component of the engine registered.
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/io/assets.h"
#include "engine/platform/headless/headless_backend.h"
#include "engine/runtime/engine.h"
#include "engine/scene/scene_files.h"
#include "tests/fuzz/fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > kFuzzMax) return 0;
    eng::Log::toStderr(false);
    static std::unique_ptr<eng::Engine> engine = [] {
        eng::Assets::setRoot(CATDAYS_TEST_ASSETS);
        return std::make_unique<eng::Engine>(std::make_unique<eng::HeadlessBackend>());
    }();
    nlohmann::json j = nlohmann::json::parse(fuzzText(data, size), nullptr, false);
    if (j.is_discarded()) return 0;
    // As a scene, then the same text as a template's root node under it.
    eng::SceneFiles::buildScene(engine->world, j, "fuzz");
    if (j.is_object()) eng::SceneFiles::buildScene(engine->world, nlohmann::json{{"objects", {j}}}, "fuzz");
    for (int i = 0; i < 2; ++i) engine->step();
    engine->world.unloadScene();
    engine->world.endOfFrame(0);
    eng::Log::clear();
    return 0;
}
