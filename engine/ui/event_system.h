// The UI event system: for each pointer, the topmost raycast target under it, and the pointer events a UI
// component can answer by implementing one of the handler interfaces below. UI that takes a pointer hides it
// from the world behind it (Input's pointer state says so: overUI).
#pragma once
#include <map>
#include <vector>

#include "engine/core/math.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/runtime/engine.h"

namespace eng {

class Graphic;

struct PointerEventData {
    int pointerId = 0;
    Vec2 position;       // screen pixels, origin bottom-left
    Vec2 pressPosition;
    Vec2 delta;
    Ref<GameObject> pointerEnter;   // the object under the pointer (the raycast hit)
    Ref<GameObject> pointerPress;   // the object that took the press
    Ref<GameObject> pointerDrag;    // the object that takes the drag
    Ref<Camera> pressEventCamera;   // the camera of the canvas pressed
    bool dragging = false;
    bool eligibleForClick = false;
    GameObject* currentRaycast() const { return pointerEnter.get(); }
};

struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void onPointerDown(PointerEventData&) = 0;
};
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void onPointerUp(PointerEventData&) = 0;
};
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void onPointerClick(PointerEventData&) = 0;
};
struct IPointerEnterHandler {
    virtual ~IPointerEnterHandler() = default;
    virtual void onPointerEnter(PointerEventData&) = 0;
};
struct IPointerExitHandler {
    virtual ~IPointerExitHandler() = default;
    virtual void onPointerExit(PointerEventData&) = 0;
};
struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void onBeginDrag(PointerEventData&) = 0;
};
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void onDrag(PointerEventData&) = 0;
};
struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void onEndDrag(PointerEventData&) = 0;
};
struct IDropHandler {
    virtual ~IDropHandler() = default;
    virtual void onDrop(PointerEventData&) = 0;
};

class EventSystem : public FrameStage {
public:
    EventSystem();
    ~EventSystem() override;
    static EventSystem* current();

    void onInput(const std::vector<PointerEvent>& events) override;
    // The topmost raycast target under a screen point (null when none).
    GameObject* raycast(Vec2 screen, Camera** camera = nullptr) const;
    bool pointerOverUI(int pointerId) const;
    const PointerEventData* pointerData(int pointerId) const;
    float dragThreshold = 8;  // screen pixels

    // The nearest object at or above `go` with an active component implementing I.
    template <class I>
    static GameObject* handlerOf(GameObject* go) {
        for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
            for (auto& c : t->gameObject()->components())
                if (c->alive() && c->isActiveAndEnabled() && dynamic_cast<I*>(c.get())) return t->gameObject();
        }
        return nullptr;
    }
    // Calls fn on every active component of `go` implementing I.
    template <class I, class F>
    static void execute(GameObject* go, F&& fn) {
        if (!go) return;
        Ref<GameObject> keep = go;
        const auto& comps = go->components();
        for (std::size_t i = 0; i < comps.size() && keep; ++i)
            if (comps[i]->alive() && comps[i]->isActiveAndEnabled())
                if (I* h = dynamic_cast<I*>(comps[i].get())) fn(*h);
    }

private:
    void hover(PointerEventData& pd, GameObject* now);
    std::map<int, PointerEventData> pointers_;
};

}  // namespace eng
