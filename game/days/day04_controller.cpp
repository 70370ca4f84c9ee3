/*
 * Runs the day around one counter, catInWeiboluClickedNum. Dropping the frozen food puts it in the
 * oven and sets maoliangInWeibolu, the flag without which neither clock taps nor door openings
 * have an effect. Each tap while the door is not open raises the counter, and opening the door
 * reads it to choose between part thawed, done and burnt. The done case swaps in m_OMaoLiangNomal
 * and sends it to the bar; food dropped on the cat then ends in clear().
 */
#include "game/days/day04_controller.h"

#include "engine/core/log.h"
#include "engine/reflect/registry.h"
#include "game/core/sound_manager.h"
#include "game/level/days_controller.h"
#include "game/objects/devices_timed.h"
#include "game/objects/furniture_cupboards.h"
#include "game/objects/obj_can_pick_up_actor_controller.h"
#include "game/objects/obj_cat_controller.h"
#include "game/objects/obj_maoliang.h"

using OvenState = OBJWeiboluController::WeiboluState;

void Day04Controller::begin() {
    observe({"CatClicked", "onDragEventHandle", "onTimeClicked", "onWeiboluOpen", "onWeiboluClose"});
    shell().setLeftBtnDisable();
    shell().setRightBtnDisable();
}

OBJWeiboluController& Day04Controller::oven() const {
    return *m_Oweibolu.as<OBJWeiboluController>();
}

// A tap on the cat changes nothing today; the empty handler stands behind the name that begin()
// observes.
void Day04Controller::CatClicked(const Notification&) {}

void Day04Controller::onDragEventHandle(const Notification& note) {
    // clang-format off
    dropTable(note, {
        {"Imageitem09IceMaoLiang", {"OBJWeibolu"}, [this](const Drop& d) { frozenFoodIntoOven(d); }},
        {"Imageitem08Maoliang", {"OBJCat"}, [this](const Drop& d) { foodOnCat(d); }},
    });
    // clang-format on
}

// The door opens, the food goes in, the door shuts on it and the clock starts counting from nothing.
void Day04Controller::frozenFoodIntoOven(const Drop& d) {
    // The steps run after this call has returned, so they capture their own Actor and not the
    // reference d.
    const Actor food = d.item;
    Script s = script();
    s.at(0.05f, [this, food] {
        eng::log("首先打开微波炉");
        if (oven().mWeiboluState == OvenState::weibolu_Closed) oven().playOpenGate();
        oven().itemsContained = food.get();
        // onWeiboluOpen reaches the food through this field, so it has to be set together with the
        // maoliangInWeibolu flag below.
        m_OMaoLiang = food;
        food.setScale({0.5f, 0.5f, 0.5f}).placeAt({2.3f, 0.8f, 2});
        maoliangInWeibolu = true;
    });
    s.at(2.05f, [this] {
        oven().playCloseGate();
        m_Oclock.as<clockController>()->clickedTimes = 0;
        unlock();
    });
}

void Day04Controller::foodOnCat(const Drop& d) {
    m_OCat.collider(false);
    // No unlock follows: the script ends in clear(), two seconds after the food is gone.
    lock();
    const Actor food = d.item;
    Script s = script();
    s.at(0.1f, [this, food] {
        food.destroy();
        m_OCat.as<OBJCatController>()->cathappymusic();
        if (SoundManager::instance) SoundManager::instance->effect_CatHappy();
    });
    s.at(2.1f, [this] { clear(); });
}

void Day04Controller::onTimeClicked(const Notification&) {
    if (!maoliangInWeibolu || oven().mWeiboluState == OvenState::weibolu_Opend) return;
    ++catInWeiboluClickedNum;
    // With kThawTaps at 4, taps one to four only count. The fifth makes 5 > 4, and the next
    // opening of the door takes the burnt branch.
    if (catInWeiboluClickedNum > kThawTaps) oven().playFinished();
}

// The count picks the outcome. Opened after two taps, n is 2, the food thaws by that much and the
// count stays at 2; two more taps and a second opening give n = 4, which is done. Five or more is
// burnt, and zero leaves the food as it was.
void Day04Controller::onWeiboluOpen(const Notification&) {
    eng::log("onWeiboluOpen");
    if (!maoliangInWeibolu) return;
    const int n = catInWeiboluClickedNum;
    if (n == 0) return;
    auto* food = m_OMaoLiang.as<OBJmaoliang>();
    if (n < kThawTaps) {
        // Not done yet: it thaws part way and stays in; the count goes on after the door shuts.
        lock();
        if (food) food->maoliangIceToWater(n);
        unlock();
        return;
    }
    lock();
    Script s = script();
    if (n == kThawTaps) {
        s.at(0.1f, [this] {
            if (auto* f = m_OMaoLiang.as<OBJmaoliang>()) f->maoliangIceToWater(kThawTaps);
        });
        s.at(2.1f, [this] {
            m_OMaoLiang.destroy();
            // The oven must let go of the destroyed food, and clearing the flag below makes later
            // clock taps and door openings return early.
            oven().itemsContained.reset();
            m_OMaoLiangNomal.show();
            toBar(m_OMaoLiangNomal);
            maoliangInWeibolu = false;
            unlock();
        });
        return;
    }
    // Lose story (4, 1): cooked too long, the food burns.
    s.at(0.1f, [this] {
        if (auto* f = m_OMaoLiang.as<OBJmaoliang>()) f->maoliangsmoke();
        // The burnt food stays in the scene until lose() at 2.1 s, but without its pick-up
        // component.
        if (auto* pick = m_OMaoLiang.as<OBJCanPickUpActorController>()) m_OMaoLiang.get()->removeComponent(pick);
        if (SoundManager::instance) SoundManager::instance->effect_catsmoke();
    });
    s.at(2.1f, [this] { lose(1); });
}

void Day04Controller::onWeiboluClose(const Notification&) {
    eng::log("onWeiboluClose");
}

// The cat, clock and oven are required with their components because the code above dereferences
// them without a check. m_OMaoLiang is filled in during play, so its components are tested for
// null at each use.
ENG_REGISTER(Day04Controller, DayController, t) {
    t.field("m_OActorGirl", &Day04Controller::m_OActorGirl)
        .field("m_ODashu", &Day04Controller::m_ODashu)
        .field("m_OCat", &Day04Controller::m_OCat)
        .required<OBJCatController>()
        .field("m_Odog", &Day04Controller::m_Odog)
        .field("m_Oclock", &Day04Controller::m_Oclock)
        .required<clockController>()
        .field("m_Oweibolu", &Day04Controller::m_Oweibolu)
        .required<OBJWeiboluController>()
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
