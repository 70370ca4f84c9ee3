#include "game/days/day11_controller.h"

#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/reflect/registry.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "game/core/game_manager.h"
#include "game/core/notification_center.h"
#include "game/core/sound_manager.h"
#include "game/level/days_controller.h"
#include "game/level/game_camera_controller.h"
#include "game/objects/actor_clips.h"
#include "game/objects/day_script.h"
#include "game/objects/furniture_cupboards.h"
#include "game/objects/furniture_misc.h"
#include "game/objects/obj_cat_controller.h"

using GuiziState = OBJguiziCanCloseController::GuiziState;

namespace {

void setPickable(const eng::Ref<eng::GameObject>& item, bool on) {
    if (!item || item->destroying()) return;
    if (auto* box = item->getComponent<eng::BoxCollider>()) box->setEnabled(on);
}

}  // namespace

DaysController* Day11Controller::days() const {
    return gameObject()->getComponent<DaysController>();
}

void Day11Controller::start() {
    NotificationCenter* center = NotificationCenter::DefaultCenter();
    center->AddObserver(this, "CatClicked");
    center->AddObserver(this, "onDragEventHandle");
    center->AddObserver(this, "DashuClicked");
    center->AddObserver(this, "SceneChange");
    center->AddObserver(this, "onOBJGuiziClicked");
    if (DaysController* d = days()) d->setLeftBtnDisable();
    setPickable(m_Item19mogu03, false);
}

void Day11Controller::SceneChange(const Notification& note) {
    eng::log("SceneChange");
    auto* cam = dynamic_cast<gameCameraController*>(note.sender.get());
    DaysController* d = days();
    if (!cam || !d) return;
    if (cam->m_sceneState == gameCameraController::SceneState::rightScene) {
        eng::log("rightScene");
        d->setLeftBtnEnable();
    } else if (cam->m_sceneState == gameCameraController::SceneState::middleScene) {
        eng::log("middleScene");
        if (isArrowBtnReady)
            d->setLeftBtnEnable();
        else
            d->setLeftBtnDisable();
    }
}

// The third mushroom can be reached only while the cupboard is shut.
void Day11Controller::onOBJGuiziClicked(const Notification&) {
    auto* guizi = m_guizi ? m_guizi->getComponent<OBJguiziCanCloseController>() : nullptr;
    if (!guizi) return;
    if (guizi->mGuiziState == GuiziState::guizi_Closed)
        setPickable(m_Item19mogu03, true);
    else if (guizi->mGuiziState == GuiziState::guizi_Opend)
        setPickable(m_Item19mogu03, false);
}

// Lose story (11, 4): the girl jumps twice on the spot.
void Day11Controller::CatClicked(const Notification&) {
    eng::GameObject* girl = m_OActorGirl.get();
    if (DaysController* d = days()) d->GameLock();
    if (!girl) return;
    playClip(girl, "girlJump");
    eng::tw::jump(girl->transform(), girl->transform()->position(), 0.3f, 2, 1.5f).onComplete([] {
        if (GameManager::instance) GameManager::instance->GameLose(11, 4);
    });
}

void Day11Controller::onDragEventHandle(const Notification& note) {
    DaysController* d = days();
    if (!d || !d->initedFlag) return;
    DayDrop drop;
    if (!dayscript::readDrop(note, drop)) return;
    d->GameLock();
    const std::string& on = drop.target->name;
    if (drop.prefix == "Imageitem16Chuizi" && on == "OBJLiefeng") {
        hammerOnCrack(drop.item, drop.target);
    } else if (drop.prefix == "Imageitem19mogu01" && on == "OBJActorGirl") {
        girlFallsOver(drop.item);
    } else if (drop.prefix == "Imageitem19mogu02" && on == "OBJActorGirl") {
        girlShrinks(drop.item);
    } else if (drop.prefix == "Imageitem19mogu03" && on == "OBJActorGirl") {
        girlGrows(drop.item);
    } else if (drop.prefix == "Imageitem19mogu04" && on == "OBJActorGirl") {
        girlBursts(drop.item);
    } else {
        // The bar lifts the lock when the item is back.
        eng::Ref<eng::GameObject> item(drop.item);
        eng::tw::sequence(gameObject()).insertCallback(dayscript::kConsumeDelay, [item] {
            dayscript::handBack(item.get());
        });
    }
}

