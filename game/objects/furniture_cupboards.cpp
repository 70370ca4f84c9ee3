/*
 * Gives each openable piece its own door sound, its own contents and the notification its taps
 * send. A tap enters through onTap, which runs hitObjState of the shared base; the base works the
 * clip and state and calls back into doorSound and showContents. Pieces that announce taps post
 * after that step, while the microwave posts from afterStep, so its door is also announced when a
 * day works it through hitObjState. The registrations at the end tie text keys to the fields.
 */
#include "game/objects/furniture_cupboards.h"

#include "engine/reflect/registry.h"
#include "game/core/notification_center.h"
#include "game/core/sound_manager.h"
#include "game/objects/devices_props.h"

namespace {
void post(eng::Component* sender, const char* name) {
    NotificationCenter::DefaultCenter()->PostNotification(sender, name);
}
}  // namespace

// --- cupboards ------------------------------------------------------------------------------------------------

void OBJguiziController::doorSound() {
    playSound(effect_opengate, "effect_opengate");
}
// The second object comes and goes with the first; an empty cupboard shows nothing.
void OBJguiziController::showContents(bool on) {
    // This guard covers both objects: with only item02Contained bound, nothing is shown or hidden.
    if (!itemsContained) return;
    contentsLater(itemsContained, on, false);
    contentsLater(item02Contained, on, true);
}

void OBJguiziCanCloseController::onTap() {
    // The step comes before the notification, so observers hear of the tap once hitObjState has
    // returned. Its outcome is not checked, and the post follows in any case.
    hitObjState();
    post(rectSender(), "onOBJGuiziClicked");
}
void OBJguiziCanCloseController::doorSound() {
    // The click comes from the shared sound manager, and without an instance the door works
    // silently.
    if (SoundManager::instance) SoundManager::instance->effect_YouxijiBtn();
}
void OBJguiziCanCloseController::showContents(bool on) {
    contentsLater(itemsContained, on, false);
}

void OBJguizi02Controller::onTap() {
    hitObjState();
    // Observers must register for this exact text, with 03 in it, although the class name has 02.
    post(rectSender(), "onOBJGuizi03Clicked");
}
void OBJguizi02Controller::doorSound() {
    playSound(effect_opengate, "effect_opengate");
}
void OBJguizi02Controller::showContents(bool on) {
    contentsLater(itemsContained, on, true);
    // The group gets the same on value as the single item, so closing hides what opening showed.
    // An empty group adds nothing.
    for (const auto& item : itemsContainedGroup) contentsLater(item, on, true);
}

// --- the fridge and the cat box -------------------------------------------------------------------------------

void OBJbingxiangController::onTap() {
    hitObjState();
    post(rectSender(), "onBingxiangClicked");
}
void OBJbingxiangController::doorSound() {
    playSound(effect_opengate, "effect_opengate");
}
void OBJbingxiangController::showContents(bool on) {
    // The header's setItemVisiable and setItemUnVisiable also come through here, so a day that
    // calls them gets the same change as a tap, without the clip or the sound.
    contentsLater(itemsContained, on, true);
}

// The lid creaks when it is half way, not when the clip starts.
void OBJmaoxiangziController::doorSound() {
    // The contents delay given to the base is 0.2 s and this one is 0.5 s, so the creak comes 0.3
    // s after the contents change.
    playSound(effect_opengate, "effect_opengate", kSoundDelay);
}
void OBJmaoxiangziController::showContents(bool on) {
    contentsLater(itemsContained, on, true);
}

// --- doors and the sofa ---------------------------------------------------------------------------------------

void OBJdoorController::onTap() {
    hitObjState();
    // With no qukuanjiController on this object the sender is null and the notification is still
    // posted, so an observer must not count on having a sender.
    post(gameObject()->getComponent<qukuanjiController>(), "DoorClicked");
}
void OBJdoorController::doorSound() {
    playSound(effect_opengate, "effect_opengate");
}
void OBJdoorController::showContents(bool on) {
    contentsLater(itemsContained, on, false);
}

void OBJbangongshidoor::doorSound() {
    playSound(effect_opengate, "effect_opengate");
}
void OBJbangongshidoor::showContents(bool on) {
    contentsLater(itemsContained, on, false);
}

