#include "game/days/day04_controller.h"

#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/reflect/registry.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "game/core/game_manager.h"
#include "game/core/notification_center.h"
#include "game/core/sound_manager.h"
#include "game/level/days_controller.h"
#include "game/objects/day_script.h"
#include "game/objects/devices_food_bowl.h"
#include "game/objects/devices_misc.h"
#include "game/objects/furniture_cupboards.h"
#include "game/objects/obj_can_pick_up_actor_controller.h"
#include "game/objects/obj_cat_controller.h"
#include "game/objects/obj_maoliang.h"

using OvenState = OBJWeiboluController::WeiboluState;

DaysController* Day04Controller::days() const {
    return gameObject()->getComponent<DaysController>();
}

OBJWeiboluController* Day04Controller::oven() const {
    return m_Oweibolu ? m_Oweibolu->getComponent<OBJWeiboluController>() : nullptr;
}

void Day04Controller::start() {
    NotificationCenter* center = NotificationCenter::DefaultCenter();
    for (const char* name : {"CatClicked", "onDragEventHandle", "onTimeClicked", "onWeiboluOpen", "onWeiboluClose"})
        center->AddObserver(this, name);
    if (DaysController* d = days()) {
        d->setLeftBtnDisable();
        d->setRightBtnDisable();
    }
}

void Day04Controller::CatClicked(const Notification&) {}

void Day04Controller::onDragEventHandle(const Notification& note) {
    DayDrop drop;
    if (!dayscript::readDrop(note, drop)) return;
    if (DaysController* d = days()) d->GameLock();
    if (drop.prefix == "Imageitem09IceMaoLiang" && drop.target->name == "OBJWeibolu") {
        frozenFoodIntoOven(drop.item);
    } else if (drop.prefix == "Imageitem08Maoliang" && drop.target->name == "OBJCat") {
        foodOnCat(drop.item);
    } else {
        eng::Ref<eng::GameObject> item(drop.item);
        eng::tw::sequence(gameObject()).insertCallback(dayscript::kConsumeDelay, [item] {
            dayscript::handBack(item.get());
        });
    }
}

// The door opens, the food goes in, the door shuts on it and the clock starts counting from nothing.
void Day04Controller::frozenFoodIntoOven(eng::GameObject* item) {
    eng::Ref<Day04Controller> self(this);
    eng::Ref<eng::GameObject> food(item);
    auto& s = eng::tw::sequence(gameObject());
    s.insertCallback(0.05f, [self, food] {
        if (!self || !food) return;
        eng::log("首先打开微波炉");
        OBJWeiboluController* o = self->oven();
        if (o && o->mWeiboluState == OvenState::weibolu_Closed) o->playOpenGate();
        // A dropped item is a bare picture: it becomes a bowl that thaws, and that could be taken out again.
        bowl::dress(food.get(), "ice");
        if (!food->getComponent<OBJmaoliang>()) food->addComponent<OBJmaoliang>();
        if (!food->getComponent<OBJCanPickUpActorController>()) food->addComponent<OBJCanPickUpActorController>();
        if (o) o->itemsContained = food;
        self->m_OMaoLiang = food;
        food->transform()->setLocalScale({0.5f, 0.5f, 0.5f});
        food->transform()->setPosition({2.3f, 0.8f, 2});
        self->maoliangInWeibolu = true;
    });
    s.insertCallback(2.05f, [self] {
        if (!self) return;
        if (OBJWeiboluController* o = self->oven()) o->playCloseGate();
        if (auto* clock = self->m_Oclock ? self->m_Oclock->getComponent<clockController>() : nullptr)
            clock->clickedTimes = 0;
        if (DaysController* d = self->days()) d->GameUnLock();
    });
}

void Day04Controller::foodOnCat(eng::GameObject* item) {
    if (auto* box = m_OCat ? m_OCat->getComponent<eng::BoxCollider>() : nullptr) box->setEnabled(false);
    if (DaysController* d = days()) d->GameLock();
    eng::Ref<Day04Controller> self(this);
    eng::Ref<eng::GameObject> food(item);
    auto& s = eng::tw::sequence(gameObject());
    s.insertCallback(0.1f, [self, food] {
        if (!self) return;
        if (food) eng::World::current().destroy(food.get());
        if (auto* cat = self->m_OCat ? self->m_OCat->getComponent<OBJCatController>() : nullptr) cat->cathappymusic();
        if (SoundManager::instance) SoundManager::instance->effect_CatHappy();
    });
    s.insertCallback(2.1f, [] {
        if (GameManager::instance) GameManager::instance->GameClear();
    });
}

