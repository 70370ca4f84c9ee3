#include "engine/platform/sdl/sdl_backend.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/io/assets.h"
#include "engine/io/files.h"
#include "engine/platform/renderer_rule.h"
#include "engine/platform/sdl/end_request.h"
#include "engine/platform/sdl/gl_probe.h"
#include "engine/platform/sdl/media_libs.h"
#include "engine/platform/sdl/raster_pool.h"
#include "engine/platform/sdl/window_manager.h"
#include "engine/platform/window_state.h"
#include "engine/render/camera.h"

namespace eng {
namespace {
double unixMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(system_clock::now().time_since_epoch()).count();
}

#if defined(__unix__) && !defined(__ANDROID__)
// No session bus address, and none at the usual place.
bool noSessionBus() {
    if (const char* a = std::getenv("DBUS_SESSION_BUS_ADDRESS"); a && *a) return false;
    const char* run = std::getenv("XDG_RUNTIME_DIR");
    std::error_code ec;
    return !run || !*run || !std::filesystem::exists(std::filesystem::path(run) / "bus", ec);
}

// No Wayland display can be reached: none named by a full path, and no runtime folder to find one in. SDL would
// still try, and the Wayland library would complain about the runtime folder on the terminal before our own line.
bool noWayland() {
    const char* named = std::getenv("WAYLAND_DISPLAY");
    const char* run = std::getenv("XDG_RUNTIME_DIR");
    return !(named && named[0] == '/') && (!run || !*run);
}
#endif
}  // namespace

SDL_Rect gameViewport(int w, int h) {
    const ScreenArea a = gameArea(w, h);
    return {a.x, a.y, a.w, a.h};
}

namespace {
constexpr std::int64_t kGlAnswerKept = 30 * 24 * 3600;  // a driver may be installed or updated meanwhile

std::int64_t unixSeconds() {
    return static_cast<std::int64_t>(std::time(nullptr));
}

// How the window is drawn: the command line's choice, else by what the display's OpenGL is, asked once and
// remembered beside the save.
RendererChoice pickRenderer(const WindowOptions& opt, WindowState& state, bool& learnt) {
    learnt = false;
    if (!opt.renderer.empty()) return chooseRenderer(opt.renderer, "", true);
    const std::string key = glDisplayKey();
    if (const WindowState::Gl* known = state.glFor(key, unixSeconds(), kGlAnswerKept))
        return chooseRenderer("", known->renderer, true);
    const std::optional<std::string> name = probeGlRenderer();
    if (name) state.rememberGl(key, *name, unixSeconds());
    learnt = name.has_value();
    return chooseRenderer("", name.value_or(""), name.has_value());
}

// A remembered place is used only while most of the window would be on some display.
bool onSomeDisplay(const WindowState::Place& p) {
    const int n = SDL_GetNumVideoDisplays();
    for (int i = 0; i < n; ++i) {
        SDL_Rect d;
        if (SDL_GetDisplayUsableBounds(i, &d) != 0) continue;
        const SDL_Rect w{p.x, p.y, p.w, p.h};
        SDL_Rect both;
        if (SDL_IntersectRect(&d, &w, &both) && both.w * 2 >= p.w && both.h * 2 >= p.h) return true;
    }
    return false;
}
}  // namespace

