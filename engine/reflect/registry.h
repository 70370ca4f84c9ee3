// Component registry: for each component class its type name, a factory, the fields a scene file may bind and
// the message handlers that send-by-name reaches.
//
//   ENG_REGISTER(OBJCatController, Component, t) {
//       t.field("m_OGirl", &OBJCatController::m_OGirl);
//       t.handler("CatClicked", &OBJCatController::CatClicked);
//   }
#pragma once
#include <any>
#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/component.h"

namespace eng {

class BindContext;

struct FieldInfo {
    std::string name;
    std::function<void(Component&, const nlohmann::json&, BindContext&)> bind;
    // For a field that must be bound: what is wrong with its value, or empty when it is fine.
    std::function<std::string(const Component&)> check;
};

using Handler = std::function<void(Component&, const std::any&)>;

struct ComponentType {
    std::string name;
    std::string baseName;  // registered base class, searched for fields and handlers not found here
    std::function<std::unique_ptr<Component>()> make;
    std::vector<FieldInfo> fields;
    std::unordered_map<std::string, Handler> handlers;

    const FieldInfo* findField(const std::string& field) const;
    const Handler* findHandler(const std::string& method) const;
    bool isA(const std::string& typeName) const;
    // "m_OCat: not bound" for every required field of this type (and its bases) that c lacks.
    std::vector<std::string> unmetRequirements(const Component& c) const;
};

class Registry {
public:
    static ComponentType& declare(const std::string& name);
    static const ComponentType* find(const std::string& name);
    static std::unique_ptr<Component> make(const std::string& name);
    static std::vector<std::string> names();
};

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(ComponentType& t) : t_(t) {}

    template <class V, class C>
    TypeBuilder& field(const std::string& name, V C::*member);
    // The field declared last (a reference) must name a live object, with a component R when R is given. Who
    // asks (a day controller when its day starts) sees what is unmet through unmetRequirements.
    template <class R = void>
    TypeBuilder& required();

    // A handler taking the message argument as `const A&` (an empty or mismatched argument passes A{}), or none.
    template <class C, class A>
    TypeBuilder& handler(const std::string& name, void (C::*fn)(const A&)) {
        t_.handlers[name] = [fn](Component& c, const std::any& arg) {
            if (const A* a = std::any_cast<A>(&arg)) (static_cast<T&>(c).*fn)(*a);
            else (static_cast<T&>(c).*fn)(A{});
        };
        return *this;
    }
    template <class C, class A>
    TypeBuilder& handler(const std::string& name, void (C::*fn)(A)) {
        t_.handlers[name] = [fn](Component& c, const std::any& arg) {
            using D = std::decay_t<A>;
            if (const D* a = std::any_cast<D>(&arg)) (static_cast<T&>(c).*fn)(*a);
            else (static_cast<T&>(c).*fn)(D{});
        };
        return *this;
    }
    template <class C>
    TypeBuilder& handler(const std::string& name, void (C::*fn)()) {
        t_.handlers[name] = [fn](Component& c, const std::any&) { (static_cast<T&>(c).*fn)(); };
        return *this;
    }

private:
    ComponentType& t_;
    std::function<const GameObject*(const Component&)> lastObject_;  // of the last reference field
};

template <class T, class F>
bool registerComponent(const char* name, const char* base, F&& describe) {
    ComponentType& t = Registry::declare(name);
    t.baseName = base;
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
        t.make = [] { return std::unique_ptr<Component>(new T()); };
    TypeBuilder<T> b(t);
    describe(b);
    return true;
}

#define ENG_REGISTER(T, Base, builder)                                                                   \
    static void eng_describe_##T(::eng::TypeBuilder<T>& builder);                                       \
    [[maybe_unused]] static const bool eng_registered_##T =                                             \
        ::eng::registerComponent<T>(#T, #Base, [](::eng::TypeBuilder<T>& b) { eng_describe_##T(b); }); \
    static void eng_describe_##T([[maybe_unused]] ::eng::TypeBuilder<T>& builder)

}  // namespace eng

#include "engine/reflect/bind.h"

template <class T>
template <class V, class C>
eng::TypeBuilder<T>& eng::TypeBuilder<T>::field(const std::string& name, V C::*member) {
    t_.fields.push_back({name,
                         [member](Component& c, const nlohmann::json& j, BindContext& ctx) {
                             bindValue(static_cast<T&>(c).*member, j, ctx);
                         },
                         {}});
    lastObject_ = nullptr;
    if constexpr (requires(const V& v) {
                      { v.get() } -> std::convertible_to<const GameObject*>;
                  }) {
        lastObject_ = [member](const Component& c) -> const GameObject* {
            return (static_cast<const T&>(c).*member).get();
        };
    } else if constexpr (requires(const V& v) { v.get()->gameObject(); }) {
        lastObject_ = [member](const Component& c) -> const GameObject* {
            const auto* p = (static_cast<const T&>(c).*member).get();
            return p ? p->gameObject() : nullptr;
        };
    }
    return *this;
}

template <class T>
template <class R>
eng::TypeBuilder<T>& eng::TypeBuilder<T>::required() {
    if (t_.fields.empty() || !lastObject_) return *this;  // only references can be required
    t_.fields.back().check = [get = lastObject_](const Component& c) -> std::string {
        const GameObject* go = get(c);
        if (!go) return "not bound";
        if constexpr (!std::is_void_v<R>) {
            if (!go->template getComponent<R>()) return go->name + " has no " + R::kTypeName;
        }
        return {};
    };
    return *this;
}
