/*
 * Runs the room pieces that have their own small state instead of the shared openable behaviour.
 * Some taps change the piece at once, some only post a notification and leave the change to
 * whoever calls the public methods, and two do nothing. State fields change as soon as a clip or
 * move begins, so a call made during the movement already acts on the new state. Delayed steps and
 * tweens are tied to the piece's own game object. The floor stars differ: once started, they keep
 * scheduling themselves.
 */
#include "game/objects/furniture_fixtures.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/reflect/registry.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/core/notification_center.h"
#include "game/core/sound_manager.h"
#include "game/objects/actor_clips.h"
#include "game/objects/furniture_common.h"
#include "game/objects/tappable.h"

// --- OBJlongziController --------------------------------------------------------------------------------------

void OBJlongziController::start() {
    // Only the field is reset. openDoor and closeDoor keep the active flags they came with, so the
    // scene has to show a closed cage to match.
    mDoorState = DoorState::closed;
}
void OBJlongziController::onTap() {}  // the tap test logs it; the cage waits for the day
void OBJlongziController::openLongzi() {
    // Open and closed are two separate objects, and one is swapped for the other. Either may be
    // unset; the state and the sound go ahead regardless.
    if (openDoor) openDoor->setActive(true);
    if (closeDoor) closeDoor->setActive(false);
    mDoorState = DoorState::opened;
    furniture::playSound(gameObject(), effect_opengate, "effect_opengate");
}
void OBJlongziController::closeLongzi() {
    if (openDoor) openDoor->setActive(false);
    if (closeDoor) closeDoor->setActive(true);
    mDoorState = DoorState::closed;
    furniture::playSound(gameObject(), effect_opengate, "effect_opengate");
}
void OBJlongziController::hitObjState() {
    if (mDoorState == DoorState::closed)
        openLongzi();
    else
        closeLongzi();
}

// --- OBJliefengController -------------------------------------------------------------------------------------

void OBJliefengController::start() {
    mLiefengState = LiefengState::liefeng_Closed;
}
void OBJliefengController::onTap() {}
void OBJliefengController::hitObjState() {
    // This only opens. Further calls do nothing until playClose has put the state back to closed.
    if (mLiefengState != LiefengState::liefeng_Closed) return;
    playOpen();
    setItemVisiable();
}
void OBJliefengController::playOpen() {
    playClip(gameObject(), "open");
    mLiefengState = LiefengState::liefeng_Opend;
}
void OBJliefengController::playClose() {
    // The contents are left as they are; only the clip and the state change.
    playClip(gameObject(), "close");
    mLiefengState = LiefengState::liefeng_Closed;
}
void OBJliefengController::setItemVisiable() {
    // Kept apart from playOpen, so calling playOpen alone moves the piece without revealing what
    // it holds.
    furniture::setActiveLater(gameObject(), itemsContained, true, kContentsDelay);
}

// --- OBJBaoxianguiController ----------------------------------------------------------------------------------

void OBJBaoxianguiController::onTap() {
    // A tap never opens the safe by itself; observers decide, and openOnItsCode does the opening.
    NotificationCenter::DefaultCenter()->PostNotification(rectSender(), "BaoxianguiClicked");
}
void OBJBaoxianguiController::openOnItsCode() {
    // The flag is set and the clip started at once, while the contents wait for kContentsDelay.
    // m_contained is read only when the delay ends, so an object assigned in the meantime is the
    // one shown.
    isPasswordRight = true;
    open();
    eng::Ref<OBJBaoxianguiController> self(this);
    eng::tw::delayedCall(
        kContentsDelay,
        [self] {
            if (self) self->ContainedVisable();
        },
        gameObject());
}
void OBJBaoxianguiController::open() {
    // Just the clip: neither isPasswordRight nor the contents change here, which is why
    // openOnItsCode adds both.
    playClip(gameObject(), "open");
}
void OBJBaoxianguiController::close() {
    playClip(gameObject(), "close");
}
void OBJBaoxianguiController::ContainedVisable() {
    if (m_contained)
        m_contained->setActive(true);
    else
        eng::log(gameObject()->name + ": m_contained is not set");
}
void OBJBaoxianguiController::OBJEffectSourcePlay() {
    furniture::playSound(gameObject(), OBJEffectSource, "OBJEffectSource");
}

// --- OBJmaoziController ---------------------------------------------------------------------------------------

