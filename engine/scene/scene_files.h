// Scene and template files: assets/scenes/NAME.json and assets/templates/NAME.json.
//
// A scene is {"objects": [node, ...]}; a template file is one node. A node:
//   {"name": "OBJCat", "active": true, "layer": "gameActorLayer",
//    "pos": [x, y, z], "rot": z or [x, y, z], "scale": s or [x, y, z],
//    "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "pos": [x, y], "size": [w, h]},
//    "components": [{"type": "OBJCatController", "enabled": true, "m_OGirl": "./OBJGirl", ...}],
//    "children": [node, ...]}
// or an instance of a template, with optional overrides of the root and extra children:
//   {"template": "dayShell", "name": "...", "active": ..., "pos": ..., "children": [...],
//    "set": [{"path": "GameMenu/ImgLajitong", "type": "ImgLajitongController", "fields": {"mfflag": 2.5}}]}
// "path" is below the instance's root (none: the root itself). In a template, "{name}" in a text value stands for
// the name the instance is given (a pickup's picture: "sprites/items/{name}.svg").
//
// An object reference is a path: "./a/b" below the object holding the component ("." is that object), "~/a/b" below
// the root of the scene object or template it is part of, anything else from the scene's roots.
//
// Files are kept in one layout, which tools/scene_format writes and a test checks: an object's own members on its
// first line, then its components one a line, then its children indented under it; so a change to one component is
// one changed line.
#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace eng {

class World;
class GameObject;
class Transform;

class SceneFiles {
  public:
    // The world's scene loader: reads and checks the file, then replaces the running scene with it. A scene that is
    // missing, is not whole JSON, has no list of objects, or names a template that is missing or broken is not
    // loaded: a log line says why and the running scene stays as it is.
    static bool loadScene(World& world, const std::string& name);
    // The same checks without loading: whether the scene could be loaded, and if not, why.
    static bool check(const std::string& name, std::string& why);
    // A new copy of a template at run time, under parent (or at the root). Null, with a log line, when the template
    // is missing or broken.
    static GameObject* instantiate(const std::string& templateName, Transform* parent = nullptr);
    // Builds the objects of a parsed scene into the world (no unload). Returns false if the text is not a scene.
    static bool buildScene(World& world, const nlohmann::json& scene, const std::string& where);
    static bool templateExists(const std::string& name);
    // A scene file of this name is there (it may still fail to load).
    static bool sceneExists(const std::string& name);
    static void clearCache();
};

}  // namespace eng
