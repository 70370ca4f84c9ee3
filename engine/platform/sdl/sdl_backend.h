// The SDL2 backend: a resizable portrait window (its size and place remembered), drawn in software or with SDL's
// accelerated renderer as the display suits; mouse, touch and keys; SDL_mixer audio; web addresses in the system
// browser.
#pragma once
#include <SDL.h>

#include <map>
#include <memory>
#include <string>

#include "engine/platform/backend.h"
#include "engine/platform/pointer_gate.h"
#include "engine/platform/sdl/sdl_audio.h"
#include "engine/platform/sdl/sdl_drawer.h"
#include "engine/platform/window_state.h"
#include "engine/render/draw_list.h"

namespace eng {

struct WindowOptions {
    int width = 450, height = 800;
    bool sizeGiven = false;  // the size above, not the one the window had last time
    std::string renderer;    // "", "software", "opengl", … (SDL's names); empty: as the display suits
    bool vsync = true;       // off: no vsync and no pacing of our own (frames as fast as the machine draws them)
    std::string stateFile;   // where the window remembers itself (engine/platform/window_state.h); empty: nowhere
};

// The colour of the bars beside the game's area (engine/render/camera.h, gameArea).
inline constexpr SDL_Color kBarColour{40, 32, 28, 255};
inline constexpr int kMinWindowWidth = 270, kMinWindowHeight = 480;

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
    void setFullscreen(bool on);
    bool fullscreen() const;
    // The last drawn frame as a PNG, written whole or not at all; false with the reason in `why`.
    bool screenshot(const std::string& path, std::string* why = nullptr);
    std::uint64_t presented() const { return presented_; }
    double firstPresentUnixMs() const { return firstPresentMs_; }
    double lastPresentUnixMs() const { return lastPresentMs_; }
    // When SDL had the display, and when the window and its renderer were there.
    double videoReadyUnixMs() const { return videoReadyMs_; }
    double windowReadyUnixMs() const { return windowReadyMs_; }
    SDL_Window* window() const { return window_; }

  private:
    SdlBackend() = default;
    SDL_Rect viewport() const;              // the game's area, in the window's pixels
    void outputSize(int& w, int& h) const;  // the window's size in pixels
    void clearBars();                       // with a renderer: the whole target in the bars' colour
    void remember();                        // the window's place into the state file
    void setIcon();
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
    bool mouseDown_ = false;  // the left button holds pointer 0
    PointerGate gate_;
    std::string stateFile_;
    WindowState state_;
    bool iconSet_ = false;
    bool coversDisplay_ = false;  // full screen without a window manager: the window itself covers the display
    SDL_Rect windowed_{};         // where it was before
};

// Headless, with pictures: draws off-screen with SDL's software renderer when asked for a screenshot.
class OffscreenBackend : public HeadlessBackend {
  public:
    using HeadlessBackend::HeadlessBackend;
    ~OffscreenBackend() override;
    // The frame drawn off-screen, as a PNG written whole or not at all; false with the reason in `why`.
    bool screenshot(World& world, const std::string& path, std::string* why = nullptr);

  private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlDrawer> drawer_;
    DrawList list_;
};

// The game's area of a window w × h pixels (gameArea) as an SDL rectangle.
SDL_Rect gameViewport(int w, int h);

}  // namespace eng
