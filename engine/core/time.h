// Game time. The frame loop advances it in fixed steps of 1/60 s; headless runs do so on a virtual clock.
#pragma once
#include <cstdint>

namespace eng {

class Time {
public:
    static constexpr double kStep = 1.0 / 60.0;
    static double time();           // game seconds since start
    static float deltaTime();       // seconds of the current step
    static std::uint64_t frame();   // number of the current frame
    // UTC seconds since 1970. With a virtual clock: the wall time at start plus the game time since.
    static double utcSeconds();
    static void useVirtualUtc(bool on, double startUtc);
    static void advance();  // called once per frame by the loop
    static void reset();
};

}  // namespace eng
