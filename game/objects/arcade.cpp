/*
 * Runs the arcade machine as one countdown per reel, its parts joined by notifications. The lever
 * posts "shakeYaogan", which draws new counts and raises the reel flags; update() then steps each
 * reel until its count is -1, and the end of reel 3 leads to checkResult(). The button's flag is
 * the mode switch: manualMode() reads it through the machine, and while it is set update() does
 * nothing, the lever refuses taps and the pictures accept them. A picture's tap posts its reel's
 * name and then asks for the check itself.
 */
#include "game/objects/arcade.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/reflect/registry.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "game/core/notification_center.h"
#include "game/core/sound_manager.h"
#include "game/objects/actor_clips.h"
#include "game/objects/tappable.h"

namespace {

SoundManager* sounds() {
    return SoundManager::instance.get();
}

OBJyouxijiController* machineOf(const eng::Ref<eng::GameObject>& go) {
    return go ? go->getComponent<OBJyouxijiController>() : nullptr;
}

OBJanniuController* buttonOf(const OBJyouxijiController* machine) {
    return machine && machine->OBJanniu ? machine->OBJanniu->getComponent<OBJanniuController>() : nullptr;
}

}  // namespace

// ---- one picture ----

const char* LineItemController::contentName(ItemContent c) {
    switch (c) {
        case ItemContent::itemDog:
            return "itemDog";
        case ItemContent::itemCat:
            return "itemCat";
        case ItemContent::itemDashu:
            return "itemDashu";
        case ItemContent::itemBomb:
            return "itemBomb";
    }
    return "?";
}

const char* LineItemController::clipOf(ItemContent c) {
    switch (c) {
        case ItemContent::itemDog:
            return "dog";
        case ItemContent::itemCat:
            return "cat";
        case ItemContent::itemDashu:
            return "dashu";
        case ItemContent::itemBomb:
            return "bomb";
    }
    return "?";
}

void LineItemController::start() {
    playClip(gameObject(), clipOf(m_itemContent));
}

bool LineItemController::takesTaps() const {
    const OBJyouxijiController* machine = machineOf(OBJyouxiji);
    return machine && machine->manualMode();
}

// Expects OBJyouxiji to lead to a machine, the condition takesTaps() tests. The post comes before
// the check because it is what steps the reel; checked first, the old middle pictures would be
// compared.
void LineItemController::onTap() {
    OBJyouxijiController* machine = machineOf(OBJyouxiji);
    NotificationCenter::DefaultCenter()->PostNotification(this, whichLine);
    if (SoundManager* s = sounds()) s->effect_youxijiClicked();
    machine->checkResult();
}

void LineItemController::changeContent(int c_itemContent) {
    // Numbers outside the four contents are dropped, which keeps the cast below within the enum;
    // the picture stays as it was.
    if (c_itemContent < 0 || c_itemContent > 3) return;
    m_itemContent = static_cast<ItemContent>(c_itemContent);
    playClip(gameObject(), clipOf(m_itemContent));
}

// The reel's fixed order: dog, uncle, bomb, cat, and round again.
void LineItemController::changetoNextState() {
    // In enum numbers the order is 0, 2, 3, 1, so adding one to the value would give a different
    // reel.
    switch (m_itemContent) {
        case ItemContent::itemDog:
            changeContent(static_cast<int>(ItemContent::itemDashu));
            break;
        case ItemContent::itemDashu:
            changeContent(static_cast<int>(ItemContent::itemBomb));
            break;
        case ItemContent::itemBomb:
            changeContent(static_cast<int>(ItemContent::itemCat));
            break;
        case ItemContent::itemCat:
            changeContent(static_cast<int>(ItemContent::itemDog));
            break;
    }
}

// ---- the machine ----

void OBJyouxijiController::start() {
    NotificationCenter* center = NotificationCenter::DefaultCenter();
    center->AddObserver(this, "LineItemClicked01");
    center->AddObserver(this, "LineItemClicked02");
    center->AddObserver(this, "LineItemClicked03");
    center->AddObserver(this, "shakeYaogan");
    // The counts are drawn here, but the reels wait for the flags that shakeYaogan() raises. Until
    // a first spin has ended, randtime03 is not -1 and the button takes no taps.
    resetRandomNum();
    eng::log("01 is: " + std::to_string(randtime01) + " 02 is: " + std::to_string(randtime02) +
             " 03 is: " + std::to_string(randtime03));
}

// The mode is kept on the button, not here; without a button the machine counts as automatic.
bool OBJyouxijiController::manualMode() const {
    const OBJanniuController* b = buttonOf(this);
    return b && b->shoudongFlag;
}

