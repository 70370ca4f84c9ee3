/*
 * Turns the page's calls into the engine's input, and the engine's draw list into pixels on the
 * canvas. Pointers, keys and sizes that arrive between frames are only stored; pollEvents()
 * applies the size first and then filters the pointers against the resulting game area. render()
 * draws through SDL's renderer if WebGL was opened, otherwise into surface_, from which present()
 * copies rectangles to the canvas. width_ and height_ describe the frame being drawn, wantW_ and
 * wantH_ the page's last request.
 */
#include "engine/platform/web/web_backend.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/platform/sdl/raster_pool.h"
#include "engine/platform/sdl/sdl_backend.h"
#include "engine/platform/web/page.h"
#include "engine/render/camera.h"
#include "engine/ui/event_system.h"

// clang-format off
// The canvas takes the frame's new size (which clears it: the whole frame is drawn right after), or a rectangle of
// its pixels, RGBA bytes in the module's memory.
EM_JS(void, canvas_size, (int w, int h), {
    var c = Module["canvas"];
    if (c && (c.width !== w || c.height !== h)) { c.width = w; c.height = h; }
});
// The byte array is a view of the module's memory, not a copy, and is made anew on each call
// because the buffer behind HEAPU8 is replaced when the memory grows. Rows must be packed, w * 4
// bytes each. The 2D context is kept until the canvas element changes.
EM_JS(void, canvas_put, (const void* pixels, int x, int y, int w, int h), {
    var c = Module["canvas"];
    if (!c) return;
    if (!Module.frameContext || Module.frameContext.canvas !== c) Module.frameContext = c.getContext("2d", {alpha: false});
    var bytes = new Uint8ClampedArray(HEAPU8.buffer, pixels, w * h * 4);
    Module.frameContext.putImageData(new ImageData(bytes, w, h), x, y);
});
// clang-format on

