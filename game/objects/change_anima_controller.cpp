/*
 * Plays one of three timed scripts on a tween sequence: smoke at once, the figure at 0.32 s, the
 * verdict to GameManager at 1.82 s. Times count from the start of the sequence, so shifting one
 * step leaves the others where they are. The steps run after the calling method has returned, so
 * those that touch the component go through a reference they test first; the last one needs just
 * the GameManager.
 */
#include "game/objects/change_anima_controller.h"

#include "engine/core/log.h"
#include "engine/reflect/registry.h"
#include "engine/tween/tween.h"
#include "game/core/game_manager.h"
#include "game/core/sound_manager.h"
#include "game/objects/actor_clips.h"
#include "game/objects/obj_cat_controller.h"
#include "game/objects/obj_dog_controller.h"

namespace {
void setActive(const eng::Ref<eng::GameObject>& go, bool on) {
    if (go) go->setActive(on);
}
}  // namespace

void ChangeAnimaController::showSmoke() {
    if (m_smoke)
        m_smoke->setActive(true);
    else
        eng::log(gameObject()->name + ": m_smoke is not set");
}

void ChangeAnimaController::playCat() {
    showSmoke();
    eng::Ref<ChangeAnimaController> self(this);
    auto& s = eng::tw::sequence(gameObject());
    s.insertCallback(0.01f, [self] {
        if (self) setActive(self->m_smoke, false);
    });
    s.insertCallback(0.32f, [self] {
        if (!self) return;
        setActive(self->m_smoke, false);
        setActive(self->m_Ocat, true);
    });
    // The cat is on screen for half a second before it sits, and one second later the day is won.
    // A cat without its controller gets the bare clip instead, and playClip() accepts a null cat.
    s.insertCallback(0.82f, [self] {
        if (!self) return;
        if (auto* cat = self->m_Ocat ? self->m_Ocat->getComponent<OBJCatController>() : nullptr)
            cat->catsitdown();
        else
            playClip(self->m_Ocat.get(), "catsitdown");
        if (SoundManager::instance) SoundManager::instance->effect_CatHappy();
    });
    s.insertCallback(1.82f, [] {
        if (GameManager::instance) GameManager::instance->GameClear();
    });
}

void ChangeAnimaController::playShizi() {
    showSmoke();
    eng::Ref<ChangeAnimaController> self(this);
    auto& s = eng::tw::sequence(gameObject());
    s.insertCallback(0.01f, [self] {
        // Lion and dog share this smoke clip, so the two lose stories look alike until 0.32 s.
        if (self) playClip(self->m_smoke.get(), "shiziSmoke");
    });
    s.insertCallback(0.32f, [self] {
        if (!self) return;
        setActive(self->m_smoke, false);
        setActive(self->m_Oshizi, true);
    });
    // The log line and GameLose() carry the same pair, day 20 and story 3, so change them
    // together.
    s.insertCallback(1.82f, [] {
        eng::log("gamelose 20-3");
        if (GameManager::instance) GameManager::instance->GameLose(20, 3);
    });
}

void ChangeAnimaController::playDog() {
    showSmoke();
    eng::Ref<ChangeAnimaController> self(this);
    auto& s = eng::tw::sequence(gameObject());
    s.insertCallback(0.01f, [self] {
        if (self) playClip(self->m_smoke.get(), "shiziSmoke");
    });
    s.insertCallback(0.32f, [self] {
        if (!self) return;
        setActive(self->m_smoke, false);
        setActive(self->m_Odog, true);
        // The dog is switched on before it barks; without the controller it still appears, and the
        // story still ends at 1.82 s.
        if (auto* dog = self->m_Odog ? self->m_Odog->getComponent<OBJDogController>() : nullptr)
            dog->effect_DogJiao();
        else if (self->m_Odog)
            eng::log(self->m_Odog->name + ": no OBJDogController to bark");
    });
    s.insertCallback(1.82f, [] {
        eng::log("gamelose 20-4");
        if (GameManager::instance) GameManager::instance->GameLose(20, 4);
    });
}

ENG_REGISTER(ChangeAnimaController, Component, t) {
    t.field("m_Ocat", &ChangeAnimaController::m_Ocat)
        .field("m_Oshizi", &ChangeAnimaController::m_Oshizi)
        .field("m_Odog", &ChangeAnimaController::m_Odog)
        .field("m_smoke", &ChangeAnimaController::m_smoke);
}
