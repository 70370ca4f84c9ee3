// Props whose taps the days read and whose few effects the days trigger: the cash machine, the flashlight, the
// generator picture, the microscope, the shampoo, the key, the blue ornament piece, the droppings, the scissors,
// the two bombs and the wet-floor sign.
#pragma once
#include <cstdint>

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "game/objects/tappable.h"

// The cash machine: taps are announced with "qukuanjiClicked".
class qukuanjiController : public Tappable {
    ENG_COMPONENT(qukuanjiController)
  public:
    eng::Ref<eng::AudioSource> OBJEffectSource;

    void onTap() override;
    void OBJEffectSourcePlay();
};

// The flashlight: it can be picked up only with a battery in. Taps: "ShouDianTongClicked".
class OBJshoudiantongController : public Tappable {
    ENG_COMPONENT(OBJshoudiantongController)
  public:
    int loadedBatteryNum = 0;

    void start() override;
    void onTap() override;
};

// The generator part lying in the room; the scene says whether it can be picked up. Taps: "ImageFadianjiClicked".
class OBJImageFadianjiController : public Tappable {
    ENG_COMPONENT(OBJImageFadianjiController)
  public:
    bool isCanTouch = false;

    void start() override;
    void onTap() override;
};

// A prop that announces its taps and plays its sound when a day asks. One class per prop, as the days name them.
#define CATDAYS_TAP_PROP(Class)                     \
    class Class : public Tappable {                 \
        ENG_COMPONENT(Class)                        \
      public:                                       \
        eng::Ref<eng::AudioSource> effect_opengate; \
        void onTap() override;                      \
        void effect_opengate_play();                \
    };
CATDAYS_TAP_PROP(OBJXianweijingController)  // microscope: "XianWeiJingClicked"
CATDAYS_TAP_PROP(OBJxiangboController)      // shampoo: "XiangboClicked"
CATDAYS_TAP_PROP(OBJkeyController)          // key: "KeyClicked"
CATDAYS_TAP_PROP(OBJchachablueController)   // blue piece: picked up ("onClicked"), then "OBJchachablueClicked"
CATDAYS_TAP_PROP(OBJshitController)         // droppings: "ShitClicked"
#undef CATDAYS_TAP_PROP

// The scissors lying in the scene of day 17: a tap is only logged; the day makes them cut.
class OBJJiandaoController : public Tappable {
    ENG_COMPONENT(OBJJiandaoController)
  public:
    enum class JiandaoState : int { jiandao_Opend = 0, jiandao_Closed = 1 };

    JiandaoState mJiandaoState = JiandaoState::jiandao_Closed;

    void start() override;
    void onTap() override;
    void playjianduan();
};

// A bomb: a tap is only logged; days set it off.
class OBJzhadanController : public Tappable {
    ENG_COMPONENT(OBJzhadanController)
  public:
    void onTap() override;
    void playWeibaozha();
    void playBomb();
    void playShow() {}
};

// The explosion of days 12, 37 and 39; the same as the bomb of day 17.
class OBJbombController : public Tappable {
    ENG_COMPONENT(OBJbombController)
  public:
    void onTap() override;
    void playWeibaozha();
    void playBomb();
    void playShow() {}
};

// The wet-floor sign, first without its little figure.
class OBJxiaoxindihuaController : public Tappable {
    ENG_COMPONENT(OBJxiaoxindihuaController)
  public:
    enum class XiaoxindihuaState : int { label_noshow = 0, label_showed = 1 };

    XiaoxindihuaState mXiaoxindihuaState = XiaoxindihuaState::label_noshow;

    void start() override;
    void onTap() override;
    void playShowLabel();
    void hitObjState() { playShowLabel(); }
};