std::unique_ptr<SdlBackend> SdlBackend::open(const WindowOptions& opt, std::string& error) {
    WindowState state = opt.stateFile.empty() ? WindowState{} : WindowState::read(opt.stateFile);
    // Before SDL starts here: the question may be asked of a child process that starts SDL itself.
    bool learnt = false;
    const RendererChoice choice = pickRenderer(opt, state, learnt);
    if (learnt && !opt.stateFile.empty()) state.write(opt.stateFile);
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
    const bool busSet =
        noSessionBus() && setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/no-session-bus", 0) == 0;
    // Without Wayland, SDL is told not to try it (and, failing X and the console too, we say it in our line).
    const char* named = std::getenv("SDL_VIDEODRIVER");
    const bool choseDrivers = (!named || !*named) && noWayland();
    if (choseDrivers) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
#endif
    const int init = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
#if defined(__unix__) && !defined(__ANDROID__)
    if (composeSet) unsetenv("XCOMPOSEFILE");
    if (busSet) unsetenv("DBUS_SESSION_BUS_ADDRESS");
    if (init != 0 && choseDrivers) {
        error = "no display";
        return nullptr;
    }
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
        (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0 ||
         std::strcmp(driver, "evdev") == 0)) {
        error = "no display";
        SDL_Quit();
        return nullptr;
    }
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    const bool software = choice.driver == "software";
    if (!choice.driver.empty()) SDL_SetHint(SDL_HINT_RENDER_DRIVER, choice.driver.c_str());
    // Drawing in software, the window's pixels go straight to the X server; without this SDL would start an
    // OpenGL context just to show them, which costs a third of a second at start-up on a machine without a GPU.
    if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    std::unique_ptr<SdlBackend> b(new SdlBackend());
    end_request::install();  // over SDL's own handlers: the backend's end puts them back
    b->stateFile_ = opt.stateFile;
    b->state_ = state;
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED, w = opt.width, h = opt.height;
    if (!opt.sizeGiven && state.place && onSomeDisplay(*state.place)) {
        x = state.place->x, y = state.place->y;
        w = std::max(kMinWindowWidth, state.place->w), h = std::max(kMinWindowHeight, state.place->h);
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (!opt.sizeGiven && state.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    b->window_ = SDL_CreateWindow("Cat Days", x, y, w, h, flags);
    if (!b->window_) {
        error = SDL_GetError();
        return nullptr;
    }
    b->videoReadyMs_ = videoReady;
    SDL_SetWindowMinimumSize(b->window_, kMinWindowWidth, kMinWindowHeight);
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
            log("renderer: software (" + choice.why + ")");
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
    log("renderer: " + b->rendererName_ + " (" + choice.why + ")");
    return b;
}

SdlBackend::~SdlBackend() {
    remember();
    RasterPool::shared().drain();  // no worker may be in the picture library when it closes
    drawer_.reset();
    audio_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (const media::ImageLib* img = presented_ ? media::image() : nullptr) img->Quit();
    end_request::uninstall();
    SDL_Quit();
}

void SdlBackend::outputSize(int& w, int& h) const {
    w = h = 1;
    // Without a renderer, the window's size itself: its surface is renewed only when the next frame is drawn.
    if (renderer_)
        SDL_GetRendererOutputSize(renderer_, &w, &h);
    else
        SDL_GetWindowSizeInPixels(window_, &w, &h);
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
    out.keys.clear();
    int ww = 1, wh = 1, ow = 1, oh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    outputSize(ow, oh);
    const ScreenArea area = gameArea(ow, oh);
    const float kx = static_cast<float>(ow) / static_cast<float>(ww),
                ky = static_cast<float>(oh) / static_cast<float>(wh);
    // Window points to the window's pixels; the gate turns those into game pixels, or drops what falls on a bar.
    auto pointer = [&](PointerEvent::Kind kind, int id, float x, float y) {
        PointerEvent p;
        if (gate_.pass(kind, id, {x * kx, y * ky}, area, p)) out.pointers.push_back(p);
    };
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                out.quit = true;
                break;
            case SDL_WINDOWEVENT:
                // Uncovered, resized or shown again: the window's pixels are drawn afresh.
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                    e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN)
                    redrawAll_ = true;
                break;
            case SDL_KEYDOWN: {
                const SDL_Keycode k = e.key.keysym.sym;
                const bool alt = (e.key.keysym.mod & KMOD_ALT) != 0;
                if (k == SDLK_F11 || (alt && (k == SDLK_RETURN || k == SDLK_KP_ENTER))) {
                    if (!e.key.repeat) setFullscreen(!fullscreen());
                } else if (k == SDLK_LEFT || k == SDLK_RIGHT) {
                    out.keys.push_back(k == SDLK_LEFT ? Key::Left : Key::Right);
                } else if (e.key.repeat) {
                    // Escape and M act once per press.
                } else if (k == SDLK_ESCAPE || k == SDLK_AC_BACK) {
                    out.keys.push_back(Key::Escape);
                } else if (k == SDLK_m) {
                    out.keys.push_back(Key::Mute);
                }
                break;
            }
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                mouseDown_ = e.type == SDL_MOUSEBUTTONDOWN;
                pointer(e.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Kind::Down : PointerEvent::Kind::Up, 0,
                        static_cast<float>(e.button.x), static_cast<float>(e.button.y));
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                pointer(PointerEvent::Kind::Move, 0, static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                int id;
                if (auto it = fingers_.find(e.tfinger.fingerId); it != fingers_.end()) {
                    id = it->second;
                } else {
                    // The lowest id no finger holds, from 0 as the mouse's: the game's taps on things in the room
                    // read the first pointer, so a touchscreen's first finger must be it (unless the mouse holds it).
                    id = mouseDown_ ? 1 : 0;
                    for (bool used = true; used;) {
                        used = false;
                        for (auto& [f, i] : fingers_) used = used || i == id;
                        if (used) ++id;
                    }
                    fingers_[e.tfinger.fingerId] = id;
                }
                const auto kind = e.type == SDL_FINGERDOWN ? PointerEvent::Kind::Down
                                  : e.type == SDL_FINGERUP ? PointerEvent::Kind::Up
                                                           : PointerEvent::Kind::Move;
                pointer(kind, id, e.tfinger.x * static_cast<float>(ww), e.tfinger.y * static_cast<float>(wh));
                if (kind == PointerEvent::Kind::Up) fingers_.erase(e.tfinger.fingerId);
                break;
            }
            default:
                break;
        }
    }
}

