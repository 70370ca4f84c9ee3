/*
 * Loads pictures and sprite sets on first request and keeps them in two caches keyed by path and
 * by set name. Loading a set parses its JSON and asks the picture cache for each frame, so clips
 * hold plain pointers into that cache. Of a picture, just the size is taken from the file's bytes.
 * Failures are cached as well, with ok == false, so a bad file is logged once and callers still
 * get a valid reference. Those references and pointers hold until clearSpriteCaches().
 */
#include "engine/render/sprite_asset.h"

#include <cstring>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/io/assets.h"

namespace eng {
namespace {
std::map<std::string, std::unique_ptr<Picture>>& pictures() {
    static std::map<std::string, std::unique_ptr<Picture>> p;
    return p;
}
std::map<std::string, std::unique_ptr<SpriteSet>>& sets() {
    static std::map<std::string, std::unique_ptr<SpriteSet>> s;
    return s;
}

// A length attribute of the <svg> element ("300", "300px", "300.5").
std::optional<float> svgAttr(const std::string& tag, const char* name) {
    std::size_t pos = 0;
    const std::string key = std::string(name) + "=";
    while ((pos = tag.find(key, pos)) != std::string::npos) {
        // Rejects a match inside a longer attribute name: a search for "width=" must not stop at
        // "stroke-width=".
        if (pos > 0 && (std::isalnum(static_cast<unsigned char>(tag[pos - 1])) || tag[pos - 1] == '-')) {
            ++pos;
            continue;
        }
        std::size_t v = pos + key.size();
        if (v >= tag.size() || (tag[v] != '"' && tag[v] != '\'')) return std::nullopt;
        char* end = nullptr;
        // strtof stops at the first character that is no part of a number, which is how a "px"
        // suffix is passed over.
        float f = std::strtof(tag.c_str() + v + 1, &end);
        // Refuses text without a number, zero, negatives and NaN (which fails f > 0), and sizes
        // above 16384.
        if (end == tag.c_str() + v + 1 || !(f > 0) || f > 16384) return std::nullopt;
        return f;
    }
    return std::nullopt;
}
}  // namespace

std::optional<Vec2> pictureSizeFromBytes(const std::string& b) {
    // 24 bytes reach to the end of the width and height in a PNG's leading IHDR chunk, at offsets
    // 16 and 20.
    if (b.size() >= 24 && std::memcmp(b.data(), "\x89PNG", 4) == 0) {
        auto be = [&](std::size_t o) {
            // PNG numbers are big-endian; reading them as unsigned keeps bytes above 127 from
            // turning negative. Bytes 0, 0, 1, 44 give 256 + 44 = 300.
            const auto* d = reinterpret_cast<const unsigned char*>(b.data());
            return static_cast<float>((d[o] << 24) | (d[o + 1] << 16) | (d[o + 2] << 8) | d[o + 3]);
        };
        return Vec2{be(16), be(20)};
    }
    std::size_t start = b.find("<svg");
    if (start == std::string::npos) return std::nullopt;
    std::size_t end = b.find('>', start);
    if (end == std::string::npos) return std::nullopt;
    // Cutting the search down to the root tag keeps the width of some inner shape from being taken
    // for the picture's.
    const std::string tag = b.substr(start, end - start);
    auto w = svgAttr(tag, "width"), h = svgAttr(tag, "height");
    // Both attributes are needed; a viewBox alone gives no size.
    if (w && h) return Vec2{*w, *h};
    return std::nullopt;
}

const Picture& picture(const std::string& path) {
    auto& p = pictures();
    auto it = p.find(path);
    if (it != p.end()) return *it->second;
    auto pic = std::make_unique<Picture>();
    pic->path = path;
    std::string why;
    if (auto bytes = Assets::readText(path, &why)) {
        if (auto size = pictureSizeFromBytes(*bytes)) {
            pic->size = *size;
            pic->ok = true;
        } else {
            logWarning("picture has no size: " + path);
        }
    } else {
        logWarning(why == "missing" ? "picture missing: " + path : "picture unreadable: " + path + " (" + why + ")");
    }
    return *(p[path] = std::move(pic));
}

// Of clips with the same name the first wins. The pointer leads into `clips`, so it holds only
// while that vector is unchanged.
const Clip* SpriteSet::clip(const std::string& n) const {
    for (const Clip& c : clips)
        if (c.name == n) return &c;
    return nullptr;
}

// Works in two passes: clips are read in file order, then mirrors are filled in, so a mirror may
// name a clip that comes later. Text that is no JSON object leaves `out` untouched; an object
// without a clips array returns false after `out` has been reset.
bool parseSpriteSet(const std::string& text, const std::string& name, SpriteSet& out) {
    using json = nlohmann::json;
    // The last argument turns exceptions off, so broken text comes back as a discarded value.
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return false;
    out = SpriteSet{};
    out.name = name;
    auto num = [](const json& o, const char* k, float d) {
        auto it = o.find(k);
        return it != o.end() && it->is_number() ? it->get<float>() : d;
    };
    out.ppu = num(j, "ppu", 50);
    // worldSize() divides by ppu, so it has to be positive.
    if (!(out.ppu > 0)) out.ppu = 50;
    if (auto p = j.find("pivot"); p != j.end() && p->is_array() && p->size() == 2 && (*p)[0].is_number() &&
                                  (*p)[1].is_number())
        out.pivot = {(*p)[0].get<float>(), (*p)[1].get<float>()};
    if (auto d = j.find("default"); d != j.end() && d->is_string()) out.defaultClip = d->get<std::string>();
    auto clips = j.find("clips");
    if (clips == j.end() || !clips->is_array()) return false;
    std::vector<std::pair<std::size_t, std::string>> mirrors;
    for (const json& c : *clips) {
        if (!c.is_object() || !c.contains("name") || !c["name"].is_string()) continue;
        Clip clip;
        clip.name = c["name"].get<std::string>();
        if (auto m = c.find("mirror"); m != c.end() && m->is_string()) {
            // The mirror takes its place in the list now, still without frames. Its other fields
            // are not read, as they will come from the source clip.
            mirrors.push_back({out.clips.size(), m->get<std::string>()});
            out.clips.push_back(std::move(clip));
            continue;
        }
        clip.fps = num(c, "fps", 8);
        if (!(clip.fps > 0) || clip.fps > 240) clip.fps = 8;
        if (auto l = c.find("loop"); l != c.end() && l->is_boolean()) clip.loop = l->get<bool>();
        if (auto f = c.find("frames"); f != c.end() && f->is_array())
            for (const json& fr : *f)
                if (fr.is_string()) clip.frames.push_back(&picture("sprites/" + name + "/" + fr.get<std::string>()));
        if (auto m = c.find("motion"); m != c.end() && m->is_object()) {
            static const std::pair<const char*, MotionType> kinds[] = {
                {"bob", MotionType::Bob},   {"shake", MotionType::Shake}, {"squash", MotionType::Squash},
                {"spin", MotionType::Spin}, {"fade", MotionType::Fade},   {"pulse", MotionType::Pulse}};
            auto t = m->find("type");
            const std::string type = t != m->end() && t->is_string() ? t->get<std::string>() : "";
            // An unknown type matches nothing and leaves the clip without motion.
            for (auto& [k, v] : kinds)
                if (type == k) clip.motion.type = v;
            clip.motion.amount = num(*m, "amount", 0);
            clip.motion.period = num(*m, "period", 1);
            // The animator divides by the period.
            if (!(clip.motion.period > 0)) clip.motion.period = 1;
        }
        out.clips.push_back(std::move(clip));
    }
    // Runs in file order, so a mirror of a mirror works when its source stands earlier, and comes
    // out unmirrored again. A source that is still an empty placeholder gives no frames, and the
    // copy is dropped below.
    for (auto& [index, from] : mirrors) {
        const Clip* src = out.clip(from);
        if (!src || src->name == out.clips[index].name) continue;
        Clip copy = *src;
        copy.name = out.clips[index].name;
        copy.mirror = !src->mirror;
        out.clips[index] = std::move(copy);
    }
    // The animator relies on this: play() takes frames.front() and animate() divides by the frame
    // count, so a clip without frames must not get through. Unresolved mirrors go here too.
    std::erase_if(out.clips, [](const Clip& c) { return c.frames.empty(); });
    // Must follow the clean-up, so that the fallback names a clip that is still there.
    if (out.defaultClip.empty() && !out.clips.empty()) out.defaultClip = out.clips.front().name;
    out.ok = true;
    return true;
}

const SpriteSet& spriteSet(const std::string& name) {
    auto& s = sets();
    auto it = s.find(name);
    if (it != s.end()) return *it->second;
    auto set = std::make_unique<SpriteSet>();
    set->name = name;
    // Folder and file share the name: "cat" is read from sprites/cat/cat.json.
    const std::string rel = "sprites/" + name + "/" + name + ".json";
    std::string why;
    if (auto text = Assets::readText(rel, &why)) {
        if (!parseSpriteSet(*text, name, *set)) logWarning("sprite set unreadable: " + rel);
    } else {
        logWarning(why == "missing" ? "sprite set missing: " + rel
                                    : "sprite set unreadable: " + rel + " (" + why + ")");
    }
    return *(s[name] = std::move(set));
}

void clearSpriteCaches() {
    // Sets go first because their clips point at pictures. Renderers and animators hold such
    // pointers too, so after this call they need a new picture or clip before they are used again.
    sets().clear();
    pictures().clear();
}

}  // namespace eng
