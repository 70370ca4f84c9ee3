/*
 * Runs the room's switches, screens and scale needle, mostly as small state machines. In the
 * tappable ones that react, onTap calls hitObjState, which checks the stored state, plays the
 * matching clip and sound and moves the state on; days can call hitObjState directly for the same
 * effect without the tap's own extra work. Several start methods overwrite the state loaded from
 * the scene. Delayed effects, such as the dark overlay or the button's return, are scheduled on
 * the owning object, and callbacks that use a component hold a Ref and test it first.
 */
#include "game/objects/devices_switches.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/reflect/registry.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/core/notification_center.h"
#include "game/core/sound_manager.h"
#include "game/objects/actor_clips.h"
#include "game/objects/furniture_common.h"
#include "game/objects/obj_dashu_controller.h"
#include "game/objects/tappable.h"

namespace {

void post(eng::Component* sender, const char* name) {
    NotificationCenter::DefaultCenter()->PostNotification(sender, name);
}

// An unset reference or an object without a sprite is skipped silently, so callers can pass
// optional pictures without checking them first.
void setColor(const eng::Ref<eng::GameObject>& go, eng::Color c) {
    if (!go) return;
    if (auto* r = go->getComponent<eng::SpriteRenderer>()) r->color = c;
}

void switchClick() {
    if (SoundManager::instance) SoundManager::instance->effect_youxijiClicked();
}

}  // namespace

// --- OBJkaiguan02Controller -----------------------------------------------------------------------------------

void OBJkaiguan02Controller::onTap() {
    eng::log("OBJkaiguan02Controller");
    // The switch changes before the click is announced, so an observer of "kaiguan02Clicked"
    // already reads the new state. One tap therefore posts two notifications: first
    // "KaiguanTurnOn" or "KaiguanTurnOff" from this switch, then the click with the object's
    // OBJdashuController as sender.
    hitObjState();
    post(gameObject()->getComponent<OBJdashuController>(), "kaiguan02Clicked");
}
// The state is stored here and not in turnOn or turnOff. Calling those two directly moves the
// clip, the sound and the overlay but leaves mStateKaiGuan as it was, so the next hit would repeat
// the same direction.
void OBJkaiguan02Controller::hitObjState() {
    if (mStateKaiGuan == StateKaiGuan::StateOff) {
        turnOn();
        mStateKaiGuan = StateKaiGuan::StateOn;
        post(this, "KaiguanTurnOn");
    } else {
        turnOff();
        mStateKaiGuan = StateKaiGuan::StateOff;
        post(this, "KaiguanTurnOff");
    }
}
void OBJkaiguan02Controller::turnOn() {
    // The string goes to playClip as written; changing its spelling here alone would ask for a
    // different clip.
    playClip(gameObject(), "trunOn");
    switchClick();
    // Light on means overlay off, so the flag is the opposite of the switch. The overlay follows
    // 0.3 s after the clip is requested.
    furniture::setActiveLater(gameObject(), m_uiShoudiantongMengban, false, kOverlayDelay);
}
void OBJkaiguan02Controller::turnOff() {
    playClip(gameObject(), "trunOff");
    switchClick();
    furniture::setActiveLater(gameObject(), m_uiShoudiantongMengban, true, kOverlayDelay);
}

// --- OBJkaiguan03Controller -----------------------------------------------------------------------------------

void OBJkaiguan03Controller::onTap() {
    eng::log("OBJkaiguan03Controller");
    hitObjState();
    // Posted for every tap, even when hitObjState refused to act. An observer that needs to know
    // whether the switch really went off should listen for "KaiguanTurnOff" instead.
    post(gameObject()->getComponent<OBJdashuController>(), "kaiguan03Clicked");
}
void OBJkaiguan03Controller::hitObjState() {
    // Both conditions must hold: the switch has been readied and is still on. After the first
    // success the state is StateOff, so later hits return here and "KaiguanTurnOff" is not posted
    // again unless something sets the state back to StateOn.
    if (!isReadySwitch || mStateKaiGuan != StateKaiGuan::StateOn) return;
    turnOff();
    mStateKaiGuan = StateKaiGuan::StateOff;
    post(this, "KaiguanTurnOff");
}
void OBJkaiguan03Controller::turnOn() {
    playClip(gameObject(), "trunOn");
    switchClick();
    furniture::setActiveLater(gameObject(), m_uiShoudiantongMengban, false, kOverlayDelay);
}
void OBJkaiguan03Controller::turnOff() {
    playClip(gameObject(), "trunOff");
    switchClick();
    furniture::setActiveLater(gameObject(), m_uiShoudiantongMengban, true, kOverlayDelay);
}