bool SdlBackend::fullscreen() const {
    return coversDisplay_ ||
           (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0;
}

void SdlBackend::setFullscreen(bool on) {
    if (on == fullscreen()) return;
    // The window's place is kept from before, so that leaving full screen finds it again.
    if (on) remember();
    if (!windowManagerRuns(window_)) {
        // Nobody would carry out SDL's request: the window covers the display by itself, and comes back.
        if (on) {
            SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
            SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
            SDL_Rect display;
            if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &display) != 0) {
                logWarning(std::string("window: full screen refused (") + SDL_GetError() + ")");
                return;
            }
            SDL_SetWindowPosition(window_, display.x, display.y);
            SDL_SetWindowSize(window_, display.w, display.h);
        } else {
            SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
            SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
        }
        coversDisplay_ = on;
    } else if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        logWarning(std::string("window: full screen refused (") + SDL_GetError() + ")");
    }
    state_.fullscreen = fullscreen();
    redrawAll_ = true;
}

void SdlBackend::remember() {
    if (stateFile_.empty() || !window_) return;
    const bool full = fullscreen();
    if (!full && !(SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED))) {
        WindowState::Place p;
        SDL_GetWindowPosition(window_, &p.x, &p.y);
        SDL_GetWindowSize(window_, &p.w, &p.h);
        // SDL tells where the window's own area is, but a window manager puts a new window's frame where it is
        // asked to: kept as it was, the window would come back lower by the title bar at every launch.
        int top = 0, left = 0, bottom = 0, right = 0;
        if (SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) == 0) p.x -= left, p.y -= top;
        state_.place = p;
    }
    state_.fullscreen = full;
    if (!state_.write(stateFile_)) log("window: cannot remember the window in " + stateFile_);
}

void SdlBackend::setIcon() {
    const media::ImageLib* img = media::image();
    const std::string file = "sprites/ui/app_icon.svg";
    const std::optional<std::string> svg = img ? Assets::readText(file) : std::nullopt;
    SDL_RWops* rw = svg ? SDL_RWFromConstMem(svg->data(), static_cast<int>(svg->size())) : nullptr;
    SDL_Surface* icon = rw ? img->LoadSizedSVG_RW(rw, 128, 128) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!icon) {
        logWarning("window: no icon (" + Assets::path(file) + ")");
        return;
    }
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
}

void SdlBackend::clearBars() {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, kBarColour.r, kBarColour.g, kBarColour.b, 255);
    SDL_RenderClear(renderer_);
}

