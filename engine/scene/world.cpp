/*
 * Owns every scene object and drives its life from creation, through waking, starting and
 * updating, to its death. Objects are made by create, woken by endBuild when they belong to a
 * build, and run by runStartsAndUpdates. Destroying has two steps: destroy only marks an object or
 * sets a time for it, and killObject later runs its callbacks and unlinks it. The memory stays in
 * objects_ until endOfFrame releases it, so raw pointers held during a frame can still be asked
 * whether they are alive. endOfFrame also performs a requested scene load, between the kills and
 * the release.
 */
#include "engine/scene/world.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/rect_transform.h"

namespace eng {
namespace {
World* g_current = nullptr;
}

World::World() { g_current = this; }
World::~World() {
    destroyAll();
    if (g_current == this) g_current = nullptr;
}

World& World::current() {
    if (g_current) return *g_current;
    // Only reached without an engine (plain unit tests). It must not take the place of a real one made later.
    static World* fallback = [] {
        auto* f = new World();
        // The constructor has just registered the fallback as current, so this undoes it; later
        // calls keep reaching the static until a real world registers itself.
        g_current = nullptr;
        return f;
    }();
    return *fallback;
}

// The transform is always components_[0] and counts as awoken from the start, so endBuild passes
// over it. It is linked straight into the parent's children or the roots, without going through
// setParent.
GameObject* World::create(std::string name, Transform* parent, bool rectTransform) {
    std::unique_ptr<GameObject> go(new GameObject());
    GameObject* raw = go.get();
    raw->name = std::move(name);
    raw->sceneId_ = sceneId_;
    objects_.push_back(std::move(go));
    if (building_ > 0) built_.push_back(raw);
    std::unique_ptr<Transform> t;
    if (rectTransform) t = std::make_unique<RectTransform>();
    else t = std::make_unique<Transform>();
    t->gameObject_ = raw;
    t->awoken_ = true;
    raw->transform_ = t.get();
    raw->components_.push_back(std::move(t));
    if (parent) {
        raw->transform_->parent_ = parent;
        parent->children_.push_back(raw->transform_);
        // The parent's scene id wins over the current one, so an object made under a persistent
        // parent is persistent too.
        raw->sceneId_ = parent->gameObject()->sceneId_;
    } else {
        roots_.push_back(raw->transform_);
    }
    // One uncacheable ancestor makes the whole chain below it uncacheable, since its world matrix
    // can change without markDirty being called.
    raw->transform_->cacheable_ = !rectTransform && (!parent || parent->cacheable_);
    return raw;
}

void World::destroy(GameObject* go, float delay) {
    if (!go || !go->alive() || go->destroyPending_) return;
    if (delay > 0) {
        const double at = Time::time() + delay;
        // The earliest time wins, and a negative destroyAt_ means none is set. At time 10, a delay
        // of 5 gives 15; a further call with 2 lowers it to 12, and one with 8 changes nothing.
        if (go->destroyAt_ < 0 || at < go->destroyAt_) go->destroyAt_ = at;
        if (std::find(delayed_.begin(), delayed_.end(), go) == delayed_.end()) delayed_.push_back(go);
        return;
    }
    go->destroyPending_ = true;
    hasPending_ = true;
}

void World::destroyImmediate(GameObject* go) {
    if (!go || !go->alive()) return;
    killObject(go);
}

void World::markPersistent(GameObject* go) {
    if (!go || !go->alive()) return;
    // Only roots survive unloadScene on their own account, so the object must leave its parent
    // before its whole subtree is given the persistent id.
    if (go->transform_->parent()) go->transform_->setParent(nullptr, true);
    std::vector<GameObject*> stack{go};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        g->sceneId_ = GameObject::kPersistentScene;
        for (Transform* c : g->transform_->children()) stack.push_back(c->gameObject());
    }
}

// Runs the teardown of a whole subtree at once. Each killed child removes itself from its parent's
// children_ at the end, which is what lets the loop over back() finish.
void World::killObject(GameObject* go) {
    if (!go->alive()) return;
    // Children first, so that a parent's onDestroy still finds nothing of them half-alive.
    while (!go->transform_->children_.empty()) killObject(go->transform_->children_.back()->gameObject());
    // Walked by index because a callback may add a component and make the vector reallocate.
    for (std::size_t i = 0; i < go->components_.size(); ++i) {
        Component* c = go->components_[i].get();
        if (c->destroyed_) continue;
        // Set before the callbacks, so that a callback which kills this object again does not run
        // them twice for this component.
        c->destroyed_ = true;
        if (c->enabledCalled_) {
            c->enabledCalled_ = false;
            c->onDisable();
        }
        if (c->awoken_) c->onDestroy();
        c->markDead();
    }
    go->markDead();
    go->destroyPending_ = true;
    Transform* t = go->transform_;
    if (t->parent_) {
        auto& sib = t->parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), t), sib.end());
        t->parent_ = nullptr;
    } else {
        detachRoot(t);
    }
    hasDead_ = true;
}

