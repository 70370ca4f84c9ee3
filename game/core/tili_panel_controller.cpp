/*
 * Shows the stamina and the time to the next grant, and runs the offer to add stamina. DataManager
 * holds the numbers: one of its callbacks refreshes both texts, the other plays a short effect
 * with the signed change. The offer opens either by notification, when a cost could not be paid,
 * or from a button that first picks a message for the current stamina. Accepting passes a request
 * to the reward dispatcher; the panel itself adds no stamina.
 */
#include "game/core/tili_panel_controller.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/core/log.h"
#include "engine/reflect/registry.h"
#include "engine/runtime/engine.h"
#include "game/core/data_manager.h"
#include "game/core/level_interfaces.h"
#include "game/core/localization.h"
#include "game/core/notification_center.h"
#include "game/core/project_page.h"
#include "game/core/sound_manager.h"

void TiLiPanelController::start() {
    NotificationCenter* center = NotificationCenter::DefaultCenter();
    center->AddObserver(this, "showAddTiLiYNLayer");
    center->AddObserver(this, "hideAddTiLiYNLayer");
    if (DataManager::instance) {
        // Through weak references: after a scene change the manager still holds the old panel's receivers until
        // a new panel starts, and those must then do nothing.
        eng::Ref<TiLiPanelController> self(this);
        DataManager::instance->ActionOneSecondPassed = [self] {
            if (self) self->ProcessSecondPassed();
        };
        DataManager::instance->ActionTiLiChanged = [self](int changed) {
            if (self) self->ProcessTiLiChanged(changed);
        };
    }
    // Placeholders until the first tick; the manager's values are not read here.
    if (mTiliNum) mTiliNum->setText("...");
    if (mTextTime) mTextTime->setText("");
}

void TiLiPanelController::onDestroy() {
    // Only an existing center can hold the registration; none is made for this.
    if (NotificationCenter* center = NotificationCenter::defaultCenter.get())
        center->RemoveObserver(this, "showAddTiLiYNLayer");
}

// Reads both values anew on each tick, so the panel keeps no copy that could go stale. A stamina
// change reaches the number here, while ProcessTiLiChanged only plays the effect.
void TiLiPanelController::ProcessSecondPassed() {
    if (!mTiliNum || !DataManager::instance) return;
    mTiliNum->setText(std::to_string(DataManager::instance->getTiLi()));
    if (mTextTime) mTextTime->setText(GetTime(DataManager::instance->getAwardTime()));
}

// Counts from one second less, so a time of 1 shows as 00:00 and 125 as 02:04 (124 is 2 × 60 + 4).
// Minutes do not wrap into hours: 3601 shows as 60:00.
std::string TiLiPanelController::GetTime(std::int64_t time) {
    const double t = static_cast<double>(time) - 1;
    const double minutes = std::floor(t / 60);
    const double seconds = std::floor(t - minutes * 60);
    char text[64];
    std::snprintf(text, sizeof text, "  [%02lld:%02lld] ", static_cast<long long>(minutes),
                  static_cast<long long>(seconds));
    return text;
}

void TiLiPanelController::ProcessTiLiChanged(int changedValue) {
    playAddTiLiEffect(changedValue);
}

// A change of 0 starts no effect. The sign is written apart from the magnitude: 20 shows as +20,
// -5 as -5.
void TiLiPanelController::playAddTiLiEffect(int changedNum) {
    if (!mTiliChangeNum || changedNum == 0) return;
    std::string text(1, changedNum > 0 ? '+' : '-');  // built in two steps: GCC 12 warns wrongly on "+" + string
    text += std::to_string(std::llabs(changedNum));
    mTiliChangeNum->setText(text);
    if (mEffectAnimation) mEffectAnimation->play();
}