// --- OBJFadianjiKaiGuanController -----------------------------------------------------------------------------

void OBJFadianjiKaiGuanController::start() {
    // Overrides the scene's value, so the first hit always turns the generator off. No clip is
    // played here; the objects are expected to look switched on already.
    mStateKaiGuan = StateKaiGuan::StateOn;
    if (!m_OBJFlash || !m_OBJFlash->getComponent<eng::SpriteRenderer>())
        eng::log(gameObject()->name + ": m_OBJFlash has no sprite to flicker");
    else
        flicker(m_OBJFlash.get());
}
// Fades the sprite between its present colour and white at a tenth of full opacity, back and forth
// without end. Each call starts a tween of its own and nothing here stops one, so call it once per
// light. The colour found at the call is one end of the fade: starting from opaque white, the
// halfway point has an alpha of 0.55.
void OBJFadianjiKaiGuanController::flicker(eng::GameObject* light) {
    auto* flash = light ? light->getComponent<eng::SpriteRenderer>() : nullptr;
    if (!flash) {
        eng::log("a light without a sprite cannot flicker");
        return;
    }
    eng::Ref<eng::SpriteRenderer> r(flash);
    const eng::Color from = flash->color;
    const eng::Color to{1, 1, 1, 0.1f};
    // One direction takes a random 0.1 to 0.2 s, drawn once per call, so several lights started
    // together drift out of step.
    eng::tw::value(
        0, 1, eng::Random::range(0.1f, 0.2f),
        [r, from, to](float t) {
            if (r) r->color = eng::lerp(from, to, t);
        },
        light)
        .setEase(eng::Ease::InOutSine)
        .setLoops(-1, eng::LoopType::Yoyo);
}
void OBJFadianjiKaiGuanController::onTap() {
    // Switches first and posts second, so whoever hears "FDJKaiGuanClicked" can read mStateKaiGuan
    // as the result of this tap.
    hitObjState();
    post(rectSender(), "FDJKaiGuanClicked");
}
void OBJFadianjiKaiGuanController::hitObjState() {
    eng::log("OBJFadianjiKaiGuanController");
    if (mStateKaiGuan == StateKaiGuan::StateOff) {
        turnOn();
        mStateKaiGuan = StateKaiGuan::StateOn;
        // Only shows or hides the light object; the flicker is started in start and is not started
        // again here.
        if (m_OBJFlash) m_OBJFlash->setActive(true);
    } else {
        turnOff();
        mStateKaiGuan = StateKaiGuan::StateOff;
        if (m_OBJFlash) m_OBJFlash->setActive(false);
    }
}
void OBJFadianjiKaiGuanController::turnOn() {
    playClip(gameObject(), "kaiguanOn");
    playClip(m_OBJFadianjiState.get(), "stateOn");
    if (SoundManager::instance) SoundManager::instance->effect_YouxijiBtn();
}
void OBJFadianjiKaiGuanController::turnOff() {
    playClip(gameObject(), "kaiguanOff");
    playClip(m_OBJFadianjiState.get(), "stateOff");
    if (SoundManager::instance) SoundManager::instance->effect_YouxijiBtn();
}

// --- OBJXguangjikaiguanController -----------------------------------------------------------------------------

