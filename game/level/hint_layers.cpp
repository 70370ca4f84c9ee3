/*
 * Runs the hint question, the skip offer, the token counters and two endless pulses. The question
 * layer derives its state from the tips count in the save: onEnable opens buttons by it,
 * updateLables marks the granted hints and pulses the next, and callback_btnYes chooses between
 * showing a hint again, offering the skip and requesting a video. A grant comes back as
 * "OnAdShowSuccessCallBack", which refreshes the labels and closes the layer. Counters hold no
 * number of their own; they read it again on each "NoticeLeftNumChanged".
 */
#include "game/level/hint_layers.h"

#include "engine/core/log.h"
#include "engine/reflect/registry.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/core/localization.h"
#include "game/core/notification_center.h"
#include "game/level/ad_controller.h"
#include "game/level/game_camera_controller.h"

// ---- question layer

int questionLayerController::tipsCount() {
    // A missing manager gives the same -1 as a skipped day, so callers need only one test for
    // both.
    if (!DataManager::instance || !GameManager::instance) return -1;
    return DataManager::instance->getTipsState(GameManager::instance->m_selectedLevel);
}

void questionLayerController::awake() {
    // A grant posted before this registration is not heard here, but nothing is lost: onEnable
    // reads the count afresh on every show.
    NotificationCenter::DefaultCenter()->AddObserver(this, "OnAdShowSuccessCallBack");
}

void questionLayerController::onEnable() {
    // The argument is the index of the last button to open. Count 3 gives 0, hint 1 alone; count 1
    // gives 2, hints 1 to 3; count 0 gives 3, which adds the skip. A count of -1 gives 4, which
    // the size check in setButtons cuts down to the buttons there are.
    setButtons(3 - tipsCount());
    updateLables();
}

void questionLayerController::start() {
    updateLables();
}

void questionLayerController::setButtons(int c_index) {
    // Buttons are only ever opened here, never closed, so those past c_index keep the state they
    // had before.
    for (int i = 0; i <= c_index && i < static_cast<int>(m_btnYes.size()); ++i)
        if (eng::Button* b = m_btnYes[static_cast<std::size_t>(i)].get()) b->interactable = true;
    // The buttons that cannot be pressed yet are shown in grey.
    for (auto& b : m_btnYes)
        if (b)
            if (auto* image = b->gameObject()->getComponent<eng::Image>()) image->grey = !b->interactable;
}

void questionLayerController::pulse(int button) {
    // The index counts from 0, as in m_btnYes. updateLables passes 0 to 3, which also fits the
    // four tween slots below.
    if (button < 0 || button >= static_cast<int>(m_btnYes.size())) return;
    eng::Button* b = m_btnYes[static_cast<std::size_t>(button)].get();
    if (!b) return;
    eng::Tween& t = eng::tw::scale(b->transform(), {1.05f, 1.05f, 1.05f}, 0.5f)
                        .setLoops(-1, eng::LoopType::Yoyo)
                        .setEase(eng::Ease::InOutElastic);
    // The tween is kept in the slot of its button so that updateLables can stop it later; with
    // endless loops it would not finish by itself.
    eng::Ref<eng::Tween>* slots[4] = {&t0, &t1, &t2, &t3};
    *slots[button] = &t;
}

