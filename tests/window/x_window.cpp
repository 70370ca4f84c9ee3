/*
 * Takes SDL's window size, then in CATDAYS_TEST_X11 builds replaces it with the X server's if that
 * can be read.
 */
#include "tests/window/x_window.h"

#include <SDL_syswm.h>

SDL_Point xWindowSize(SDL_Window* window) {
    SDL_Point size;
    SDL_GetWindowSize(window, &size.x, &size.y);
#ifdef CATDAYS_TEST_X11
    SDL_SysWMinfo info;
    // SDL_GetWindowWMInfo fails unless the version is filled in first.
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) {
        XWindowAttributes a;
        // Waits until the server has processed the requests already queued; False keeps pending
        // events for SDL.
        XSync(info.info.x11.display, False);
        if (XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &a)) size = {a.width, a.height};
    }
#endif
    return size;
}
