/*
 * Links two volume sliders and a mute button to SoundManager, which holds the real values; this
 * layer keeps no copy of them. Input runs from a slider's listener through fraction() to the
 * manager's setter, and the percent text is then read back from the manager. In the other
 * direction, showSettings() puts the manager's volumes into the sliders without notifying, so
 * showing a value never counts as a change.
 */
#include "game/core/setting_layer_controller.h"

#include <cmath>
#include <cstdio>

#include "engine/core/log.h"
#include "engine/reflect/registry.h"
#include "game/core/sound_manager.h"

namespace {
// Rounds rather than cuts, so 0.796 becomes "80%" and not "79%".
std::string percentText(float v) {
    return std::to_string(static_cast<int>(std::lround(v * 100))) + "%";
}
}  // namespace

void SettingLayerController::start() {
    if (!mSlider) {
        eng::log("SettingLayerController: no slider");
        return;
    }
    // The listeners hold a Ref and test it on each call, because a slider may outlive this
    // component.
    eng::Ref<SettingLayerController> self(this);
    mSlider->addListener([self](float v) {
        if (self) self->SliderChanged(v);
    });
    if (mEffectsSlider)
        mEffectsSlider->addListener([self](float v) {
            if (self) self->EffectsSliderChanged(v);
        });
    showSettings();
}

// Each time the layer opens: the sliders stand where the volumes are, not where the scene first put them.
void SettingLayerController::onEnable() {
    showSettings();
}

void SettingLayerController::update() {
    // The mute key works while the layer is open too.
    if (SoundManager* sm = SoundManager::instance.get(); sm && mMuteToggle) {
        const std::string& want = sm->muted() ? mMuteOnSprite : mMuteOffSprite;
        // This runs every frame, so the picture is set only when it differs; an empty sprite name
        // leaves it as it is.
        if (!want.empty() && mMuteToggle->sprite != want) mMuteToggle->setSprite(want);
    }
}

// On a slider from -20 to 20 the value 10 gives (10 + 20) / 40 = 0.75, and sliderValue() turns
// 0.75 back into 10. A slider without a range gives 0 instead of dividing by zero.
float SettingLayerController::fraction(const eng::Slider& s, float value) {
    return s.maxValue > s.minValue ? (value - s.minValue) / (s.maxValue - s.minValue) : 0.0f;
}
float SettingLayerController::sliderValue(const eng::Slider& s, float f) {
    return s.minValue + f * (s.maxValue - s.minValue);
}

void SettingLayerController::showSettings() {
    SoundManager* sm = SoundManager::instance.get();
    if (!sm) return;
    // With a notifying setter, merely opening the layer would run SliderChanged() and schedule a
    // save.
    if (mSlider) mSlider->setValueWithoutNotify(sliderValue(*mSlider, sm->musicVolume()));
    if (mEffectsSlider) mEffectsSlider->setValueWithoutNotify(sliderValue(*mEffectsSlider, sm->effectsVolume()));
    if (mMusicValue) mMusicValue->setText(percentText(sm->musicVolume()));
    if (mEffectsValue) mEffectsValue->setText(percentText(sm->effectsVolume()));
    update();
}

void SettingLayerController::SliderChanged(float c_value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(c_value));
    eng::log(text);
    SoundManager* sm = SoundManager::instance.get();
    if (!sm || !mSlider) return;
    sm->setMusicVolume(fraction(*mSlider, c_value));
    // Read back from the manager: without a music source the volume stays 1 and the text "100%",
    // wherever the slider stands.
    if (mMusicValue) mMusicValue->setText(percentText(sm->musicVolume()));
}

void SettingLayerController::EffectsSliderChanged(float c_value) {
    SoundManager* sm = SoundManager::instance.get();
    if (!sm || !mEffectsSlider) return;
    sm->setEffectsVolume(fraction(*mEffectsSlider, c_value));
    if (mEffectsValue) mEffectsValue->setText(percentText(sm->effectsVolume()));
}

void SettingLayerController::callback_btnMute() {
    SoundManager* sm = SoundManager::instance.get();
    if (!sm) return;
    sm->setMuted(!sm->muted());
    sm->effect_btnSource();  // heard only when the sound came back on
    update();
}

// A volume changed just before closing still gets saved: the pending write waits in SoundManager,
// not in this layer.
void SettingLayerController::callback_BtnBack() {
    if (SoundManager::instance) SoundManager::instance->effect_btnSource();
    gameObject()->setActive(false);
}

void SettingLayerController::callback_btnyinsi() {
    if (catobj) catobj->sortingOrder = -1;
    if (yinsipanel) yinsipanel->setActive(true);
}

ENG_REGISTER(SettingLayerController, Component, t) {
    using S = SettingLayerController;
    t.field("mSlider", &S::mSlider)
        .field("yinsipanel", &S::yinsipanel)
        .field("catobj", &S::catobj)
        .field("mEffectsSlider", &S::mEffectsSlider)
        .field("mMusicValue", &S::mMusicValue)
        .field("mEffectsValue", &S::mEffectsValue)
        .field("mMuteToggle", &S::mMuteToggle)
        .field("mMuteOnSprite", &S::mMuteOnSprite)
        .field("mMuteOffSprite", &S::mMuteOffSprite)
        .handler("callback_BtnBack", &S::callback_BtnBack)
        .handler("callback_btnyinsi", &S::callback_btnyinsi)
        .handler("callback_btnMute", &S::callback_btnMute);
}
