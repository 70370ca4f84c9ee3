/*
 * Drives props whose behaviour unfolds over time: the test-tube rack, the clock, bursting
 * balloons, wandering cells, drifting pictures and a help animation. Some advance in update every
 * frame; the rest schedule callbacks at fixed seconds on a sequence or chain a new tween when the
 * last one completes. Those callbacks can run after their object is gone, so the ones that touch
 * it hold a Ref and test it. The rack also locks the day while a sample plays and ends it through
 * GameManager, while the clock reports taps by notification.
 */
#include "game/objects/devices_timed.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/reflect/registry.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/game_manager.h"
#include "game/core/notification_center.h"
#include "game/core/sound_manager.h"
#include "game/level/days_controller.h"
#include "game/objects/actor_clips.h"
#include "game/objects/furniture_common.h"
#include "game/objects/furniture_fixtures.h"
#include "game/objects/tappable.h"

namespace {
// An unset marker counts as the world origin. Offsets below are differences of two markers, so one
// missing marker does not stop a movement but sends it to a different place.
eng::Vec3 worldOf(const eng::Ref<eng::GameObject>& marker) {
    return marker ? marker->transform()->position() : eng::Vec3{};
}
// Adds to the present angle instead of setting it, so repeated calls accumulate. The clock passes
// negative degrees; an unset hand is skipped.
void turnZ(const eng::Ref<eng::GameObject>& hand, float degrees) {
    if (!hand) return;
    eng::Transform* t = hand->transform();
    eng::Vec3 e = t->localEulerAngles();
    e.z += degrees;
    t->setLocalEulerAngles(e);
}
}  // namespace

// --- OBJShiguanjiaController ----------------------------------------------------------------------------------

void OBJShiguanjiaController::lock() {
    // Without a DaysController this logs and returns, and the caller goes on with its sequence all
    // the same.
    if (DaysController* d = Day26 ? Day26->getComponent<DaysController>() : nullptr)
        d->GameLock();
    else
        eng::log(gameObject()->name + ": Day26 has no DaysController");
}
void OBJShiguanjiaController::rackSound() {
    if (auto* a = gameObject()->getComponent<eng::AudioSource>())
        a->play();
    else
        eng::log(gameObject()->name + ": no audio source");
}

void OBJShiguanjiaController::playMoGuQiePian() {
    lock();
    eng::Ref<OBJShiguanjiaController> self(this);
    auto& s = eng::tw::sequence(gameObject());
    s.insertCallback(0.01f, [self] {
        if (self) playClip(self->gameObject(), "shiguan");
    });
    // The lock taken above is released only here, 0.8 s after the clip is requested.
    // MoguqiepianReady is set after the unlock, so code that sees it true finds the day playable
    // again.
    s.insertCallback(0.81f, [self] {
        if (!self) return;
        if (DaysController* d = self->Day26 ? self->Day26->getComponent<DaysController>() : nullptr) d->GameUnLock();
        self->MoguqiepianReady = true;
    });
}

void OBJShiguanjiaController::playcell01Dashu() { playcellLose("shiguancell01", 2); }

void OBJShiguanjiaController::playcell02QiE() { playcellLose("shiguancell02", 3); }

// A sample that goes wrong: the rack's sound and clip at once, day 26's lose story `story` 1.8 s later.
void OBJShiguanjiaController::playcellLose(const char* clip, int story) {
    lock();
    eng::Ref<OBJShiguanjiaController> self(this);
    auto& s = eng::tw::sequence(gameObject());
    // The clip pointer is kept until the callback runs. That works because both callers pass
    // string literals, which live as long as the program; a pointer into a temporary string would
    // dangle by then.
    s.insertCallback(0.01f, [self, clip] {
        if (!self) return;
        self->rackSound();
        playClip(self->gameObject(), clip);
    });
    // Needs only the story number, so it does not test the rack. The day is not unlocked on this
    // path, because the round ends here.
    s.insertCallback(1.81f, [story] {
        eng::log("gamelose 26-" + std::to_string(story));
        if (GameManager::instance) GameManager::instance->GameLose(26, story);
    });
}

// The winning sample: smoke and clip at once, the cat's happy sound 0.6 s later, and the round
// cleared 1.2 s after that. As with the losing samples, the lock is kept to the end.
void OBJShiguanjiaController::playcell03Cat() {
    lock();
    eng::Ref<OBJShiguanjiaController> self(this);
    auto& s = eng::tw::sequence(gameObject());
    s.insertCallback(0.01f, [self] {
        if (!self) return;
        if (SoundManager::instance) SoundManager::instance->effect_catsmoke();
        playClip(self->gameObject(), "shiguancell03");
    });
    s.insertCallback(0.61f, [] {
        if (SoundManager::instance) SoundManager::instance->effect_CatHappy();
    });
    s.insertCallback(1.81f, [] {
        if (GameManager::instance) GameManager::instance->GameClear();
    });
}

