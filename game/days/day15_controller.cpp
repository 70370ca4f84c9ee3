#include "game/days/day15_controller.h"

#include "engine/reflect/registry.h"
#include "engine/render/sprite_renderer.h"
#include "game/level/days_controller.h"
#include "game/objects/obj_cat_controller.h"
#include "game/objects/obj_dashu_controller.h"
#include "game/objects/obj_dog_controller.h"
#include "game/objects/obj_shizi_controller.h"

namespace {
constexpr float kDogY = -2.445363f;
constexpr eng::Vec3 kOffLeft{-12, kDogY, 2};
constexpr float kBoneY = -2.85f, kItemY = -3.51f;
constexpr eng::Vec3 kBesideTheDog{-2.38f, -1.05f, -0.08f};  // where a brought thing is set down, in the dog's space
}  // namespace

void Day15Controller::begin() {
    observe({"DogClicked", "onDragEventHandle", "SceneChange"});
    shell().setLeftBtnDisable();
    shell().setRightBtnDisable();
}

OBJDogController& Day15Controller::dog() const {
    return *m_Odog.as<OBJDogController>();
}

void Day15Controller::DogClicked(const Notification&) {
    dog().effect_DogJiao();
}

void Day15Controller::onDragEventHandle(const Notification& note) {
    // clang-format off
    dropTable(note, {
        {"Imageitem22gutou", {"OBJdog"}, [this](const Drop& d) { boneOnDog(d); }},
        {"Imageitem21bra", {"OBJdog"}, [this](const Drop& d) { braOnDog(d); }},
        {"Imageitem23xianglian", {"OBJdog"}, [this](const Drop& d) { necklaceOnDog(d); }},
        {"Imageitem26mianhua", {"OBJdog"}, [this](const Drop& d) { cottonOnDog(d); }},
        {"Imageitem24maomao", {"OBJdog"}, [this](const Drop& d) { furOnDog(d); }},
    });
    // clang-format on
}

DayController::Script Day15Controller::fetch(const Actor& item, float itemY, bool behindTheDog, eng::Vec3 runTo,
                                             float runTime) {
    item.placeLocal({0.37f, itemY, 0}).reparent(m_Odog);
    if (behindTheDog)
        if (auto* picture = item.as<eng::SpriteRenderer>()) picture->sortingOrder = 5;
    lock();
    Script s = script();
    s.at(1, [this, item] {
        item.setScale({-1, 1, 1}).placeLocal({1.69f, -0.4046369f, 2});
        m_Odog.faceLeft();
        dog().dogeat();
    });
    s.at(2, [this, item, runTo, runTime] {
        item.placeLocal({1.86f, 0.54f, 2});
        dog().dogwalk();
        m_Odog.moveToWorld(runTo, runTime);
    });
    return s;
}

void Day15Controller::comeBack(const Actor& item, eng::Vec3 to, float seconds, const Actor& brought) {
    item.destroy();
    m_Odog.faceRight();
    dog().dogwalk();
    m_Odog.moveToWorld(to, seconds);
    brought.show();
}

void Day15Controller::sitDown(float z) {
    dog().dogsit();
    m_Odog.placeLocal({2.23643f, kDogY, z}).faceRight();
}

// Lose story (15, 1): the dog runs off with the bone and does not come back.
void Day15Controller::boneOnDog(const Drop& d) {
    fetch(d.item, kBoneY, true, {-24.87f, kDogY, 2}, 5).at(3.5f, [this] { lose(1); });
}

// Lose story (15, 2): the dog comes back with the uncle, who runs away in shame.
void Day15Controller::braOnDog(const Drop& d) {
    const Actor bra = d.item, uncle = m_Odog.child("OBJdashu");
    Script s = fetch(bra, kItemY, true, kOffLeft, 2);
    s.at(4, [this, bra, uncle] { comeBack(bra, {1.730031f, kDogY, 2}, 3, uncle); });
    s.at(7.1f, [this, uncle] {
        sitDown(2);
        if (auto* u = uncle.as<OBJdashuController>()) u->dashuRun();
        uncle.moveToWorld(kOffLeft, 3);
    });
    s.at(9.1f, [this] { lose(2); });
}

// Lose story (15, 3): the dog dashes off to the right with the necklace, and the lion walks in and roars.
void Day15Controller::necklaceOnDog(const Drop& d) {
    const Actor necklace = d.item;
    Script s = fetch(necklace, kItemY, true, kOffLeft, 2);
    s.at(4, [this, necklace] { comeBack(necklace, {12, -1.5f, 2}, 1.5f, {}); });
    s.at(4.5f, [this] { m_shizi.moveToWorld({0, -0.6f, 2}, 2); });
    s.at(6.5f, [this] { m_shizi.as<OBJshiziController>()->Play_shizi_walk_angry(); });
    s.at(8.5f, [this] { lose(3); });
}

// The dog brings back the pillow the cat sleeps on, and a tuft of its fur lies there to be picked up.
void Day15Controller::cottonOnDog(const Drop& d) {
    const Actor cotton = d.item, pillow = m_Odog.child("Imageitem05Zhentou02");
    Script s = fetch(cotton, kItemY, false, kOffLeft, 2);
    s.at(4, [this, cotton, pillow] { comeBack(cotton, {0.8225144f, kDogY, 2}, 3, pillow); });
    s.at(7.1f, [this, pillow] {
        sitDown(0);
        pillow.placeLocal(kBesideTheDog).reparent(gameObject());
        isZhenTouReady = true;
        m_maomao.show();
        unlock();
    });
}

// The fur puts the dog on the cat's trail: it comes back with the cat, which sits down. The win.
void Day15Controller::furOnDog(const Drop& d) {
    const Actor fur = d.item;
    Script s = fetch(fur, kItemY, false, kOffLeft, 2);
    s.at(4, [this, fur] { comeBack(fur, {1.730031f, kDogY, 2}, 3, m_OCat); });
    s.at(7.1f, [this] {
        sitDown(2);
        m_OCat.placeLocal(kBesideTheDog);
        m_OCat.as<OBJCatController>()->catsitdown();
    });
    s.at(8.1f, [this] { clear(); });
}

void Day15Controller::SceneChange(const Notification& note) {
    logPane(note);
}

ENG_REGISTER(Day15Controller, DayController, t) {
    t.field("m_Odog", &Day15Controller::m_Odog)
        .required<OBJDogController>()
        .field("m_OCat", &Day15Controller::m_OCat)
        .required<OBJCatController>()
        .field("m_shizi", &Day15Controller::m_shizi)
        .required<OBJshiziController>()
        .field("m_maomao", &Day15Controller::m_maomao)
        .required()
        .field("isZhenTouReady", &Day15Controller::isZhenTouReady)
        .handler("DogClicked", &Day15Controller::DogClicked)
        .handler("onDragEventHandle", &Day15Controller::onDragEventHandle)
        .handler("SceneChange", &Day15Controller::SceneChange);
}