LineItemController* OBJyouxijiController::pictureOf(int reel, int index) const {
    const eng::Ref<eng::GameObject>* line = reel == 1   ? &OBJLine01
                                            : reel == 2 ? &OBJLine02
                                            : reel == 3 ? &OBJLine03
                                                        : nullptr;
    if (!line || !*line) return nullptr;
    // Places are child positions under the reel's object, so the order of the children in the
    // scene decides which picture is the middle one.
    eng::Transform* t = (*line)->transform();
    if (index < 0 || index >= t->childCount()) return nullptr;
    return t->child(index)->gameObject()->getComponent<LineItemController>();
}

// The objects keep their places and just their contents move on; missing pictures are skipped.
// With dog, dashu, bomb in places 0 to 2, a step shows dashu, bomb, cat.
void OBJyouxijiController::stepReel(int reel) {
    for (int i = 0; i < 3; ++i)
        if (LineItemController* p = pictureOf(reel, i)) p->changetoNextState();
}

void OBJyouxijiController::update() {
    if (manualMode()) return;
    // The count runs through 0 to -1, the stopped state, so a draw of 60 makes 61 steps: the click
    // sounds with the 60th, and one more step follows in the next frame.
    if (randtime01 >= 0 && controllFlag01) {
        stepReel(1);
        if (--randtime01 == 0)
            if (SoundManager* s = sounds()) s->effect_youxijiClicked();
    }
    if (randtime02 >= 0 && controllFlag02) {
        stepReel(2);
        if (--randtime02 == 0)
            if (SoundManager* s = sounds()) s->effect_youxijiClicked();
    }
    if (randtime03 >= 0 && controllFlag03) {
        stepReel(3);
        if (--randtime03 == 0)
            if (SoundManager* s = sounds()) s->effect_youxijiClicked();
        // Reached once per spin, since a count of -1 fails the test above. Reel 3 has the longest
        // count, so the other two are at rest by now.
        if (randtime03 == -1) checkResult();
    }
}

void OBJyouxijiController::LineItemClicked01(const Notification&) {
    stepReel(1);
}
void OBJyouxijiController::LineItemClicked02(const Notification&) {
    stepReel(2);
}
void OBJyouxijiController::LineItemClicked03(const Notification&) {
    stepReel(3);
}

void OBJyouxijiController::shakeYaogan(const Notification&) {
    // A pull while the reels still turn starts all three counts afresh. The flags stay up after a
    // spin; it is the count that stops a reel.
    resetRandomNum();
    controllFlag01 = controllFlag02 = controllFlag03 = true;
}

void OBJyouxijiController::resetRandomNum() {
    // The extras keep the draws apart: 60 to 79 for reel 1, 100 to 119 for reel 2, 140 to 159 for
    // reel 3, so the reels stop in that order.
    randtime01 = eng::Random::range(kStepsFrom, kStepsTo);
    randtime02 = eng::Random::range(kStepsFrom, kStepsTo) + kReel2Extra;
    randtime03 = eng::Random::range(kStepsFrom, kStepsTo) + kReel3Extra;
}

void OBJyouxijiController::checkResult() {
    eng::log("checkResult");
    LineItemController* a = pictureOf(1, 1);
    LineItemController* b = pictureOf(2, 1);
    LineItemController* c = pictureOf(3, 1);
    if (!a || !b || !c) return;
    if (a->m_itemContent != b->m_itemContent || b->m_itemContent != c->m_itemContent) return;
    eng::log("three the same!");
    blink(a);
    blink(b);
    blink(c);
    if (SoundManager* s = sounds()) {
        s->effectYouxiji_MeiZhongJiang();
        if (s->effectYouxijiZhongJiang) s->effectYouxijiZhongJiang->playDelayed(kWinSoundDelay);
    }
    NotificationCenter::DefaultCenter()->PostNotification(a, "ThreeSameHandle");
}

void OBJyouxijiController::blink(LineItemController* item) {
    auto* sprite = item ? item->gameObject()->getComponent<eng::SpriteRenderer>() : nullptr;
    if (!sprite) return;
    eng::Ref<eng::SpriteRenderer> target(sprite);
    // The colour is captured before the tween starts, so each swing returns to it. One swing takes
    // 0.15 s, toward white at a tenth of the opacity, and the loop has no end of its own.
    const eng::Color from = sprite->color;
    const eng::Color to(1, 1, 1, 0.1f);
    eng::tw::value(
        0, 1, 0.15f,
        [target, from, to](float k) {
            if (target) target->color = eng::lerp(from, to, k);
        },
        item->gameObject())
        .setEase(eng::Ease::InOutSine)
        .setLoops(-1, eng::LoopType::Yoyo);
}

