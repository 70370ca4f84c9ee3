/*
 * Runs the ending on two independent tracks: update() raises the day counter on a steady beat,
 * while storyPlay() lays the cover, the actors and the last message on tween sequences. start()
 * prepares both and subscribes to three notifications. catRun() and girlRun() start together and
 * must stay in step, because the girl's sequence destroys the cat's object. The way out opens only
 * with the last message, when the OK button gets its listener.
 */
#include "game/menus/day_end.h"

#include <charconv>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/reflect/registry.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "game/core/game_manager.h"
#include "game/core/localization.h"
#include "game/core/notification_center.h"
#include "game/core/sound_manager.h"
#include "game/level/tips_layers.h"

namespace {

void play(const eng::Ref<eng::GameObject>& actor, const char* clip) {
    if (!actor) return;
    if (auto* anim = actor->getComponent<eng::SpriteAnimator>()) anim->play(clip);
}

void moveTo(const eng::Ref<eng::GameObject>& actor, eng::Vec3 to, float seconds) {
    if (actor) eng::tw::move(actor->transform(), to, seconds).setEase(eng::Ease::InOutSine);
}

}  // namespace

void DayEnd::start() {
    NotificationCenter* center = NotificationCenter::DefaultCenter();
    // These names are also registered as handlers at the end, so keep both spellings the same.
    center->AddObserver(this, "CatClicked");
    center->AddObserver(this, "onDragEventHandle");
    center->AddObserver(this, "SceneChange");
    if (SoundManager::instance) {
        SoundManager::instance->stopbmgSourcePlay();
        SoundManager::instance->effect_End();
    }
    if (m_dayTips) m_dayTips->setText("1");
    storyPlay();
}

void DayEnd::update() {
    nowTime += eng::Time::deltaTime();
    if (nowTime < rateTime) return;
    // The time beyond rateTime is dropped, so a step lasts at least 0.2 s by default and a frame
    // raises the count by one at most. The 200 steps from 1 to 201 take 40 s or more, so the last
    // message at 10.01 s appears while the counter is still climbing.
    nowTime = 0;
    if (!m_dayTips) return;
    int count = 0;
    const std::string& s = m_dayTips->text;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), count);
    // The label's text is the counter's only state, so it must be a whole number: an empty text or
    // one like "12a" stops the count. 200 still becomes 201, and 201 stays.
    if (ec != std::errc() || end != s.data() + s.size() || count >= kLastCount) return;
    m_dayTips->setText(std::to_string(count + 1));
    eng::log(m_dayTips->text);
}

void DayEnd::storyPlay() {
    eng::Ref<DayEnd> self(this);
    auto& s = eng::tw::sequence(gameObject());
    s.insertCallback(3, [self] {
        if (self && self->m_MenuScene) self->m_MenuScene->setActive(false);
    });
    s.insertCallback(3.01f, [self] {
        if (!self) return;
        self->catRun();
        self->girlRun();
    });
    // The actors start at 3.01 s and their last step comes 3.81 s later, at 6.82 s, so the message
    // waits until the scene has played out.
    s.insertCallback(10.01f, [self] {
        if (!self) return;
        if (GameManager::instance)
            GameManager::instance->GameTips(LocalizationManager::GetInstance().GetValue("dayendthe_end"));
        if (auto* tips = self->m_tipsLayer ? self->m_tipsLayer->getComponent<tipsLayerController>() : nullptr)
            tips->isOverWrite = true;  // its back button no longer closes it
        else
            eng::log("DayEnd: no tips layer to keep the last message on");
        // Added only now, so an earlier press does not reach OnClick().
        if (self->btnOk)
            self->btnOk->addListener([self] {
                if (self) self->OnClick();
            });
    });
}

