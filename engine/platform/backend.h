// The backend: what the engine needs of the machine it runs on (window or none, pointer events, audio, host
// requests). The SDL2 backend plays in a window; the headless backend runs the same loop on a virtual clock.
#pragma once
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/platform/input.h"

namespace eng {

class World;
class AudioDevice;

struct FrameEvents {
    std::vector<PointerEvent> pointers;
    std::vector<Key> keys;
    bool quit = false;
};

class Backend {
public:
    virtual ~Backend() = default;
    virtual const char* name() const = 0;
    virtual void pollEvents(FrameEvents& out) = 0;
    virtual Vec2 screenSize() const = 0;  // pixels
    // Draws the world (and presents it, in a window). Returns false when nothing could be drawn.
    virtual bool render(World& world) = 0;
    virtual AudioDevice& audio() = 0;
    // Requests to the host application (on a phone: its activity's methods) and web addresses.
    virtual void hostRequest(const std::string& method);
    virtual void openURL(const std::string& url);
    virtual std::string platformName() const { return "Desktop"; }
    // A short buzz of the phone, where it has one (a browser's page, where the browser allows it); elsewhere a log
    // line.
    virtual void vibrate(int ms);
    // The window's title: a window shows it, headless it is only kept.
    virtual void setTitle(const std::string& title) { title_ = title; }
    const std::string& title() const { return title_; }
    // The languages the system prefers, best first, as "zh_CN", "en" …; empty when it does not say.
    virtual std::vector<std::string> preferredLanguages() const { return {}; }
    // Wall-clock pacing: a window waits for the display; headless runs as fast as it can.
    virtual bool paced() const { return false; }

private:
    std::string title_;
};

}  // namespace eng
