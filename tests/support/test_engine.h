// A fresh engine on the headless backend for each test, reading the test assets.
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/headless/headless_backend.h"
#include "engine/runtime/engine.h"

namespace eng::test {

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Runs whole frames until `seconds` of game time have passed.
    void advance(double seconds);
    void frames(int n);
    HeadlessBackend& backend() { return *backend_; }
    std::string tempDir(const std::string& name);  // an empty folder under the test's temporary root

    std::unique_ptr<Engine> engine;
    HeadlessBackend* backend_ = nullptr;
};

}  // namespace eng::test