void questionLayerController::updateLables() {
    // The old pulses stop before the scales are reset; one still running would write its own scale
    // over the reset. Without this step each refresh would also add another pulse.
    for (eng::Ref<eng::Tween>* t : {&t0, &t1, &t2, &t3}) {
        if (*t) (*t)->kill();
        t->reset();
    }
    for (auto& b : m_btnYes)
        if (b) b->transform()->setLocalScale({1, 1, 1});
    const int count = tipsCount();
    // Outside 0 to 3, as on a skipped day, no label is changed and no button pulses.
    if (count < 0 || count > 3) return;
    // The hints already granted carry a tick beside their number ("Hint 1 ✓"); the next button pulses.
    const int granted = 3 - count;
    // With count 1, granted is 2: the first two buttons get "uiHint1Seen" and "uiHint2Seen", and
    // pulse(2) then picks the third.
    for (int i = 0; i < granted && i < static_cast<int>(m_btnYes.size()); ++i) {
        eng::Button* b = m_btnYes[static_cast<std::size_t>(i)].get();
        eng::Transform* label = b ? b->transform()->find("Text") : nullptr;
        if (!label) continue;
        const std::string key = "uiHint" + std::to_string(i + 1) + "Seen";
        // A localized label is given the key and not the finished text; only a plain one has the
        // value looked up here.
        if (auto* loc = label->gameObject()->getComponent<LocalizationText>())
            loc->setKey(key);
        else if (auto* text = label->gameObject()->getComponent<eng::Text>())
            text->setText(LocalizationManager::GetInstance().GetValue(key));
        // With no picture set for used hints, the outline stays unchanged too, so the two markings
        // come together or not at all.
        if (mUsedSprite.empty()) continue;
        if (auto* text = label->gameObject()->getComponent<eng::Text>()) text->outline = mUsedOutline;
        if (auto* image = b->gameObject()->getComponent<eng::Image>()) image->setSprite(mUsedSprite);
    }
    pulse(granted);
}

// c_index counts from 1, unlike the index into m_btnYes: 1 to 3 are the hints and 4 is the skip.
void questionLayerController::callback_btnYes(int c_index) {
    const int count = tipsCount();
    const int day = GameManager::instance ? GameManager::instance->m_selectedLevel : 0;
    // A hint granted before is shown again for free; times 3, 2, 1 are hints 1, 2, 3.
    if (c_index >= 1 && c_index <= 3 && count <= 3 - c_index) {
        // Hint 2, for example, needs a count of 1 or less, and asks for the text of times 2. On a
        // skipped day the count is -1, so all three hints pass this test.
        gameObject()->setActive(false);
        if (GameManager::instance)
            GameManager::instance->GameTips(
                LocalizationManager::GetInstance().getTipsValueByLevelAndTimes(day, 4 - c_index));
        return;
    }
    // On a day already skipped, the fourth button opens the skip offer straight away, without
    // requesting a video.
    if (c_index == 4 && count < 0) {
        gameObject()->setActive(false);
        eng::GameObject* cam = eng::World::current().find("Main Camera");
        if (auto* camera = cam ? cam->getComponent<gameCameraController>() : nullptr)
            camera->setSkipTipsText(LocalizationManager::GetInstance().GetValue("skipLevel"));
        return;
    }
    // What gets this far is a hint not yet granted, or the skip on a day not yet skipped. The
    // check keeps the c_index - 1 below within the list.
    if (c_index < 1 || c_index > static_cast<int>(m_btnYes.size())) return;
    eng::Ref<eng::Button> pressed = m_btnYes[static_cast<std::size_t>(c_index - 1)];
    if (adController* ad = adController::instance.get()) {
        ad->IsTiLiRequest = false;
        ad->request_video();
    } else {
        eng::log("questionLayerController: no reward dispatcher; the hint is not granted");
    }
    // A second press while the grant is on its way must not ask again.
    if (pressed) {
        // This switches the component and leaves interactable alone, which setButtons uses for the
        // grey look. The button comes back after a second whether or not a grant has arrived.
        pressed->setEnabled(false);
        eng::tw::delayedCall(
            1.0f,
            [pressed] {
                if (pressed) pressed->setEnabled(true);
            },
            gameObject());
    }
}

void questionLayerController::callback_btnNo() {
    gameObject()->setActive(false);
}

void questionLayerController::callback_BtnBack() {
    gameObject()->setActive(false);
}

void questionLayerController::callback_BtnShow() {
    gameObject()->setActive(true);
}

void questionLayerController::setTipsText(const std::string& c_text) {
    gameObject()->setActive(true);
    if (m_TipsText) m_TipsText->setText(c_text);
}

void questionLayerController::OnAdShowSuccessCallBack(const Notification&) {
    // Labels are brought up to date before the layer closes, using the count as it stands when the
    // notification arrives.
    updateLables();
    gameObject()->setActive(false);
}

// ---- skip offer

