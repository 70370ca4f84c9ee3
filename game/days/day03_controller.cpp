#include "game/days/day03_controller.h"

#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/reflect/registry.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "game/core/game_manager.h"
#include "game/core/notification_center.h"
#include "game/level/days_controller.h"
#include "game/objects/actor_clips.h"
#include "game/objects/day_script.h"
#include "game/objects/devices_food_bowl.h"
#include "game/objects/obj_cat_controller.h"
#include "game/objects/obj_dashu_controller.h"

using CatState = OBJCatController::GameActorsState;

namespace {
void lose(int story) {
    if (GameManager::instance) GameManager::instance->GameLose(3, story);
}
}  // namespace

DaysController* Day03Controller::days() const {
    return gameObject()->getComponent<DaysController>();
}

OBJCatController* Day03Controller::cat() const {
    return m_OCat ? m_OCat->getComponent<OBJCatController>() : nullptr;
}

void Day03Controller::catCollider(bool on) {
    if (auto* box = m_OCat ? m_OCat->getComponent<eng::BoxCollider>() : nullptr) box->setEnabled(on);
}

void Day03Controller::start() {
    NotificationCenter* center = NotificationCenter::DefaultCenter();
    center->AddObserver(this, "CatClicked");
    center->AddObserver(this, "onDragEventHandle");
}

void Day03Controller::CatClicked(const Notification&) {
    OBJCatController* c = cat();
    if (!c) return;
    DaysController* d = days();
    eng::Ref<Day03Controller> self(this);
    if (c->mGameActorsState == CatState::ActorReadyToWin) {
        eng::GameObject* girl = m_OActorGirl.get();
        if (isPlayingClip(girl, "girlDuanZheMaoLiang") || isPlayingClip(girl, "girlDun")) return;
        if (d) d->GameLock();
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
    } else if (c->mGameActorsState == CatState::ActorsStayOnGuizi) {
        // Lose story (3, 3): the girl climbs after the cat.
        if (d) d->GameLock();
        auto& s = eng::tw::sequence(gameObject());
        s.insertCallback(0.01f, [self] {
            if (!self) return;
            playClip(self->m_OActorGirl.get(), "girlDuanZheMaoLiang");
            dayscript::moveTo(self->m_OActorGirl.get(), 2.9f, -1, 3);
        });
        s.insertCallback(3.01f, [self] {
            if (!self) return;
            if (OBJCatController* cc = self->cat()) cc->catStayedOnGuizi();
            if (eng::GameObject* g = self->m_OActorGirl.get()) {
                playClip(g, "girlJump");
                eng::tw::jump(g->transform(), {2.9f, -1, 0}, 0.3f, 3, 2.5f).setOwner(self->gameObject());
            }
        });
        s.insertCallback(6.01f, [] { lose(3); });
    }
}

void Day03Controller::onDragEventHandle(const Notification& note) {
    DayDrop drop;
    if (!dayscript::readDrop(note, drop)) return;
    if (DaysController* d = days()) d->GameLock();
    const std::string& target = drop.target->name;
    if (target == "OBJdashu") {
        if (drop.prefix == "Imageitem06Jiandao")
            scissorsOnUncle(drop.item);
        else
            handBackLater(drop.item);
    } else if (drop.prefix == "Imageitem07doumaobang" && target == "OBJCat") {
        featherStickOnCat(drop.item);
    } else if (drop.prefix == "Imageitem05Zhentou02" && target == "OBJempty") {
        pillowOnLandingSpot(drop.item);
    } else if (drop.prefix == "Imageitem08Maoliang" && (target == "OBJempty" || target == "OBJCat")) {
        if (isZhenTouReady)
            handBackLater(drop.item);
        else
            foodOffered(drop.item);
    } else {
        handBackLater(drop.item);
    }
}

// The bar lifts the lock when the item is back.
void Day03Controller::handBackLater(eng::GameObject* item) {
    eng::Ref<eng::GameObject> it(item);
    eng::tw::sequence(gameObject()).insertCallback(dayscript::kConsumeDelay, [it] { dayscript::handBack(it.get()); });
}

