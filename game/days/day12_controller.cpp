#include "game/days/day12_controller.h"

#include "engine/core/log.h"
#include "engine/reflect/registry.h"
#include "game/core/sound_manager.h"
#include "game/level/cast_moves.h"
#include "game/level/days_controller.h"
#include "game/objects/arcade.h"
#include "game/objects/devices_props.h"
#include "game/objects/obj_cat_controller.h"
#include "game/objects/obj_dashu_controller.h"

using CatState = OBJCatController::GameActorsState;
using Picture = LineItemController::ItemContent;

void Day12Controller::begin() {
    observe({"CatClicked", "onDragEventHandle", "ThreeSameHandle"});
    shell().setLeftBtnDisable();
    shell().setRightBtnDisable();
}

OBJCatController& Day12Controller::cat() const {
    return *m_OCat.as<OBJCatController>();
}

void Day12Controller::ThreeSameHandle(const Notification& note) {
    auto* picture = dynamic_cast<LineItemController*>(note.sender.get());
    if (!picture) return;
    eng::log(LineItemController::contentName(picture->m_itemContent));
    switch (picture->m_itemContent) {
        case Picture::itemCat:
            return rowOfCats();
        case Picture::itemDog:
            return rowOfDogs();
        case Picture::itemDashu:
            return rowOfUncles();
        case Picture::itemBomb:
            return rowOfBombs();
    }
}

// The cat runs down to the girl's feet and waits to be tapped.
void Day12Controller::rowOfCats() {
    lock();
    Script s = script();
    s.at(0.05f, [this] {
        cat().catRun();
        m_OCat.moveTo(0, -3.6f, 2);
    });
    s.at(2.05f, [this] {
        cat().play01();
        cat().mGameActorsState = CatState::ActorReadyToWin;
        unlock();
    });
}

// Lose story (12, 3): the dog walks to the cat's food and eats it all; the cat, fed up, climbs away.
void Day12Controller::rowOfDogs() {
    lock();
    Script s = script();
    s.at(0.05f, [this] {
        m_maoliang.placeAt({0, -4, 2});
        m_Odog.moveTo(-2, -3.3f, 3);
    });
    s.at(3.05f, [this] { m_Odog.play("dogeat"); });
    s.at(4.05f, [this] {
        m_maoliang.play("fullToEmpty");
        m_OCat.setScale({1.2f, 1.2f, 1});
        cat().catStayedOnGuizi();
    });
    s.at(5.05f, [this] { lose(3); });
}

// Lose story (12, 2): the uncle comes out and laughs.
void Day12Controller::rowOfUncles() {
    m_ODashu.as<OBJdashuController>()->playShow();
    lock();
    after(2.5f, [this] { lose(2); });
}

// Lose story (12, 1): a bomb drops in, swells and goes off.
void Day12Controller::rowOfBombs() {
    lock();
    Script s = script();
    s.at(0.05f, [this] { m_bomb.placeAt({0, -3.28f, 2}); });
    s.at(1.05f, [this] {
        m_bomb.as<OBJbombController>()->playBomb();
        m_bomb.scaleTo({2, 2, 1}, 0.5f, eng::Ease::InOutElastic);
        if (SoundManager::instance) SoundManager::instance->effect_Bomb();
    });
    s.at(2.05f, [this] { lose(1); });
}

// No lock: the cat waits at her feet. She kneels facing it, keeping the size the scene gave her.
void Day12Controller::CatClicked(const Notification&) {
    if (cat().mGameActorsState != CatState::ActorReadyToWin) return;
    Script s = script();
    cast::girlKneelsBeside(s, m_OActorGirl, {0.6189114f, -3.14276f}, cast::Side::right);
    s.at(1.01f, [this] { clear(); });
}

// Nothing is of use today: everything goes back to the bar, which lifts the lock.
void Day12Controller::onDragEventHandle(const Notification& note) {
    if (!dragsBegun()) return;
    dropTable(note, {});
}

ENG_REGISTER(Day12Controller, DayController, t) {
    t.field("m_OActorGirl", &Day12Controller::m_OActorGirl)
        .required()
        .field("m_OCat", &Day12Controller::m_OCat)
        .required<OBJCatController>()
        .field("m_ODashu", &Day12Controller::m_ODashu)
        .required<OBJdashuController>()
        .field("m_Odog", &Day12Controller::m_Odog)
        .field("m_maoliang", &Day12Controller::m_maoliang)
        .field("m_bomb", &Day12Controller::m_bomb)
        .required<OBJbombController>()
        .handler("CatClicked", &Day12Controller::CatClicked)
        .handler("onDragEventHandle", &Day12Controller::onDragEventHandle)
        .handler("ThreeSameHandle", &Day12Controller::ThreeSameHandle);
}
