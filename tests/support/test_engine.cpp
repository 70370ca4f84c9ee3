#include "tests/support/test_engine.h"

#include <cmath>
#include <filesystem>

#include <unistd.h>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/io/assets.h"
#include "engine/scene/scene_files.h"

namespace eng::test {

void EngineTest::SetUp() {
    Log::toStderr(false);
    Log::clear();
    Assets::setRoot(CATDAYS_TEST_ASSETS);
    SceneFiles::clearCache();
    Random::seed(1);
    auto b = std::make_unique<HeadlessBackend>();
    backend_ = b.get();
    engine = std::make_unique<Engine>(std::move(b));
}

void EngineTest::TearDown() { engine.reset(); }

void EngineTest::advance(double seconds) {
    const long n = std::lround(seconds / Time::kStep);
    for (long i = 0; i < n; ++i) engine->step();
}

void EngineTest::frames(int n) {
    for (int i = 0; i < n; ++i) engine->step();
}

namespace {
// The temporary folders of this test process, in a root of its own (other build trees may run the same tests at
// the same time), removed when the process ends.
struct TempRoot {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("catdays-tests-" + std::to_string(::getpid()));
    ~TempRoot() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};
}  // namespace

std::string EngineTest::tempDir(const std::string& name) {
    static const TempRoot root;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    auto dir = root.path / (std::string(info->test_suite_name()) + "." + info->name() + "." + name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string();
}

}  // namespace eng::test
