#include "game/objects/furniture_cupboards.h"

#include "engine/reflect/registry.h"
#include "game/core/notification_center.h"
#include "game/core/sound_manager.h"
#include "game/objects/actor_clips.h"
#include "game/objects/devices_props.h"
#include "game/objects/furniture_common.h"
#include "game/objects/tap_test.h"

namespace {
void post(eng::Component* sender, const char* name) {
    NotificationCenter::DefaultCenter()->PostNotification(sender, name);
}
}  // namespace

// --- OBJguiziController ---------------------------------------------------------------------------------------

void OBJguiziController::start() {
    layerInt = taptest::actorLayerMask();
    mGuiziState = GuiziState::guizi_Closed;
}
void OBJguiziController::update() {
    if (taptest::tapped(*gameObject(), layerInt)) hitObjState();
}
void OBJguiziController::hitObjState() {
    if (mGuiziState == GuiziState::guizi_Closed) {
        playOpen();
        effect_opengate_play();
        setItemVisiable();
    } else if (mGuiziState == GuiziState::guizi_Opend) {
        playClose();
        effect_opengate_play();
        setItemInVisiable();
    }
}
void OBJguiziController::playOpen() {
    playClip(gameObject(), "open");
    mGuiziState = GuiziState::guizi_Opend;
}
void OBJguiziController::playClose() {
    playClip(gameObject(), "close");
    mGuiziState = GuiziState::guizi_Closed;
}
// The second object comes and goes with the first; an empty cupboard shows nothing.
void OBJguiziController::setItemVisiable() {
    if (!itemsContained) return;
    furniture::setActiveLater(gameObject(), itemsContained, true, kContentsDelay);
    furniture::setActiveLaterIfSet(gameObject(), item02Contained, true, kContentsDelay);
}
void OBJguiziController::setItemInVisiable() {
    if (!itemsContained) return;
    furniture::setActiveLater(gameObject(), itemsContained, false, kContentsDelay);
    furniture::setActiveLaterIfSet(gameObject(), item02Contained, false, kContentsDelay);
}
void OBJguiziController::effect_opengate_play() {
    furniture::playSound(gameObject(), effect_opengate, "effect_opengate");
}

// --- OBJguiziCanCloseController -------------------------------------------------------------------------------

void OBJguiziCanCloseController::start() {
    layerInt = taptest::actorLayerMask();
    mGuiziState = GuiziState::guizi_Opend;
}
void OBJguiziCanCloseController::update() {
    if (!taptest::tapped(*gameObject(), layerInt)) return;
    hitObjState();
    post(taptest::rectSender(*gameObject()), "onOBJGuiziClicked");
}
void OBJguiziCanCloseController::hitObjState() {
    if (mGuiziState == GuiziState::guizi_Closed) {
        playOpen();
        effect_opengate_play();
        setItemVisiable();
    } else if (mGuiziState == GuiziState::guizi_Opend) {
        playClose();
        effect_opengate_play();
        setItemInVisiable();
    }
}
void OBJguiziCanCloseController::playOpen() {
    playClip(gameObject(), "open");
    mGuiziState = GuiziState::guizi_Opend;
}
void OBJguiziCanCloseController::playClose() {
    playClip(gameObject(), "close");
    mGuiziState = GuiziState::guizi_Closed;
}
void OBJguiziCanCloseController::setItemVisiable() {
    furniture::setActiveLater(gameObject(), itemsContained, true, kContentsDelay);
}
void OBJguiziCanCloseController::setItemInVisiable() {
    furniture::setActiveLater(gameObject(), itemsContained, false, kContentsDelay);
}
void OBJguiziCanCloseController::effect_opengate_play() {
    if (SoundManager::instance) SoundManager::instance->effect_YouxijiBtn();
}

// --- OBJguizi02Controller -------------------------------------------------------------------------------------