void Day04Controller::onTimeClicked(const Notification&) {
    if (!maoliangInWeibolu) return;
    OBJWeiboluController* o = oven();
    if (o && o->mWeiboluState == OvenState::weibolu_Opend) return;
    ++catInWeiboluClickedNum;
    if (catInWeiboluClickedNum > kThawTaps && o) o->playFinished();
}

void Day04Controller::onWeiboluOpen(const Notification&) {
    eng::log("onWeiboluOpen");
    if (!maoliangInWeibolu) return;
    const int n = catInWeiboluClickedNum;
    if (n == 0) return;
    DaysController* d = days();
    auto* food = m_OMaoLiang ? m_OMaoLiang->getComponent<OBJmaoliang>() : nullptr;
    if (n < kThawTaps) {
        // Not done yet: it thaws part way and stays in; the count goes on after the door shuts.
        if (d) d->GameLock();
        if (food) food->maoliangIceToWater(n);
        if (d) d->GameUnLock();
        return;
    }
    if (d) d->GameLock();
    eng::Ref<Day04Controller> self(this);
    auto& s = eng::tw::sequence(gameObject());
    if (n == kThawTaps) {
        s.insertCallback(0.1f, [self] {
            auto* f = self && self->m_OMaoLiang ? self->m_OMaoLiang->getComponent<OBJmaoliang>() : nullptr;
            if (f) f->maoliangIceToWater(kThawTaps);
        });
        s.insertCallback(2.1f, [self] {
            if (!self) return;
            if (self->m_OMaoLiang) eng::World::current().destroy(self->m_OMaoLiang.get());
            if (OBJWeiboluController* o = self->oven()) o->itemsContained.reset();
            if (eng::GameObject* thawed = self->m_OMaoLiangNomal.get()) {
                thawed->setActive(true);
                dayscript::handBack(thawed);
            }
            self->maoliangInWeibolu = false;
            if (DaysController* dd = self->days()) dd->GameUnLock();
        });
        return;
    }
    // Lose story (4, 1): cooked too long, the food burns.
    s.insertCallback(0.1f, [self] {
        if (!self || !self->m_OMaoLiang) return;
        if (auto* f = self->m_OMaoLiang->getComponent<OBJmaoliang>()) f->maoliangsmoke();
        if (auto* pick = self->m_OMaoLiang->getComponent<OBJCanPickUpActorController>())
            self->m_OMaoLiang->removeComponent(pick);
        if (SoundManager::instance) SoundManager::instance->effect_catsmoke();
    });
    s.insertCallback(2.1f, [] {
        if (GameManager::instance) GameManager::instance->GameLose(4, 1);
    });
}

void Day04Controller::onWeiboluClose(const Notification&) {
    eng::log("onWeiboluClose");
}

ENG_REGISTER(Day04Controller, Component, t) {
    t.field("m_OActorGirl", &Day04Controller::m_OActorGirl)
        .field("m_ODashu", &Day04Controller::m_ODashu)
        .field("m_OCat", &Day04Controller::m_OCat)
        .field("m_Odog", &Day04Controller::m_Odog)
        .field("m_Oclock", &Day04Controller::m_Oclock)
        .field("m_Oweibolu", &Day04Controller::m_Oweibolu)
        .field("m_OMaoLiangNomal", &Day04Controller::m_OMaoLiangNomal)
        .field("m_OimageitemPackageController", &Day04Controller::m_OimageitemPackageController)
        .field("m_OMaoLiang", &Day04Controller::m_OMaoLiang)
        .field("maoliangInWeibolu", &Day04Controller::maoliangInWeibolu)
        .field("catInWeiboluClickedNum", &Day04Controller::catInWeiboluClickedNum)
        .handler("CatClicked", &Day04Controller::CatClicked)
        .handler("onDragEventHandle", &Day04Controller::onDragEventHandle)
        .handler("onTimeClicked", &Day04Controller::onTimeClicked)
        .handler("onWeiboluOpen", &Day04Controller::onWeiboluOpen)
        .handler("onWeiboluClose", &Day04Controller::onWeiboluClose);
}
