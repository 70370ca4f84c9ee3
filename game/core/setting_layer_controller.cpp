#include "game/core/setting_layer_controller.h"

#include <cstdio>

#include "engine/core/log.h"
#include "engine/reflect/registry.h"
#include "game/core/sound_manager.h"

void SettingLayerController::start() {
    if (!mSlider) {
        eng::log("SettingLayerController: no slider");
        return;
    }
    eng::Ref<SettingLayerController> self(this);
    mSlider->addListener([self](float v) {
        if (self) self->SliderChanged(v);
    });
}

void SettingLayerController::SliderChanged(float c_value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(c_value));
    eng::log(text);
    if (SoundManager::instance && SoundManager::instance->bmgSource)
        SoundManager::instance->bmgSource->setVolume(c_value);
}

void SettingLayerController::callback_BtnBack() {
    if (SoundManager::instance) SoundManager::instance->effect_btnSource();
    gameObject()->setActive(false);
}

void SettingLayerController::callback_btnyinsi() {
    if (catobj) catobj->sortingOrder = -1;
    if (yinsipanel) yinsipanel->setActive(true);
}

ENG_REGISTER(SettingLayerController, Component, t) {
    t.field("mSlider", &SettingLayerController::mSlider)
        .field("yinsipanel", &SettingLayerController::yinsipanel)
        .field("catobj", &SettingLayerController::catobj)
        .handler("callback_BtnBack", &SettingLayerController::callback_BtnBack)
        .handler("callback_btnyinsi", &SettingLayerController::callback_btnyinsi);
}