// ---- the lever ----

bool OBJyaoganController::takesTaps() const {
    const OBJyouxijiController* machine = machineOf(OBJyouxiji);
    return !machine || !machine->manualMode();
}

void OBJyaoganController::onTap() {
    hitObjState();
    NotificationCenter::DefaultCenter()->PostNotification(this, "shakeYaogan");
}

void OBJyaoganController::hitObjState() {
    if (SoundManager* s = sounds()) s->effect_youxijiYaoGan();
    eng::Transform* t = gameObject()->transform();
    // Out in 0.5 s, held for 0.5 s, back in 0.5 s: 1.5 s in total. Both ends are fixed local
    // positions, not offsets, so placing the lever elsewhere in the scene means changing both.
    auto& pull = eng::tw::moveLocal(t, {2.431787f, 0.2134093f, 0}, 0.5f);
    pull.setEase(eng::Ease::InOutSine);
    auto& back = eng::tw::moveLocal(t, {2.280448f, 0.6037639f, 0}, 0.5f);
    back.setEase(eng::Ease::InOutSine);
    eng::tw::sequence(gameObject()).append(pull).appendInterval(0.5f).append(back);
}

// ---- the button ----

bool OBJanniuController::takesTaps() const {
    const OBJyouxijiController* machine = machineOf(OBJyouxiji);
    // Taps count at rest only: switching to manual play in mid-spin would freeze the reels, since
    // update() returns at once in that mode.
    return machine && machine->randtime03 == -1;
}

void OBJanniuController::onTap() {
    hitObjState();
    NotificationCenter::DefaultCenter()->PostNotification(this, "AnniuClicked");
}

void OBJanniuController::hitObjState() {
    // Flag and clip change together here, so look and mode agree; setAnniuDown() or setAnniuUp()
    // called alone changes the look but not the mode.
    if (shoudongFlag) {
        setAnniuUp();
        shoudongFlag = false;
    } else {
        setAnniuDown();
        shoudongFlag = true;
    }
    if (SoundManager* s = sounds()) s->effect_YouxijiBtn();
}

void OBJanniuController::setAnniuDown() {
    playClip(gameObject(), "clickedDown");
}
void OBJanniuController::setAnniuUp() {
    playClip(gameObject(), "clickedUp");
}

ENG_REGISTER(LineItemController, Tappable, t) {
    t.field("OBJyouxiji", &LineItemController::OBJyouxiji)
        .field("whichLine", &LineItemController::whichLine)
        .field("m_itemContent", &LineItemController::m_itemContent)
        .handler("changeContent", &LineItemController::changeContent)
        .handler("changetoNextState", &LineItemController::changetoNextState);
}

ENG_REGISTER(OBJyouxijiController, Component, t) {
    t.field("OBJanniu", &OBJyouxijiController::OBJanniu)
        .field("OBJyaogan", &OBJyouxijiController::OBJyaogan)
        .field("OBJLine01", &OBJyouxijiController::OBJLine01)
        .field("OBJLine02", &OBJyouxijiController::OBJLine02)
        .field("OBJLine03", &OBJyouxijiController::OBJLine03)
        .field("randtime01", &OBJyouxijiController::randtime01)
        .field("randtime02", &OBJyouxijiController::randtime02)
        .field("randtime03", &OBJyouxijiController::randtime03)
        .handler("LineItemClicked01", &OBJyouxijiController::LineItemClicked01)
        .handler("LineItemClicked02", &OBJyouxijiController::LineItemClicked02)
        .handler("LineItemClicked03", &OBJyouxijiController::LineItemClicked03)
        .handler("shakeYaogan", &OBJyouxijiController::shakeYaogan)
        .handler("checkResult", &OBJyouxijiController::checkResult);
}

ENG_REGISTER(OBJyaoganController, Tappable, t) {
    t.field("OBJyouxiji", &OBJyaoganController::OBJyouxiji)
        .handler("hitObjState", &OBJyaoganController::hitObjState);
}

ENG_REGISTER(OBJanniuController, Tappable, t) {
    t.field("OBJyouxiji", &OBJanniuController::OBJyouxiji)
        .field("shoudongFlag", &OBJanniuController::shoudongFlag)
        .handler("hitObjState", &OBJanniuController::hitObjState)
        .handler("setAnniuDown", &OBJanniuController::setAnniuDown)
        .handler("setAnniuUp", &OBJanniuController::setAnniuUp);
}
