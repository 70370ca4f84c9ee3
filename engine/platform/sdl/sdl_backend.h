// The SDL2 backend: a resizable portrait window, hardware renderer (software as fallback), mouse and touch input,
// SDL_mixer audio, web addresses in the system browser.
#pragma once
#include <SDL.h>

#include <map>
#include <memory>
#include <string>

#include "engine/platform/backend.h"
#include "engine/platform/sdl/sdl_audio.h"
#include "engine/platform/sdl/sdl_drawer.h"
#include "engine/render/draw_list.h"

namespace eng {

struct WindowOptions {
    int width = 450, height = 800;
    std::string renderer;  // "", "software", "opengl", … (SDL's names); empty: the best available
    bool vsync = true;  // off: no vsync and no pacing of our own (frames as fast as the machine draws them)
};

class SdlBackend : public Backend {
public:
    // Null (with a reason) when no window can be opened.
    static std::unique_ptr<SdlBackend> open(const WindowOptions& opt, std::string& error);
    ~SdlBackend() override;

    const char* name() const override { return "sdl"; }
    void pollEvents(FrameEvents& out) override;
    Vec2 screenSize() const override;
    bool render(World& world) override;
    AudioDevice& audio() override { return *audio_; }
    void openURL(const std::string& url) override;
    void setTitle(const std::string& title) override;
    std::vector<std::string> preferredLanguages() const override;
    bool paced() const override { return true; }
    std::string rendererName() const { return rendererName_; }
    // The last drawn frame as a PNG.
    bool screenshot(const std::string& path);
    std::uint64_t presented() const { return presented_; }
    double firstPresentUnixMs() const { return firstPresentMs_; }
    double lastPresentUnixMs() const { return lastPresentMs_; }
    // When SDL had the display, and when the window and its renderer were there.
    double videoReadyUnixMs() const { return videoReadyMs_; }
    double windowReadyUnixMs() const { return windowReadyMs_; }

private:
    SdlBackend() = default;
    SDL_Rect viewport() const;
    void outputSize(int& w, int& h) const;  // the window's size in pixels  // the game's area: the window, narrowed to the game's aspect range
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlDrawer> drawer_;
    std::unique_ptr<SdlAudio> audio_;
    std::string rendererName_;
    bool vsync_ = false;
    bool paced_ = true;
    SDL_Surface* surface_ = nullptr;  // without a renderer: the window's own pixels, drawn into in software
    int drawnW_ = 0, drawnH_ = 0;
    void* drawnPixels_ = nullptr;
    bool redrawAll_ = true;  // the window's pixels are to be drawn and sent afresh
    bool surfaceLost_ = false;
    DrawList list_;
    std::uint64_t presented_ = 0;
    double firstPresentMs_ = 0, lastPresentMs_ = 0, videoReadyMs_ = 0, windowReadyMs_ = 0;
    Uint64 lastTick_ = 0;
    std::map<SDL_FingerID, int> fingers_;
};

// Headless, with pictures: draws off-screen with SDL's software renderer when asked for a screenshot.
class OffscreenBackend : public HeadlessBackend {
public:
    using HeadlessBackend::HeadlessBackend;
    ~OffscreenBackend() override;
    bool screenshot(World& world, const std::string& path);

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlDrawer> drawer_;
    DrawList list_;
};

// The game's aspect range: narrower than 9:16 is fine (tall phones); wider is pillar-boxed.
SDL_Rect gameViewport(int w, int h);

}  // namespace eng
