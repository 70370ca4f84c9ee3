/*
 * Plays the closing scene on fixed times while a counter climbs beside it. begin() starts the
 * sound, writes the counter's first value and calls storyPlay(), which uncovers the scene, starts
 * catRun() and girlRun() from one callback so that their clocks agree, and later puts up the last
 * message and connects the OK button. update() steps the counter on its own clock and waits for
 * none of this.
 */
#include "game/days/day_end.h"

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

void DayEnd::begin() {
    observe({"CatClicked", "onDragEventHandle", "SceneChange"});
    if (SoundManager::instance) {
        SoundManager::instance->stopbmgSourcePlay();
        SoundManager::instance->effect_End();
    }
    // update() reads its count back from this text, so it has to start as a plain number.
    if (m_dayTips) m_dayTips->setText("1");
    storyPlay();
}

// The label's text is itself the counter: every rateTime seconds it is parsed, raised by one and
// written back. At the default 0.2 s the 200 steps from 1 to 201 take at least 40 s, so the
// counter is still climbing when the last message appears.
void DayEnd::update() {
    nowTime += eng::Time::deltaTime();
    if (nowTime < rateTime) return;
    // The excess is dropped, so a slow frame of 1 s still counts one step, not five.
    nowTime = 0;
    if (!m_dayTips) return;
    int count = 0;
    const std::string& s = m_dayTips->text;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), count);
    // Empty text, trailing characters or a number too large for int end the step with the label
    // unchanged; 200 still becomes 201, and 201 stays.
    if (ec != std::errc() || end != s.data() + s.size() || count >= kLastCount) return;
    m_dayTips->setText(std::to_string(count + 1));
    eng::log(m_dayTips->text);
}

void DayEnd::storyPlay() {
    Script s = script();
    s.at(3, [this] { m_MenuScene.hide(); });
    s.at(3.01f, [this] {
        catRun();
        girlRun();
    });
    s.at(10.01f, [this] {
        if (GameManager::instance)
            GameManager::instance->GameTips(LocalizationManager::GetInstance().GetValue("dayendthe_end"));
        if (auto* tips = m_tipsLayer ? m_tipsLayer->getComponent<tipsLayerController>() : nullptr)
            tips->isOverWrite = true;  // its back button no longer closes it
        else
            eng::log("DayEnd: no tips layer to keep the last message on");
        if (btnOk) {
            // The button keeps this listener after the callback returns, hence a checked Ref
            // instead of a bare this.
            eng::Ref<DayEnd> self(this);
            btnOk->addListener([self] {
                if (self) self->OnClick();
            });
        }
    });
}

void DayEnd::catRun() {
    Script s = script();
    s.at(0.01f, [this] { m_OCat.play("catRun").moveToWorld({-2.5f, -4.94001f, 0}, 3, eng::Ease::InOutSine); });
    // The run started at 0.01 s and lasts 3 s, so the jump begins just as it ends.
    s.at(3.01f, [this] {
        m_OCat.play("catJump02").moveToWorld({-0.7516382f, -3.535079f, 0}, 0.8f, eng::Ease::InOutSine);
    });
}

void DayEnd::girlRun() {
    Script s = script();
    s.at(0.01f, [this] {
        m_OActorGirl.play("girlDuanZheMaoLiang").moveToWorld({0, -3.59f, 0}, 3, eng::Ease::InOutSine);
    });
    s.at(3.01f, [this] { m_OActorGirl.play("girlDun"); });
    // The cat's jump in catRun() ends at 3.01 + 0.8 = 3.81 s; change either time and this one must
    // follow.
    s.at(3.81f, [this] {
        m_OCat.destroy();
        m_OActorGirl.placeAt({0, -1.3f, 0}).setScale({1, 1, 1}).play("girlWinGame");
    });
}

void DayEnd::OnClick() {
    if (!GameManager::instance) return;
    GameManager::instance->GoBackToMenu();
    // Set after GoBackToMenu(), so this value stands whatever that call stored.
    GameManager::instance->m_sceneType = GameManager::SceneType::scenetype02;
}

void DayEnd::CatClicked(const Notification&) {}

void DayEnd::onDragEventHandle(const Notification& note) {
    // Nothing takes an item here: it goes back to the bar.
    eng::Ref<eng::Component> item = note.sender;
    after(kItemDelay,
          [item] { NotificationCenter::DefaultCenter()->PostNotification(Notification(item, "onClicked")); });
}

// Only logs the pane. Exactly 7.2 or -7.2 counts as the middle, as does having no main camera.
void DayEnd::SceneChange(const Notification&) {
    const eng::Camera* cam = eng::Camera::main();
    const float x = cam ? cam->transform()->position().x : 0;
    const char* pane = x < -7.2f ? "leftScene" : x > 7.2f ? "rightScene" : "middleScene";
    eng::log(std::string("DayEnd SceneChange: ") + pane);
}

ENG_REGISTER(DayEnd, DayController, t) {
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
