/*
 * Loads and saves the window's remembered state as JSON, and keeps a bounded list of OpenGL
 * answers by display. Reading checks each part on its own, so a bad window entry leaves the
 * full-screen flag and the answers usable, and anything rejected keeps its default.
 */
#include "engine/platform/window_state.h"

#include <nlohmann/json.hpp>

#include "engine/io/files.h"

namespace eng {
namespace {
constexpr int kMaxSide = 1 << 15;
constexpr std::size_t kMaxDisplays = 8;
constexpr std::size_t kMaxFile = 64 * 1024;  // a few hundred bytes as the game writes it

// Positions may be negative, as on a display left of the main one, but sizes must be positive.
bool sane(const WindowState::Place& p) {
    return p.w > 0 && p.h > 0 && p.w <= kMaxSide && p.h <= kMaxSide && p.x > -kMaxSide && p.x < kMaxSide &&
           p.y > -kMaxSide && p.y < kMaxSide;
}
}  // namespace

WindowState WindowState::read(const std::string& path) {
    WindowState s;
    files::removeLeftovers(path);  // of a run killed while it wrote
    std::string text;
    if (files::readWhole(path, kMaxFile, text) != 0) return s;
    // With exceptions turned off, broken text gives a discarded value, which fails the object test
    // below.
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object()) return s;
    // The range is checked on 64 bits before narrowing to int. A fraction such as 10.5 is refused,
    // not rounded.
    auto integer = [](const nlohmann::json& o, const char* k, int& out) {
        const auto it = o.find(k);
        if (it == o.end() || !it->is_number_integer()) return false;
        const auto v = it->get<std::int64_t>();
        if (v < -kMaxSide || v > kMaxSide) return false;
        out = static_cast<int>(v);
        return true;
    };
    if (const auto it = j.find("window"); it != j.end() && it->is_object()) {
        Place p;
        if (integer(*it, "x", p.x) && integer(*it, "y", p.y) && integer(*it, "w", p.w) && integer(*it, "h", p.h) &&
            sane(p))
            s.place = p;
    }
    if (const auto it = j.find("fullscreen"); it != j.end() && it->is_boolean()) s.fullscreen = it->get<bool>();
    if (const auto it = j.find("gl"); it != j.end() && it->is_object()) {
        for (auto g = it->begin(); g != it->end() && s.gl.size() < kMaxDisplays; ++g) {
            if (!g->is_object()) continue;
            const auto name = g->find("renderer");
            const auto asked = g->find("asked");
            if (name == g->end() || !name->is_string() || asked == g->end() || !asked->is_number_integer()) continue;
            s.gl[g.key()] = {name->get<std::string>(), asked->get<std::int64_t>()};
        }
    }
    return s;
}

bool WindowState::write(const std::string& path) const {
    nlohmann::json j = nlohmann::json::object();
    if (place) j["window"] = {{"x", place->x}, {"y", place->y}, {"w", place->w}, {"h", place->h}};
    j["fullscreen"] = fullscreen;
    nlohmann::json g = nlohmann::json::object();
    for (const auto& [key, answer] : gl) g[key] = {{"renderer", answer.renderer}, {"asked", answer.asked}};
    j["gl"] = g;
    // A renderer name that is not valid UTF-8 gets replacement characters; the default handler
    // would throw.
    return files::writeWhole(path, j.dump(1, '\t', false, nlohmann::json::error_handler_t::replace) + "\n", false) == 0;
}

const WindowState::Gl* WindowState::glFor(const std::string& key, std::int64_t now, std::int64_t maxAge) const {
    const auto it = gl.find(key);
    // An answer dated after now, as when the clock was set back, counts as missing; one exactly
    // maxAge old still holds. The returned pointer leads into the map and dies with its entry.
    if (it == gl.end() || it->second.asked > now || now - it->second.asked > maxAge) return nullptr;
    return &it->second;
}

void WindowState::rememberGl(const std::string& key, const std::string& renderer, std::int64_t now) {
    gl[key] = {renderer, now};
    // The new answer competes as well: if its time is the earliest, it is the one dropped. On
    // equal times the first key in map order goes.
    while (gl.size() > kMaxDisplays) {
        auto oldest = gl.begin();
        for (auto it = gl.begin(); it != gl.end(); ++it)
            if (it->second.asked < oldest->second.asked) oldest = it;
        gl.erase(oldest);
    }
}

}  // namespace eng