bool SdlBackend::render(World&) {
    buildDrawList(list_);
    if (!renderer_) {
        // A resized window has a new surface.
        SDL_Surface* s = SDL_GetWindowSurface(window_);
        if (!s || !SdlDrawer::canDrawInto(s)) {
            if (!surfaceLost_)
                logWarning(std::string("window: its pixels cannot be drawn into (") + SDL_GetError() + ")");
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
            if (bars)
                SDL_FillRect(surface_, nullptr, SDL_MapRGB(surface_->format, kBarColour.r, kBarColour.g, kBarColour.b));
            drawer_->invalidate();
        }
        const std::vector<SDL_Rect>& drawn = drawer_->draw(list_, vp, true);
        if (redrawAll_ || drawer_->drewAll())
            SDL_UpdateWindowSurface(window_);
        else if (!drawn.empty())
            SDL_UpdateWindowSurfaceRects(window_, drawn.data(), static_cast<int>(drawn.size()));
    } else {
        if (bars) clearBars();
        drawer_->draw(list_, vp);  // the background first, nothing beyond the game's area
        SDL_RenderPresent(renderer_);
    }
    redrawAll_ = false;
    const double now = unixMs();
    if (presented_++ == 0) {
        firstPresentMs_ = now;
        media::preloadAudio();  // the first sound then needs no wait
    } else if (!iconSet_) {
        // After the first frame: the picture library is open by then, and the first picture waits for nothing.
        iconSet_ = true;
        setIcon();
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

namespace {

std::string* bytes(SDL_RWops* c) {
    return static_cast<std::string*>(c->hidden.unknown.data1);
}

// A PNG of the surface, made in memory: SDL_image does not tell of a write that fails when its file is closed (a
// full disk), so the bytes are written by files::writeWhole, which does, and leaves no cut file.
bool savePng(SDL_Surface* s, const std::string& path, std::string* why) {
    const media::ImageLib* img = media::image();
    SDL_RWops* rw = img && s ? SDL_AllocRW() : nullptr;
    if (!rw) {
        if (why) *why = img ? SDL_GetError() : "the picture library is not open";
        return false;
    }
    std::string png;
    rw->hidden.unknown.data1 = &png;
    rw->size = [](SDL_RWops* c) -> Sint64 { return static_cast<Sint64>(bytes(c)->size()); };
    rw->seek = [](SDL_RWops* c, Sint64, int whence) -> Sint64 {
        // The encoder only ever asks where the end is.
        return whence == RW_SEEK_END || whence == RW_SEEK_CUR ? static_cast<Sint64>(bytes(c)->size()) : -1;
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* c, const void* p, size_t size, size_t n) {
        bytes(c)->append(static_cast<const char*>(p), size * n);
        return n;
    };
    rw->close = [](SDL_RWops* c) {
        SDL_FreeRW(c);
        return 0;
    };
    if (img->SavePNG_RW(s, rw, 1) != 0 || png.empty()) {
        if (why) *why = SDL_GetError();
        return false;
    }
    const int err = files::writeWhole(path, png, false);
    if (err && why) *why = files::why(err);
    return !err;
}

}  // namespace

bool SdlBackend::screenshot(const std::string& path, std::string* why) {
    if (!renderer_) {
        // The window's pixels hold the last frame.
        SDL_Surface* c = surface_ ? SDL_ConvertSurfaceFormat(surface_, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
        const bool ok = savePng(c, path, why);
        if (c) SDL_FreeSurface(c);
        return ok;
    }
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        if (why) *why = SDL_GetError();
        return false;
    }
    // The back buffer is undefined after a present: draw the frame again and read it before presenting.
    clearBars();
    drawer_->draw(list_, viewport());
    redrawAll_ = true;
    const bool read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) == 0;
    if (!read && why) *why = SDL_GetError();
    const bool ok = read && savePng(s, path, why);
    SDL_FreeSurface(s);
    return ok;
}

void SdlBackend::openURL(const std::string& url) {
    log("open url: " + url);
    if (SDL_OpenURL(url.c_str()) != 0) logWarning(std::string("open url failed: ") + SDL_GetError());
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
    // SDL names no language for the C and POSIX locales (or none set at all): a desktop that speaks none of the
    // game's languages, unlike a headless run, which has no system to ask.
    if (out.empty()) out.push_back("C");
    return out;
}

OffscreenBackend::~OffscreenBackend() {
    RasterPool::shared().drain();
    drawer_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

bool OffscreenBackend::screenshot(World&, const std::string& path, std::string* why) {
    const Vec2 size = screenSize();
    const int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
    if (!surface_ || surface_->w != w || surface_->h != h) {
        drawer_.reset();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
        if (!renderer_) {
            if (why) *why = std::string("no off-screen renderer: ") + SDL_GetError();
            return false;
        }
        drawer_ = std::make_unique<SdlDrawer>(renderer_);
    }
    buildDrawList(list_);
    drawer_->draw(list_, SDL_Rect{0, 0, w, h});
    SDL_RenderPresent(renderer_);
    return savePng(surface_, path, why);
}

}  // namespace eng
