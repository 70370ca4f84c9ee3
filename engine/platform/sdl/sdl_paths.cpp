/*
 * Copies SDL's path, then frees SDL's buffer; a failure gives an empty string.
 */
#include "engine/platform/sdl/sdl_paths.h"

#include <SDL.h>

namespace eng {
std::string sdlPrefPath() {
    char* p = SDL_GetPrefPath("CatDays", "catdays");
    if (!p) return {};
    std::string s(p);
    SDL_free(p);
    return s;
}
}  // namespace eng