// --- clockController ------------------------------------------------------------------------------------------

void clockController::update() {
    // This override replaces the base update, so the base has to be called by hand, and before the
    // early returns below, or a manual clock would miss it.
    Tappable::update();
    if (manualControll) return;
    // Zero would divide by zero below, so an unset speed is treated as 1.
    if (mtimeSpeed == 0) mtimeSpeed = 1;
    jishi -= eng::Time::deltaTime();
    if (jishi > 0) return;
    // The countdown restarts from the full kTick and any overshoot is dropped, so a long frame
    // gives one step, not several.
    jishi = kTick;
    // The hands keep the 12 to 1 ratio of a real clock. A speed of 1 turns them by 60 and 5
    // degrees a tick, a speed of 5 by 12 and 1, so a larger mtimeSpeed makes smaller steps.
    turnZ(mObjfenzhen, -60 / mtimeSpeed);
    turnZ(mObjshizhen, -5 / mtimeSpeed);
}

void clockController::onTap() {
    hitObjState();
}

void clockController::hitObjState() {
    // A clock that runs by itself ignores taps completely: no sound, no count and no notification.
    if (!manualControll) return;
    // Thirty degrees is five minutes on the minute hand, and 2.5 degrees is the same five minutes
    // on the hour hand. Change both together or the hands will disagree.
    turnZ(mObjfenzhen, -30);
    turnZ(mObjshizhen, -2.5f);
    effect_TimeTiTa();
    // Counted before the notification is posted, so an observer that reads clickedTimes already
    // finds this tap included.
    ++clickedTimes;
    eng::log("clicked clock" + std::to_string(clickedTimes));
    NotificationCenter::DefaultCenter()->PostNotification(this, "onTimeClicked");
}

void clockController::effect_TimeTiTa() {
    furniture::playSound(gameObject(), effect_clicked, "effect_clicked");
}

// --- qiqiugroupcontroller -------------------------------------------------------------------------------------

// The bunch hangs so that the middle balloon is easiest to hit first; after the third any dart finds the middle.
void qiqiugroupcontroller::BalloonBlast() {
    // Child indices in bursting order: the first hit takes child 1, the second child 2, the third
    // child 0. From the fourth on, the check below keeps the index inside this array and uses
    // child 1.
    static constexpr int kOrder[] = {1, 2, 0};
    const int before = balloonNum++;
    burst(before < 3 ? kOrder[before] : 1);
}

// Plays the burst clip at once and the pop slightly later, then after kFadeAfter fades the sprite
// and finally deactivates the balloon. A missing child is logged, but BalloonBlast has already
// counted the hit.
void qiqiugroupcontroller::burst(int child) {
    eng::Transform* t = transform()->child(child);
    if (!t) {
        eng::log(gameObject()->name + ": no balloon " + std::to_string(child));
        return;
    }
    eng::GameObject* balloon = t->gameObject();
    playClip(balloon, "qiqiubaozha");
    if (auto* pop = balloon->getComponent<eng::AudioSource>()) pop->playDelayed(kPopSoundDelay);
    eng::Ref<eng::GameObject> b(balloon);
    eng::tw::delayedCall(
        kFadeAfter,
        [b] {
            auto* r = b ? b->getComponent<eng::SpriteRenderer>() : nullptr;
            if (!r) return;
            eng::Ref<eng::SpriteRenderer> rr(r);
            // Read when the fade begins, not when the balloon is hit, so the fade continues from
            // whatever colour the sprite has by then.
            const eng::Color from = r->color;
            eng::tw::value(
                0, 1, kFadeTime,
                [rr, from](float k) {
                    if (rr) rr->color = eng::lerp(from, eng::Color{1, 1, 1, 0}, k);
                },
                b.get())
                .setEase(eng::Ease::InOutSine)
                .onComplete([b] {
                    // Deactivation waits for the end of the fade; doing it earlier would make the
                    // balloon vanish at once.
                    if (b) b->setActive(false);
                });
        },
        gameObject());
}

// --- cellRandomMoveController ---------------------------------------------------------------------------------

void bindValue(CellBounds& v, const nlohmann::json& j, eng::BindContext& ctx) {
    // An absent key leaves that part as it was, so scene data may give the size alone and keep the
    // existing centre.
    if (j.contains("center")) eng::bindValue(v.center, j["center"], ctx);
    if (j.contains("size")) eng::bindValue(v.size, j["size"], ctx);
}

