/*
 * Chooses a window's drawing driver from an explicit wish or from the name OpenGL reports. The
 * name is compared with fragments typical of software rasterisers. A match, a missing name or an
 * unanswered question leads to the game's own drawing; any other name leaves the choice to SDL.
 */
#include "engine/platform/renderer_rule.h"

#include <algorithm>
#include <cctype>

namespace eng {

bool isSoftwareRasteriser(std::string_view glRenderer) {
    std::string name(glRenderer);
    // The parameter is unsigned char because tolower is undefined for negative values, which a
    // plain char may hold.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    if (name.find_first_not_of(" \t") == std::string::npos) return true;
    // Mesa's rasterisers (also behind zink or D3D12 on WSL), Apple's, Windows' GDI and WARP, Google's SwiftShader.
    static const char* kSoftware[] = {"llvmpipe",
                                      "softpipe",
                                      "swrast",
                                      "software rasterizer",
                                      "software renderer",
                                      "gdi generic",
                                      "basic render driver",
                                      "swiftshader"};
    // A fragment anywhere in the name is enough: "LLVMPIPE (256 bits)" is lowered first and then
    // matches "llvmpipe".
    for (const char* s : kSoftware)
        if (name.find(s) != std::string::npos) return true;
    return false;
}

// The order matters: a wish wins without any check of the name, and glRenderer means something
// only once known is true.
RendererChoice chooseRenderer(const std::string& asked, const std::string& glRenderer, bool known) {
    if (!asked.empty()) return {asked, "asked for with --renderer"};
    if (!known) return {"software", "the display's OpenGL could not be asked"};
    if (glRenderer.empty()) return {"software", "the display has no OpenGL"};
    if (isSoftwareRasteriser(glRenderer))
        return {"software", "OpenGL here is " + glRenderer + ", a software rasteriser"};
    return {"", "OpenGL here is " + glRenderer};
}

}  // namespace eng
