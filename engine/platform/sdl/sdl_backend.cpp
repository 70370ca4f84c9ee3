#include "engine/platform/sdl/sdl_backend.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/platform/sdl/media_libs.h"
#include "engine/platform/sdl/raster_pool.h"

namespace eng {
namespace {
double unixMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(system_clock::now().time_since_epoch()).count();
}
constexpr float kMaxAspect = 9.0f / 16.0f;

#if defined(__unix__) && !defined(__ANDROID__)
// No session bus address, and none at the usual place.
bool noSessionBus() {
    if (const char* a = std::getenv("DBUS_SESSION_BUS_ADDRESS"); a && *a) return false;
    const char* run = std::getenv("XDG_RUNTIME_DIR");
    std::error_code ec;
    return !run || !*run || !std::filesystem::exists(std::filesystem::path(run) / "bus", ec);
}
#endif
}  // namespace

SDL_Rect gameViewport(int w, int h) {
    if (w <= 0 || h <= 0) return {0, 0, 1, 1};
    if (static_cast<float>(w) / static_cast<float>(h) <= kMaxAspect + 1e-4f) return {0, 0, w, h};
    const int vw = static_cast<int>(static_cast<float>(h) * kMaxAspect + 0.5f);
    return {(w - vw) / 2, 0, vw, h};
}

std::unique_ptr<SdlBackend> SdlBackend::open(const WindowOptions& opt, std::string& error) {
    // The picture and font libraries open on another thread while SDL talks to the display.
    media::preloadGraphics();
    // The game takes no typed text, so the X input method need not read the locale's compose table (thousands of
    // lines: most of SDL's start-up on X). The variable goes away again right after, so that programs the game
    // starts (a browser for a web address) keep their own.
#if defined(__unix__) && !defined(__ANDROID__)
    const bool composeSet = std::getenv("XCOMPOSEFILE") == nullptr && setenv("XCOMPOSEFILE", "/dev/null", 0) == 0;
    // SDL asks the session's message bus to hold off the screen saver. Without a session bus, the bus library
    // would start a program to launch one (a fork of the whole game, and perhaps a daemon that outlives it); with
    // no bus to be found, SDL simply does without.
    const bool busSet = noSessionBus() && setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/no-session-bus", 0) == 0;
#endif
    const int init = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
#if defined(__unix__) && !defined(__ANDROID__)
    if (composeSet) unsetenv("XCOMPOSEFILE");
    if (busSet) unsetenv("DBUS_SESSION_BUS_ADDRESS");
#endif
    if (init != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    const double videoReady = unixMs();
    // SDL falls back to drivers that draw nowhere; a player would see nothing, so that counts as no display
    // (unless someone asked for such a driver on purpose).
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (driver && (!asked || !*asked) &&
        (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "evdev") == 0)) {
        error = "no display";
        SDL_Quit();
        return nullptr;
    }
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    const bool software = opt.renderer == "software";
    if (!opt.renderer.empty()) SDL_SetHint(SDL_HINT_RENDER_DRIVER, opt.renderer.c_str());
    // Drawing in software, the window's pixels go straight to the X server; without this SDL would start an
    // OpenGL context just to show them, which costs a third of a second at start-up on a machine without a GPU.
    if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    std::unique_ptr<SdlBackend> b(new SdlBackend());
    b->window_ = SDL_CreateWindow("Cat Days", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, opt.width, opt.height,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!b->window_) {
        error = SDL_GetError();
        return nullptr;
    }
    b->videoReadyMs_ = videoReady;
    SDL_SetWindowMinimumSize(b->window_, 180, 320);
    const Uint32 vs = opt.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    if (!software) b->renderer_ = SDL_CreateRenderer(b->window_, -1, SDL_RENDERER_ACCELERATED | vs);
    if (!b->renderer_) {
        // In software the game draws straight into the window's pixels, which stay from frame to frame, so only
        // what changed is drawn again and sent to the screen.
        SDL_Surface* s = SDL_GetWindowSurface(b->window_);
        if (SdlDrawer::canDrawInto(s)) {
            b->surface_ = s;
            b->rendererName_ = "software";
            b->paced_ = opt.vsync;
            b->drawer_ = std::make_unique<SdlDrawer>(s);
            b->audio_ = std::make_unique<SdlAudio>();
            b->windowReadyMs_ = unixMs();
            return b;
        }
    }
    if (!b->renderer_) b->renderer_ = SDL_CreateRenderer(b->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!b->renderer_) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(b->renderer_, &info) == 0) {
        b->rendererName_ = info.name;
        b->vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    }
    b->paced_ = opt.vsync;
    b->windowReadyMs_ = unixMs();
    b->drawer_ = std::make_unique<SdlDrawer>(b->renderer_);
    b->audio_ = std::make_unique<SdlAudio>();
    return b;
}