void cellRandomMoveController::update() {
    if (mCellState != CellState::willMove) return;
    // Set before the tweens start, so the next frames return at the check above and do not start
    // another pair.
    mCellState = CellState::moving;
    const float angle = static_cast<float>(eng::Random::range(-90, 90));
    eng::tw::rotateLocal(transform(), {0, 0, angle}, eng::Random::range(1.f, 3.f)).setOwner(gameObject());
    // Size is the full extent, so half of it lies on each side of the centre: a centre of 10 and a
    // size of 4 give an x between 8 and 12. The target is in local coordinates, with z at 0.
    const eng::Vec3 to{eng::Random::range(bounds.center.x - bounds.size.x / 2, bounds.center.x + bounds.size.x / 2),
                       eng::Random::range(bounds.center.y - bounds.size.y / 2, bounds.center.y + bounds.size.y / 2), 0};
    eng::Ref<cellRandomMoveController> self(this);
    // Only the end of the move allows the next one. The rotation has its own random length of 1 to
    // 3 s and is not waited for.
    eng::tw::moveLocal(transform(), to, eng::Random::range(1.f, 3.f)).setOwner(gameObject()).onComplete([self] {
        if (self) self->mCellState = CellState::willMove;
    });
}

// --- drifting pictures ----------------------------------------------------------------------------------------

void aCawController::awake() {
    eng::Transform* t = transform();
    // Climbs three levels, to the parent of the parent's parent, and stops early if the hierarchy
    // is shallower. Putting another node between picture and factory would make this lookup miss
    // the factory.
    for (int up = 0; up < 3 && t; ++up) t = t->parent();
    if (auto* factory = t ? t->gameObject()->getComponent<CawFactoryController>() : nullptr)
        stopMoveingFlag = factory->stopFlag;
}

void aCawController::start() {
    rand = eng::Random::range(-10, 10);
}

// Moves a fixed step a frame, as the pictures always have; the screen is the game's fixed 60 frames a second.
void aCawController::update() {
    if (stopMoveingFlag) return;
    eng::Transform* t = transform();
    eng::Vec3 p = t->localPosition() + eng::Vec3{-2, -2, 0};
    // The axes wrap separately. At 2 units a frame, x needs 750 frames to go from 750 to -750 and
    // y needs 900 from 900 to -900, so the picture comes back on a different diagonal each time.
    if (p.x <= -750) p.x = 750;
    if (p.y <= -900) p.y = 900;
    t->setLocalPosition(p);
    eng::Vec3 e = t->localEulerAngles();
    // The spin is scaled by the frame time, unlike the drift. A rand of 3 gives 30 degrees a
    // second, a negative one turns the other way and 0 leaves the picture without spin.
    e.z += static_cast<float>(rand) * 10 * eng::Time::deltaTime();
    t->setLocalEulerAngles(e);
}

void CawFactoryController::start() {
    // Remembers the world position to which each lap of moveCaw returns, so this must run before
    // the first lap ends.
    if (aCawPrint) orgPos = aCawPrint->transform()->position();
}

// One lap slides the print by a relative offset at constant speed, puts it back at orgPos and
// starts the next lap from the completion callback. Without the reset each lap would begin where
// the last one ended and the print would leave the screen. A lost owner or print ends the loop.
void CawFactoryController::moveCaw() {
    if (!aCawPrint) return;
    eng::Ref<CawFactoryController> self(this);
    eng::tw::moveLocal(aCawPrint->transform(), {-720, -960, 0}, kSlideTime)
        .setRelative()
        .setEase(eng::Ease::Linear)
        .setOwner(gameObject())
        .onComplete([self] {
            if (!self || !self->aCawPrint) return;
            self->aCawPrint->transform()->setPosition(self->orgPos);
            self->moveCaw();
        });
}

// --- HelpLayerImgDoumaobangController -------------------------------------------------------------------------

void HelpLayerImgDoumaobangController::start() {
    gameObject()->setActive(false);
}

// Restores the starting pose: picture at tempPos, hand at handPos2 at full scale, fridge closed,
// object hidden. The offsets in playHelp are measured from these two markers, so the movements
// land correctly only if this has run first.
void HelpLayerImgDoumaobangController::resetState() {
    transform()->setPosition(worldOf(tempPos));
    if (imgHand) {
        eng::tw::scale(imgHand->transform(), 1, 0.01f).setOwner(gameObject());
        imgHand->transform()->setPosition(worldOf(handPos2));
    }
    if (auto* fridge = imgBingXiang ? imgBingXiang->getComponent<objBingXiangImgController>() : nullptr)
        fridge->CloseBingxiang();
    gameObject()->setActive(false);
}

void HelpLayerImgDoumaobangController::stopPlay() {
    // The old sequence is killed before the reset, so its remaining callbacks cannot disturb the
    // restored pose.
    if (mSeq) mSeq->kill();
    mSeq.reset();
    resetState();
}