void OBJmaoziController::start() {
    mMaoziState = MaoziState::maozi_close;
}
void OBJmaoziController::onTap() {
    // The state has already flipped when the notification goes out: after a tap on a closed hat,
    // observers read maozi_open.
    hitObjState();
    NotificationCenter::DefaultCenter()->PostNotification(this, "MaoziClicked");
}
void OBJmaoziController::lift(float dy) {
    // The move is relative, so the hat returns to its place only if each lift by kLift is paired
    // with one by -kLift. The state checks in the callers keep that pairing.
    eng::tw::moveLocal(transform(), {0, dy, 0}, kMoveTime).setRelative().setOwner(gameObject());
}
// What the hat covers drops a unit as it appears (and rises as it goes) so that it stays under the hat's brim.
void OBJmaoziController::showContained() {
    if (!itemContained) return;
    eng::Transform* t = itemContained->transform();
    // The shift is made at once, but the object is activated only after kMoveTime, the length of
    // the hat's own move.
    t->setPosition(t->position() + eng::Vec3{0, -kLift, 0});
    furniture::setActiveLater(gameObject(), itemContained, true, kMoveTime);
}
void OBJmaoziController::hideContained() {
    if (!itemContained) return;
    eng::Transform* t = itemContained->transform();
    // Undoes the shift of showContained, so a full round ends at the starting height: y, then y -
    // kLift, then y again. The object stays active until the hat has come down.
    t->setPosition(t->position() + eng::Vec3{0, kLift, 0});
    furniture::setActiveLater(gameObject(), itemContained, false, kMoveTime);
}
void OBJmaoziController::hitObjState() {
    if (SoundManager::instance) SoundManager::instance->effect_btnSource();
    if (mMaoziState == MaoziState::maozi_close) {
        lift(kLift);
        showContained();
        mMaoziState = MaoziState::maozi_open;
    } else {
        lift(-kLift);
        hideContained();
        mMaoziState = MaoziState::maozi_close;
    }
}
void OBJmaoziController::maozigaizhumao() {
    // Closes only, so it can be called without knowing the state. Without this check a hat already
    // down would sink another kLift below its place.
    if (mMaoziState == MaoziState::maozi_close) return;
    if (SoundManager::instance) SoundManager::instance->effect_btnSource();
    lift(-kLift);
    hideContained();
    mMaoziState = MaoziState::maozi_close;
}

// --- OBJguandaoController -------------------------------------------------------------------------------------

void OBJguandaoController::onTap() {
    if (!isLocked) trunTheDirection();
}
void OBJguandaoController::hitObjState() {
    // The lock is tested here and in onTap but not in trunTheDirection, so a direct call to that
    // one turns even a locked pipe.
    if (!isLocked) trunTheDirection();
}
void OBJguandaoController::trunTheDirection() {
    // The picture takes kTurnTime to turn, but the state steps on immediately, so code that checks
    // the pipes right after a tap sees the new direction.
    eng::tw::rotateLocal(transform(), {0, 0, 90}, kTurnTime).setRelative().setOwner(gameObject());
    changeTheStateOfNextEnum();
    if (SoundManager::instance) SoundManager::instance->effect_YouxijiBtn();
}
void OBJguandaoController::changeTheStateOfNextEnum() {
    // One step for each quarter turn, wrapping after the fourth: 3 + 1 = 4, and 4 % 4 = 0, just as
    // four turns of 90 degrees make a full circle. This relies on the enum values being numbered 0
    // to 3.
    mGuanDaoState = static_cast<GuanDaoState>((static_cast<int>(mGuanDaoState) + 1) % 4);
}

// --- OBJhaibaoController --------------------------------------------------------------------------------------

void OBJhaibaoController::onTap() {
    // The poster does nothing of its own on a tap; the sound is a separate call for whoever
    // handles the notification.
    NotificationCenter::DefaultCenter()->PostNotification(this, "HaiBaoClicked");
}
void OBJhaibaoController::effect_opengate_play() {
    furniture::playSound(gameObject(), effect_opengate, "effect_opengate");
}

// --- OBJHuapengSmallController --------------------------------------------------------------------------------

void OBJHuapengSmallController::start() {
    mHuaPengState = HuaPengState::huapeng_init;
}
void OBJHuapengSmallController::onTap() {
    hitObjState();
    NotificationCenter::DefaultCenter()->PostNotification(rectSender(), "HuaPengClicked");
}
void OBJHuapengSmallController::hitObjState() {
    // Playing the clip does not move the state on, so each tap replays it for as long as the state
    // stays huapeng_init. The notification in onTap is sent even when no clip plays.
    if (mHuaPengState == HuaPengState::huapeng_init) playClip(gameObject(), "huapengdashu");
}

