// The drag handlers of an item image in the bar. A drag shows a small icon of the item under the finger (one per
// pointer); on release the item goes into the scene at that spot, or, over the open trash can, the player is asked
// whether to throw it away. DragShouDianMe (the flashlight) also tells where its icon is on every move.
#pragma once
#include <map>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/event_system.h"

class ImgLajitongController;

class DragMe : public eng::Component,
               public eng::IBeginDragHandler,
               public eng::IDragHandler,
               public eng::IEndDragHandler {
    ENG_COMPONENT(DragMe)
public:
    static constexpr float kIconScale = 0.55f;

    bool dragOnSurfaces = true;  // the icon follows the surface under the finger, else the canvas plane
    std::map<int, eng::Ref<eng::GameObject>> m_DraggingIcons;
    std::map<int, eng::Ref<eng::RectTransform>> m_DraggingPlanes;

    void onBeginDrag(eng::PointerEventData& eventData) override;
    void onDrag(eng::PointerEventData& eventData) override;
    void onEndDrag(eng::PointerEventData& eventData) override;
    void SetDraggedPosition(eng::PointerEventData& eventData);
    static void Destroy_DraggingIcons(std::map<int, eng::Ref<eng::GameObject>>& icons,
                                      const eng::PointerEventData& eventData);

protected:
    virtual void iconMoved(eng::Transform* /*icon*/) {}
    virtual void iconReleased(eng::Transform* /*icon*/) {}

private:
  ImgLajitongController* trashCan() const;  // beside the bar; null when there is none
  void ringTarget(eng::Transform* icon) const;
  // The world point where the pointer's screen position meets the pointer's drag plane; false when it cannot.
  bool project(const eng::PointerEventData& eventData, eng::Vec3& world, eng::RectTransform*& plane) const;
};

class DragShouDianMe : public DragMe {
    ENG_COMPONENT(DragShouDianMe)
protected:
    void iconMoved(eng::Transform* icon) override;     // "ShouDianDragOn"
    void iconReleased(eng::Transform* icon) override;  // "ShouDianDragEnd"
};