void OBJXguangjikaiguanController::start() {
    // Off is the ready state. If the scene had stored On, hitObjState would return on every tap
    // and no timer would be running to release it, so the value is forced here.
    mXState = XState::Off;
}
void OBJXguangjikaiguanController::onTap() {
    hitObjState();
    eng::log("OBJXguangjikaiguanController");
}
void OBJXguangjikaiguanController::hitObjState() {
    // On lasts only while the flash runs, so taps within those 0.2 s are dropped, with no sound
    // and no notification.
    if (mXState != XState::Off) return;
    mXState = XState::On;
    auto* sprite = gameObject()->getComponent<eng::SpriteRenderer>();
    // Hides the button by alpha and leaves the object active. The way back sets plain white, not
    // the earlier colour, so a tint given to this sprite would be lost after the first tap.
    if (sprite) sprite->color = eng::Color{1, 1, 1, 0};
    eng::Ref<OBJXguangjikaiguanController> self(this);
    eng::tw::delayedCall(
        kFlashTime,
        [self] {
            if (!self) return;
            if (auto* s = self->gameObject()->getComponent<eng::SpriteRenderer>()) s->color = eng::Color::white();
            // Ready again before the Off notification goes out, so an observer that hits the
            // button from its handler is not refused.
            self->mXState = XState::Off;
            post(self->rectSender(), "OBJXguangjikaiguanOff");
        },
        gameObject());
    post(rectSender(), "OBJXguangjikaiguanOn");
    furniture::playSound(gameObject(), clickedsound, "clickedsound");
}

// --- OBJTVcontroller ------------------------------------------------------------------------------------------

void OBJTVcontroller::flashHiden() {
    // Loops over pointers to the three members, which avoids copying the references. The pictures
    // stay active and only become transparent.
    for (const auto* c : {&content01, &content02, &content03}) setColor(*c, eng::Color{1, 1, 1, 0});
}
// Hides all three before showing one, so at most one picture is visible afterwards. For example, 2
// shows content02, 7 falls through to content01, and 0 returns with the screen blank.
void OBJTVcontroller::flashShow(int i) {
    flashHiden();
    if (i == 0) return;
    const eng::Ref<eng::GameObject>& shown = i == 2 ? content02 : i == 3 ? content03 : content01;
    setColor(shown, eng::Color::white());
}
// Unlike flashShow this leaves the other pictures alone, so two can be visible together until one
// is hidden.
void OBJTVcontroller::showContent(eng::GameObject* obj) {
    setColor(eng::Ref<eng::GameObject>(obj), eng::Color::white());
}
void OBJTVcontroller::hidenContent(eng::GameObject* obj) {
    setColor(eng::Ref<eng::GameObject>(obj), eng::Color{1, 1, 1, 0});
}

// --- OBJdianshiController -------------------------------------------------------------------------------------

void OBJdianshiController::start() {
    mTVState = TVState::TV_Closed;
}
void OBJdianshiController::onTap() {}  // logged; only the remote works it
// Each hit moves one step: closed, first picture, second, third, closed. From TV_Opend02 the third
// picture comes on and the contents appear 0.25 s later; the next hit turns the set off and hides
// them after the same delay. The called methods store the new state themselves.
void OBJdianshiController::hitObjState() {
    switch (mTVState) {
        case TVState::TV_Opend01:
            turnOnTV02();
            break;
        case TVState::TV_Opend02:
            turnOnTV03();
            furniture::setActiveLaterIfSet(gameObject(), itemsContained, true, kContentsDelay);
            break;
        case TVState::TV_Opend03:
            turnOffTV03();
            furniture::setActiveLaterIfSet(gameObject(), itemsContained, false, kContentsDelay);
            break;
        // Catches all four closed states, so the set restarts at the first picture whichever way
        // it was turned off.
        default:
            turnOnTV01();
            break;
    }
}
void OBJdianshiController::turnOnTV01() {
    playClip(gameObject(), "turnOnTV01");
    mTVState = TVState::TV_Opend01;
}
void OBJdianshiController::turnOnTV02() {
    playClip(gameObject(), "turnOnTV02");
    mTVState = TVState::TV_Opend02;
}
void OBJdianshiController::turnOnTV03() {
    playClip(gameObject(), "turnOnTV03");
    mTVState = TVState::TV_Opend03;
}
void OBJdianshiController::turnOffTV01() {
    playClip(gameObject(), "turnOffTV01");
    mTVState = TVState::TV_Closed01;
}
void OBJdianshiController::turnOffTV02() {
    playClip(gameObject(), "turnOffTV02");
    mTVState = TVState::TV_Closed02;
}
void OBJdianshiController::turnOffTV03() {
    playClip(gameObject(), "turnOffTV03");
    mTVState = TVState::TV_Closed03;
}

// --- OBJComputerController ------------------------------------------------------------------------------------

