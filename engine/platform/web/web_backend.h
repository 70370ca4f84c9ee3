// The browser backend: the game drawn in software (pixman, as the desktop draws) into pixels the page's canvas shows
// at the device's own resolution; touches and the mouse from the page; sound after the first touch; the page's
// languages. The canvas fills the page; the game's area is boxed in it as in a desktop window.
//
// `--renderer opengles2` draws through SDL's renderer in the canvas's WebGL instead, for comparing the two (the
// software drawing is the faster one in our figures; see the README).
#pragma once
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/platform/backend.h"
#include "engine/platform/pointer_gate.h"
#include "engine/platform/sdl/sdl_drawer.h"
#include "engine/platform/web/web_audio.h"
#include "engine/render/draw_list.h"

namespace eng {

class WebBackend : public Backend {
  public:
    explicit WebBackend(const std::string& renderer = "");
    ~WebBackend() override;
    static WebBackend* current();

    const char* name() const override { return "web"; }
    void pollEvents(FrameEvents& out) override;
    Vec2 screenSize() const override;
    bool render(World& world) override;
    AudioDevice& audio() override { return audio_; }
    void openURL(const std::string& url) override;
    void setTitle(const std::string& title) override;
    void vibrate(int ms) override;
    std::vector<std::string> preferredLanguages() const override;
    bool paced() const override { return true; }

    // From the page, between frames: a pointer in canvas pixels (top-left origin; id 0 the mouse, 1… fingers), a key,
    // the canvas's size in CSS pixels and the device pixel ratio.
    void pointer(PointerEvent::Kind kind, int id, float x, float y);
    void key(Key k) { keys_.push_back(k); }
    void resize(double cssWidth, double cssHeight, double pixelRatio);
    // A point of the game's area (screen pixels, bottom-left origin) in the page's CSS pixels from the canvas's
    // top-left corner, where a touch reaches it.
    Vec2 pagePoint(Vec2 game) const;

  private:
    struct Queued {
        PointerEvent::Kind kind;
        int id;
        Vec2 at;
    };
    void applySize();
    void present(const std::vector<SDL_Rect>& rects);
    bool openWebGl();
    bool renderWebGl();

    int width_ = 1, height_ = 1;  // the canvas in device pixels
    int wantW_ = 1, wantH_ = 1;   // as the page last asked
    double ratio_ = 1;
    SDL_Window* window_ = nullptr;  // WebGL only: SDL's window on the canvas, and its renderer
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;      // the frame, premultiplied ARGB words
    std::vector<std::uint32_t> staging_;  // a rectangle of it as the canvas's RGBA bytes
    std::unique_ptr<SdlDrawer> drawer_;
    DrawList list_;
    WebAudio audio_;
    PointerGate gate_;
    std::vector<Queued> queued_;
    std::vector<Key> keys_;
    bool redrawAll_ = true;
    std::uint64_t presented_ = 0;
};

}  // namespace eng
