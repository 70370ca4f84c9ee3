// Binding of scene-file values to component fields: numbers, booleans, strings, vectors, colours, enumerations
// (by integer value), lists and references to objects or components by path.
#pragma once
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/math.h"
#include "engine/scene/game_object.h"

namespace eng {

// Where a scene or template is being built; references are resolved once every object of it exists.
//   "a/b"   an object by path: inside the template being built first, then from the scene's roots
//   "./a/b" below the object that holds the component ("." is that object itself)
//   "~/a/b" below the root of the template being built ("~" is that root)
class BindContext {
public:
    GameObject* self = nullptr;
    GameObject* scopeRoot = nullptr;
    std::vector<std::function<void()>>* deferred = nullptr;
    std::string where;  // for log lines: "Day01: OBJCat.OBJCatController.m_OGirl"

    GameObject* resolve(const std::string& path) const;
    void defer(std::function<void()> fn) {
        if (deferred) deferred->push_back(std::move(fn));
        else fn();
    }
    void warn(const std::string& what) const;
};

inline void bindValue(bool& v, const nlohmann::json& j, BindContext&) { v = j.get<bool>(); }
inline void bindValue(std::string& v, const nlohmann::json& j, BindContext&) { v = j.get<std::string>(); }
template <class V>
    requires(std::is_arithmetic_v<V> && !std::is_same_v<V, bool>)
void bindValue(V& v, const nlohmann::json& j, BindContext&) {
    v = j.get<V>();
}
template <class E>
    requires std::is_enum_v<E>
void bindValue(E& v, const nlohmann::json& j, BindContext&) {
    v = static_cast<E>(j.get<int>());
}
void bindValue(Vec2& v, const nlohmann::json& j, BindContext& ctx);
void bindValue(Vec3& v, const nlohmann::json& j, BindContext& ctx);
void bindValue(Color& v, const nlohmann::json& j, BindContext& ctx);
Color parseColor(const nlohmann::json& j);  // [r, g, b(, a)] in 0..1, or "#rrggbb" / "#rrggbbaa"

template <class V>
void bindValue(std::vector<V>& v, const nlohmann::json& j, BindContext& ctx) {
    if (!j.is_array()) throw nlohmann::json::type_error::create(302, "expected a list", &j);
    v.clear();
    v.resize(j.size());  // sized first: deferred references point into the elements
    for (std::size_t i = 0; i < j.size(); ++i) bindValue(v[i], j[i], ctx);
}

inline void bindValue(Ref<GameObject>& v, const nlohmann::json& j, BindContext& ctx) {
    if (j.is_null()) {
        v.reset();
        return;
    }
    std::string path = j.get<std::string>();
    BindContext at = ctx;
    ctx.defer([&v, path, at] {
        v = at.resolve(path);
        if (!v) at.warn("no object at \"" + path + "\"");
    });
}

template <class T>
    requires std::is_base_of_v<Component, T>
void bindValue(Ref<T>& v, const nlohmann::json& j, BindContext& ctx) {
    if (j.is_null()) {
        v.reset();
        return;
    }
    std::string path = j.get<std::string>();
    BindContext at = ctx;
    ctx.defer([&v, path, at] {
        GameObject* g = at.resolve(path);
        T* c = g ? g->getComponent<T>() : nullptr;
        v = c;
        if (!c) at.warn("no " + std::string(g ? "component of the asked type on" : "object at") + " \"" + path + "\"");
    });
}

}  // namespace eng
