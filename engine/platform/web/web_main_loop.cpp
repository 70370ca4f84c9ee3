// The browser's frame loop: the page's animation frames, a hidden page's pause.
#include <emscripten.h>
#include <emscripten/html5.h>

#include "engine/core/time.h"
#include "engine/platform/web/main_loop.h"
#include "engine/platform/web/page.h"

namespace eng {
namespace {

std::function<bool()> g_frame;
double g_lastMs = -1;
double g_owed = 0;  // game steps due, in steps

// A display may show 60, 90, 120 or 144 frames a second; the game steps 60 times a second of wall-clock time. A
// step is taken a little early rather than twice in the next frame, so that a 60 Hz display's jitter steps once a
// frame; after a long gap (a debugger, a slow frame) the game does not race to catch up.
void tick() {
    const double now = emscripten_get_now();
    const double stepMs = Time::kStep * 1000.0;
    g_owed += g_lastMs < 0 ? 1.0 : (now - g_lastMs) / stepMs;
    g_lastMs = now;
    if (g_owed > 3) g_owed = 1;
    for (int steps = 0; g_owed >= 0.7 && steps < 2; ++steps) {
        g_owed -= 1;
        if (!g_frame()) {
            emscripten_cancel_main_loop();
            web::pageEnded();
            return;
        }
    }
}

EM_BOOL onVisibility(int, const EmscriptenVisibilityChangeEvent* e, void*) {
    // Hidden: no frames, so the game's clock stands still; shown again, it goes on from where it stood.
    if (e->hidden) {
        emscripten_pause_main_loop();
    } else {
        g_lastMs = -1;
        g_owed = 0;
        emscripten_resume_main_loop();
    }
    web::pageHidden(e->hidden != 0);
    return EM_FALSE;
}

}  // namespace

void runFrames(std::function<bool()> frame) {
    g_frame = std::move(frame);
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, onVisibility);
    // 0: the display's own rate; 1: never return, keeping the caller's stack alive.
    emscripten_set_main_loop(tick, 0, 1);
}

}  // namespace eng
