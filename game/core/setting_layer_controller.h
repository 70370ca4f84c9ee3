// The settings layer of the main menu: the music-volume slider, the back button and the privacy page.
#pragma once
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/ui/controls.h"

class SettingLayerController : public eng::Component {
    ENG_COMPONENT(SettingLayerController)
public:
    eng::Ref<eng::Slider> mSlider;  // its range and starting value come from the scene
    eng::Ref<eng::GameObject> yinsipanel;
    eng::Ref<eng::SpriteRenderer> catobj;

    void start() override;
    void SliderChanged(float c_value);
    void callback_BtnBack();
    void callback_btnyinsi();
};
