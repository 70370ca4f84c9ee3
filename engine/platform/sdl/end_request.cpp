/*
 * Puts one handler in front of those already set for SIGTERM and SIGINT, which on arrival either
 * ends the process or passes the signal on. It decides from the saved earlier actions and a flag
 * that is 1 while a Rasterising lives.
 */
#include "engine/platform/sdl/end_request.h"

#include <csignal>

namespace eng::end_request {
namespace {

volatile std::sig_atomic_t g_rasterising = 0;
constexpr int kSignals[] = {SIGTERM, SIGINT};
struct sigaction g_before[2];
bool g_installed = false;

int slot(int sig) {
    return sig == SIGTERM ? 0 : 1;
}

void onRequest(int sig) {
    const struct sigaction& before = g_before[slot(sig)];
    // A signal that was ignored before stays ignored, even during rasterising.
    if (before.sa_handler == SIG_IGN) return;
    if (g_rasterising || before.sa_handler == SIG_DFL || (before.sa_flags & SA_SIGINFO)) {
        // As if the game had no handler at all: the process ends with the signal.
        std::signal(sig, SIG_DFL);
        // The signal is blocked while its handler runs, so this one strikes on return.
        std::raise(sig);
        return;
    }
    before.sa_handler(sig);
}

}  // namespace

void install() {
    if (g_installed) return;
    g_installed = true;
    for (int sig : kSignals) {
        struct sigaction a {};
        a.sa_handler = onRequest;
        sigemptyset(&a.sa_mask);
        sigaction(sig, &a, &g_before[slot(sig)]);
    }
}

void uninstall() {
    if (!g_installed) return;
    g_installed = false;
    for (int sig : kSignals) sigaction(sig, &g_before[slot(sig)], nullptr);
}

Rasterising::Rasterising() {
    g_rasterising = 1;
}
Rasterising::~Rasterising() {
    g_rasterising = 0;
}

}  // namespace eng::end_request