void OBJguizi02Controller::start() {
    layerInt = taptest::actorLayerMask();
}
void OBJguizi02Controller::update() {
    if (!taptest::tapped(*gameObject(), layerInt)) return;
    hitObjState();
    post(taptest::rectSender(*gameObject()), "onOBJGuizi03Clicked");
}
void OBJguizi02Controller::hitObjState() {
    if (mGuiziState == GuiziState::guizi_Closed) {
        playOpen();
        effect_opengate_play();
        setItemVisiable();
    } else if (mGuiziState == GuiziState::guizi_Opend) {
        playClose();
        effect_opengate_play();
        setItemInVisiable();
    }
}
void OBJguizi02Controller::playOpen() {
    playClip(gameObject(), "open");
    mGuiziState = GuiziState::guizi_Opend;
}
void OBJguizi02Controller::playClose() {
    playClip(gameObject(), "close");
    mGuiziState = GuiziState::guizi_Closed;
}
void OBJguizi02Controller::setItemVisiable() {
    furniture::setActiveLaterIfSet(gameObject(), itemsContained, true, kContentsDelay);
    for (const auto& item : itemsContainedGroup)
        furniture::setActiveLaterIfSet(gameObject(), item, true, kContentsDelay);
}
void OBJguizi02Controller::setItemInVisiable() {
    furniture::setActiveLaterIfSet(gameObject(), itemsContained, false, kContentsDelay);
    for (const auto& item : itemsContainedGroup)
        furniture::setActiveLaterIfSet(gameObject(), item, false, kContentsDelay);
}
void OBJguizi02Controller::effect_opengate_play() {
    furniture::playSound(gameObject(), effect_opengate, "effect_opengate");
}

// --- OBJbingxiangController -----------------------------------------------------------------------------------

void OBJbingxiangController::start() {
    layerInt = taptest::actorLayerMask();
    mBingXiangState = BingXiangState::bingxiang_Closed;
}
void OBJbingxiangController::update() {
    if (!taptest::tapped(*gameObject(), layerInt)) return;
    hitObjState();
    post(taptest::rectSender(*gameObject()), "onBingxiangClicked");
}
void OBJbingxiangController::hitObjState() {
    if (mBingXiangState == BingXiangState::bingxiang_Closed) {
        playOpenGate();
        effect_opengate_play();
        setItemVisiable();
    } else if (mBingXiangState == BingXiangState::bingxiang_Opend) {
        playCloseGate();
        effect_opengate_play();
        setItemUnVisiable();
    }
}
void OBJbingxiangController::playOpenGate() {
    playClip(gameObject(), "opengate");
    mBingXiangState = BingXiangState::bingxiang_Opend;
}
void OBJbingxiangController::playCloseGate() {
    playClip(gameObject(), "closegate");
    mBingXiangState = BingXiangState::bingxiang_Closed;
}
void OBJbingxiangController::setItemVisiable() {
    furniture::setActiveLaterIfSet(gameObject(), itemsContained, true, kContentsDelay);
}
void OBJbingxiangController::setItemUnVisiable() {
    furniture::setActiveLaterIfSet(gameObject(), itemsContained, false, kContentsDelay);
}
void OBJbingxiangController::effect_opengate_play() {
    furniture::playSound(gameObject(), effect_opengate, "effect_opengate");
}

// --- OBJmaoxiangziController ----------------------------------------------------------------------------------

void OBJmaoxiangziController::start() {
    layerInt = taptest::actorLayerMask();
    mMaoXiangZiState = MaoXiangZiState::MaoXiangZi_Closed;
}
void OBJmaoxiangziController::update() {
    if (taptest::tapped(*gameObject(), layerInt)) hitObjState();
}
void OBJmaoxiangziController::hitObjState() {
    if (mMaoXiangZiState == MaoXiangZiState::MaoXiangZi_Closed) {
        playOpen();
        effect_opengate_play();
        setItemVisiable();
    } else if (mMaoXiangZiState == MaoXiangZiState::MaoXiangZi_Opend) {
        playClose();
        effect_opengate_play();
        setItemInVisiable();
    }
}
void OBJmaoxiangziController::playOpen() {
    playClip(gameObject(), "maoxiangziOpenNoCat");
    mMaoXiangZiState = MaoXiangZiState::MaoXiangZi_Opend;
}
void OBJmaoxiangziController::playClose() {
    playClip(gameObject(), "maoxiangziCloseNoCat");
    mMaoXiangZiState = MaoXiangZiState::MaoXiangZi_Closed;
}
void OBJmaoxiangziController::setItemVisiable() {
    furniture::setActiveLaterIfSet(gameObject(), itemsContained, true, kContentsDelay);
}
void OBJmaoxiangziController::setItemInVisiable() {
    furniture::setActiveLaterIfSet(gameObject(), itemsContained, false, kContentsDelay);
}
// The lid creaks when it is half way, not when the clip starts.
void OBJmaoxiangziController::effect_opengate_play() {
    furniture::playSoundLater(gameObject(), effect_opengate, "effect_opengate", kSoundDelay);
}

// --- OBJdoorController ----------------------------------------------------------------------------------------

