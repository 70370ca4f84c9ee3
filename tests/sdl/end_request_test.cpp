// A request to end the game that comes while a frame waits for its pictures ends it at once; at any other moment it
// goes to the handler that had it before (SDL's, which turns it into the window's quit). Each case in a child
// process of its own.
#include "engine/platform/sdl/end_request.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace eng::test {
namespace {

volatile std::sig_atomic_t g_quitAsked = 0;

// The child's exit status: 0 when the request was handed on and the child lived on, the signal's number + 128 when
// it ended the child.
int requestInChild(int sig, bool rasterising) {
    const pid_t pid = fork();
    if (pid == 0) {
        std::signal(sig, [](int) { g_quitAsked = 1; });  // in SDL's place
        end_request::install();
        {
            const end_request::Rasterising waiting;
            if (rasterising) std::raise(sig);
        }
        if (!rasterising) std::raise(sig);
        _exit(g_quitAsked ? 0 : 1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

TEST(EndRequest, WhilePicturesAreRasterisedItEndsTheGameAtOnceOtherwiseItIsHandedOn) {
    for (int sig : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(sig);
        EXPECT_EQ(requestInChild(sig, false), 0);
        EXPECT_EQ(requestInChild(sig, true), 128 + sig);
    }
}

}  // namespace
}  // namespace eng::test
