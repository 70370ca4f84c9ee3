/*
 * Learns the name of the display's OpenGL renderer by opening a hidden window and asking its
 * context. Where fork is available a child process does the asking and answers through a pipe, so
 * a driver that crashes or hangs cannot take the game with it. Elsewhere the question is put in
 * this process. No value means the question got no answer; an empty string means it was answered,
 * but without a renderer name.
 */
#include "engine/platform/sdl/gl_probe.h"

#include <SDL.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

// Emscripten defines __unix__, but a page has no processes to fork.
#if (defined(__unix__) || defined(__APPLE__)) && !defined(__EMSCRIPTEN__)
#define CATDAYS_GL_PROBE_CHILD 1
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#endif

namespace eng {
namespace {

// Asks in this process: SDL is started and stopped again, so call before SDL_Init.
std::optional<std::string> askHere() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return std::nullopt;
    std::optional<std::string> name;
    SDL_Window* w = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!w) {
        name = std::string();  // a window without OpenGL: none to be had
    } else {
        SDL_GLContext c = SDL_GL_CreateContext(w);
        using GetString = const unsigned char* (*)(unsigned);
        auto getString = c ? reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString")) : nullptr;
        constexpr unsigned kGlRenderer = 0x1F01;
        const unsigned char* s = getString ? getString(kGlRenderer) : nullptr;
        // Copied at once, because the string belongs to the context deleted next.
        name = s ? std::string(reinterpret_cast<const char*>(s)) : std::string();
        if (c) SDL_GL_DeleteContext(c);
        SDL_DestroyWindow(w);
    }
    SDL_Quit();
    return name;
}

}  // namespace

std::string glDisplayKey() {
    std::string key;
    for (const char* v :
         {"SDL_VIDEODRIVER", "WAYLAND_DISPLAY", "DISPLAY", "LIBGL_ALWAYS_SOFTWARE", "GALLIUM_DRIVER",
          "MESA_LOADER_DRIVER_OVERRIDE", "DRI_PRIME", "__GLX_VENDOR_LIBRARY_NAME", "__NV_PRIME_RENDER_OFFLOAD"}) {
        const char* value = std::getenv(v);
        if (!value || !*value) continue;
        // The list's fixed order makes equal settings give equal keys, such as "DISPLAY=:0
        // DRI_PRIME=1". Unset and empty variables count alike.
        if (!key.empty()) key += ' ';
        key += v;
        key += '=';
        key += value;
    }
    return key.empty() ? "default" : key;
}

std::optional<std::string> probeGlRenderer(double timeoutSeconds) {
#if defined(CATDAYS_GL_PROBE_CHILD)
    int fds[2];
    if (pipe(fds) != 0) return std::nullopt;
    const pid_t pid = fork();
    if (pid < 0) {
        close(fds[0]);
        close(fds[1]);
        return std::nullopt;
    }
    if (pid == 0) {
        // The child: nothing of the game's, only the question. GL drivers like to talk on standard error.
        close(fds[0]);
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0) dup2(null, STDERR_FILENO);
        const std::optional<std::string> name = askHere();
        if (name) {
            // The newline marks a whole answer: an empty name arrives as a bare newline, a child
            // that died early sends none.
            const std::string line = *name + "\n";
            [[maybe_unused]] const ssize_t n = write(fds[1], line.data(), line.size());
        }
        // Unlike exit, this runs none of the exit handlers and flushes none of the buffers copied
        // from the parent.
        _exit(name ? 0 : 1);
    }
    // While the parent held a write end, read would not report end of file after the child's
    // death, and the loop would sit out the whole timeout.
    close(fds[1]);
    std::string got;
    bool complete = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
    for (;;) {
        // Worked out anew each turn, so interruptions and partial reads do not stretch the
        // deadline.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        pollfd p{fds[0], POLLIN, 0};
        const int r = poll(&p, 1, static_cast<int>(left.count()));
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) break;
        char buf[256];
        const ssize_t n = read(fds[0], buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got.append(buf, static_cast<std::size_t>(n));
        if (got.find('\n') != std::string::npos) {
            complete = true;
            break;
        }
    }
    close(fds[0]);
    // Must come before waitpid, which would otherwise wait for a hung child without limit. The
    // child is reaped in either case, so no zombie stays behind.
    if (!complete) kill(pid, SIGKILL);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!complete) return std::nullopt;
    got.erase(got.find('\n'));
    return got;
#else
    (void)timeoutSeconds;
    return askHere();
#endif
}

}  // namespace eng
