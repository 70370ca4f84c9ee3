/*
 * Turns a bowl of cat food into cooled water through a chain of drops, with the fridge as the step
 * that needs timing. Bin, bubbles and fridge each swap the dropped bowl for another actor prepared
 * for the next stage. While maoliangInBingxiang is set, onTimeClicked raises
 * maoliangInBingXiangClickedNum, and onBingxiangClicked reads that count to choose the bowl's look
 * and the moment it comes out. The count outlives the stay in the fridge, because waterOnCat later
 * decides by it whether the drink is right.
 */
#include "game/days/day35_controller.h"

#include "engine/reflect/registry.h"
#include "game/core/sound_manager.h"
#include "game/objects/devices_timed.h"
#include "game/objects/furniture_cupboards.h"
#include "game/objects/obj_can_pick_up_actor_controller.h"
#include "game/objects/obj_cat_controller.h"
#include "game/objects/obj_maoliang.h"

using FridgeState = OBJbingxiangController::BingXiangState;
using CatState = OBJCatController::GameActorsState;

void Day35Controller::begin() {
    observe({"CatClicked", "onDragEventHandle", "MaoziClicked", "SceneChange", "onBingxiangClicked", "onTimeClicked"});
    m_OCat.as<OBJCatController>()->mGameActorsState = CatState::ActorNotClicked;
}

// Dereferenced without a check: it relies on the component that the registration below requires on
// m_Obingxiang.
OBJbingxiangController& Day35Controller::fridge() const {
    return *m_Obingxiang.as<OBJbingxiangController>();
}

void Day35Controller::CatClicked(const Notification&) {}

void Day35Controller::SceneChange(const Notification& note) {
    logPane(note);
}

// Only the time the bowl spends behind a shut door cools it.
void Day35Controller::onTimeClicked(const Notification&) {
    if (maoliangInBingxiang && fridge().mBingXiangState == FridgeState::bingxiang_Closed)
        ++maoliangInBingXiangClickedNum;
}

// The fridge has just opened or shut: the bowl shows how cold it has got, and comes out once it is cool or frozen.
void Day35Controller::onBingxiangClicked(const Notification&) {
    // Door movements without a bowl inside are ignored, including those made while waterIntoFridge
    // is still putting it in, as the flag is set last there.
    if (!maoliangInBingxiang || !fridge().itemsContained) return;
    const int n = maoliangInBingXiangClickedNum;
    const Actor bowl = fridge().itemsContained;
    auto* stages = bowl.as<OBJmaoliang>();
    if (n <= 0) return;
    // With kCoolTaps being the four stages named at waterOnCat, counts 1 to 3 only change the look
    // and the bowl stays in; 4 brings it out as the drink, and 5 or more brings out ice.
    if (n < kCoolTaps) {
        if (stages) stages->maoliangWaterToIce(n);
        return;
    }
    lock();
    if (n == kCoolTaps) {
        if (stages) stages->maoliangWaterToIce(kCoolTaps);
        // The delay lets the last stage be seen before the bowl leaves. Clearing the flag then
        // stops the counting, so the count stays at exactly kCoolTaps, as waterOnCat needs.
        after(kOutOfTheFridge, [this, bowl] {
            toBar(bowl);
            unlock();
            maoliangInBingxiang = false;
        });
        return;
    }
    // Every higher count shows the same final stage: seven taps look like five.
    if (stages) stages->maoliangWaterToIce(kCoolTaps + 1);
    after(kOutOfTheFridge, [this, bowl] {
        // Unlike the cooled bowl, the frozen one is not carried on itself: a separate ice actor
        // takes its place in the bar.
        bowl.destroy();
        m_OMaoliangIce.show();
        toBar(m_OMaoliangIce);
        unlock();
        maoliangInBingxiang = false;
    });
}

void Day35Controller::onDragEventHandle(const Notification& note) {
    // clang-format off
    dropTable(note, {
        {"Imageitem41xiannvbang", {"Imageitem50PickedUpCat"}, [this](const Drop& d) { wandOnCat(d); }},
        {"Imageitem08Maoliang", {"OBJlajitong"}, [this](const Drop& d) { foodIntoBin(d); }},
        {"Imageitem53maoliangEmpty", {"effectqipao"}, [this](const Drop& d) { bowlIntoBubbles(d); }},
        {"Imageitem54maoliangWater", {"OBJbingxiang"}, [this](const Drop& d) { waterIntoFridge(d); }},
        {"Imageitem54maoliangWater", {"Imageitem50PickedUpCat"}, [this](const Drop& d) { waterOnCat(d); }},
        {"Imageitem09Ice", {"Imageitem50PickedUpCat"}, [this](const Drop& d) { iceOnCat(d); }},
    }, UpFront::noLock);
    // clang-format on
}

// Lose story (35, 1): a puff of smoke and the cat is a lion.
void Day35Controller::wandOnCat(const Drop& d) {
    d.item.destroy();
    if (SoundManager::instance) SoundManager::instance->effect_catsmoke();
    // With its collider off, the changed cat can no longer be hit by a tap or a drop.
    d.target.play("catToLion").collider(false);
    lock();
    after(1.5f, [this] { lose(1); });
}

