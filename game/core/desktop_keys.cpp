/*
 * Turns desktop keys into the actions the on-screen buttons give. Once a frame the controller
 * reads the pressed keys and calls its handlers. Escape and the arrow keys act on a button only
 * after uiReach has cast a ray at its centre. Escape buttons enter a shared list as they wake and
 * leave it when destroyed, so walking the list backwards tries the newest first. When none of them
 * takes the key, Escape falls through to the pause layer in a day or to the quit question
 * elsewhere.
 */
#include "game/core/desktop_keys.h"

#include "engine/core/log.h"
#include "engine/platform/input.h"
#include "engine/reflect/registry.h"
#include "engine/runtime/engine.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/event_system.h"
#include "game/core/localization.h"
#include "game/core/notice_banner.h"
#include "game/core/persistent.h"
#include "game/core/sound_manager.h"
#include "game/level/game_camera_controller.h"

eng::Ref<DesktopKeysController> DesktopKeysController::instance;

UiReach uiReach(eng::GameObject* element) {
    if (!element || !element->activeInHierarchy()) return UiReach::Away;
    // A plain transform gives null here, so the canvas search below never runs and the result is
    // Away.
    auto* rt = dynamic_cast<eng::RectTransform*>(element->transform());
    eng::EventSystem* events = eng::EventSystem::current();
    eng::Canvas* canvas = nullptr;
    // The nearest canvas counts, starting with the element itself and going up through its
    // parents.
    for (eng::Transform* t = rt; t && !canvas; t = t->parent()) canvas = t->gameObject()->getComponent<eng::Canvas>();
    if (!rt || !events || !canvas) return UiReach::Away;
    // The layout has to be current before the corners are read, or the ray would go to an outdated
    // place.
    canvas->layout();
    eng::Vec3 corners[4];
    rt->worldCorners(corners);
    // Corners 0 and 2 lie diagonally opposite, so half their sum is the centre, also for a rotated
    // element.
    const eng::Vec2 at = canvas->worldToScreen((corners[0] + corners[2]) * 0.5f);
    const eng::Vec2 screen = eng::Camera::screenSize();
    // The far edges are outside: on a screen 1280 wide, x = 1279 is in view and x = 1280 is Away.
    if (at.x < 0 || at.y < 0 || at.x >= screen.x || at.y >= screen.y) return UiReach::Away;
    // A hit on a child, such as the label on a button, counts as the element itself. Any other
    // outcome, including no hit at all, is Covered.
    eng::GameObject* hit = events->raycast(at);
    return hit && (hit == element || hit->transform()->isChildOf(element->transform())) ? UiReach::Reachable
                                                                                        : UiReach::Covered;
}

bool uiReachable(eng::GameObject* element) {
    return uiReach(element) == UiReach::Reachable;
}

void DesktopKeysController::awake() {
    claimInstance(instance, this);
}

void DesktopKeysController::update() {
    // A copy that a later scene brought is on its way out; only the first one answers.
    if (instance.get() != this) return;
    const eng::Input& in = eng::Input::current();
    // Keys pressed while a scene load is pending are dropped, so they cannot act on a scene that
    // is about to go.
    if (in.keys().empty() || eng::World::current().sceneLoadPending()) return;
    if (in.keyPressed(eng::Key::Mute)) toggleMute();
    if (in.keyPressed(eng::Key::Escape)) escape();
    if (in.keyPressed(eng::Key::Left)) pan(false);
    if (in.keyPressed(eng::Key::Right)) pan(true);
}

namespace {
std::string pathOf(const eng::GameObject* g) {
    std::string p = g->name;
    for (eng::Transform* t = g->transform()->parent(); t; t = t->parent()) p = t->gameObject()->name + "/" + p;
    return p;
}
// Null when there is no main camera or it lacks the day controller; escape and pan use that as
// their test for being in a day.
gameCameraController* dayCamera() {
    eng::GameObject* cam = eng::World::current().find("Main Camera");
    return cam ? cam->getComponent<gameCameraController>() : nullptr;
}
bool shown(const eng::Ref<eng::GameObject>& layer) {
    return layer && layer->activeInHierarchy();
}
}  // namespace