void DayEnd::catRun() {
    eng::Ref<DayEnd> self(this);
    // This sequence counts from the call, not from the start of the story: 0.01 here is 3.02 s
    // there.
    auto& s = eng::tw::sequence(gameObject());
    s.insertCallback(0.01f, [self] {
        if (!self) return;
        play(self->m_OCat, "catRun");
        moveTo(self->m_OCat, {-2.5f, -4.94001f, 0}, 3);
    });
    s.insertCallback(3.01f, [self] {
        if (!self) return;
        play(self->m_OCat, "catJump02");
        // The run ends at 3.01 s, where this jump begins, and the jump ends at 3.81 s, just when
        // girlRun() destroys the cat. A longer jump would be cut off.
        moveTo(self->m_OCat, {-0.7516382f, -3.535079f, 0}, 0.8f);
    });
}

void DayEnd::girlRun() {
    eng::Ref<DayEnd> self(this);
    auto& s = eng::tw::sequence(gameObject());
    s.insertCallback(0.01f, [self] {
        if (!self) return;
        play(self->m_OActorGirl, "girlDuanZheMaoLiang");
        moveTo(self->m_OActorGirl, {0, -3.59f, 0}, 3);
    });
    s.insertCallback(3.01f, [self] {
        if (self) play(self->m_OActorGirl, "girlDun");
    });
    s.insertCallback(3.81f, [self] {
        if (!self) return;
        // The cat goes in the same callback that starts the girl's final clip, so the change shows
        // no gap between them.
        if (self->m_OCat) eng::World::current().destroy(self->m_OCat.get());
        if (eng::GameObject* girl = self->m_OActorGirl.get()) {
            // She is set in place directly; her walk ended at 3.01 s, so no tween works against
            // it.
            girl->transform()->setPosition({0, -1.3f, 0});
            girl->transform()->setLocalScale({1, 1, 1});
        }
        play(self->m_OActorGirl, "girlWinGame");
    });
}

void DayEnd::OnClick() {
    if (!GameManager::instance) return;
    GameManager::instance->GoBackToMenu();
    // Set after GoBackToMenu(), as in SpineSceneController::route(), so that call cannot overwrite
    // it.
    GameManager::instance->m_sceneType = GameManager::SceneType::scenetype02;
}

void DayEnd::CatClicked(const Notification&) {}

void DayEnd::onDragEventHandle(const Notification& note) {
    // Nothing takes an item here: it goes back to the bar.
    eng::Ref<eng::Component> item = note.sender;
    // The answer goes out 0.05 s later and not from inside this handler, with the dragged item as
    // its sender. Leaving the scene within that time drops it with the other tweens of this
    // object.
    eng::tw::delayedCall(
        0.05f, [item] { NotificationCenter::DefaultCenter()->PostNotification(Notification(item, "onClicked")); },
        gameObject());
}

void DayEnd::SceneChange(const Notification&) {
    const eng::Camera* cam = eng::Camera::main();
    const float x = cam ? cam->transform()->position().x : 0;
    // Exactly -7.2 or 7.2 still counts as the middle, and so does a scene without a main camera,
    // where x is 0. The result is only logged.
    const char* pane = x < -7.2f ? "leftScene" : x > 7.2f ? "rightScene" : "middleScene";
    eng::log(std::string("DayEnd SceneChange: ") + pane);
}

ENG_REGISTER(DayEnd, Component, t) {
    t.field("m_OActorGirl", &DayEnd::m_OActorGirl)
        .field("m_OCat", &DayEnd::m_OCat)
        .field("m_MenuScene", &DayEnd::m_MenuScene)
        .field("m_dayTips", &DayEnd::m_dayTips)
        .field("m_tipsLayer", &DayEnd::m_tipsLayer)
        .field("btnOk", &DayEnd::btnOk)
        .field("nowTime", &DayEnd::nowTime)
        .field("rateTime", &DayEnd::rateTime)
        .handler("CatClicked", &DayEnd::CatClicked)
        .handler("onDragEventHandle", &DayEnd::onDragEventHandle)
        .handler("SceneChange", &DayEnd::SceneChange);
}
