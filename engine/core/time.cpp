/*
 * Game time is computed from a frame counter instead of being summed step by step, so rounding
 * errors don't build up: frame 90 gives 1.5 s.
 */
#include "engine/core/time.h"

#include <chrono>

namespace eng {
namespace {
std::uint64_t g_frame = 0;
bool g_virtualUtc = false;
double g_startUtc = 0;
double wallUtc() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}
}  // namespace

double Time::time() { return static_cast<double>(g_frame) * kStep; }
float Time::deltaTime() { return static_cast<float>(kStep); }
std::uint64_t Time::frame() { return g_frame; }
double Time::utcSeconds() { return g_virtualUtc ? g_startUtc + time() : wallUtc(); }
void Time::useVirtualUtc(bool on, double startUtc) {
    g_virtualUtc = on;
    // A start of zero or less takes the wall time at this call.
    g_startUtc = startUtc > 0 ? startUtc : wallUtc();
}
void Time::advance() { ++g_frame; }
void Time::reset() { g_frame = 0; }

}  // namespace eng
