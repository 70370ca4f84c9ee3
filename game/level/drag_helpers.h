// Small drag-and-drop helpers: a UI drop target that lights up under a dragged item and takes its picture, a handle
// that drags its panel around inside the panel's parent, and a tool that drags world objects with the mouse.
#pragma once
#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphics.h"

class DropMe : public eng::Component,
               public eng::IDropHandler,
               public eng::IPointerEnterHandler,
               public eng::IPointerExitHandler {
    ENG_COMPONENT(DropMe)
public:
    eng::Ref<eng::Image> containerImage;
    eng::Ref<eng::Image> receivingImage;
    eng::Color highlightColor{1, 1, 0, 1};

    void onEnable() override;
    void onDrop(eng::PointerEventData& data) override;
    void onPointerEnter(eng::PointerEventData& data) override;
    void onPointerExit(eng::PointerEventData& data) override;

private:
    // The picture of the dragged item image, or empty when the drag is no item drag.
    static std::string dropSprite(const eng::PointerEventData& data);
    eng::Color normalColor_;
};

class DragPanel : public eng::Component, public eng::IPointerDownHandler, public eng::IDragHandler {
    ENG_COMPONENT(DragPanel)
public:
    void awake() override;
    void onPointerDown(eng::PointerEventData& data) override;
    void onDrag(eng::PointerEventData& data) override;

private:
    bool pointerInParent(const eng::PointerEventData& data, eng::Vec2& local) const;
    void clampToWindow();
    eng::Ref<eng::RectTransform> panel_, parent_;
    eng::Vec2 originalLocalPointerPosition_;
    eng::Vec3 originalPanelLocalPosition_;
};

class GameobjectDragAndDrop : public eng::Component {
    ENG_COMPONENT(GameobjectDragAndDrop)
public:
    void update() override;

private:
    eng::Ref<eng::GameObject> target_;
    eng::Vec3 offset_;
    float depth_ = 0;
};