void OBJSofaController::doorSound() {
    playSound(effect_opengate, "effect_opengate");
}

// --- the microwave --------------------------------------------------------------------------------------------

void OBJWeiboluController::afterStep(Door now) {
    // The door state after the step picks the name: a closed microwave that has just opened
    // arrives as Door::open and posts "onWeiboluOpen".
    post(this, now == Door::open ? "onWeiboluOpen" : "onWeiboluClose");
}
void OBJWeiboluController::doorSound() {
    playSound(effect_opengate, "effect_opengate");
}
void OBJWeiboluController::showContents(bool on) {
    contentsLater(itemsContained, on, true);
}
void OBJWeiboluController::playFinished() {
    playSound(effect_finished, "effect_finished");
}

// --- registration ---------------------------------------------------------------------------------------------

ENG_REGISTER(OBJguiziController, OpenableCupboard, t) {
    // start() sets mGuiziState to closed, so a value given through this key lasts only until then.
    t.field("mGuiziState", &OBJguiziController::mGuiziState)
        .field("effect_opengate", &OBJguiziController::effect_opengate)
        .field("itemsContained", &OBJguiziController::itemsContained)
        .field("item02Contained", &OBJguiziController::item02Contained);
}
ENG_REGISTER(OBJguiziCanCloseController, OpenableCupboard, t) {
    t.field("mGuiziState", &OBJguiziCanCloseController::mGuiziState)
        .field("effect_opengate", &OBJguiziCanCloseController::effect_opengate)
        .field("itemsContained", &OBJguiziCanCloseController::itemsContained);
}
ENG_REGISTER(OBJguizi02Controller, OpenableCupboard, t) {
    // This class does not override start(), which leaves the value given here as the starting
    // state.
    t.field("mGuiziState", &OBJguizi02Controller::mGuiziState)
        .field("effect_opengate", &OBJguizi02Controller::effect_opengate)
        .field("itemsContained", &OBJguizi02Controller::itemsContained)
        .field("itemsContainedGroup", &OBJguizi02Controller::itemsContainedGroup);
}
ENG_REGISTER(OBJbingxiangController, Openable, t) {
    t.field("mBingXiangState", &OBJbingxiangController::mBingXiangState)
        .field("effect_opengate", &OBJbingxiangController::effect_opengate)
        .field("itemsContained", &OBJbingxiangController::itemsContained);
}
ENG_REGISTER(OBJmaoxiangziController, OpenableCupboard, t) {
    t.field("mMaoXiangZiState", &OBJmaoxiangziController::mMaoXiangZiState)
        .field("effect_opengate", &OBJmaoxiangziController::effect_opengate)
        .field("itemsContained", &OBJmaoxiangziController::itemsContained);
}
ENG_REGISTER(OBJdoorController, OpenableCupboard, t) {
    t.field("mDoorState", &OBJdoorController::mDoorState)
        .field("effect_opengate", &OBJdoorController::effect_opengate)
        .field("itemsContained", &OBJdoorController::itemsContained);
}
ENG_REGISTER(OBJbangongshidoor, OpenableCupboard, t) {
    t.field("mDoorState", &OBJbangongshidoor::mDoorState)
        .field("effect_opengate", &OBJbangongshidoor::effect_opengate)
        .field("itemsContained", &OBJbangongshidoor::itemsContained);
}
ENG_REGISTER(OBJSofaController, Openable, t) {
    // The key is the same as the microwave's but the numbers differ: here 0 is open and 1 closed,
    // there 0 is disabled, 1 open and 2 closed.
    t.field("mWeiboluState", &OBJSofaController::mWeiboluState)
        .field("effect_opengate", &OBJSofaController::effect_opengate);
}
ENG_REGISTER(OBJWeiboluController, Openable, t) {
    t.field("mWeiboluState", &OBJWeiboluController::mWeiboluState)
        .field("isEnableTouch", &OBJWeiboluController::isEnableTouch)
        .field("effect_opengate", &OBJWeiboluController::effect_opengate)
        .field("effect_finished", &OBJWeiboluController::effect_finished)
        .field("itemsContained", &OBJWeiboluController::itemsContained);
}
