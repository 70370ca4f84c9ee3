// The renderer name (GL_RENDERER) of the OpenGL that SDL's OpenGL renderer would get on this display.
//
// Asking costs what SDL's OpenGL renderer costs at start-up: on a machine without a GPU, a tenth of a second and
// tens of MiB for the rasteriser's code. So it is asked in a child process, once; the window remembers the answer
// (engine/platform/window_state.h) and the game's own process never loads the OpenGL driver unless it draws with
// it. A driver that hangs or crashes takes only the child with it.
#pragma once
#include <optional>
#include <string>

namespace eng {

// Call before SDL_Init in this process. Empty optional: the answer could not be had (no child, a crash, a hang of
// more than `timeoutSeconds`); an empty string: the display has no OpenGL.
std::optional<std::string> probeGlRenderer(double timeoutSeconds = 5);

// What the answer depends on: the video driver asked for, the display, and the variables that steer Mesa's and
// other libraries' choice of driver.
std::string glDisplayKey();

}  // namespace eng