// One swing of the hammer cracks the wall open and shows what it held.
void Day11Controller::hammerOnCrack(eng::GameObject* hammer, eng::GameObject* crack) {
    hammer->transform()->setPosition({-3.632766f, 2.989798f, 2});
    eng::tw::rotate(hammer->transform(), {0, 0, 45}, 0.5f);
    eng::Ref<Day11Controller> self(this);
    eng::Ref<eng::GameObject> h(hammer), c(crack);
    auto& s = eng::tw::sequence(gameObject());
    s.insertCallback(0.5f, [h] {
        if (h) eng::tw::rotate(h->transform(), {0, 0, -15}, 0.15f);
    });
    s.insertCallback(0.65f, [h, c] {
        if (SoundManager::instance) SoundManager::instance->effect_LieFeng();
        playClip(c.get(), "liefeng");
        if (h) eng::World::current().destroy(h.get());
    });
    s.insertCallback(0.75f, [self, c] {
        if (auto* liefeng = c ? c->getComponent<OBJliefengController>() : nullptr) liefeng->setItemVisiable();
        if (DaysController* d = self ? self->days() : nullptr) d->GameUnLock();
    });
}

void Day11Controller::loseAt(float seconds, int story) {
    eng::tw::sequence(gameObject()).insertCallback(seconds, [story] {
        if (GameManager::instance) GameManager::instance->GameLose(11, story);
    });
}

// Lose story (11, 1).
void Day11Controller::girlFallsOver(eng::GameObject* mushroom) {
    eng::World::current().destroy(mushroom);
    if (m_OActorGirl) eng::tw::rotate(m_OActorGirl->transform(), {0, 0, -90}, 0.8f).setEase(eng::Ease::InSine);
    loseAt(kLoseAfterFall, 1);
}

// Lose story (11, 2).
void Day11Controller::girlShrinks(eng::GameObject* mushroom) {
    eng::World::current().destroy(mushroom);
    if (m_OActorGirl) eng::tw::scale(m_OActorGirl->transform(), {-0.5f, 0.5f, 0.5f}, 0.8f).setEase(eng::Ease::InSine);
    loseAt(kLoseAfterFall, 2);
}

// The win: she grows tall, and the cat sits down beside her.
void Day11Controller::girlGrows(eng::GameObject* mushroom) {
    eng::World::current().destroy(mushroom);
    if (m_OActorGirl) eng::tw::scale(m_OActorGirl->transform(), {-1.4f, 1.4f, 1.4f}, 0.8f).setEase(eng::Ease::InSine);
    eng::Ref<Day11Controller> self(this);
    eng::tw::sequence(gameObject()).insertCallback(kLoseAfterFall, [self] {
        if (auto* cat = self && self->m_OCat ? self->m_OCat->getComponent<OBJCatController>() : nullptr)
            cat->catsitdown();
        if (GameManager::instance) GameManager::instance->GameClear();
    });
}

// Lose story (11, 3): four parts burst out of her, and she falls over.
void Day11Controller::girlBursts(eng::GameObject* mushroom) {
    eng::World::current().destroy(mushroom);
    eng::GameObject* girl = m_OActorGirl.get();
    if (girl && girl->transform()->childCount() > 1) {
        eng::Transform* parts = girl->transform()->child(1);
        parts->gameObject()->setActive(true);
        for (int i = 0; i < 4 && i < parts->childCount(); ++i)
            eng::tw::scale(parts->child(i), {1.5f, 1.5f, 1.5f}, 0.8f).setEase(eng::Ease::InSine);
    } else if (girl) {
        eng::log(girl->name + ": no burst parts");
    }
    if (girl) eng::tw::rotate(girl->transform(), {0, 0, -90}, 0.8f).setEase(eng::Ease::InSine).setDelay(0.9f);
    loseAt(2.5f, 3);
}

ENG_REGISTER(Day11Controller, Component, t) {
    t.field("m_OActorGirl", &Day11Controller::m_OActorGirl)
        .field("m_OCat", &Day11Controller::m_OCat)
        .field("m_guizi", &Day11Controller::m_guizi)
        .field("m_Item19mogu03", &Day11Controller::m_Item19mogu03)
        .handler("SceneChange", &Day11Controller::SceneChange)
        .handler("CatClicked", &Day11Controller::CatClicked)
        .handler("onDragEventHandle", &Day11Controller::onDragEventHandle)
        .handler("onOBJGuiziClicked", &Day11Controller::onOBJGuiziClicked);
}