// Switches the yes button on again, since callback_btnAddTiLi may have hidden it earlier at full
// stamina.
void TiLiPanelController::showAddTiLiYNLayer() {
    if (mAddTiLiText) mAddTiLiText->setText(LocalizationManager::GetInstance().GetValue("uiAddTiLi"));
    if (mAddTiLiYes) mAddTiLiYes->setActive(true);
    if (mAddTiLiYNLayer && !mAddTiLiYNLayer->activeSelf()) mAddTiLiYNLayer->setActive(true);
}

// The order of the tests matters: 200 would also pass the near-full test, so full comes first. 4
// cannot pay for a day; 180 + 20 is exactly 200 and still fits; 181 gets the near-full text, yet
// the grant is still offered.
const char* TiLiPanelController::addTiLiMessage(int stamina, bool& offer) {
    offer = stamina < kMaxTiLi;
    if (stamina < kDayCost) return "uiAddTiLi";
    if (stamina >= kMaxTiLi) return "uiAddTiLiFull";
    if (stamina + kGrant > kMaxTiLi) return "uiAddTiLiNearFull";
    return "uiAddTiLiMore";
}

void TiLiPanelController::callback_btnAddTiLi() {
    if (SoundManager::instance) SoundManager::instance->effect_btnSource();
    // Without a manager the stamina counts as 0, which leads to the cannot-pay message and an
    // offer.
    const int stamina = DataManager::instance ? DataManager::instance->getTiLi() : 0;
    bool offer = true;
    // addTiLiMessage also sets `offer`, so the text must be built before the yes button is
    // switched.
    const std::string text = LocalizationManager::withNumber(
        LocalizationManager::GetInstance().GetValue(addTiLiMessage(stamina, offer)), stamina);
    if (mAddTiLiText) mAddTiLiText->setText(text);
    if (mAddTiLiYes) mAddTiLiYes->setActive(offer);
    if (mAddTiLiYNLayer && !mAddTiLiYNLayer->activeSelf()) mAddTiLiYNLayer->setActive(true);
}

void TiLiPanelController::hideAddTiLiYNLayer() {
    if (mAddTiLiYNLayer && mAddTiLiYNLayer->activeSelf()) mAddTiLiYNLayer->setActive(false);
}

// Leaves the layer open; hideAddTiLiYNLayer closes it, by notification or through callback_btnNo.
void TiLiPanelController::callback_btnYes() {
    if (RewardDispatch* reward = findRewardDispatch())
        reward->requestReward(true);
    else
        eng::log("TiLiPanelController: no reward dispatcher; the offer grants nothing");
}

void TiLiPanelController::callback_btnNo() {
    hideAddTiLiYNLayer();
}

void TiLiPanelController::callback_btnMore() {
    ProjectPage::open();
}

void TiLiPanelController::callback_btnOpenURL(const std::string& url) {
    if (eng::Engine* e = eng::Engine::instance()) e->backend().openURL(url);
}

// No field is marked required, because each is checked before use.
ENG_REGISTER(TiLiPanelController, Component, t) {
    t.field("mTiliNum", &TiLiPanelController::mTiliNum)
        .field("mTextTime", &TiLiPanelController::mTextTime)
        .field("mTiliChangeNum", &TiLiPanelController::mTiliChangeNum)
        .field("mEffectAnimation", &TiLiPanelController::mEffectAnimation)
        .field("mAddTiLiYNLayer", &TiLiPanelController::mAddTiLiYNLayer)
        .field("mAddTiLiText", &TiLiPanelController::mAddTiLiText)
        .field("mAddTiLiYes", &TiLiPanelController::mAddTiLiYes)
        .handler("showAddTiLiYNLayer", &TiLiPanelController::showAddTiLiYNLayer)
        .handler("callback_btnAddTiLi", &TiLiPanelController::callback_btnAddTiLi)
        .handler("callback_btnYes", &TiLiPanelController::callback_btnYes)
        .handler("callback_btnNo", &TiLiPanelController::callback_btnNo)
        .handler("callback_btnMore", &TiLiPanelController::callback_btnMore)
        .handler("hideAddTiLiYNLayer", &TiLiPanelController::hideAddTiLiYNLayer);
}
