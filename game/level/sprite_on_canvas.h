// Shows the current picture of this object's sprite animator as its UI image, so an animated character can stand
// on an overlay (sprites are drawn under every canvas). The sprite renderer itself stays invisible; the clip's bob
// moves the image.
#pragma once
#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"

class SpriteOnCanvas : public eng::Component {
    ENG_COMPONENT(SpriteOnCanvas)
public:
    void awake() override;
    void update() override;

private:
    std::string shown_;
    eng::Vec2 home_;
    bool homeKnown_ = false;
};
