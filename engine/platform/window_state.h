// What the window remembers from one launch to the next, in a small file beside the save (window.json): its last
// size and place, whether it was in full screen, and what the display's OpenGL turned out to be (so that the
// question is asked once, engine/platform/sdl/gl_probe.h). A file that cannot be read is as good as none.
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace eng {

struct WindowState {
    struct Place {
        // In points: x, y where the window's frame (its decoration, if a window manager draws one) begins, which
        // is what a new window is placed by; w, h the window without its frame.
        int x = 0, y = 0, w = 0, h = 0;
    };
    std::optional<Place> place;
    bool fullscreen = false;
    struct Gl {
        std::string renderer;    // GL_RENDERER, empty: no OpenGL
        std::int64_t asked = 0;  // when, in seconds since 1970
    };
    std::map<std::string, Gl> gl;  // by glDisplayKey()

    static WindowState read(const std::string& path);
    bool write(const std::string& path) const;  // through a temporary file and a rename
    // The remembered answer for a display, unless it is older than `maxAge` seconds (drivers change).
    const Gl* glFor(const std::string& key, std::int64_t now, std::int64_t maxAge) const;
    // Keeps an answer; the oldest of many displays is forgotten.
    void rememberGl(const std::string& key, const std::string& renderer, std::int64_t now);
};

}  // namespace eng
