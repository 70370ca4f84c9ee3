// The inventory bar "ImageItemPackage": up to four item images. Its first children are inactive slot markers
// (marker k stands where the (k+1)-th item shows); the items carried are its active children, in the order they
// came. "onClicked" about a scene object flies a copy of the object's item into the next free slot.
#pragma once
#include <string>

#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "game/core/notification.h"

class ImageItemPackageController : public eng::Component {
    ENG_COMPONENT(ImageItemPackageController)
public:
    static constexpr int kCapacity = 4;
    static constexpr float kFlyTime = 0.5f;
    static constexpr eng::Vec3 kParkedAt{-40, 0, 0};  // world position of a dragged item's image, out of view

    eng::Ref<eng::Camera> mainCamera;
    eng::Ref<eng::Canvas> mCanvas;

    void start() override;
    void update() override;

    void onClicked(const Notification& note);
    int returnActiveItemOfPackage() const;
    eng::GameObject* addItemsByItemName(const std::string& c_sName);
    void rePosItemsByName(const std::string& c_sName);
    void removerePosItem(const std::string& c_sName);
    void removeItemsByName(const std::string& c_sName);
    // The world point on the canvas that shows where worldGo shows through the main camera.
    eng::Vec3 WorldToUIPoint(eng::Canvas* canvas, eng::GameObject* worldGo) const;

private:
    void layoutItems();
    void lock(bool on) const;
    void keepForLater(eng::Component* sender) const;
};