void OBJComputerController::start() {
    mComputerState = ComputerState::closed;
}
void OBJComputerController::onTap() {
    hitObjState();
    eng::log("OBJComputerController");
}
void OBJComputerController::hitObjState() {
    if (mComputerState == ComputerState::closed)
        open();
    else
        close();
}
// Stores the state itself, as close does, so calling either directly keeps the next tap's
// direction right.
void OBJComputerController::open() {
    // The flag is read at each call. Set it before the computer is opened and leave it until it is
    // closed, or the opening and closing clips will come from different sets.
    playClip(gameObject(), isShowQRCode ? "day40Computeropen" : "Computeropen");
    mComputerState = ComputerState::opened;
    effect_opengate_play();
}
void OBJComputerController::close() {
    playClip(gameObject(), isShowQRCode ? "day40Computerclose" : "Computerclose");
    mComputerState = ComputerState::closed;
    effect_opengate_play();
}
void OBJComputerController::effect_opengate_play() {
    furniture::playSound(gameObject(), effect_opengate, "effect_opengate");
}

// --- OBJTiZhongChengController --------------------------------------------------------------------------------

void OBJTiZhongChengController::turnDegredd(float ang) {
    if (!OBJJiantou) {
        eng::log(gameObject()->name + ": OBJJiantou is not set");
        return;
    }
    // The turn is relative to where the needle stands, so calls add up. 120 turns it by -120
    // degrees on z and a following -120 brings it back to its start; 30 after 120 without that
    // return would leave it at -150. The states must therefore be called in an order that suits
    // the needle's present position.
    eng::tw::rotateLocal(OBJJiantou->transform(), {0, 0, -ang}, kSwingTime)
        .setRelative()
        .setEase(eng::Ease::OutBounce)
        .setOwner(gameObject());
}

// --- registration ---------------------------------------------------------------------------------------------

ENG_REGISTER(OBJkaiguan02Controller, Tappable, t) {
    t.field("mStateKaiGuan", &OBJkaiguan02Controller::mStateKaiGuan)
        .field("m_uiShoudiantongMengban", &OBJkaiguan02Controller::m_uiShoudiantongMengban);
}
ENG_REGISTER(OBJkaiguan03Controller, Tappable, t) {
    t.field("mStateKaiGuan", &OBJkaiguan03Controller::mStateKaiGuan)
        .field("m_uiShoudiantongMengban", &OBJkaiguan03Controller::m_uiShoudiantongMengban)
        .field("isReadySwitch", &OBJkaiguan03Controller::isReadySwitch);
}
ENG_REGISTER(OBJFadianjiKaiGuanController, Tappable, t) {
    t.field("mStateKaiGuan", &OBJFadianjiKaiGuanController::mStateKaiGuan)
        .field("m_OBJFadianjiState", &OBJFadianjiKaiGuanController::m_OBJFadianjiState)
        .field("m_OBJFlash", &OBJFadianjiKaiGuanController::m_OBJFlash);
}
ENG_REGISTER(OBJXguangjikaiguanController, Tappable, t) {
    t.field("mXState", &OBJXguangjikaiguanController::mXState)
        .field("clickedsound", &OBJXguangjikaiguanController::clickedsound);
}
// Derives from Component and not Tappable, so the screen has no tap handling and changes only when
// its methods are called.
ENG_REGISTER(OBJTVcontroller, Component, t) {
    t.field("content01", &OBJTVcontroller::content01)
        .field("content02", &OBJTVcontroller::content02)
        .field("content03", &OBJTVcontroller::content03);
}
ENG_REGISTER(OBJdianshiController, Tappable, t) {
    t.field("mTVState", &OBJdianshiController::mTVState)
        .field("itemsContained", &OBJdianshiController::itemsContained);
}
ENG_REGISTER(OBJComputerController, Tappable, t) {
    t.field("mComputerState", &OBJComputerController::mComputerState)
        .field("isShowQRCode", &OBJComputerController::isShowQRCode)
        .field("effect_opengate", &OBJComputerController::effect_opengate);
}
ENG_REGISTER(OBJTiZhongChengController, Component, t) {
    t.field("OBJJiantou", &OBJTiZhongChengController::OBJJiantou);
}
