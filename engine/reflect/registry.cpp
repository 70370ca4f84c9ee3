/*
 * Keeps one table of component types by name and answers questions about them. Queries for fields,
 * handlers, kinship and requirements start at the type itself and climb through baseName, looking
 * up each base in the table on the way. Bases are thus resolved at query time, so a derived class
 * may register before its base.
 */
#include "engine/reflect/registry.h"

#include <map>

namespace eng {
namespace {
// A std::map keeps element addresses stable while registrations keep coming in during static initialisation.
std::map<std::string, ComponentType>& table() {
    // Built on first use, so registrations from static initialisers in other source files find it
    // ready whatever their order.
    static std::map<std::string, ComponentType> t;
    return t;
}
}  // namespace

const FieldInfo* ComponentType::findField(const std::string& field) const {
    // The nearest type wins, so a derived class can shadow a base's field; a base that is not
    // registered ends the climb.
    for (const ComponentType* t = this; t; t = t->baseName.empty() ? nullptr : Registry::find(t->baseName)) {
        for (const FieldInfo& f : t->fields)
            if (f.name == field) return &f;
        // Without this, a type that names itself as its base would loop forever.
        if (t->baseName == t->name) break;
    }
    return nullptr;
}

const Handler* ComponentType::findHandler(const std::string& method) const {
    for (const ComponentType* t = this; t; t = t->baseName.empty() ? nullptr : Registry::find(t->baseName)) {
        auto it = t->handlers.find(method);
        if (it != t->handlers.end()) return &it->second;
        if (t->baseName == t->name) break;
    }
    return nullptr;
}

bool ComponentType::isA(const std::string& typeName) const {
    for (const ComponentType* t = this; t; t = t->baseName.empty() ? nullptr : Registry::find(t->baseName)) {
        if (t->name == typeName) return true;
        if (t->baseName == t->name) break;
    }
    return false;
}

std::vector<std::string> ComponentType::unmetRequirements(const Component& c) const {
    std::vector<std::string> out;
    for (const ComponentType* t = this; t; t = t->baseName.empty() ? nullptr : Registry::find(t->baseName)) {
        for (const FieldInfo& f : t->fields)
            if (f.check)
                if (std::string problem = f.check(c); !problem.empty()) out.push_back(f.name + ": " + problem);
        if (t->baseName == t->name) break;
    }
    return out;
}

ComponentType& Registry::declare(const std::string& name) {
    // Indexing creates a missing entry; declaring a name again returns the same entry, with the
    // fields it already has.
    ComponentType& t = table()[name];
    t.name = name;
    return t;
}

const ComponentType* Registry::find(const std::string& name) {
    auto& t = table();
    auto it = t.find(name);
    return it == t.end() ? nullptr : &it->second;
}

std::unique_ptr<Component> Registry::make(const std::string& name) {
    const ComponentType* t = find(name);
    // Null for an unknown name and for a type without a factory, such as an abstract class.
    return t && t->make ? t->make() : nullptr;
}

std::vector<std::string> Registry::names() {
    std::vector<std::string> out;
    for (auto& [k, v] : table()) out.push_back(k);
    return out;
}

}  // namespace eng