void World::detachRoot(Transform* t) { roots_.erase(std::remove(roots_.begin(), roots_.end(), t), roots_.end()); }

// A negative index, or one at or past the end, appends.
void World::attachRoot(Transform* t, int index) {
    if (index < 0 || index >= static_cast<int>(roots_.size())) roots_.push_back(t);
    else roots_.insert(roots_.begin() + index, t);
}

GameObject* World::findIn(const std::vector<Transform*>& list, std::string_view path, bool activeOnly) const {
    auto slash = path.find('/');
    // For "a/b/c" head is "a" and rest is "b/c"; without a slash, head is the whole path and rest
    // is empty.
    std::string_view head = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    // Depth first over the given subtrees: the first object named `head` whose rest of the path resolves.
    std::vector<Transform*> stack(list.rbegin(), list.rend());
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        GameObject* g = t->gameObject();
        if (!g->alive() || g->destroyPending_) continue;
        if (g->name == head) {
            Transform* hit = rest.empty() ? t : t->find(rest);
            if (hit && (!activeOnly || hit->gameObject()->activeInHierarchy())) return hit->gameObject();
        }
        const auto& kids = t->children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(*it);
    }
    return nullptr;
}

GameObject* World::find(std::string_view nameOrPath) const {
    if (!nameOrPath.empty() && nameOrPath.front() == '/') nameOrPath.remove_prefix(1);
    if (nameOrPath.empty()) return nullptr;
    return findIn(roots_, nameOrPath, true);
}

GameObject* World::findAny(std::string_view nameOrPath) const {
    if (!nameOrPath.empty() && nameOrPath.front() == '/') nameOrPath.remove_prefix(1);
    if (nameOrPath.empty()) return nullptr;
    return findIn(roots_, nameOrPath, false);
}

void World::requestSceneLoad(std::string name) { pendingScene_ = std::move(name); }

void World::runStartsAndUpdates() {
    // Fixed up front: objects made during this call get their first start and update in the next
    // one. The first loop finishes before the second begins, so no update here runs ahead of the
    // starts due in this call.
    const std::size_t n = objects_.size();
    for (std::size_t i = 0; i < n; ++i) {
        GameObject* g = objects_[i].get();
        if (!g->alive() || !g->activeInHierarchy()) continue;
        for (std::size_t k = 0; k < g->components_.size(); ++k) {
            Component* c = g->components_[k].get();
            if (!c->started_ && c->enabled_ && !c->destroyed_ && c->awoken_) {
                c->started_ = true;
                c->start();
                if (!g->alive()) break;
            }
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        GameObject* g = objects_[i].get();
        if (!g->alive() || !g->activeInHierarchy()) continue;
        for (std::size_t k = 0; k < g->components_.size(); ++k) {
            Component* c = g->components_[k].get();
            if (c->started_ && c->enabled_ && !c->destroyed_) {
                c->update();
                if (!g->alive() || !g->activeInHierarchy()) break;
            }
        }
    }
}

void World::tellStarted(void (Component::*what)()) {
    // Collected first: a component may make or destroy objects while it answers.
    std::vector<Ref<Component>> told;
    for (auto& o : objects_) {
        if (!o->alive() || o->destroyPending_ || !o->activeInHierarchy()) continue;
        for (auto& c : o->components_)
            if (c->started_ && c->enabled_ && !c->destroyed_) told.emplace_back(c.get());
    }
    // Both tests are repeated here because an earlier answer may have destroyed, disabled or
    // deactivated a component collected above.
    for (Ref<Component>& c : told)
        if (c && c->isActiveAndEnabled()) (c.get()->*what)();
}

void World::tellScreenResized() {
    tellStarted(&Component::onScreenResized);
}

void World::tellBackground() {
    tellStarted(&Component::onBackground);
}

void World::endOfFrame(double now) {
    if (!delayed_.empty()) {
        std::vector<GameObject*> due;
        for (auto it = delayed_.begin(); it != delayed_.end();) {
            GameObject* g = *it;
            if (!g->alive()) {
                it = delayed_.erase(it);
            } else if (g->destroyAt_ <= now + 1e-9) {
                due.push_back(g);
                it = delayed_.erase(it);
            } else {
                ++it;
            }
        }
        // Without a delay this only marks them; the killPending below does the killing, in this
        // same frame.
        for (GameObject* g : due) destroy(g);
    }
    killPending();
    if (!pendingScene_.empty()) {
        // Taken out before loading, so a load requested while this one runs is kept for the next
        // end of frame.
        std::string name = std::move(pendingScene_);
        pendingScene_.clear();
        loadSceneNow(name);
    }
    if (hasDead_) {
        hasDead_ = false;
        // Must come before objects_ is trimmed, as the test reads through pointers to the objects
        // about to be freed.
        delayed_.erase(std::remove_if(delayed_.begin(), delayed_.end(), [](GameObject* g) { return !g->alive(); }),
                       delayed_.end());
        std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return !o->alive(); });
        for (auto& o : objects_)
            std::erase_if(o->components_, [](const std::unique_ptr<Component>& c) { return c->destroyed_; });
    }
}