SdlBackend::~SdlBackend() {
    RasterPool::shared().drain();  // no worker may be in the picture library when it closes
    drawer_.reset();
    audio_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (const media::ImageLib* img = presented_ ? media::image() : nullptr) img->Quit();
    SDL_Quit();
}

void SdlBackend::outputSize(int& w, int& h) const {
    w = h = 1;
    // Without a renderer, the window's size itself: its surface is renewed only when the next frame is drawn.
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    else SDL_GetWindowSizeInPixels(window_, &w, &h);
}

SDL_Rect SdlBackend::viewport() const {
    int w = 1, h = 1;
    outputSize(w, h);
    return gameViewport(w, h);
}

Vec2 SdlBackend::screenSize() const {
    SDL_Rect vp = viewport();
    return {static_cast<float>(vp.w), static_cast<float>(vp.h)};
}

void SdlBackend::pollEvents(FrameEvents& out) {
    out.pointers.clear();
    int ww = 1, wh = 1, ow = 1, oh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    outputSize(ow, oh);
    const SDL_Rect vp = gameViewport(ow, oh);
    const float kx = static_cast<float>(ow) / static_cast<float>(ww), ky = static_cast<float>(oh) / static_cast<float>(wh);
    // Window points (top-left origin) to game pixels (bottom-left origin of the viewport).
    auto toGame = [&](float x, float y) {
        return Vec2{x * kx - static_cast<float>(vp.x), static_cast<float>(vp.y + vp.h) - y * ky};
    };
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: out.quit = true; break;
            case SDL_WINDOWEVENT:
                // Uncovered, resized or shown again: the window's pixels are drawn afresh.
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                    e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN)
                    redrawAll_ = true;
                break;
            case SDL_KEYDOWN:
                if (e.key.keysym.sym == SDLK_ESCAPE) out.quit = true;
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                out.pointers.push_back({e.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Kind::Down : PointerEvent::Kind::Up,
                                        0, toGame(static_cast<float>(e.button.x), static_cast<float>(e.button.y))});
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                out.pointers.push_back(
                    {PointerEvent::Kind::Move, 0, toGame(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y))});
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                int id;
                if (auto it = fingers_.find(e.tfinger.fingerId); it != fingers_.end()) {
                    id = it->second;
                } else {
                    id = 1;
                    for (bool used = true; used;) {
                        used = false;
                        for (auto& [f, i] : fingers_) used = used || i == id;
                        if (used) ++id;
                    }
                    fingers_[e.tfinger.fingerId] = id;
                }
                const Vec2 p = toGame(e.tfinger.x * static_cast<float>(ww), e.tfinger.y * static_cast<float>(wh));
                const auto kind = e.type == SDL_FINGERDOWN   ? PointerEvent::Kind::Down
                                  : e.type == SDL_FINGERUP ? PointerEvent::Kind::Up
                                                           : PointerEvent::Kind::Move;
                out.pointers.push_back({kind, id, p});
                if (kind == PointerEvent::Kind::Up) fingers_.erase(e.tfinger.fingerId);
                break;
            }
            default: break;
        }
    }
}

