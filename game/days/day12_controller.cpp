#include "game/days/day12_controller.h"

#include "engine/core/log.h"
#include "engine/reflect/registry.h"
#include "engine/tween/tween.h"
#include "game/core/game_manager.h"
#include "game/core/notification_center.h"
#include "game/core/sound_manager.h"
#include "game/level/days_controller.h"
#include "game/objects/actor_clips.h"
#include "game/objects/arcade.h"
#include "game/objects/day_script.h"
#include "game/objects/devices_props.h"
#include "game/objects/obj_cat_controller.h"
#include "game/objects/obj_dashu_controller.h"

using CatState = OBJCatController::GameActorsState;
using Picture = LineItemController::ItemContent;

DaysController* Day12Controller::days() const {
    return gameObject()->getComponent<DaysController>();
}

OBJCatController* Day12Controller::cat() const {
    return m_OCat ? m_OCat->getComponent<OBJCatController>() : nullptr;
}

void Day12Controller::start() {
    NotificationCenter* center = NotificationCenter::DefaultCenter();
    center->AddObserver(this, "CatClicked");
    center->AddObserver(this, "onDragEventHandle");
    center->AddObserver(this, "ThreeSameHandle");
    if (DaysController* d = days()) {
        d->setLeftBtnDisable();
        d->setRightBtnDisable();
    }
}

void Day12Controller::ThreeSameHandle(const Notification& note) {
    auto* picture = dynamic_cast<LineItemController*>(note.sender.get());
    if (!picture) return;
    eng::log(LineItemController::contentName(picture->m_itemContent));
    switch (picture->m_itemContent) {
        case Picture::itemCat:
            rowOfCats();
            break;
        case Picture::itemDog:
            rowOfDogs();
            break;
        case Picture::itemDashu:
            rowOfUncles();
            break;
        case Picture::itemBomb:
            rowOfBombs();
            break;
    }
}

// The cat runs down to the girl's feet and waits to be tapped.
void Day12Controller::rowOfCats() {
    if (DaysController* d = days()) d->GameLock();
    eng::Ref<Day12Controller> self(this);
    auto& s = eng::tw::sequence(gameObject());
    s.insertCallback(0.05f, [self] {
        if (!self) return;
        if (OBJCatController* c = self->cat()) c->catRun();
        dayscript::moveTo(self->m_OCat.get(), 0, -3.6f, 2);
    });
    s.insertCallback(2.05f, [self] {
        if (!self) return;
        if (OBJCatController* c = self->cat()) {
            c->play01();
            c->mGameActorsState = CatState::ActorReadyToWin;
        }
        if (DaysController* d = self->days()) d->GameUnLock();
    });
}

// Lose story (12, 3): the dog walks to the cat's food and eats it all; the cat, fed up, climbs away.
void Day12Controller::rowOfDogs() {
    if (DaysController* d = days()) d->GameLock();
    eng::Ref<Day12Controller> self(this);
    auto& s = eng::tw::sequence(gameObject());
    s.insertCallback(0.05f, [self] {
        if (!self) return;
        if (self->m_maoliang) self->m_maoliang->transform()->setPosition({0, -4, 2});
        dayscript::moveTo(self->m_Odog.get(), -2, -3.3f, 3);
    });
    s.insertCallback(3.05f, [self] {
        if (self) playClip(self->m_Odog.get(), "dogeat");
    });
    s.insertCallback(4.05f, [self] {
        if (!self) return;
        playClip(self->m_maoliang.get(), "fullToEmpty");
        if (self->m_OCat) self->m_OCat->transform()->setLocalScale({1.2f, 1.2f, 1});
        if (OBJCatController* c = self->cat()) c->catStayedOnGuizi();
    });
    s.insertCallback(5.05f, [] {
        if (GameManager::instance) GameManager::instance->GameLose(12, 3);
    });
}

// Lose story (12, 2): the uncle comes out and laughs.
void Day12Controller::rowOfUncles() {
    if (auto* uncle = m_ODashu ? m_ODashu->getComponent<OBJdashuController>() : nullptr) uncle->playShow();
    if (DaysController* d = days()) d->GameLock();
    eng::tw::sequence(gameObject()).insertCallback(2.5f, [] {
        if (GameManager::instance) GameManager::instance->GameLose(12, 2);
    });
}

// Lose story (12, 1): a bomb drops in, swells and goes off.
void Day12Controller::rowOfBombs() {
    if (DaysController* d = days()) d->GameLock();
    eng::Ref<Day12Controller> self(this);
    auto& s = eng::tw::sequence(gameObject());
    s.insertCallback(0.05f, [self] {
        if (self && self->m_bomb) self->m_bomb->transform()->setPosition({0, -3.28f, 2});
    });
    s.insertCallback(1.05f, [self] {
        if (!self || !self->m_bomb) return;
        eng::GameObject* b = self->m_bomb.get();
        if (auto* bomb = b->getComponent<OBJbombController>())
            bomb->playBomb();
        else
            eng::log(b->name + ": no OBJbombController");
        eng::tw::scale(b->transform(), {2, 2, 1}, 0.5f).setEase(eng::Ease::InOutElastic);
        if (SoundManager::instance) SoundManager::instance->effect_Bomb();
    });
    s.insertCallback(2.05f, [] {
        if (GameManager::instance) GameManager::instance->GameLose(12, 1);
    });
}

void Day12Controller::CatClicked(const Notification&) {
    OBJCatController* c = cat();
    if (!c || c->mGameActorsState != CatState::ActorReadyToWin) return;
    eng::Ref<Day12Controller> self(this);
    auto& s = eng::tw::sequence(gameObject());
    s.insertCallback(0.01f, [self] {
        if (!self) return;
        eng::GameObject* g = self->m_OActorGirl.get();
        playClip(g, "girlDun");
        dayscript::moveTo(g, 0.6189114f, -3.14276f, 0.25f);
        if (g) g->transform()->setLocalScale({1, 1, 1});
    });
    s.insertCallback(1.01f, [] {
        if (GameManager::instance) GameManager::instance->GameClear();
    });
}

void Day12Controller::onDragEventHandle(const Notification& note) {
    DaysController* d = days();
    if (!d || !d->initedFlag) return;
    DayDrop drop;
    if (!dayscript::readDrop(note, drop)) return;
    d->GameLock();
    // Nothing is of use today: everything goes back to the bar, which lifts the lock.
    eng::Ref<eng::GameObject> item(drop.item);
    eng::tw::sequence(gameObject()).insertCallback(dayscript::kConsumeDelay, [item] {
        dayscript::handBack(item.get());
    });
}

ENG_REGISTER(Day12Controller, Component, t) {
    t.field("m_OActorGirl", &Day12Controller::m_OActorGirl)
        .field("m_OCat", &Day12Controller::m_OCat)
        .field("m_ODashu", &Day12Controller::m_ODashu)
        .field("m_Odog", &Day12Controller::m_Odog)
        .field("m_maoliang", &Day12Controller::m_maoliang)
        .field("m_bomb", &Day12Controller::m_bomb)
        .handler("CatClicked", &Day12Controller::CatClicked)
        .handler("onDragEventHandle", &Day12Controller::onDragEventHandle)
        .handler("ThreeSameHandle", &Day12Controller::ThreeSameHandle);
}