// --- objBingXiangImgController --------------------------------------------------------------------------------

void objBingXiangImgController::OpenBingxiang() {
    if (img02) img02->setActive(true);
}
void objBingXiangImgController::CloseBingxiang() {
    if (img02) img02->setActive(false);
}

// --- stars ----------------------------------------------------------------------------------------------------

void OBJStarController::starShanshuo() {
    if (auto* anim = gameObject()->getComponent<eng::KeyframeAnimation>())
        anim->play();
    else
        eng::log(gameObject()->name + ": no key-frame animation to twinkle");
}

void OBJDiBanController::start() {
    // Counted once, so stars added under the floor later are not among those picked.
    count = transform()->childCount();
}
void OBJDiBanController::starTurn() {
    // Tested at the start of each round, so the twinkling ends once the floor is hidden and needs
    // a new call when it is shown again. Each call starts a chain of its own.
    if (!gameObject()->activeInHierarchy()) return;
    eng::Ref<OBJDiBanController> self(this);
    eng::tw::delayedCall(
        kTwinkleDelay,
        [self] {
            // With no children there is nothing to pick, and returning here also ends the chain.
            if (!self || self->count <= 0) return;
            const int pick = eng::Random::range(0, self->count);
            // A missing child, or one without an OBJStarController, is passed over and the next
            // round still follows.
            if (eng::Transform* star = self->transform()->child(pick))
                if (auto* s = star->gameObject()->getComponent<OBJStarController>()) s->starShanshuo();
            // Scheduled from inside the first delay, so the waits add up: one round lasts
            // kTwinkleDelay plus kRepeatDelay.
            eng::tw::delayedCall(
                kRepeatDelay,
                [self] {
                    if (self) self->starTurn();
                },
                self->gameObject());
        },
        gameObject());
}

// --- registration ---------------------------------------------------------------------------------------------

ENG_REGISTER(OBJlongziController, Tappable, t) {
    // A mDoorState given here lasts only until start() sets it to closed.
    t.field("mDoorState", &OBJlongziController::mDoorState)
        .field("effect_opengate", &OBJlongziController::effect_opengate)
        .field("openDoor", &OBJlongziController::openDoor)
        .field("closeDoor", &OBJlongziController::closeDoor);
}
ENG_REGISTER(OBJliefengController, Tappable, t) {
    t.field("mLiefengState", &OBJliefengController::mLiefengState)
        .field("itemsContained", &OBJliefengController::itemsContained);
}
ENG_REGISTER(OBJBaoxianguiController, Tappable, t) {
    t.field("isPasswordRight", &OBJBaoxianguiController::isPasswordRight)
        .field("OBJEffectSource", &OBJBaoxianguiController::OBJEffectSource)
        .field("m_contained", &OBJBaoxianguiController::m_contained);
}
ENG_REGISTER(OBJmaoziController, Tappable, t) {
    t.field("mMaoziState", &OBJmaoziController::mMaoziState).field("itemContained", &OBJmaoziController::itemContained);
}
ENG_REGISTER(OBJguandaoController, Tappable, t) {
    // Turns only add to both the state and the rotation, so the starting state must match the
    // angle at which the pipe is placed.
    t.field("mGuanDaoState", &OBJguandaoController::mGuanDaoState).field("isLocked", &OBJguandaoController::isLocked);
}
ENG_REGISTER(OBJhaibaoController, Tappable, t) {
    t.field("effect_opengate", &OBJhaibaoController::effect_opengate);
}
ENG_REGISTER(OBJHuapengSmallController, Tappable, t) {
    t.field("mHuaPengState", &OBJHuapengSmallController::mHuaPengState);
}
ENG_REGISTER(objBingXiangImgController, Component, t) {
    t.field("img01", &objBingXiangImgController::img01).field("img02", &objBingXiangImgController::img02);
}
// There is nothing to bind, as the star finds its animation on its own object when asked to
// twinkle.
ENG_REGISTER(OBJStarController, Component, t) {}
ENG_REGISTER(OBJDiBanController, Component, t) {
    // start() overwrites any value given here with the real number of children.
    t.field("count", &OBJDiBanController::count);
}
