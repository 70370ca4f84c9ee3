// The settings layer of the main menu: the music and effects volumes, a mute of all sound, the back button and the
// privacy page. It shows the settings as they are whenever it opens; SoundManager keeps them in the save.
#pragma once
#include <string>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"

class SettingLayerController : public eng::Component {
    ENG_COMPONENT(SettingLayerController)
  public:
    eng::Ref<eng::Slider> mSlider;  // the music's volume; its range comes from the scene
    eng::Ref<eng::GameObject> yinsipanel;
    eng::Ref<eng::SpriteRenderer> catobj;
    eng::Ref<eng::Slider> mEffectsSlider;
    eng::Ref<eng::Text> mMusicValue, mEffectsValue;  // "80%"
    eng::Ref<eng::Image> mMuteToggle;                // its picture says whether all sound is off
    std::string mMuteOnSprite, mMuteOffSprite;       // muted / sounding

    void start() override;
    void onEnable() override;
    void update() override;
    void SliderChanged(float c_value);
    void EffectsSliderChanged(float c_value);
    void callback_btnMute();
    void callback_BtnBack();
    void callback_btnyinsi();

  private:
    void showSettings();
    static float fraction(const eng::Slider& s, float value);  // the slider's value as 0 … 1
    static float sliderValue(const eng::Slider& s, float fraction);
};