namespace eng {
namespace {
// Set by the constructor and cleared by the destructor; while it is null, the functions the page
// calls drop what they are sent.
WebBackend* g_backend = nullptr;
constexpr float kTapSlop = 8;  // CSS pixels a finger may shift and still tap (8 window pixels on the desktop)
}  // namespace

// What the page sends (web/loader.js): kinds 0 down, 1 move, 2 up; keys as the engine's Key values.
extern "C" {
EMSCRIPTEN_KEEPALIVE void catdays_pointer(int kind, int id, double x, double y) {
    if (g_backend)
        g_backend->pointer(kind == 0   ? PointerEvent::Kind::Down
                           : kind == 1 ? PointerEvent::Kind::Move
                                       : PointerEvent::Kind::Up,
                           id, static_cast<float>(x), static_cast<float>(y));
}
// The number comes from outside the type system, so it is checked against the enumeration's range
// before the cast; Key::Mute has to stay the last value.
EMSCRIPTEN_KEEPALIVE void catdays_key(int key) {
    if (g_backend && key >= 0 && key <= static_cast<int>(Key::Mute)) g_backend->key(static_cast<Key>(key));
}
EMSCRIPTEN_KEEPALIVE void catdays_resize(double cssWidth, double cssHeight, double pixelRatio) {
    if (g_backend) g_backend->resize(cssWidth, cssHeight, pixelRatio);
}
}

// g_backend is set before the size is asked for, so that a catdays_resize() call made in answer
// finds this object. If WebGL cannot be opened, construction goes on with the software drawer,
// which gets its target from applySize().
WebBackend::WebBackend(const std::string& renderer) {
    g_backend = this;
    web::askSize();
    if (renderer == "opengles2" && openWebGl()) return;
    if (!renderer.empty() && renderer != "software")
        logWarning("web: renderer " + renderer + " not used; drawing in software");
    drawer_ = std::make_unique<SdlDrawer>(static_cast<SDL_Surface*>(nullptr));
    applySize();
}

bool WebBackend::openWebGl() {
    // SDL takes the page's canvas (#canvas) and sizes it at the device's pixels itself; its own input handlers
    // fill a queue nobody reads, emptied every frame.
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        logWarning(std::string("web: no video for WebGL (") + SDL_GetError() + ")");
        return false;
    }
    // SDL is given the window in CSS pixels, so the ratio is divided out again: 1170 device pixels
    // at ratio 3 make a window 390 wide.
    const int w = std::max(1, static_cast<int>(std::lround(wantW_ / ratio_)));
    const int h = std::max(1, static_cast<int>(std::lround(wantH_ / ratio_)));
    window_ = SDL_CreateWindow("Cat Days", 0, 0, w, h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    renderer_ = window_ ? SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    // Reached when either the window or the renderer failed. Everything is undone and both
    // pointers are left null, since a non-null renderer_ is what selects the WebGL path elsewhere.
    if (!renderer_) {
        logWarning(std::string("web: no WebGL renderer (") + SDL_GetError() + ")");
        if (window_) SDL_DestroyWindow(window_);
        window_ = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    drawer_ = std::make_unique<SdlDrawer>(renderer_);
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) log(std::string("renderer: ") + info.name + " (asked for)");
    return true;
}

// The shared raster pool is drained and the drawer dropped before the surface and renderer they
// draw with are freed. g_backend is cleared only if no later backend has taken its place.
WebBackend::~WebBackend() {
    RasterPool::shared().drain();
    drawer_.reset();
    if (surface_) SDL_FreeSurface(surface_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (g_backend == this) g_backend = nullptr;
}

WebBackend* WebBackend::current() {
    return g_backend;
}

// Only notes the request; the surface changes at the next pollEvents(), never in the middle of a
// frame. A ratio that is zero, negative or not finite counts as 1. A page of 390 by 844 at ratio 3
// asks for 1170 by 2532.
void WebBackend::resize(double cssWidth, double cssHeight, double pixelRatio) {
    ratio_ = pixelRatio > 0 && std::isfinite(pixelRatio) ? pixelRatio : 1;
    // The canvas at the device's own pixels, so that a 3× screen shows sharp pictures.
    wantW_ = std::clamp(static_cast<int>(std::lround(cssWidth * ratio_)), 1, 16384);
    wantH_ = std::clamp(static_cast<int>(std::lround(cssHeight * ratio_)), 1, 16384);
}

void WebBackend::applySize() {
    if (renderer_) {
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        SDL_GetRendererOutputSize(renderer_, &width_, &height_);
        return;
    }
    if (surface_ && wantW_ == width_ && wantH_ == height_) return;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, wantW_, wantH_, 32, SDL_PIXELFORMAT_ARGB8888);
    // The old surface and size stay in use, and as they still differ from the wanted size, the
    // next frame tries again. With no surface yet, render() returns false.
    if (!s) {
        logWarning(std::string("web: no frame of ") + std::to_string(wantW_) + "x" + std::to_string(wantH_) + " (" +
                   SDL_GetError() + ")");
        return;
    }
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = s;
    width_ = s->w, height_ = s->h;
    drawer_->setTarget(s);
    canvas_size(width_, height_);
    redrawAll_ = true;
}

void WebBackend::pointer(PointerEvent::Kind kind, int id, float x, float y) {
    queued_.push_back({kind, id, {x, y}});
}

void WebBackend::pollEvents(FrameEvents& out) {
    out.pointers.clear();
    // A moved-from vector has no promised content, so keys_ is cleared explicitly before it
    // collects the next frame's keys.
    out.keys = std::move(keys_);
    keys_.clear();
    // A rotation or a resize lays the scene out again in this very frame.
    applySize();
    // Pointers are in device pixels, so the threshold is scaled to them: at ratio 3 a finger may
    // shift 24.
    if (EventSystem* es = EventSystem::current()) es->dragThreshold = kTapSlop * static_cast<float>(ratio_);
    const ScreenArea area = gameArea(width_, height_);
    for (const Queued& q : queued_) {
        // The first touch lets the page's sound start; the page made its audio context in that touch's handler.
        if (q.kind == PointerEvent::Kind::Down) audio_.unlock();
        PointerEvent p;
        if (gate_.pass(q.kind, q.id, q.at, area, p)) out.pointers.push_back(p);
    }
    queued_.clear();
}

// Undoes the boxing, flips y and leaves device pixels. With an area at x 100, y 0, height 1200 and
// ratio 2, the game point (50, 200) becomes (75, 500).
Vec2 WebBackend::pagePoint(Vec2 game) const {
    const ScreenArea a = gameArea(width_, height_);
    const float r = static_cast<float>(ratio_);
    return {(static_cast<float>(a.x) + game.x) / r, (static_cast<float>(a.y + a.h) - game.y) / r};
}

Vec2 WebBackend::screenSize() const {
    const ScreenArea a = gameArea(width_, height_);
    return {static_cast<float>(a.w), static_cast<float>(a.h)};
}

bool WebBackend::renderWebGl() {
    buildDrawList(list_);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, kBarColour.r, kBarColour.g, kBarColour.b, 255);
    SDL_RenderClear(renderer_);
    drawer_->draw(list_, gameViewport(width_, height_));
    SDL_RenderPresent(renderer_);
    if (presented_++ == 0) web::firstFrame();
    return true;
}

