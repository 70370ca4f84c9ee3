// Switches and screens: the two light switches and their dark overlay, the generator switch with its lamp and
// flickering light, the X-ray button and screen, the television, the computer and the scale's needle.
#pragma once
#include <cstdint>

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "game/objects/tappable.h"
#include "engine/scene/game_object.h"

// A light switch: on and off on every tap; while the light is off the flashlight overlay covers the room.
class OBJkaiguan02Controller : public Tappable {
    ENG_COMPONENT(OBJkaiguan02Controller)
  public:
    enum class StateKaiGuan : int { StateOn = 0, StateOff = 1 };
    static constexpr float kOverlayDelay = 0.3f;

    StateKaiGuan mStateKaiGuan = StateKaiGuan::StateOn;  // the scene's value
    eng::Ref<eng::GameObject> m_uiShoudiantongMengban;

    void onTap() override;
    void hitObjState();
    void turnOn();
    void turnOff();
};

// The switch on day 17's bomb: it does nothing until the day readies it, and then only turns off, once.
class OBJkaiguan03Controller : public Tappable {
    ENG_COMPONENT(OBJkaiguan03Controller)
  public:
    enum class StateKaiGuan : int { StateOn = 0, StateOff = 1 };
    static constexpr float kOverlayDelay = 0.2f;

    StateKaiGuan mStateKaiGuan = StateKaiGuan::StateOn;
    eng::Ref<eng::GameObject> m_uiShoudiantongMengban;
    bool isReadySwitch = false;

    void onTap() override;
    void hitObjState();
    void turnOn();
    void turnOff();
};

// The generator's switch: its lamp shows the state and a light flickers while it runs.
class OBJFadianjiKaiGuanController : public Tappable {
    ENG_COMPONENT(OBJFadianjiKaiGuanController)
  public:
    enum class StateKaiGuan : int { StateOn = 0, StateOff = 1 };

    StateKaiGuan mStateKaiGuan = StateKaiGuan::StateOn;
    eng::Ref<eng::GameObject> m_OBJFadianjiState;
    eng::Ref<eng::GameObject> m_OBJFlash;

    void start() override;
    void onTap() override;
    void hitObjState();
    void turnOn();
    void turnOff();

    // The light's endless flicker (day 7 starts it too, before the switch is fitted); a log line without a sprite.
    static void flicker(eng::GameObject* light);
};

// The X-ray button: a tap takes the picture; the button vanishes for a moment and ignores taps meanwhile.
class OBJXguangjikaiguanController : public Tappable {
    ENG_COMPONENT(OBJXguangjikaiguanController)
  public:
    enum class XState : int { On = 0, Off = 1 };
    static constexpr float kFlashTime = 0.2f;

    XState mXState = XState::Off;
    eng::Ref<eng::AudioSource> clickedsound;

    void start() override;
    void onTap() override;
    void hitObjState();
};

// The X-ray screen with its three pictures: 1 or anything unknown shows the first, 2 the second, 3 the third, 0 none.
class OBJTVcontroller : public eng::Component {
    ENG_COMPONENT(OBJTVcontroller)
  public:
    eng::Ref<eng::GameObject> content01, content02, content03;

    void flashShow(int i);
    void flashHiden();
    void showContent(eng::GameObject* obj);
    void hidenContent(eng::GameObject* obj);
};

// The television: the day's remote steps it through three pictures and off again; what it holds shows on the third.
class OBJdianshiController : public Tappable {
    ENG_COMPONENT(OBJdianshiController)
  public:
    enum class TVState : int {
        TV_Opend01 = 0,
        TV_Opend02 = 1,
        TV_Opend03 = 2,
        TV_Closed = 3,
        TV_Closed01 = 4,
        TV_Closed02 = 5,
        TV_Closed03 = 6
    };
    static constexpr float kContentsDelay = 0.25f;

    TVState mTVState = TVState::TV_Closed;
    eng::Ref<eng::GameObject> itemsContained;  // optional

    void start() override;
    void onTap() override;
    void hitObjState();
    void turnOnTV01();
    void turnOnTV02();
    void turnOnTV03();
    void turnOffTV01();
    void turnOffTV02();
    void turnOffTV03();
};

// The computer: a tap opens or closes it; day 40's shows a code on its screen.
class OBJComputerController : public Tappable {
    ENG_COMPONENT(OBJComputerController)
  public:
    enum class ComputerState : int { opened = 0, closed = 1 };

    ComputerState mComputerState = ComputerState::closed;
    bool isShowQRCode = false;
    eng::Ref<eng::AudioSource> effect_opengate;

    void start() override;
    void onTap() override;
    void hitObjState();
    void open();
    void close();
    void effect_opengate_play();
};

// The scale: its needle swings to what stands on it.
class OBJTiZhongChengController : public eng::Component {
    ENG_COMPONENT(OBJTiZhongChengController)
  public:
    static constexpr float kSwingTime = 1;

    eng::Ref<eng::GameObject> OBJJiantou;

    void State01Maomi() { turnDegredd(120); }
    void State02None() { turnDegredd(-120); }
    void State03MaomiAndBalloon() { turnDegredd(30); }
    void turnDegredd(float ang);
};