void World::loadSceneNow(const std::string& name) {
    if (!loader_) {
        logWarning("scene loader missing; cannot load " + name);
        if (onSceneLoadFailed) onSceneLoadFailed(name);
        return;
    }
    const int previous = sceneId_;
    // Raised before the loader runs so that the objects it creates carry the new id; a failed load
    // from id 4 goes to 5 and back to 4.
    ++sceneId_;
    // The loader reads the file first and calls unloadScene... only through this world: a scene that cannot be
    // read leaves the running one in place.
    if (!loader_(*this, name)) {
        sceneId_ = previous;
        logWarning("scene could not be loaded: " + name);
        if (onSceneLoadFailed) onSceneLoadFailed(name);
        return;
    }
    activeScene_ = name;
    // What the new scene destroyed as it woke (a second copy of a persistent manager) dies with the load, not at
    // some later frame: marked persistent meanwhile, it would otherwise outlive every unload, unseen by find()
    // and still updated.
    killPending();
    if (onSceneLoaded) onSceneLoaded(name);
}

void World::killPending() {
    // An onDestroy may destroy further objects; they go in the same pass. The bound keeps a component that
    // destroys something new in every onDestroy from holding the frame: the rest waits for the next one.
    for (int round = 0; hasPending_ && round < 64; ++round) {
        // Cleared before collecting, so a destroy made inside an onDestroy sets it again and
        // brings another round.
        hasPending_ = false;
        std::vector<GameObject*> pending;
        for (auto& o : objects_)
            if (o->alive() && o->destroyPending_) pending.push_back(o.get());
        // Roots of pending subtrees take their children with them.
        for (GameObject* g : pending)
            if (g->alive()) killObject(g);
    }
}

void World::unloadScene() {
    // Collected first because killObject removes entries from roots_.
    std::vector<GameObject*> doomed;
    for (Transform* r : roots_)
        if (!r->gameObject()->persistent()) doomed.push_back(r->gameObject());
    const int keep = sceneId_;
    for (GameObject* g : doomed) killObject(g);
    sceneId_ = keep;
    hasDead_ = true;
}

void World::endBuild() {
    // Only the outermost end goes on: after two beginBuild calls the first endBuild just counts
    // down. An end without a begin does nothing.
    if (building_ == 0 || --building_ > 0) return;
    // Moved out so that a build started inside an awake gathers and wakes its own objects without
    // disturbing this loop.
    std::vector<GameObject*> built = std::move(built_);
    built_.clear();
    for (GameObject* g : built) {
        if (!g->alive() || !g->activeInHierarchy()) continue;
        for (std::size_t i = 0; i < g->components_.size(); ++i) {
            Component* c = g->components_[i].get();
            if (c->awoken_ || c->destroyed_) continue;
            c->awoken_ = true;
            c->awake();
            // Checked after awake, which may have disabled or destroyed the component; onEnable is
            // then skipped.
            if (c->enabled_ && !c->enabledCalled_ && !c->destroyed_) {
                c->enabledCalled_ = true;
                c->onEnable();
            }
        }
    }
}

void World::destroyAll() {
    while (!roots_.empty()) killObject(roots_.back()->gameObject());
    objects_.clear();
    delayed_.clear();
    hasDead_ = false;
    hasPending_ = false;
}

}  // namespace eng