void DesktopKeysController::escape() {
    // The overlay on top first: the last marked button a pointer could reach.
    auto& buttons = EscapeButton::all();
    bool waiting = false;  // a back button in view is covered for now (a layer slides over the screen)
    // press() both tests and clicks, so the loop must stop at the first Yes. A Covered button does
    // not end the search, because one that woke earlier may still be reachable.
    for (auto it = buttons.rbegin(); it != buttons.rend(); ++it) {
        if (!*it) continue;
        const EscapeButton::Pressed p = (*it)->press();
        if (p == EscapeButton::Pressed::Yes) return;
        waiting = waiting || p == EscapeButton::Pressed::Covered;
    }
    if (gameCameraController* cam = dayCamera()) {
        // A day's result is not paused: its own buttons lead on.
        if (shown(cam->m_OgameClearLayer) || shown(cam->m_OgameLoseLayer) || shown(cam->m_OpauseLayer)) return;
        if (SoundManager::instance) SoundManager::instance->effect_btnSource();
        cam->callback_btnPauseLayer_true();
        // What a recording of this play writes: the pause button does the same.
        if (cam->m_btnPause) eng::log("key: tapui " + pathOf(cam->m_btnPause.get()));
        return;
    }
    // Reached only outside a day. While a back button is merely covered, Escape does nothing, so
    // the question does not pop up in the middle of a transition.
    if (QuitQuestion* q = QuitQuestion::inScene(); q && !waiting) q->ask();
}

void DesktopKeysController::pan(bool right) {
    gameCameraController* cam = dayCamera();
    if (!cam) return;
    // Only as the arrow button could: shown, in view, and not under an overlay or the input lock.
    if (!uiReachable((right ? cam->m_btnArrowright : cam->m_btnArrowleft).get())) return;
    eng::log(right ? "key: pan right" : "key: pan left");
    if (right)
        cam->moveToRightScene();
    else
        cam->moveToLeftScene();
}

void DesktopKeysController::toggleMute() {
    SoundManager* sm = SoundManager::instance.get();
    if (!sm) return;
    // The state flips first and the notice reads the new one: going from audible to muted shows
    // "SoundMuted".
    sm->setMuted(!sm->muted());
    NoticeBanner::say(LocalizationManager::GetInstance().GetValue(sm->muted() ? "SoundMuted" : "SoundOn"));
}

// The list is built on first use, so it exists whenever the first button wakes, whatever the order
// of static initialization.
std::vector<eng::Ref<EscapeButton>>& EscapeButton::all() {
    static std::vector<eng::Ref<EscapeButton>> buttons;
    return buttons;
}

void EscapeButton::awake() {
    // References whose button is gone are swept out before the new one goes to the end, the place
    // that Escape tries first.
    std::erase_if(all(), [](const eng::Ref<EscapeButton>& r) { return !r; });
    all().push_back(this);
}

void EscapeButton::onDestroy() {
    // The reference to this button may still be valid while it is being destroyed, so it is
    // compared by address as well as for null.
    std::erase_if(all(), [this](const eng::Ref<EscapeButton>& r) { return !r || r.get() == this; });
}

EscapeButton::Pressed EscapeButton::press() {
    auto* button = gameObject()->getComponent<eng::Button>();
    if (!button || !button->usable()) return Pressed::No;
    const UiReach reach = uiReach(gameObject());
    if (reach != UiReach::Reachable) return reach == UiReach::Covered ? Pressed::Covered : Pressed::No;
    // The path is logged before the click, since the click may hide or remove the object it names.
    eng::log("key: tapui " + pathOf(gameObject()));
    button->click();
    return Pressed::Yes;
}

QuitQuestion* QuitQuestion::inScene() {
    // The layer is normally hidden, so the lookup has to include inactive objects.
    eng::GameObject* layer = eng::World::current().findAny("QuitLayer");
    return layer ? layer->getComponent<QuitQuestion>() : nullptr;
}

void QuitQuestion::ask() {
    if (SoundManager::instance) SoundManager::instance->effect_btnSource();
    gameObject()->setActive(true);
}

void QuitQuestion::callback_btnYes() {
    eng::log("quit: the player asked to end the game");
    if (eng::Engine* e = eng::Engine::instance()) e->quit();
}

void QuitQuestion::callback_btnNo() {
    if (SoundManager::instance) SoundManager::instance->effect_btnSource();
    gameObject()->setActive(false);
}

ENG_REGISTER(DesktopKeysController, Component, t) {}
ENG_REGISTER(EscapeButton, Component, t) {}
ENG_REGISTER(QuitQuestion, Component, t) {
    t.handler("callback_btnYes", &QuitQuestion::callback_btnYes)
        .handler("callback_btnNo", &QuitQuestion::callback_btnNo);
}