bool WebBackend::render(World&) {
    if (renderer_) return renderWebGl();
    if (!surface_) return false;
    buildDrawList(list_);
    const SDL_Rect vp = gameViewport(width_, height_);
    // The bars outside the game's viewport are painted only on a full redraw, so a new surface
    // needs them filled here before the game is drawn.
    if (redrawAll_) {
        SDL_FillRect(surface_, nullptr, SDL_MapRGB(surface_->format, kBarColour.r, kBarColour.g, kBarColour.b));
        drawer_->invalidate();
    }
    const std::vector<SDL_Rect>& drawn = drawer_->draw(list_, vp, true);
    // After a full redraw the bars must reach the canvas too, so the whole frame is sent rather
    // than the drawer's rectangles.
    if (redrawAll_) {
        present({SDL_Rect{0, 0, width_, height_}});
    } else {
        present(drawn);
    }
    redrawAll_ = false;
    if (presented_++ == 0) web::firstFrame();
    return true;
}

void WebBackend::present(const std::vector<SDL_Rect>& rects) {
    // The frame's words are premultiplied ARGB; a canvas takes RGBA bytes. Everything drawn is opaque.
    for (SDL_Rect r : rects) {
        // Clipping to the frame keeps the reads below inside the surface; a rectangle wholly
        // outside is skipped.
        SDL_Rect all{0, 0, width_, height_};
        if (!SDL_IntersectRect(&r, &all, &r)) continue;
        staging_.resize(static_cast<std::size_t>(r.w) * static_cast<std::size_t>(r.h));
        std::uint32_t* to = staging_.data();
        for (int y = 0; y < r.h; ++y) {
            // The pitch counts bytes and may exceed the row's pixels, so the row is found in bytes
            // and r.x added only after the cast to words.
            const auto* from = reinterpret_cast<const std::uint32_t*>(
                                   static_cast<const std::uint8_t*>(surface_->pixels) + (r.y + y) * surface_->pitch) +
                               r.x;
            for (int x = 0; x < r.w; ++x) {
                // Swaps red and blue, keeps green and forces alpha to full. The word 0xff112233
                // becomes 0xff332211, which little-endian memory holds as the bytes 11 22 33 ff:
                // red, green, blue, alpha.
                const std::uint32_t p = from[x];
                *to++ = (p & 0xff00ff00u) | ((p >> 16) & 0xffu) | ((p & 0xffu) << 16) | 0xff000000u;
            }
        }
        // The canvas takes its copy during this call, so staging_ can be reused for the next
        // rectangle.
        canvas_put(staging_.data(), r.x, r.y, r.w, r.h);
    }
}

void WebBackend::openURL(const std::string& url) {
    log("open url: " + url);
    web::openUrl(url);
}

void WebBackend::vibrate(int ms) {
    web::vibrate(ms);
}

void WebBackend::setTitle(const std::string& title) {
    Backend::setTitle(title);
    web::setTitle(title);
}

std::vector<std::string> WebBackend::preferredLanguages() const {
    return web::languages();
}

}  // namespace eng
