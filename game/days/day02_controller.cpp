#include "game/days/day02_controller.h"

#include "engine/core/log.h"
#include "engine/reflect/registry.h"
#include "engine/tween/tween.h"
#include "game/core/game_manager.h"
#include "game/core/notification_center.h"
#include "game/level/days_controller.h"
#include "game/level/game_camera_controller.h"
#include "game/objects/actor_clips.h"
#include "game/objects/day_script.h"
#include "game/objects/obj_cat_controller.h"
#include "game/objects/obj_dashu_controller.h"

using CatState = OBJCatController::GameActorsState;

DaysController* Day02Controller::days() const {
    return gameObject()->getComponent<DaysController>();
}

OBJCatController* Day02Controller::cat() const {
    return m_OCat ? m_OCat->getComponent<OBJCatController>() : nullptr;
}

void Day02Controller::start() {
    NotificationCenter* center = NotificationCenter::DefaultCenter();
    center->AddObserver(this, "CatClicked");
    center->AddObserver(this, "onDragEventHandle");
    center->AddObserver(this, "SceneChange");
    if (DaysController* d = days()) d->setLeftBtnDisable();

    // The cat keeps out of sight for the first seconds; hidden, it takes neither taps nor drops.
    if (m_OCat) m_OCat->setActive(false);
    eng::Ref<eng::GameObject> theCat = m_OCat;
    eng::tw::sequence(gameObject()).insertCallback(kCatHiddenFor, [theCat] {
        if (theCat) theCat->setActive(true);
    });
}

void Day02Controller::SceneChange(const Notification& note) {
    eng::log("SceneChange");
    auto* cam = dynamic_cast<gameCameraController*>(note.sender.get());
    DaysController* d = days();
    if (!cam || !d) return;
    if (cam->m_sceneState == gameCameraController::SceneState::rightScene) {
        eng::log("rightScene");
        d->setLeftBtnEnable();
    } else if (cam->m_sceneState == gameCameraController::SceneState::middleScene) {
        eng::log("middleScene");
        d->setLeftBtnDisable();
    }
}

void Day02Controller::CatClicked(const Notification&) {
    OBJCatController* c = cat();
    eng::GameObject* girl = m_OActorGirl.get();
    if (c && c->mGameActorsState == CatState::ActorsZhayanjing) return;
    if (isPlayingClip(girl, "girlDuanZheMaoLiang") || isPlayingClip(girl, "girlDun")) return;

    eng::Ref<Day02Controller> self(this);
    auto& s = eng::tw::sequence(gameObject());
    s.insertCallback(0.01f, [self] {
        if (!self) return;
        eng::GameObject* g = self->m_OActorGirl.get();
        playClip(g, "girlDun");
        dayscript::moveTo(g, 2, -2.4f, 0.25f);
        dayscript::faceLeft(g);
    });
    s.insertCallback(1.01f, [] {
        if (GameManager::instance) GameManager::instance->GameClear();
    });
}

void Day02Controller::onDragEventHandle(const Notification& note) {
    DaysController* d = days();
    if (!d || !d->initedFlag) return;
    DayDrop drop;
    if (!dayscript::readDrop(note, drop)) return;
    d->GameLock();
    if (drop.prefix == "Imageitem06Jiandao" && drop.target->name == "OBJdashu") {
        scissorsOnUncle(drop.item);
    } else if (drop.prefix == "Imageitem07doumaobang" && drop.target->name == "OBJCat") {
        featherStickOnCat(drop.item);
    } else {
        // The bar lifts the lock when the item is back.
        eng::Ref<eng::GameObject> item(drop.item);
        eng::tw::sequence(gameObject()).insertCallback(0.05f, [item] { dayscript::handBack(item.get()); });
    }
}

// Lose story (2, 1): the uncle's show; the input stays locked under the lose overlay.
void Day02Controller::scissorsOnUncle(eng::GameObject* item) {
    if (auto* uncle = m_ODashu ? m_ODashu->getComponent<OBJdashuController>() : nullptr) uncle->playShow();
    dayscript::consume(item);
    eng::tw::sequence(gameObject()).insertCallback(2.5f, [] {
        if (GameManager::instance) GameManager::instance->GameLose(2, 1);
    });
}

// The girl comes with the food and teases; the cat jumps down to the floor, ready to be tapped.
void Day02Controller::featherStickOnCat(eng::GameObject* item) {
    dayscript::consume(item);
    eng::Ref<Day02Controller> self(this);
    auto& s = eng::tw::sequence(gameObject());
    s.insertCallback(0.01f, [self] {
        if (!self) return;
        playClip(self->m_OActorGirl.get(), "girlDuanZheMaoLiang");
        dayscript::moveTo(self->m_OActorGirl.get(), 0, -1.8f, 3);
    });
    s.insertCallback(3.01f, [self] {
        if (!self) return;
        eng::GameObject* g = self->m_OActorGirl.get();
        playClip(g, "girlDouMaoBang");
        dayscript::moveTo(g, 0.15f, -1.8f, 0.25f);
        dayscript::faceRight(g);
        if (eng::TransformTween* jump = dayscript::moveTo(self->m_OCat.get(), 2.4f, -2.4f, 0.5f))
            jump->setDelay(0.5f).onComplete([self] {
                if (DaysController* d = self ? self->days() : nullptr) d->GameUnLock();
            });
    });
    s.insertCallback(3.51f, [self] {
        if (!self) return;
        if (OBJCatController* c = self->cat()) {
            c->catJumpDownGuizi();
            c->mGameActorsState = CatState::ActorReadyToWin;
        }
    });
}

ENG_REGISTER(Day02Controller, Component, t) {
    t.field("m_OActorGirl", &Day02Controller::m_OActorGirl)
        .field("m_ODashu", &Day02Controller::m_ODashu)
        .field("m_OCat", &Day02Controller::m_OCat)
        .handler("SceneChange", &Day02Controller::SceneChange)
        .handler("CatClicked", &Day02Controller::CatClicked)
        .handler("onDragEventHandle", &Day02Controller::onDragEventHandle);
}
