// Pictures and sprite sets. A picture is an SVG (or PNG) file under assets/sprites/; its size in pixels comes
// from its header. A sprite set is a folder with SET.json naming its clips (see assets/sprites/FORMAT.md).
#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace eng {

struct Picture {
    std::string path;  // relative to assets/, e.g. "sprites/cat/cat_idle.svg"
    Vec2 size;         // pixels; {0, 0} when the file is missing or unreadable
    bool ok = false;
};

// Every picture is read once; the backend caches its rasterised texture by path and pixel size.
const Picture& picture(const std::string& path);
// The size in pixels written in an SVG's root element, or in a PNG's header.
std::optional<Vec2> pictureSizeFromBytes(const std::string& bytes);

enum class MotionType { None, Bob, Shake, Squash, Spin, Fade, Pulse };

struct Motion {
    MotionType type = MotionType::None;
    float amount = 0;
    float period = 1;
};

struct Clip {
    std::string name;
    std::vector<const Picture*> frames;
    float fps = 8;
    bool loop = true;
    bool mirror = false;
    Motion motion;
};

struct SpriteSet {
    std::string name;
    float ppu = 50;
    Vec2 pivot{0.5f, 0.5f};
    std::string defaultClip;
    std::vector<Clip> clips;
    bool ok = false;
    const Clip* clip(const std::string& name) const;
};

// Loaded once per name; a missing or broken set is logged and comes back empty (ok == false).
const SpriteSet& spriteSet(const std::string& name);
// Parses SET.json text into `out` (frames resolved under `folder`). Returns false for text that is no set.
bool parseSpriteSet(const std::string& text, const std::string& name, SpriteSet& out);
void clearSpriteCaches();

}  // namespace eng
