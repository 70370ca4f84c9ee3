// Which way of drawing a window gets. Where OpenGL is a software rasteriser (Mesa's llvmpipe, softpipe or swrast,
// and their like on other systems), the game's own drawing into the window's pixels is several times faster and
// far lighter than SDL's OpenGL renderer; a real GPU keeps the accelerated renderer.
#pragma once
#include <string>
#include <string_view>

namespace eng {

// From the GL_RENDERER string of the display's OpenGL. An empty name (no OpenGL to be had) counts as software.
bool isSoftwareRasteriser(std::string_view glRenderer);

struct RendererChoice {
    std::string driver;  // SDL's render driver name; "software" is the game's own drawing, "" SDL's best
    std::string why;     // for the log line
};

// `asked`: the command line's --renderer (empty: none given). `glRenderer`: the display's OpenGL renderer name, as
// far as it is known (`known` false: it could not be learnt).
RendererChoice chooseRenderer(const std::string& asked, const std::string& glRenderer, bool known);

}  // namespace eng
