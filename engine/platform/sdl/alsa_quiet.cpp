#include "engine/platform/sdl/alsa_quiet.h"

#include <SDL.h>

#include <cstdarg>
#include <cstdio>
#include <string>
#include <thread>

#include "engine/core/log.h"

namespace eng {
#if defined(__linux__) && !defined(__ANDROID__)
namespace {
std::thread::id g_mainThread;

// ALSA's error handler: file, line, function, error number, then a printf format and its arguments.
void toLog(const char* file, int line, const char* function, int err, const char* fmt, ...) {
    // The engine log belongs to the main thread; a complaint from SDL's audio thread is dropped.
    if (std::this_thread::get_id() != g_mainThread || !fmt) return;
    char text[512];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(text, sizeof text, fmt, args);
    va_end(args);
    std::string out = "audio: ALSA: ";
    out += text;
    if (err) out += " (error " + std::to_string(err) + ")";
    if (file && function) out += std::string(" [") + file + ":" + std::to_string(line) + " " + function + "]";
    log(out);
}
}  // namespace
#endif

void quietAlsa() {
#if defined(__linux__) && !defined(__ANDROID__)
    static bool done = false;
    if (done) return;
    done = true;
    g_mainThread = std::this_thread::get_id();
    // The same library SDL opens for its ALSA driver (it loads it by this name), so the handler stays in place.
    void* lib = SDL_LoadObject("libasound.so.2");
    if (!lib) return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    if (auto set = reinterpret_cast<SetHandler>(SDL_LoadFunction(lib, "snd_lib_error_set_handler"))) set(&toLog);
#endif
}

}  // namespace eng
