/*
 * Turns JSON values into vectors and colours, and reference paths into objects. A value of the
 * wrong shape throws the JSON library's own type_error, the kind its get calls raise on a type
 * mismatch. Path lookup depends on the context's self and scopeRoot and reports a miss as null,
 * leaving the warning to the caller.
 */
#include "engine/reflect/bind.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace eng {

GameObject* BindContext::resolve(const std::string& path) const {
    if (path.empty()) return nullptr;
    // An empty rest means the base itself, so "./" gives self; a null base gives null.
    auto below = [](GameObject* base, std::string_view rest) -> GameObject* {
        if (!base) return nullptr;
        if (rest.empty()) return base;
        Transform* t = base->transform()->find(rest);
        return t ? t->gameObject() : nullptr;
    };
    if (path == ".") return self;
    if (path == "~") return scopeRoot;
    if (path.starts_with("./")) return below(self, std::string_view(path).substr(2));
    if (path.starts_with("~/")) return below(scopeRoot ? scopeRoot : nullptr, std::string_view(path).substr(2));
    // Objects of the template win over those of the same path in the scene; only a miss goes on to
    // the current World.
    if (scopeRoot)
        if (GameObject* g = below(scopeRoot, path)) return g;
    return World::current().findAny(path);
}

void BindContext::warn(const std::string& what) const {
    logWarning("scene: " + where + ": " + what);
}

namespace {
// A short array is filled up with the default, so [3] binds to a Vec2 as (3, 0); a string element
// throws.
float num(const nlohmann::json& j, std::size_t i, float dflt) { return i < j.size() ? j[i].get<float>() : dflt; }
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

void bindValue(Vec2& v, const nlohmann::json& j, BindContext&) {
    if (!j.is_array()) throw nlohmann::json::type_error::create(302, "expected [x, y]", &j);
    v = {num(j, 0, 0), num(j, 1, 0)};
}
void bindValue(Vec3& v, const nlohmann::json& j, BindContext&) {
    if (j.is_number()) {
        float k = j.get<float>();
        v = {k, k, k};
        return;
    }
    if (!j.is_array()) throw nlohmann::json::type_error::create(302, "expected [x, y, z]", &j);
    v = {num(j, 0, 0), num(j, 1, 0), num(j, 2, 0)};
}

Color parseColor(const nlohmann::json& j) {
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
            int d[8];
            bool ok = true;
            // After the first bad digit && stops further writes to d, and ok keeps the unset
            // entries from being read.
            for (std::size_t i = 1; i < s.size(); ++i) ok = ok && (d[i - 1] = hexDigit(s[i])) >= 0;
            if (ok) {
                // "#ff8000" gives the digits 15, 15, 8, 0, 0, 0: red 255/255 = 1, green 128/255,
                // about 0.5, and blue 0.
                auto byte = [&](int k) { return static_cast<float>(d[k] * 16 + d[k + 1]) / 255.0f; };
                return {byte(0), byte(2), byte(4), s.size() == 9 ? byte(6) : 1.0f};
            }
        }
        throw nlohmann::json::type_error::create(302, "expected a colour \"#rrggbb\"", &j);
    }
    if (!j.is_array() || j.size() < 3) throw nlohmann::json::type_error::create(302, "expected [r, g, b, a]", &j);
    return {num(j, 0, 1), num(j, 1, 1), num(j, 2, 1), num(j, 3, 1)};
}

void bindValue(Color& v, const nlohmann::json& j, BindContext&) { v = parseColor(j); }

}  // namespace eng
