/*
 * Starts the list with "software" and appends SDL's driver names in SDL's order, skipping a repeat
 * such as SDL's own "software" renderer.
 */
#include "engine/platform/sdl/sdl_drivers.h"

#include <SDL.h>

#include <algorithm>

namespace eng {
std::vector<std::string> sdlRenderDrivers() {
    std::vector<std::string> names{"software"};
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && info.name &&
            std::find(names.begin(), names.end(), info.name) == names.end())
            names.push_back(info.name);
    }
    return names;
}
}  // namespace eng
