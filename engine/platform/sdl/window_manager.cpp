#include "engine/platform/sdl/window_manager.h"

#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11) && __has_include(<X11/Xlib.h>) && __has_include(<dlfcn.h>)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <dlfcn.h>
#define CATDAYS_ASK_X11 1
#endif

namespace eng {

#ifdef CATDAYS_ASK_X11
namespace {
// Xlib's functions from the library SDL has already opened for its X driver: the game links none of it.
struct Xlib {
    decltype(&XInternAtom) internAtom = nullptr;
    decltype(&XGetWindowProperty) getWindowProperty = nullptr;
    decltype(&XFree) free = nullptr;
    decltype(&XSync) sync = nullptr;
    decltype(&XSetErrorHandler) setErrorHandler = nullptr;
    bool ok() const { return internAtom && getWindowProperty && free && sync && setErrorHandler; }
};

Xlib openXlib() {
    Xlib x;
    void* lib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (!lib) return x;
    x.internAtom = reinterpret_cast<decltype(&XInternAtom)>(dlsym(lib, "XInternAtom"));
    x.getWindowProperty = reinterpret_cast<decltype(&XGetWindowProperty)>(dlsym(lib, "XGetWindowProperty"));
    x.free = reinterpret_cast<decltype(&XFree)>(dlsym(lib, "XFree"));
    x.sync = reinterpret_cast<decltype(&XSync)>(dlsym(lib, "XSync"));
    x.setErrorHandler = reinterpret_cast<decltype(&XSetErrorHandler)>(dlsym(lib, "XSetErrorHandler"));
    dlclose(lib);  // SDL keeps it open
    return x;
}

int ignoreXError(Display*, XErrorEvent*) {
    return 0;
}

// The window a window property names, or 0.
Window windowProperty(const Xlib& x, Display* d, Window w, Atom property) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    Window found = 0;
    if (x.getWindowProperty(d, w, property, 0, 1, False, XA_WINDOW, &type, &format, &count, &after, &data) == Success &&
        type == XA_WINDOW && format == 32 && count == 1 && data)
        found = *reinterpret_cast<Window*>(data);
    if (data) x.free(data);
    return found;
}
}  // namespace
#endif

bool windowManagerRuns(SDL_Window* window) {
#ifdef CATDAYS_ASK_X11
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
    const Xlib x = openXlib();
    if (!x.ok()) return true;
    Display* d = info.info.x11.display;
    // A window manager that follows the desktop's conventions names a window of its own on the root window, and
    // names it again on that window; a name left behind by one that has gone points at nothing.
    const Atom check = x.internAtom(d, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return false;
    const Window wm = windowProperty(x, d, DefaultRootWindow(d), check);
    if (!wm) return false;
    x.sync(d, False);
    auto* before = x.setErrorHandler(ignoreXError);
    const Window self = windowProperty(x, d, wm, check);
    x.sync(d, False);
    x.setErrorHandler(before);
    return self == wm;
#else
    (void)window;
    return true;
#endif
}

}  // namespace eng