void OBJdoorController::start() {
    layerInt = taptest::actorLayerMask();
    mDoorState = DoorState::door_Closed;
}
void OBJdoorController::update() {
    if (!taptest::tapped(*gameObject(), layerInt)) return;
    hitObjState();
    post(gameObject()->getComponent<qukuanjiController>(), "DoorClicked");
}
void OBJdoorController::hitObjState() {
    if (mDoorState == DoorState::door_Closed) {
        playOpen();
        effect_opengate_play();
        setItemVisiable();
    } else if (mDoorState == DoorState::door_Opend) {
        playClose();
        effect_opengate_play();
        setItemInVisiable();
    }
}
void OBJdoorController::playOpen() {
    playClip(gameObject(), "opendoor");
    mDoorState = DoorState::door_Opend;
}
void OBJdoorController::playClose() {
    playClip(gameObject(), "closedoor");
    mDoorState = DoorState::door_Closed;
}
void OBJdoorController::setItemVisiable() {
    furniture::setActiveLater(gameObject(), itemsContained, true, kContentsDelay);
}
void OBJdoorController::setItemInVisiable() {
    furniture::setActiveLater(gameObject(), itemsContained, false, kContentsDelay);
}
void OBJdoorController::effect_opengate_play() {
    furniture::playSound(gameObject(), effect_opengate, "effect_opengate");
}

// --- OBJbangongshidoor ----------------------------------------------------------------------------------------

void OBJbangongshidoor::start() {
    layerInt = taptest::actorLayerMask();
    mDoorState = DoorState::door_Closed;
}
void OBJbangongshidoor::update() {
    if (taptest::tapped(*gameObject(), layerInt)) hitObjState();
}
void OBJbangongshidoor::hitObjState() {
    if (mDoorState == DoorState::door_Closed) {
        playOpen();
        effect_opengate_play();
        setItemVisiable();
    } else if (mDoorState == DoorState::door_Opend) {
        playClose();
        effect_opengate_play();
        setItemInVisiable();
    }
}
void OBJbangongshidoor::playOpen() {
    playClip(gameObject(), "open");
    mDoorState = DoorState::door_Opend;
}
void OBJbangongshidoor::playClose() {
    playClip(gameObject(), "close");
    mDoorState = DoorState::door_Closed;
}
void OBJbangongshidoor::setItemVisiable() {
    furniture::setActiveLater(gameObject(), itemsContained, true, kContentsDelay);
}
void OBJbangongshidoor::setItemInVisiable() {
    furniture::setActiveLater(gameObject(), itemsContained, false, kContentsDelay);
}
void OBJbangongshidoor::effect_opengate_play() {
    furniture::playSound(gameObject(), effect_opengate, "effect_opengate");
}

// --- OBJSofaController ----------------------------------------------------------------------------------------

void OBJSofaController::start() {
    layerInt = taptest::actorLayerMask();
    mWeiboluState = WeiboluState::weibolu_Closed;
}
void OBJSofaController::update() {
    if (taptest::tapped(*gameObject(), layerInt)) hitObjState();
}
void OBJSofaController::hitObjState() {
    if (mWeiboluState == WeiboluState::weibolu_Closed) {
        playOpenGate();
        effect_opengate_play();
    } else if (mWeiboluState == WeiboluState::weibolu_Opend) {
        playCloseGate();
        effect_opengate_play();
    }
}
void OBJSofaController::playOpenGate() {
    playClip(gameObject(), "opengate");
    mWeiboluState = WeiboluState::weibolu_Opend;
}
void OBJSofaController::playCloseGate() {
    playClip(gameObject(), "closegate");
    mWeiboluState = WeiboluState::weibolu_Closed;
}
void OBJSofaController::effect_opengate_play() {
    furniture::playSound(gameObject(), effect_opengate, "effect_opengate");
}

// --- OBJWeiboluController -------------------------------------------------------------------------------------