// Lose story (3, 4): the uncle's show; the input stays locked under the lose overlay.
void Day03Controller::scissorsOnUncle(eng::GameObject* item) {
    if (auto* uncle = m_ODashu ? m_ODashu->getComponent<OBJdashuController>() : nullptr) uncle->playShow();
    dayscript::consume(item);
    eng::tw::sequence(gameObject()).insertCallback(2.5f, [] { lose(4); });
}

// The girl teases with the stick; the cat jumps down and lands on the pillow if it lies there, or hurts itself.
void Day03Controller::featherStickOnCat(eng::GameObject* item) {
    catCollider(false);
    if (item) eng::World::current().destroy(item);
    if (DaysController* d = days()) d->GameLock();
    eng::Ref<Day03Controller> self(this);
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
        if (OBJCatController* c = self->cat()) {
            c->catStayedOnGuizi();
            eng::Transform* t = c->transform();
            t->setPosition(t->position() + eng::Vec3{0, -0.2f, 0});
        }
    });
    s.insertCallback(5.01f, [self] {
        if (!self) return;
        if (OBJCatController* c = self->cat()) c->catJumpDownGuizi();
        if (eng::TransformTween* jump = dayscript::moveTo(self->m_OCat.get(), 2.4f, -2.4f, 1))
            jump->setEase(eng::Ease::OutSine);
    });
    s.insertCallback(6.01f, [self] {
        if (!self || self->isZhenTouReady) return;
        if (OBJCatController* c = self->cat()) c->catFailGuizi();
    });
    s.insertCallback(7.01f, [self] {
        if (!self) return;
        if (!self->isZhenTouReady) {
            lose(2);
            return;
        }
        if (OBJCatController* c = self->cat()) c->mGameActorsState = CatState::ActorReadyToWin;
        self->catCollider(true);
        if (DaysController* d = self->days()) d->GameUnLock();
    });
}

// The pillow stays where it was dropped, on the landing spot.
void Day03Controller::pillowOnLandingSpot(eng::GameObject* item) {
    isZhenTouReady = true;
    if (DaysController* d = days()) d->GameUnLock();
    if (!item) return;
    item->transform()->setPosition({2.4f, -2.8f, 2});
    // It lies on the floor: the cat lands on it, so it draws behind the cat.
    auto* picture = item->getComponent<eng::SpriteRenderer>();
    auto* catPicture = m_OCat ? m_OCat->getComponent<eng::SpriteRenderer>() : nullptr;
    if (picture && catPicture) picture->sortingOrder = catPicture->sortingOrder - 1;
}

// Lose story (3, 1): the dog smells the food, comes and eats it; the cat looks on from above.
void Day03Controller::foodOffered(eng::GameObject* item) {
    eng::Ref<Day03Controller> self(this);
    eng::Ref<eng::GameObject> food(item);
    auto& s = eng::tw::sequence(gameObject());
    s.insertCallback(0.05f, [self, food] {
        if (!self) return;
        eng::log("dog catoon");
        if (food) {
            food->transform()->setPosition({0, -4, 2});
            bowl::dress(food.get(), "full");
        }
        dayscript::moveTo(self->m_Odog.get(), -2, -3.3f, 3);
    });
    s.insertCallback(3.05f, [self] {
        if (self) playClip(self->m_Odog.get(), "dogeat");
    });
    s.insertCallback(4.05f, [self, food] {
        if (!self) return;
        if (food) playClip(food.get(), "fullToEmpty");
        if (OBJCatController* c = self->cat()) {
            c->transform()->setLocalScale({1.2f, 1.2f, 1});
            c->catStayedOnGuizi();
        }
    });
    s.insertCallback(5.05f, [] { lose(1); });
}

ENG_REGISTER(Day03Controller, Component, t) {
    t.field("m_OActorGirl", &Day03Controller::m_OActorGirl)
        .field("m_ODashu", &Day03Controller::m_ODashu)
        .field("m_OCat", &Day03Controller::m_OCat)
        .field("m_Odog", &Day03Controller::m_Odog)
        .field("isZhenTouReady", &Day03Controller::isZhenTouReady)
        .handler("CatClicked", &Day03Controller::CatClicked)
        .handler("onDragEventHandle", &Day03Controller::onDragEventHandle);
}
