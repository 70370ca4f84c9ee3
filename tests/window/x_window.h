// The window's size as the X server has it: SDL's own figure is what SDL asked for, which nobody may have carried
// out. Apart from the tests, so that Xlib's macros meet nothing else.
#pragma once
#include <SDL.h>

// SDL's figure where the window is not on X.
SDL_Point xWindowSize(SDL_Window* window);