void OBJWeiboluController::start() {
    layerInt = taptest::actorLayerMask();
    mWeiboluState = WeiboluState::weibolu_Closed;
}
void OBJWeiboluController::update() {
    if (!isEnableTouch) return;
    if (taptest::tapped(*gameObject(), layerInt)) hitObjState();
}
void OBJWeiboluController::hitObjState() {
    if (mWeiboluState == WeiboluState::weibolu_Closed) {
        playOpenGate();
        post(this, "onWeiboluOpen");
    } else if (mWeiboluState == WeiboluState::weibolu_Opend) {
        playCloseGate();
        post(this, "onWeiboluClose");
    }
}
void OBJWeiboluController::playOpenGate() {
    playClip(gameObject(), "opengate");
    mWeiboluState = WeiboluState::weibolu_Opend;
    effect_opengate_play();
    setItemVisiable();
}
void OBJWeiboluController::playCloseGate() {
    playClip(gameObject(), "closegate");
    mWeiboluState = WeiboluState::weibolu_Closed;
    effect_opengate_play();
    setItemUnVisiable();
}
void OBJWeiboluController::setItemVisiable() {
    furniture::setActiveLaterIfSet(gameObject(), itemsContained, true, kContentsDelay);
}
void OBJWeiboluController::setItemUnVisiable() {
    furniture::setActiveLaterIfSet(gameObject(), itemsContained, false, kContentsDelay);
}
void OBJWeiboluController::playFinished() {
    furniture::playSound(gameObject(), effect_finished, "effect_finished");
}
void OBJWeiboluController::effect_opengate_play() {
    furniture::playSound(gameObject(), effect_opengate, "effect_opengate");
}

// --- registration ---------------------------------------------------------------------------------------------

ENG_REGISTER(OBJguiziController, Component, t) {
    t.field("layerInt", &OBJguiziController::layerInt)
        .field("mGuiziState", &OBJguiziController::mGuiziState)
        .field("effect_opengate", &OBJguiziController::effect_opengate)
        .field("itemsContained", &OBJguiziController::itemsContained)
        .field("item02Contained", &OBJguiziController::item02Contained);
}
ENG_REGISTER(OBJguiziCanCloseController, Component, t) {
    t.field("layerInt", &OBJguiziCanCloseController::layerInt)
        .field("mGuiziState", &OBJguiziCanCloseController::mGuiziState)
        .field("effect_opengate", &OBJguiziCanCloseController::effect_opengate)
        .field("itemsContained", &OBJguiziCanCloseController::itemsContained);
}
ENG_REGISTER(OBJguizi02Controller, Component, t) {
    t.field("layerInt", &OBJguizi02Controller::layerInt)
        .field("mGuiziState", &OBJguizi02Controller::mGuiziState)
        .field("effect_opengate", &OBJguizi02Controller::effect_opengate)
        .field("itemsContained", &OBJguizi02Controller::itemsContained)
        .field("itemsContainedGroup", &OBJguizi02Controller::itemsContainedGroup);
}
ENG_REGISTER(OBJbingxiangController, Component, t) {
    t.field("layerInt", &OBJbingxiangController::layerInt)
        .field("mBingXiangState", &OBJbingxiangController::mBingXiangState)
        .field("effect_opengate", &OBJbingxiangController::effect_opengate)
        .field("itemsContained", &OBJbingxiangController::itemsContained);
}
ENG_REGISTER(OBJmaoxiangziController, Component, t) {
    t.field("layerInt", &OBJmaoxiangziController::layerInt)
        .field("mMaoXiangZiState", &OBJmaoxiangziController::mMaoXiangZiState)
        .field("effect_opengate", &OBJmaoxiangziController::effect_opengate)
        .field("itemsContained", &OBJmaoxiangziController::itemsContained);
}
ENG_REGISTER(OBJdoorController, Component, t) {
    t.field("layerInt", &OBJdoorController::layerInt)
        .field("mDoorState", &OBJdoorController::mDoorState)
        .field("effect_opengate", &OBJdoorController::effect_opengate)
        .field("itemsContained", &OBJdoorController::itemsContained);
}
ENG_REGISTER(OBJbangongshidoor, Component, t) {
    t.field("layerInt", &OBJbangongshidoor::layerInt)
        .field("mDoorState", &OBJbangongshidoor::mDoorState)
        .field("effect_opengate", &OBJbangongshidoor::effect_opengate)
        .field("itemsContained", &OBJbangongshidoor::itemsContained);
}
ENG_REGISTER(OBJSofaController, Component, t) {
    t.field("layerInt", &OBJSofaController::layerInt)
        .field("mWeiboluState", &OBJSofaController::mWeiboluState)
        .field("effect_opengate", &OBJSofaController::effect_opengate);
}
ENG_REGISTER(OBJWeiboluController, Component, t) {
    t.field("layerInt", &OBJWeiboluController::layerInt)
        .field("mWeiboluState", &OBJWeiboluController::mWeiboluState)
        .field("isEnableTouch", &OBJWeiboluController::isEnableTouch)
        .field("effect_opengate", &OBJWeiboluController::effect_opengate)
        .field("effect_finished", &OBJWeiboluController::effect_finished)
        .field("itemsContained", &OBJWeiboluController::itemsContained);
}
