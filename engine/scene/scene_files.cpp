/*
 * Turns JSON scene and template files into live game objects. A scene load first reads the scene
 * and the templates it names, and unloads the running scene only once that has succeeded. Nodes
 * are then built recursively, and field binders can leave work in a shared list that runs when the
 * last node exists, just before the world's build is closed. Parsed templates, failures included,
 * stay in one cache used by loading, checking and instantiating until it is cleared.
 */
#include "engine/scene/scene_files.h"

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/io/assets.h"
#include "engine/reflect/registry.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/world.h"

namespace eng {
namespace {

using json = nlohmann::json;

// A file read and parsed, or why it could not be.
struct Parsed {
    // Null exactly when error is filled. Shared, so a build can hold its template even if the
    // cache is cleared meanwhile.
    std::shared_ptr<const json> doc;
    std::string error;
    bool logged = false;  // a template copied at run time says why it is missing once
};

// A std::map keeps references to its entries valid while others are inserted; templatesReadable
// relies on this, as it loads further templates with one entry in hand.
std::map<std::string, Parsed>& templateCache() {
    static std::map<std::string, Parsed> c;
    return c;
}

// Gives a document whose root is an object, or an error text that begins with `what`; parse errors
// do not leave as exceptions.
Parsed readJson(const std::string& relative, const std::string& what) {
    std::string why;
    auto text = Assets::readText(relative, &why);
    if (!text)
        return {nullptr, why == "missing" ? what + " missing: " + relative
                                          : what + " unreadable: " + relative + " (" + why + ")"};
    try {
        json j = json::parse(*text);
        if (!j.is_object()) return {nullptr, what + " is not valid JSON: " + relative + " (not an object)"};
        return {std::make_shared<const json>(std::move(j)), {}};
    } catch (const json::exception& e) {
        // The parser's own words say where a cut or damaged file goes wrong ("line 40, column 3 ...").
        std::string why = e.what();
        if (auto at = why.find("] "); at != std::string::npos) why = why.substr(at + 2);
        return {nullptr, what + " is not valid JSON: " + relative + " (" + why + ")"};
    }
}

// The name is checked before it becomes part of a path. The returned reference holds until
// clearCache.
const Parsed& loadTemplate(const std::string& name) {
    auto& cache = templateCache();
    auto it = cache.find(name);
    if (it != cache.end()) return it->second;
    Parsed p = Assets::safeName(name) ? readJson("templates/" + name + ".json", "template")
                                      : Parsed{nullptr, "template name refused: " + name};
    return cache[name] = std::move(p);  // a missing template is remembered too
}

// Every template a node names, and the templates those name, can be built; otherwise the reason. A scene built
// without one of them (the day shell: its camera, its canvas) would be a blank screen.
bool templatesReadable(const json& node, std::string& why, std::set<std::string>& seen, int depth) {
    // Not a failure, because buildNode skips such a node too.
    if (!node.is_object()) return true;
    if (depth > 64) return true;  // the build stops there with its own log line
    if (auto tn = node.find("template"); tn != node.end()) {
        if (!tn->is_string()) {
            why = "a template name that is not text";
            return false;
        }
        const std::string name = tn->get<std::string>();
        // The name goes in before its file is walked, so a ring ends: A names B, B names A, and
        // the second A is not entered. It also means a template used by many nodes is walked once.
        if (seen.insert(name).second) {
            const Parsed& t = loadTemplate(name);
            if (!t.doc) {
                why = t.error;
                return false;
            }
            if (!templatesReadable(*t.doc, why, seen, depth + 1)) return false;
        }
    }
    // A scene keeps its top nodes under "objects", a node its own under "children"; one walk
    // serves both.
    for (const char* list : {"children", "objects"})
        if (auto ch = node.find(list); ch != node.end() && ch->is_array())
            for (const json& c : *ch)
                if (!templatesReadable(c, why, seen, depth + 1)) return false;
    return true;
}

// A scene's file, read and checked before anything of the running scene is touched.
Parsed readScene(const std::string& name) {
    if (!Assets::safeName(name)) return {nullptr, "scene name refused: " + name};
    Parsed p = readJson("scenes/" + name + ".json", "scene");
    if (!p.doc) return p;
    auto objs = p.doc->find("objects");
    // buildScene accepts a scene without the list and builds nothing, so this check is what keeps
    // such a file from replacing the running scene with an empty one.
    if (objs == p.doc->end() || !objs->is_array())
        return {nullptr, "scene has no list of objects: scenes/" + name + ".json"};
    std::string why;
    std::set<std::string> seen;
    if (!templatesReadable(*p.doc, why, seen, 0)) return {nullptr, "scene " + name + " cannot be built: " + why};
    return p;
}

// The state of one build, passed by reference through the recursion. It lives on the stack of
// buildScene or instantiate, so the deferred functions have to run before those return.
struct Build {
    World& world;
    std::string where;
    std::vector<std::function<void()>> deferred;
    // Nodes open on the current path, not nodes built. A template reference counts twice while its
    // content is built: once for the naming node, once for the template's root.
    int depth = 0;
    std::string instanceName;  // while a template instance is built: the name it is given, for "{name}"
};

// In a template, "{name}" in a text value stands for the name its instance is given.
// The value itself, or (a text naming "{name}") a copy in `changed`: values are bound by the thousand while a scene
// is built, and most are no text of a template at all.
const json& withInstanceName(const json& v, const std::string& instanceName, json& changed) {
    static constexpr std::string_view kName = "{name}";
    if (instanceName.empty() || !v.is_string() || v.get_ref<const std::string&>().find(kName) == std::string::npos)
        return v;
    std::string s = v.get<std::string>();
    // The search goes on behind the inserted name, so a name that itself holds "{name}" cannot
    // loop forever. With the instance "Door", "{name}/Icon" becomes "Door/Icon" and the next
    // search starts at 4.
    for (std::size_t at = s.find(kName); at != std::string::npos; at = s.find(kName, at + instanceName.size()))
        s.replace(at, kName.size(), instanceName);
    // The result refers to `v` or to `changed`, so the caller keeps both alive while using it.
    return changed = s;
}

// A member's text, or `dflt` when it is missing or of another type (a hand-edited file must not throw).
std::string text(const json& o, const char* key, const std::string& dflt) {
    auto it = o.find(key);
    return it != o.end() && it->is_string() ? it->get<std::string>() : dflt;
}

// One number fills all three axes: 2 gives (2, 2, 2). In an array, a missing or non-numeric entry
// keeps its default: [1, 2] over (0, 0, 7) gives (1, 2, 7).
Vec3 vec3(const json& j, Vec3 dflt) {
    if (j.is_number()) return {j.get<float>(), j.get<float>(), j.get<float>()};
    if (!j.is_array()) return dflt;
    auto n = [&](std::size_t i, float d) { return i < j.size() && j[i].is_number() ? j[i].get<float>() : d; };
    return {n(0, dflt.x), n(1, dflt.y), n(2, dflt.z)};
}
// Unlike vec3, a lone number is not spread over the axes but gives the default.
Vec2 vec2(const json& j, Vec2 dflt) {
    if (!j.is_array()) return dflt;
    auto n = [&](std::size_t i, float d) { return i < j.size() && j[i].is_number() ? j[i].get<float>() : d; };
    return {n(0, dflt.x), n(1, dflt.y)};
}

// Absent keys leave the transform as it is and partial values are filled from the current ones, so
// the same code serves new nodes, template instances and overrides.
void applyTransform(GameObject* go, const json& node) {
    Transform* t = go->transform();
    if (auto it = node.find("pos"); it != node.end()) t->setLocalPosition(vec3(*it, t->localPosition()));
    if (auto it = node.find("rot"); it != node.end()) {
        // A lone number turns about z: 90 gives (0, 0, 90). It is caught here because vec3 would
        // put 90 on every axis.
        if (it->is_number())
            t->setLocalEulerAngles({0, 0, it->get<float>()});
        else
            t->setLocalEulerAngles(vec3(*it, t->localEulerAngles()));
    }
    if (auto it = node.find("scale"); it != node.end()) t->setLocalScale(vec3(*it, t->localScale()));
    if (auto it = node.find("rect"); it != node.end() && it->is_object()) {
        // On an object with any other kind of transform the rect is ignored.
        if (auto* r = dynamic_cast<RectTransform*>(t)) {
            // A missing key yields a null value, which vec2 answers with the current setting.
            r->anchorMin = vec2(it->value("anchorMin", json()), r->anchorMin);
            r->anchorMax = vec2(it->value("anchorMax", json()), r->anchorMax);
            r->pivot = vec2(it->value("pivot", json()), r->pivot);
            r->anchoredPosition = vec2(it->value("pos", json()), r->anchoredPosition);
            r->sizeDelta = vec2(it->value("size", json()), r->sizeDelta);
        }
    }
}

// Binds each key to the field of that name. An unknown field or a bad value costs a warning and
// the rest are still bound. `scope` is handed to the binder as the root for its lookups, and
// `objName` serves the warnings.
void bindFields(Component* c, const ComponentType* type, const json& fields, Build& b, GameObject* scope,
                const std::string& objName) {
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        const std::string& key = it.key();
        if (key == "type" || key == "enabled") continue;
        const FieldInfo* f = type->findField(key);
        BindContext ctx;
        ctx.self = c->gameObject();
        ctx.scopeRoot = scope;
        ctx.deferred = &b.deferred;
        ctx.where = b.where + ": " + objName + "." + type->name + "." + key;
        if (!f) {
            ctx.warn("no such field");
            continue;
        }
        try {
            // Declared outside the call because the bound value may refer to it.
            json changed;
            f->bind(*c, withInstanceName(it.value(), b.instanceName, changed), ctx);
        } catch (const json::exception& e) {
            ctx.warn(std::string("bad value: ") + e.what());
        }
    }
    // Comes after the loop, wherever the key stands in the file, so whatever setEnabled sets off
    // finds the fields already bound.
    if (auto it = fields.find("enabled"); it != fields.end() && it->is_boolean()) c->setEnabled(it->get<bool>());
}

GameObject* buildNode(const json& node, Transform* parent, Build& b, GameObject* scope);

// Entries apply in list order, so a later one wins over an earlier one. Each picks an object by
// its path from `root` (empty or "." is the root itself), then may change its active flag, its
// transform and the fields of one component.
void applyOverrides(GameObject* root, const json& list, Build& b) {
    if (!list.is_array()) return;
    for (const json& o : list) {
        if (!o.is_object()) continue;
        std::string path = text(o, "path", "");
        GameObject* target = root;
        if (!path.empty() && path != ".") {
            Transform* t = root->transform()->find(path);
            target = t ? t->gameObject() : nullptr;
        }
        if (!target) {
            logWarning("scene: " + b.where + ": override path not found: " + path);
            continue;
        }
        if (o.contains("active") && o["active"].is_boolean()) target->setActive(o["active"].get<bool>());
        applyTransform(target, o);
        std::string typeName = text(o, "type", "");
        if (typeName.empty()) continue;
        Component* comp = nullptr;
        // The first match is taken, so a second component of the same type on that object cannot
        // be reached.
        for (auto& c : target->components())
            if (c->type() && c->type()->isA(typeName)) {
                comp = c.get();
                break;
            }
        if (!comp) {
            logWarning("scene: " + b.where + ": no " + typeName + " at " + path);
            continue;
        }
        if (auto f = o.find("fields"); f != o.end() && f->is_object())
            bindFields(comp, comp->type(), *f, b, root, target->name);
    }
}

// Builds a node and everything below it, either from a template or from its own keys. Null means
// this node was skipped; its siblings are still built. Each way out after the count has gone up
// must lower it again, or later siblings would seem nested deeper than they are.
GameObject* buildNode(const json& node, Transform* parent, Build& b, GameObject* scope) {
    if (!node.is_object()) return nullptr;
    // The 64th level is built, the 65th refused. This also ends a template that contains itself.
    if (++b.depth > 64) {
        --b.depth;
        logWarning("scene: " + b.where + ": objects nested too deep");
        return nullptr;
    }
    GameObject* go = nullptr;
    if (auto tn = node.find("template"); tn != node.end()) {
        std::string name = tn->is_string() ? tn->get<std::string>() : "";
        // A copy of the shared pointer, which keeps the document alive through the recursion
        // below.
        auto tmpl = name.empty() ? nullptr : loadTemplate(name).doc;
        if (!tmpl) {
            logWarning("scene: " + b.where + ": template not found: " + name +
                       (name.empty() ? std::string() : " (" + loadTemplate(name).error + ")"));
            --b.depth;
            return nullptr;
        }
        // Set aside because templates nest. A node named "Slot3" makes "{name}" mean "Slot3"
        // inside its template; a node without a name falls back to the template's own.
        std::string outerName = std::move(b.instanceName);
        b.instanceName = text(node, "name", text(*tmpl, "name", ""));
        go = buildNode(*tmpl, parent, b, nullptr);
        // Restored before the node's children and overrides are handled: they are written in the
        // outer file, so "{name}" in them means the outer instance.
        b.instanceName = std::move(outerName);
        if (go) {
            if (node.contains("name") && node["name"].is_string()) go->name = node["name"].get<std::string>();
            if (node.contains("active") && node["active"].is_boolean()) go->setActive(node["active"].get<bool>());
            if (node.contains("layer") && node["layer"].is_string()) go->layer = node["layer"].get<std::string>();
            applyTransform(go, node);
            // Before "set", so that override paths can also reach the children added here. These
            // take the instance's root as their scope.
            if (auto ch = node.find("children"); ch != node.end() && ch->is_array())
                for (const json& c : *ch) buildNode(c, go->transform(), b, go);
            if (auto s = node.find("set"); s != node.end()) applyOverrides(go, *s, b);
        }
        --b.depth;
        return go;
    }
    // The key's mere presence decides the kind of transform, which is chosen at creation.
    const bool rect = node.contains("rect");
    go = b.world.create(text(node, "name", "GameObject"), parent, rect);
    if (!scope) scope = go;  // the root of a template or a scene object: its own scope
    if (auto l = node.find("layer"); l != node.end() && l->is_string()) go->layer = l->get<std::string>();
    // Comes before the components are attached, so those of an inactive object never join it while
    // it is active.
    if (auto a = node.find("active"); a != node.end() && a->is_boolean()) go->setActive(a->get<bool>());
    applyTransform(go, node);
    if (auto comps = node.find("components"); comps != node.end() && comps->is_array()) {
        for (const json& cj : *comps) {
            if (!cj.is_object() || !cj.contains("type") || !cj["type"].is_string()) {
                logWarning("scene: " + b.where + ": " + go->name + ": a component without a type");
                continue;
            }
            const std::string typeName = cj["type"].get<std::string>();
            const ComponentType* type = Registry::find(typeName);
            // A registered type can lack a maker; it is then reported like an unknown one.
            std::unique_ptr<Component> comp = type && type->make ? type->make() : nullptr;
            if (!comp) {
                logWarning("scene: " + b.where + ": " + go->name + ": unknown component " + typeName);
                continue;
            }
            // Ownership passes to the object. Attaching comes before binding because bindFields
            // gives the component's object to the binder.
            Component* c = go->attach(std::move(comp));
            bindFields(c, type, cj, b, scope, go->name);
        }
    }
    if (auto ch = node.find("children"); ch != node.end() && ch->is_array())
        for (const json& c : *ch) buildNode(c, go->transform(), b, scope);
    --b.depth;
    return go;
}

}  // namespace

