// Transform: position, rotation (Euler degrees) and scale of a scene object, relative to its parent, and the
// ordered list of its children.
#pragma once
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace eng {

class Transform : public Component {
    ENG_COMPONENT(Transform)
public:
    virtual Vec3 localPosition() const { return localPosition_; }
    virtual void setLocalPosition(Vec3 v) {
        localPosition_ = v;
        markDirty();
    }
    Vec3 localEulerAngles() const { return localEuler_; }
    void setLocalEulerAngles(Vec3 e) {
        localEuler_ = e;
        markDirty();
    }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s) {
        localScale_ = s;
        markDirty();
    }

    Mat4 localMatrix() const { return Mat4::trs(localPosition(), localEuler_, localScale_); }
    Mat4 localToWorld() const;
    Mat4 worldToLocal() const { return localToWorld().inverse(); }

    Vec3 position() const { return localToWorld().translation(); }
    void setPosition(Vec3 world);
    // World rotation as Euler angles: the sum of the chain's angles (exact for rotations about one axis, which is
    // all a 2D game does).
    Vec3 eulerAngles() const;
    void setEulerAngles(Vec3 world);
    Vec3 lossyScale() const;

    Vec3 transformPoint(Vec3 local) const { return localToWorld().transformPoint(local); }
    Vec3 inverseTransformPoint(Vec3 world) const { return worldToLocal().transformPoint(world); }

    Transform* parent() const { return parent_; }
    // Reparent; with worldPositionStays the object keeps its place, rotation and size in the world.
    void setParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* child(int i) const;
    const std::vector<Transform*>& children() const { return children_; }
    int siblingIndex() const;
    void setSiblingIndex(int i);
    void setAsLastSibling();
    void setAsFirstSibling() { setSiblingIndex(0); }
    Transform* root();
    // A child (or grandchild…) by a path of names separated by "/", inactive ones included.
    Transform* find(std::string_view path) const;
    bool isChildOf(const Transform* other) const;

protected:
    Vec3 localPosition_;
    // The world matrix is kept until this transform or one above it changes. A rect transform's place also hangs
    // on its parent's size, which changes without telling it, so UI transforms (and what hangs below them) are
    // never kept.
    void markDirty();
    bool cacheable_ = true;

private:
    friend class World;
    mutable Mat4 world_;
    mutable bool dirty_ = true;
    Vec3 localEuler_;
    Vec3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace eng
