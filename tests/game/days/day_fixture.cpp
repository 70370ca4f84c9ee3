/*
 * Turns object paths and item-name prefixes into pointer events, so that a test's taps and drags
 * go through input handling instead of calling game handlers directly. A target is first resolved
 * to a screen point, then press() plays the gesture frame by frame. A scene has to be loaded
 * first, because the helpers look up its camera, canvas and bar. Outcomes are read back from scene
 * state and the log.
 */
#include "tests/game/days/day_fixture.h"

#include "engine/physics/physics.h"
#include "engine/platform/headless/headless_backend.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas.h"
#include "game/level/image_item_package_controller.h"

namespace days_test {

// A failed ASSERT returns from this helper only; the calling test carries on.
void DayTest::load(const std::string& scene) {
    engine->world.requestSceneLoad(scene);
    frames(2);
    ASSERT_EQ(engine->world.activeScene(), scene);
}

eng::Vec2 DayTest::screenPointOf(eng::GameObject* go) {
    // The nearest Canvas at or above the element does the conversion; a RectTransform under no
    // Canvas falls through to the world case below.
    if (auto* rt = dynamic_cast<eng::RectTransform*>(go->transform()))
        for (eng::Transform* t = rt; t; t = t->parent())
            if (auto* cv = t->gameObject()->getComponent<eng::Canvas>()) {
                // Laid out first, so that the corners read next are current.
                cv->layout();
                eng::Vec3 c[4];
                rt->worldCorners(c);
                return cv->worldToScreen((c[0] + c[2]) * 0.5f);
            }
    eng::Vec3 at = go->transform()->position();
    if (auto* box = go->getComponent<eng::BoxCollider>(); box && box->live()) {
        eng::Vec3 mn, mx;
        box->worldBounds(mn, mx);
        at = (mn + mx) * 0.5f;
    }
    return eng::Camera::main()->worldToScreenPoint(at).xy();
}

void DayTest::press(eng::Vec2 from, eng::Vec2 to, int moves) {
    backend().queue({eng::PointerEvent::Kind::Down, 0, from});
    frames(1);
    for (int i = 1; i <= moves; ++i) {
        // With 18 moves, step 9 is halfway and step 18 lands exactly on the release point. The
        // cast prevents integer division, which would give 0 until the last step.
        backend().queue({eng::PointerEvent::Kind::Move, 0, from + (to - from) * (static_cast<float>(i) / moves)});
        frames(1);
    }
    backend().queue({eng::PointerEvent::Kind::Up, 0, to});
    frames(1);
}

void DayTest::tapWorld(eng::Vec3 world) {
    const eng::Vec2 p = eng::Camera::main()->worldToScreenPoint(world).xy();
    press(p, p, 0);
}

void DayTest::tap(const std::string& path) {
    eng::GameObject* g = find(path);
    ASSERT_NE(g, nullptr) << path;
    const eng::Vec2 p = screenPointOf(g);
    press(p, p, 0);
}

void DayTest::pan(bool right) {
    tap(right ? "Main Camera/Canvas/ArrowsPanel/btnArrowright" : "Main Camera/Canvas/ArrowsPanel/btnArrowleft");
    advance(0.6);
}

void DayTest::dragTo(const std::string& prefix, eng::Vec3 world) {
    eng::GameObject* bar = find("Main Camera/Canvas/GameMenu/ImageItemPackage");
    eng::GameObject* item = nullptr;
    // With several matches the last child wins, as the loop does not stop early.
    for (eng::Transform* c : bar->transform()->children())
        if (c->gameObject()->activeSelf() && c->gameObject()->name.rfind(prefix, 0) == 0) item = c->gameObject();
    ASSERT_NE(item, nullptr) << "no " << prefix << " in the bar";
    press(screenPointOf(item), eng::Camera::main()->worldToScreenPoint(world).xy(), 18);
}

void DayTest::drag(const std::string& prefix, const std::string& targetPath) {
    eng::GameObject* target = find(targetPath);
    ASSERT_NE(target, nullptr) << targetPath;
    const eng::Vec2 p = screenPointOf(target);
    // dragTo() takes a world point and projects it back to the screen.
    dragTo(prefix, eng::Camera::main()->screenToWorldPoint({p.x, p.y, 10}));
}

void DayTest::giveItem(const std::string& prefix) {
    find("Main Camera/Canvas/GameMenu/ImageItemPackage")
        ->getComponent<ImageItemPackageController>()
        ->addItemsByItemName(prefix);
    frames(1);
}

bool DayTest::inBar(const std::string& prefix) {
    eng::GameObject* bar = find("Main Camera/Canvas/GameMenu/ImageItemPackage");
    // An item already being destroyed can still be a child of the bar, so it is not counted.
    for (eng::Transform* c : bar->transform()->children())
        if (c->gameObject()->activeSelf() && !c->gameObject()->destroying() &&
            c->gameObject()->name.rfind(prefix, 0) == 0)
            return true;
    return false;
}

std::string DayTest::clipOf(const std::string& path) {
    auto* a = find(path)->getComponent<eng::SpriteAnimator>();
    return a ? a->currentClip() : "(no animator)";
}

std::string DayTest::resultSince(std::size_t since) {
    std::string last;
    std::size_t i = eng::Log::firstIndex();
    for (const std::string& line : eng::Log::lines()) {
        // The index advances on every line, matching or not, to stay comparable with marks from
        // nextIndex(). "result: " has 8 characters, so "result: clear 8" yields "clear 8".
        if (i++ >= since && line.rfind("result: ", 0) == 0) last = line.substr(8);
    }
    return last;
}

}  // namespace days_test
