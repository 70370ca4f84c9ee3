// World: every live scene object, the order of root objects, the lifecycle stages the frame loop runs, deferred
// destroys and scene loads.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/game_object.h"

namespace eng {

class World {
public:
    World();
    ~World();
    static World& current();  // the world of the running engine

    // A new active object at the root (or under parent), with a plain or a rect transform.
    GameObject* create(std::string name, Transform* parent = nullptr, bool rectTransform = false);

    // Destroy at the end of this frame, or `delay` seconds of game time later. Children go with their parent.
    void destroy(GameObject* go, float delay = 0);
    // Destroy now: onDestroy runs and references read empty at once; memory is released at the end of the frame.
    void destroyImmediate(GameObject* go);
    void markPersistent(GameObject* go);  // survives scene loads (moved to the root)

    // The first active object with this name, or at this path ("Main Camera/Canvas/tipsYNLayer"); roots in order,
    // then depth first.
    GameObject* find(std::string_view nameOrPath) const;
    // Same, inactive objects included.
    GameObject* findAny(std::string_view nameOrPath) const;
    const std::vector<Transform*>& roots() const { return roots_; }
    std::size_t objectCount() const { return objects_.size(); }
    template <class F>
    void forEachObject(F&& f) const {
        for (auto& o : objects_)
            if (!o->destroyPending_ && o->alive()) f(o.get());
    }

    // Scenes. A load requested during a frame happens at its end: every object that is not persistent is
    // destroyed, then the scene file is read. The loader is given by the scene module.
    void requestSceneLoad(std::string name);
    const std::string& activeScene() const { return activeScene_; }
    bool sceneLoadPending() const { return !pendingScene_.empty(); }
    int currentSceneId() const { return sceneId_; }
    using SceneLoader = std::function<bool(World&, const std::string&)>;
    void setSceneLoader(SceneLoader loader) { loader_ = std::move(loader); }
    std::function<void(const std::string&)> onSceneLoaded;  // after the objects of a new scene woke
    // A scene that could not be loaded (missing, unreadable, not a scene): the running one is still there.
    std::function<void(const std::string&)> onSceneLoadFailed;

    // Frame stages.
    void runStartsAndUpdates();
    void tellScreenResized();  // onScreenResized of every started, active and enabled component
    void tellBackground();     // and onBackground
    void endOfFrame(double now);
    void loadSceneNow(const std::string& name);  // used by tools and tests; normally at end of frame
    // Destroys every object that is not persistent. Scene loaders call it once the new scene file has been read.
    void unloadScene();

    // While a scene or template is being built, lifecycle calls wait until every field is bound.
    void beginBuild() { ++building_; }
    void endBuild();  // the outermost build ends: objects made during it wake (awake, onEnable)
    bool building() const { return building_ > 0; }

    void destroyAll();  // everything, persistent objects included (shutdown, tests)

private:
    friend class GameObject;
    friend class Transform;
    void detachRoot(Transform* t);
    void attachRoot(Transform* t, int index = -1);
    void killObject(GameObject* go);
    void killPending();  // every object whose destroy is due
    void tellStarted(void (Component::*what)());  // calls `what` on every started, active and enabled component
    GameObject* findIn(const std::vector<Transform*>& list, std::string_view path, bool activeOnly) const;

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Transform*> roots_;
    std::vector<GameObject*> delayed_;
    bool hasDead_ = false;     // killed objects wait to be released
    bool hasPending_ = false;  // destroyed objects wait to be killed
    std::string activeScene_;
    std::string pendingScene_;
    int sceneId_ = 1;
    int building_ = 0;
    std::vector<GameObject*> built_;
    SceneLoader loader_;
};

}  // namespace eng