void skipLayer::start() {
    if (!btnNo) return;
    eng::Ref<skipLayer> self(this);
    // The listener keeps a reference that it tests before use, so a press after this component is
    // gone does nothing.
    btnNo->addListener([self] {
        if (self) self->Callback_btnNo();
    });
}

void skipLayer::setTipsText(const std::string& c_text) {
    gameObject()->setActive(true);
    if (m_TipsText) m_TipsText->setText(c_text);
}

void skipLayer::Callback_btnNo() {
    gameObject()->setActive(false);
}

void skipLayer::callback_BtnHide() {
    gameObject()->setActive(false);
}

void skipLayer::callback_BtnShow() {
    gameObject()->setActive(true);
}

void skipLayer::Callback_btnOk() {
    eng::log("Callback_btnOk");
}

// ---- token counter and pulses

void NoticeLeftNumController::start() {
    NotificationCenter* center = NotificationCenter::DefaultCenter();
    center->AddObserver(this, "NoticeLeftNumChanged");
    // Posted once the observer is in place, so that this counter fills itself in at the start
    // instead of waiting for the first change. Counters already registered refresh as well.
    center->PostNotification(nullptr, "NoticeLeftNumChanged");
}

void NoticeLeftNumController::NoticeLeftNumChanged(const Notification&) {
    auto* text = gameObject()->getComponent<eng::Text>();
    if (text && DataManager::instance) text->setText(std::to_string(DataManager::instance->getNoticeLeftNum()));
}

void BtnQuestionAnimaController::start() {
    // Yoyo runs each loop back the way it came: half a second up, half a second down, so one full
    // pulse takes a second.
    eng::tw::scale(transform(), {1.2f, 1.2f, 1.0f}, 0.5f)
        .setDelay(delayTime)
        .setLoops(-1, eng::LoopType::Yoyo)
        .setEase(eng::Ease::InOutElastic);
}

void ImageMagicAnimController::start() {
    // The scale the picture has when the tween begins is the other end of the pulse.
    eng::tw::scale(transform(), {2.6f, 2.6f, 1.0f}, 0.5f)
        .setDelay(0.1f)
        .setLoops(-1, eng::LoopType::Yoyo)
        .setEase(eng::Ease::InOutSine);
}

ENG_REGISTER(questionLayerController, Component, t) {
    // mUsedOutline is not registered, so it keeps the colour from its initializer unless code
    // changes it; the tween slots are filled only at run time.
    t.field("m_TipsText", &questionLayerController::m_TipsText)
        .field("m_btnYes", &questionLayerController::m_btnYes)
        .field("m_btnNo", &questionLayerController::m_btnNo)
        .field("mUsedSprite", &questionLayerController::mUsedSprite)
        .handler("callback_btnYes", &questionLayerController::callback_btnYes)
        .handler("callback_btnNo", &questionLayerController::callback_btnNo)
        .handler("callback_BtnBack", &questionLayerController::callback_BtnBack)
        .handler("callback_BtnShow", &questionLayerController::callback_BtnShow)
        .handler("setTipsText", &questionLayerController::setTipsText)
        .handler("OnAdShowSuccessCallBack", &questionLayerController::OnAdShowSuccessCallBack);
}

ENG_REGISTER(skipLayer, Component, t) {
    t.field("m_TipsText", &skipLayer::m_TipsText)
        .field("btnOK", &skipLayer::btnOK)
        .field("btnNo", &skipLayer::btnNo)
        .handler("setTipsText", &skipLayer::setTipsText)
        .handler("Callback_btnNo", &skipLayer::Callback_btnNo)
        .handler("callback_BtnHide", &skipLayer::callback_BtnHide)
        .handler("callback_BtnShow", &skipLayer::callback_BtnShow)
        .handler("Callback_btnOk", &skipLayer::Callback_btnOk);
}

ENG_REGISTER(NoticeLeftNumController, Component, t) {
    t.handler("NoticeLeftNumChanged", &NoticeLeftNumController::NoticeLeftNumChanged);
}

ENG_REGISTER(BtnQuestionAnimaController, Component, t) {
    t.field("delayTime", &BtnQuestionAnimaController::delayTime);
}

ENG_REGISTER(ImageMagicAnimController, Component, t) {}