bool SdlBackend::render(World&) {
    buildDrawList(list_);
    if (!renderer_) {
        // A resized window has a new surface.
        SDL_Surface* s = SDL_GetWindowSurface(window_);
        if (!s || !SdlDrawer::canDrawInto(s)) {
            if (!surfaceLost_) log(std::string("window: its pixels cannot be drawn into (") + SDL_GetError() + ")");
            surfaceLost_ = true;
            return false;
        }
        surfaceLost_ = false;
        if (s != surface_ || s->w != drawnW_ || s->h != drawnH_ || s->pixels != drawnPixels_) {
            surface_ = s;
            drawnW_ = s->w, drawnH_ = s->h, drawnPixels_ = s->pixels;
            drawer_->setTarget(s);
            redrawAll_ = true;
        }
    }
    const SDL_Rect vp = viewport();
    int ow = 0, oh = 0;
    outputSize(ow, oh);
    const bool bars = vp.w != ow || vp.h != oh;
    if (!renderer_) {
        if (redrawAll_) {
            if (bars) SDL_FillRect(surface_, nullptr, SDL_MapRGB(surface_->format, 40, 32, 28));
            drawer_->invalidate();
        }
        const std::vector<SDL_Rect>& drawn = drawer_->draw(list_, vp, true);
        if (redrawAll_ || drawer_->drewAll()) SDL_UpdateWindowSurface(window_);
        else if (!drawn.empty()) SDL_UpdateWindowSurfaceRects(window_, drawn.data(), static_cast<int>(drawn.size()));
    } else {
        if (bars) {
            SDL_SetRenderDrawColor(renderer_, 40, 32, 28, 255);  // the bars beside a wide window
            SDL_RenderClear(renderer_);
        }
        drawer_->draw(list_, vp);  // the background first
        SDL_RenderPresent(renderer_);
    }
    redrawAll_ = false;
    const double now = unixMs();
    if (presented_++ == 0) {
        firstPresentMs_ = now;
        media::preloadAudio();  // the first sound then needs no wait
    }
    lastPresentMs_ = now;
    if (!vsync_ && paced_) {
        // Without vsync, keep to 60 frames a second ourselves.
        const Uint64 freq = SDL_GetPerformanceFrequency();
        const Uint64 frame = freq / 60;
        const Uint64 t = SDL_GetPerformanceCounter();
        if (lastTick_ && t - lastTick_ < frame) SDL_Delay(static_cast<Uint32>((frame - (t - lastTick_)) * 1000 / freq));
        lastTick_ = SDL_GetPerformanceCounter();
    }
    return true;
}

bool SdlBackend::screenshot(const std::string& path) {
    const media::ImageLib* png = media::image();
    if (!renderer_) {
        // The window's pixels hold the last frame.
        SDL_Surface* c = surface_ ? SDL_ConvertSurfaceFormat(surface_, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
        const bool ok = c && png && png->SavePNG(c, path.c_str()) == 0;
        if (c) SDL_FreeSurface(c);
        return ok;
    }
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    // The back buffer is undefined after a present: draw the frame again and read it before presenting.
    SDL_RenderClear(renderer_);
    drawer_->draw(list_, viewport());
    redrawAll_ = true;
    const media::ImageLib* img = media::image();
    const bool ok = img && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) == 0 &&
                    img->SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

void SdlBackend::openURL(const std::string& url) {
    log("open url: " + url);
    if (SDL_OpenURL(url.c_str()) != 0) log(std::string("open url failed: ") + SDL_GetError());
}

void SdlBackend::setTitle(const std::string& title) {
    Backend::setTitle(title);
    if (window_) SDL_SetWindowTitle(window_, title.c_str());
}

std::vector<std::string> SdlBackend::preferredLanguages() const {
    std::vector<std::string> out;
    SDL_Locale* locales = SDL_GetPreferredLocales();
    for (const SDL_Locale* l = locales; l && l->language; ++l)
        out.push_back(l->country ? std::string(l->language) + "_" + l->country : std::string(l->language));
    SDL_free(locales);
    return out;
}

OffscreenBackend::~OffscreenBackend() {
    RasterPool::shared().drain();
    drawer_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

bool OffscreenBackend::screenshot(World&, const std::string& path) {
    const Vec2 size = screenSize();
    const int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
    if (!surface_ || surface_->w != w || surface_->h != h) {
        drawer_.reset();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
        if (!renderer_) {
            log(std::string("screenshot: no off-screen renderer: ") + SDL_GetError());
            return false;
        }
        drawer_ = std::make_unique<SdlDrawer>(renderer_);
    }
    buildDrawList(list_);
    drawer_->draw(list_, SDL_Rect{0, 0, w, h});
    SDL_RenderPresent(renderer_);
    const media::ImageLib* img = media::image();
    const bool ok = img && img->SavePNG(surface_, path.c_str()) == 0;
    if (!ok) log("screenshot: cannot write " + path);
    return ok;
}

}  // namespace eng
