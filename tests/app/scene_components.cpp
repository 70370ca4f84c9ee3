// Components of the runner's and the recorder's test scene (runner_test): each tells in the log what reached it.
#include <cmath>
#include <cstdio>

#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/reflect/registry.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime/engine.h"
#include "engine/ui/controls.h"
#include "engine/ui/event_system.h"

namespace eng::test {

namespace {
// Whether this frame's press hits the object, the way the game's objects see taps: a ray from the main camera.
bool pressedOn(GameObject* go) {
    Input& in = Input::current();
    if (!in.pointerDown(0) || in.pointerOverUI(0)) return false;
    Ray r = Camera::main()->screenPointToRay(in.pointerPosition(0));
    RaycastHit hit;
    return Physics::raycast(r.origin, r.direction, 20, Layers::mask({"gameActorLayer"}), hit) &&
           hit.collider->gameObject() == go;
}
}  // namespace

class TapCounter : public Component {
    ENG_COMPONENT(TapCounter)
public:
    void update() override {
        if (pressedOn(gameObject())) log("tapped " + gameObject()->name);
    }
};
ENG_REGISTER(TapCounter, Component, t) {}

// A tap plays a clip, a sound and a day result, and moves the object one unit to the right.
class TapReaction : public Component {
    ENG_COMPONENT(TapReaction)
public:
    void update() override {
        if (!pressedOn(gameObject())) return;
        gameObject()->getComponent<SpriteAnimator>()->play("roll");
        log("sound: effectBomb");
        log("result: clear 12");
        transform()->setPosition(transform()->position() + Vec3{1, 0, 0});
    }
};
ENG_REGISTER(TapReaction, Component, t) {}

// Where every press on the bare floor lands, in world units.
class PressLogger : public Component {
    ENG_COMPONENT(PressLogger)
public:
    void update() override {
        Input& in = Input::current();
        if (!in.pointerDown(0) || in.pointerOverUI(0)) return;
        Ray r = Camera::main()->screenPointToRay(in.pointerPosition(0));
        RaycastHit hit;
        if (Physics::raycast(r.origin, r.direction, 20, Layers::kAll, hit)) return;
        const Vec3 w = Camera::main()->screenToWorldPoint({in.pointerPosition(0).x, in.pointerPosition(0).y, 0});
        char buf[64];
        std::snprintf(buf, sizeof buf, "press at %.1f,%.1f", static_cast<double>(w.x), static_cast<double>(w.y));
        log(buf);
    }
};
ENG_REGISTER(PressLogger, Component, t) {}

class SliderEcho : public Component {
    ENG_COMPONENT(SliderEcho)
public:
    void start() override {
        gameObject()->getComponent<Slider>()->addListener([](float v) {
            char buf[32];
            std::snprintf(buf, sizeof buf, "slider %.2f", static_cast<double>(v));
            log(buf);
        });
    }
};
ENG_REGISTER(SliderEcho, Component, t) {}

// A button's clicks, logged; a click also shows or hides `toggles`.
class ClickLogger : public Component {
    ENG_COMPONENT(ClickLogger)
public:
    Ref<GameObject> toggles;
    void start() override {
        Ref<ClickLogger> self(this);
        gameObject()->getComponent<Button>()->addListener([self] {
            if (!self) return;
            log("clicked " + self->gameObject()->name);
            if (self->toggles) self->toggles->setActive(!self->toggles->activeSelf());
        });
    }
};
ENG_REGISTER(ClickLogger, Component, t) {
    t.field("toggles", &ClickLogger::toggles);
}

// Logs where a drag from the bar ends, in world units.
class DragCounter : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
    ENG_COMPONENT(DragCounter)
public:
    void onBeginDrag(PointerEventData&) override { log("drag begins"); }
    void onDrag(PointerEventData&) override {}
    void onEndDrag(PointerEventData& e) override {
        Vec3 w = Camera::main()->screenToWorldPoint({e.position.x, e.position.y, 0});
        log("drag ends at " + std::to_string(static_cast<int>(std::lround(w.x))) + "," +
            std::to_string(static_cast<int>(std::lround(w.y))));
    }
};
ENG_REGISTER(DragCounter, Component, t) {}

}  // namespace eng::test
