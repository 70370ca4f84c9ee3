// Whether a window manager looks after the game's window. Without one (a bare X server, such as a virtual display
// for tests), asking for full screen changes only what SDL believes the window's size is, so the game makes the
// window cover the display itself.
#pragma once
#include <SDL.h>

namespace eng {

// False only where the window is on an X display that no window manager runs on.
bool windowManagerRuns(SDL_Window* window);

}  // namespace eng
