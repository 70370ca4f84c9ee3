// The render drivers this SDL was built with, by SDL's names, and "software" (the game's own drawing straight into
// the window): what --renderer may ask for. Needs no SDL_Init, so the command line is checked before a window opens.
#pragma once
#include <string>
#include <vector>

namespace eng {
std::vector<std::string> sdlRenderDrivers();
}