void HelpLayerImgDoumaobangController::playHelp() {
    // Restarting goes through the full reset, so a call during a running animation begins again
    // from the first pose. It also leaves the object hidden, which is why the first callback shows
    // it.
    stopPlay();
    eng::Ref<HelpLayerImgDoumaobangController> self(this);
    auto& s = eng::tw::sequence(gameObject());
    mSeq = eng::Ref<eng::Sequence>(&s);
    s.insertCallback(0.1f, [self] {
        if (self) self->gameObject()->setActive(true);
    });
    s.insertCallback(0.2f, [self] {
        if (!self || !self->imgHand) return;
        eng::Transform* hand = self->imgHand->transform();
        // The hand stands at handPos2, so adding the difference of the markers takes it to
        // tempBingxiangPos. With the delay it travels from 0.75 to 1.75 s on the sequence's clock.
        eng::tw::moveBy(hand, worldOf(self->tempBingxiangPos) - worldOf(self->handPos2), 1)
            .setDelay(0.55f)
            .setOwner(self->gameObject());
        // The press begins as the hand arrives, at 1.75 s, and the fridge opens when the shrink
        // ends at about 1.9 s.
        eng::tw::scale(hand, 0.7f, 0.15f).setDelay(1.55f).setOwner(self->gameObject()).onComplete([self] {
            auto* fridge =
                self && self->imgBingXiang ? self->imgBingXiang->getComponent<objBingXiangImgController>() : nullptr;
            if (fridge) fridge->OpenBingxiang();
        });
    });
    s.insertCallback(3.2f, [self] {
        if (!self) return;
        if (self->imgHand) {
            eng::tw::scale(self->imgHand->transform(), 1, 0.15f).setOwner(self->gameObject());
            self->imgHand->transform()->setPosition(worldOf(self->handPos1));
        }
        // Starts at 3.75 s and ends at 4.75 s, before the callback at 5.2 s puts the picture back
        // at tempPos for its second trip.
        eng::tw::moveBy(self->transform(), worldOf(self->catPos) - worldOf(self->tempPos), 1)
            .setDelay(0.55f)
            .setOwner(self->gameObject());
    });
    s.insertCallback(5.2f, [self] {
        if (self) self->transform()->setPosition(worldOf(self->tempPos));
    });
    s.insertCallback(6.2f, [self] {
        if (self)
            eng::tw::moveBy(self->transform(), worldOf(self->lajitongPos) - worldOf(self->tempPos), 1)
                .setOwner(self->gameObject());
    });
    s.insertCallback(8.2f, [self] {
        if (self) self->resetState();
    });
}

// --- registration ---------------------------------------------------------------------------------------------

ENG_REGISTER(OBJShiguanjiaController, Component, t) {
    t.field("Day26", &OBJShiguanjiaController::Day26)
        .field("MoguqiepianReady", &OBJShiguanjiaController::MoguqiepianReady);
}
ENG_REGISTER(clockController, Tappable, t) {
    t
        .field("mObjshizhen", &clockController::mObjshizhen)
        .field("mObjfenzhen", &clockController::mObjfenzhen)
        .field("mtimeSpeed", &clockController::mtimeSpeed)
        .field("jishi", &clockController::jishi)
        .field("manualControll", &clockController::manualControll)
        .field("effect_clicked", &clockController::effect_clicked)
        .field("clickedTimes", &clockController::clickedTimes);
}
ENG_REGISTER(qiqiugroupcontroller, Component, t) {
    t.field("balloonNum", &qiqiugroupcontroller::balloonNum);
}
ENG_REGISTER(cellRandomMoveController, Component, t) {
    t.field("bounds", &cellRandomMoveController::bounds).field("mCellState", &cellRandomMoveController::mCellState);
}
ENG_REGISTER(aCawController, Component, t) {
    t.field("stopMoveingFlag", &aCawController::stopMoveingFlag).field("rand", &aCawController::rand);
}
ENG_REGISTER(CawFactoryController, Component, t) {
    t.field("aCawPrint", &CawFactoryController::aCawPrint)
        .field("orgPos", &CawFactoryController::orgPos)
        .field("stopFlag", &CawFactoryController::stopFlag);
}
ENG_REGISTER(HelpLayerImgDoumaobangController, Component, t) {
    t.field("tempPos", &HelpLayerImgDoumaobangController::tempPos)
        .field("handPos1", &HelpLayerImgDoumaobangController::handPos1)
        .field("handPos2", &HelpLayerImgDoumaobangController::handPos2)
        .field("tempBingxiangPos", &HelpLayerImgDoumaobangController::tempBingxiangPos)
        .field("catPos", &HelpLayerImgDoumaobangController::catPos)
        .field("lajitongPos", &HelpLayerImgDoumaobangController::lajitongPos)
        .field("imgHand", &HelpLayerImgDoumaobangController::imgHand)
        .field("imgBingXiang", &HelpLayerImgDoumaobangController::imgBingXiang);
}