// The food goes into the bin and leaves its bowl behind, which goes into the bar.
void Day35Controller::foodIntoBin(const Drop& d) {
    d.item.destroy();
    m_OMaoliangEmpty.show();
    if (auto* bowl = m_OMaoliangEmpty.as<OBJmaoliang>()) bowl->dropmaoliang();
    lock();
    after(1.55f, [this] { toBar(m_OMaoliangEmpty); });
}

void Day35Controller::bowlIntoBubbles(const Drop& d) {
    // The dropped bowl is gone at once; the one with water is another actor, shown for about two
    // seconds before it goes into the bar.
    d.item.destroy();
    m_OMaoliangWater.show();
    after(2.05f, [this] { toBar(m_OMaoliangWater); });
}

// A bowl of water that has been cooled at all is not put back: its count would start from where it stopped.
void Day35Controller::waterIntoFridge(const Drop& d) {
    // Tested before the item is destroyed, so that the refused bowl still exists to go back into
    // the bar.
    if (maoliangInBingXiangClickedNum > 0) return toBar(d.item);
    d.item.destroy();
    lock();
    Script s = script();
    s.at(0.05f, [this] {
        // The fridge is given its bowl before the door is hit, so it already holds it when it
        // opens. This is a second actor that stands in for the one dropped.
        fridge().itemsContained = m_OMaoliangWaterBingXiang.get();
        // The bowl cannot be lifted out by hand; onBingxiangClicked is what moves it to the bar.
        if (auto* pick = m_OMaoliangWaterBingXiang.as<OBJCanPickUpActorController>()) pick->setEnabled(false);
        // A shut fridge is opened, while an open one only needs the bowl shown. Either way the
        // door is open afterwards, so the single hit at 2.05 shuts it.
        if (fridge().mBingXiangState == FridgeState::bingxiang_Closed)
            fridge().hitObjState();
        else
            m_OMaoliangWaterBingXiang.show();
    });
    s.at(2.05f, [this] {
        fridge().hitObjState();
        // The clock's own tally starts afresh; it is separate from the count kept here.
        m_Oclock.as<clockController>()->clickedTimes = 0;
        unlock();
        // Set after the door has been hit, so cooling counts only from the moment the bowl is shut
        // in.
        maoliangInBingxiang = true;
    });
}

// Only water cooled exactly four stages is the drink the cat wants.
void Day35Controller::waterOnCat(const Drop& d) {
    // Fresh water has a count of 0 and goes back into the bar unharmed, so trying it too early
    // costs nothing.
    if (maoliangInBingXiangClickedNum != kCoolTaps) return toBar(d.item);
    d.item.destroy();
    lock();
    Script s = script();
    s.at(0.05f, [this] {
        m_OCat.as<OBJCatController>()->cathappymusic();
        if (SoundManager::instance) SoundManager::instance->effect_CatHappy();
    });
    s.at(2.05f, [this] { clear(); });
}

// Lose story (35, 2): the cat is frozen in a block of ice.
void Day35Controller::iceOnCat(const Drop& d) {
    d.item.destroy();
    lock();
    Script s = script();
    s.at(0.05f, [this] { m_OCat.as<OBJCatController>()->catInIce(); });
    s.at(2.05f, [this] { lose(2); });
}

// The components marked as required are those the code above uses, in several places without a
// null check, such as the cat's, the clock's and the fridge's.
ENG_REGISTER(Day35Controller, DayController, t) {
    t.field("m_OCat", &Day35Controller::m_OCat)
        .required<OBJCatController>()
        .field("m_Obingxiang", &Day35Controller::m_Obingxiang)
        .required<OBJbingxiangController>()
        .field("m_Oclock", &Day35Controller::m_Oclock)
        .required<clockController>()
        .field("m_OMaoliangEmpty", &Day35Controller::m_OMaoliangEmpty)
        .required<OBJmaoliang>()
        .field("m_OMaoliangWater", &Day35Controller::m_OMaoliangWater)
        .required()
        .field("m_OMaoliangWaterBingXiang", &Day35Controller::m_OMaoliangWaterBingXiang)
        .required<OBJmaoliang>()
        .field("m_OMaoliangIce", &Day35Controller::m_OMaoliangIce)
        .required()
        .field("maoliangInBingxiang", &Day35Controller::maoliangInBingxiang)
        .field("maoliangInBingXiangClickedNum", &Day35Controller::maoliangInBingXiangClickedNum)
        .handler("CatClicked", &Day35Controller::CatClicked)
        .handler("onDragEventHandle", &Day35Controller::onDragEventHandle)
        .handler("SceneChange", &Day35Controller::SceneChange)
        .handler("onBingxiangClicked", &Day35Controller::onBingxiangClicked)
        .handler("onTimeClicked", &Day35Controller::onTimeClicked);
}
