/*
 * Works out where each transform of a tree lies in the world. Local values are what is stored;
 * localToWorld() multiplies them through the parents and caches the result, and markDirty() voids
 * that cache for the subtree. A linked transform is listed either in its parent's children_ or in
 * the current world's roots, and setParent() and setSiblingIndex() must keep it so.
 */
#include "engine/scene/transform.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/world.h"

namespace eng {

Mat4 Transform::localToWorld() const {
    if (!cacheable_) return parent_ ? parent_->localToWorld() * localMatrix() : localMatrix();
    if (dirty_) {
        // The parent is resolved first and so is clean too. markDirty() relies on this: nothing
        // below a dirty cached transform is clean.
        world_ = parent_ ? parent_->localToWorld() * localMatrix() : localMatrix();
        dirty_ = false;
    }
    return world_;
}

// A transform that is not cached never clears dirty_, so there the flag proves nothing about its
// children and the walk goes on.
void Transform::markDirty() {
    // Below a dirty transform everything is dirty already.
    if (dirty_ && cacheable_) return;
    dirty_ = true;
    for (Transform* c : children_) c->markDirty();
}

void Transform::setPosition(Vec3 world) {
    // With an unrotated parent at x 10 and scale 2, world x 14 becomes local x 2.
    setLocalPosition(parent_ ? parent_->worldToLocal().transformPoint(world) : world);
}

Vec3 Transform::eulerAngles() const {
    Vec3 e = localEuler_;
    for (const Transform* p = parent_; p; p = p->parent_) e += p->localEuler_;
    return e;
}

void Transform::setEulerAngles(Vec3 world) { localEuler_ = parent_ ? world - parent_->eulerAngles() : world; }

Vec3 Transform::lossyScale() const {
    Vec3 s = localScale_;
    for (const Transform* p = parent_; p; p = p->parent_) s = {s.x * p->localScale_.x, s.y * p->localScale_.y, s.z * p->localScale_.z};
    return s;
}

Transform* Transform::child(int i) const {
    return i >= 0 && i < childCount() ? children_[static_cast<std::size_t>(i)] : nullptr;
}

void Transform::setParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_ || newParent == this) return;
    if (newParent && newParent->isChildOf(this)) return;  // would make a cycle
    GameObject* go = gameObject();
    // The old active state and the world values must be read before the links change, since both
    // depend on the parent.
    const bool wasActive = go->activeInHierarchy();
    Vec3 wp, we, ws;
    if (worldPositionStays) wp = position(), we = eulerAngles(), ws = lossyScale();
    World& world = World::current();
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    } else {
        world.detachRoot(this);
    }
    parent_ = newParent;
    if (parent_) {
        parent_->children_.push_back(this);
        // An object under a persistent parent lives as long as it does, and the other way round.
        go->sceneId_ = parent_->gameObject()->sceneId_;
    } else {
        world.attachRoot(this);
    }
    if (worldPositionStays) {
        Vec3 ps = parent_ ? parent_->lossyScale() : Vec3::one();
        localEuler_ = parent_ ? we - parent_->eulerAngles() : we;
        // Dividing out the new parent's scale keeps the world size: 6 under a parent of 2 gives 3.
        // A zero parent scale keeps the world value instead of dividing by zero.
        localScale_ = {ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y, ps.z != 0 ? ws.z / ps.z : ws.z};
        setPosition(wp);
    }
    cacheable_ = !hasTrait(kRectTransform) && (!parent_ || parent_->cacheable_);
    dirty_ = false;  // so that markDirty reaches the children
    markDirty();
    go->propagateActive(wasActive);
}

int Transform::siblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : World::current().roots();
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? 0 : static_cast<int>(it - list.begin());
}

void Transform::setSiblingIndex(int i) {
    if (!parent_) {
        World& w = World::current();
        w.detachRoot(this);
        w.attachRoot(this, i);
        return;
    }
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    // The index counts places without this transform, which was just removed: moving A of A, B, C
    // to 2 gives B, C, A.
    i = std::clamp(i, 0, static_cast<int>(sib.size()));
    sib.insert(sib.begin() + i, this);
}

void Transform::setAsLastSibling() { setSiblingIndex(1 << 30); }

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

// An empty path gives this transform. Only the first matching child at each level is followed, so
// a later namesake is not tried when the rest of the path fails.
Transform* Transform::find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty() && cur) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : cur->children_) {
            if (c->gameObject()->name == part && !c->gameObject()->destroying()) {
                next = c;
                break;
            }
        }
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(cur);
}

bool Transform::isChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

}  // namespace eng