// Adds to whatever the world holds; unloading is loadScene's part. False means only that `scene`
// is not an object, as bad nodes are logged and skipped.
bool SceneFiles::buildScene(World& world, const json& scene, const std::string& where) {
    if (!scene.is_object()) return false;
    auto objs = scene.find("objects");
    Build b{world, where, {}, 0, {}};
    world.beginBuild();
    if (objs != scene.end() && objs->is_array())
        for (const json& n : *objs) buildNode(n, nullptr, b, nullptr);
    // Runs after the last node, so work left by an early object can find a later one. These
    // functions must not add to the list, since its growth would break this loop.
    for (auto& fn : b.deferred) fn();
    world.endBuild();
    return true;
}

// On failure the reason is logged and the running scene stays untouched.
bool SceneFiles::loadScene(World& world, const std::string& name) {
    Parsed scene = readScene(name);
    if (!scene.doc) {
        logWarning(scene.error);
        return false;
    }
    world.unloadScene();
    return buildScene(world, *scene.doc, name);
}

// Makes the same checks as loadScene without building. `why` is overwritten either way, and is
// empty on success.
bool SceneFiles::check(const std::string& name, std::string& why) {
    Parsed scene = readScene(name);
    why = scene.error;
    return scene.doc != nullptr;
}

// Null when the template cannot be loaded or its root node cannot be built. Bad nodes further down
// are just left out.
GameObject* SceneFiles::instantiate(const std::string& templateName, Transform* parent) {
    const Parsed& parsed = loadTemplate(templateName);
    if (!parsed.doc) {
        if (!parsed.logged) logWarning(parsed.error);
        // Goes through the cache because `parsed` is const. The flag lasts until clearCache, after
        // which a failure is logged again.
        templateCache()[templateName].logged = true;
        return nullptr;
    }
    auto tmpl = parsed.doc;
    World& world = World::current();
    Build b{world, templateName, {}, 0, {}};
    world.beginBuild();
    GameObject* go = buildNode(*tmpl, parent, b, nullptr);
    for (auto& fn : b.deferred) fn();
    world.endBuild();
    return go;
}

// Reads and parses the file on first use, so true means a valid document; templates named inside
// it are not checked.
bool SceneFiles::templateExists(const std::string& name) {
    return loadTemplate(name).doc != nullptr;
}

// Only looks for the file, so a scene that exists can still fail check.
bool SceneFiles::sceneExists(const std::string& name) {
    return Assets::safeName(name) && Assets::exists("scenes/" + name + ".json");
}

// Invalidates references from loadTemplate, and lets templates that failed before be tried again.
void SceneFiles::clearCache() {
    templateCache().clear();
}

}  // namespace eng
