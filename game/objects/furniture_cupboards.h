// Furniture that a tap opens and the next tap closes: three kinds of cupboard, the fridge, the cat box, two doors,
// the sofa and the microwave. Opening plays the opening clip, sets the opened state, plays the door sound and shows
// what the piece holds a moment later; closing does the reverse. playOpen/playClose alone only play the clip and
// set the state (the microwave's playOpenGate/playCloseGate are whole steps: a day uses them to work its door).
#pragma once
#include <cstdint>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

// A cupboard; with no contents bound it opens and closes empty.
class OBJguiziController : public eng::Component {
    ENG_COMPONENT(OBJguiziController)
  public:
    enum class GuiziState : int { guizi_Opend = 0, guizi_Closed = 1 };
    static constexpr float kContentsDelay = 0.1f;

    std::int32_t layerInt = 0;
    GuiziState mGuiziState = GuiziState::guizi_Closed;
    eng::Ref<eng::AudioSource> effect_opengate;
    eng::Ref<eng::GameObject> itemsContained;
    eng::Ref<eng::GameObject> item02Contained;  // optional second object

    void start() override;
    void update() override;
    void hitObjState();
    void playOpen();
    void playClose();
    void setItemVisiable();
    void setItemInVisiable();
    void effect_opengate_play();
};

// A cupboard that stands open: its first tap closes it. Every tap is announced with "onOBJGuiziClicked".
class OBJguiziCanCloseController : public eng::Component {
    ENG_COMPONENT(OBJguiziCanCloseController)
  public:
    enum class GuiziState : int { guizi_Opend = 0, guizi_Closed = 1 };
    static constexpr float kContentsDelay = 0.1f;

    std::int32_t layerInt = 0;
    GuiziState mGuiziState = GuiziState::guizi_Opend;
    eng::Ref<eng::AudioSource> effect_opengate;  // bound but unused: this one clicks like a button
    eng::Ref<eng::GameObject> itemsContained;

    void start() override;
    void update() override;
    void hitObjState();
    void playOpen();
    void playClose();
    void setItemVisiable();
    void setItemInVisiable();
    void effect_opengate_play();
};

// A cupboard whose starting state the scene sets; it may hold a group of objects. Taps: "onOBJGuizi03Clicked".
class OBJguizi02Controller : public eng::Component {
    ENG_COMPONENT(OBJguizi02Controller)
  public:
    enum class GuiziState : int { guizi_Opend = 0, guizi_Closed = 1 };
    static constexpr float kContentsDelay = 0.1f;

    std::int32_t layerInt = 0;
    GuiziState mGuiziState = GuiziState::guizi_Opend;  // the scene's value; not reset at start
    eng::Ref<eng::AudioSource> effect_opengate;
    eng::Ref<eng::GameObject> itemsContained;
    std::vector<eng::Ref<eng::GameObject>> itemsContainedGroup;

    void start() override;
    void update() override;
    void hitObjState();
    void playOpen();
    void playClose();
    void setItemVisiable();
    void setItemInVisiable();
    void effect_opengate_play();
};

// The fridge. Taps: "onBingxiangClicked".
class OBJbingxiangController : public eng::Component {
    ENG_COMPONENT(OBJbingxiangController)
  public:
    enum class BingXiangState : int { bingxiang_Opend = 0, bingxiang_Closed = 1 };
    static constexpr float kContentsDelay = 0.1f;

    std::int32_t layerInt = 0;
    BingXiangState mBingXiangState = BingXiangState::bingxiang_Closed;
    eng::Ref<eng::AudioSource> effect_opengate;
    eng::Ref<eng::GameObject> itemsContained;  // optional

    void start() override;
    void update() override;
    void hitObjState();
    void playOpenGate();
    void playCloseGate();
    void setItemVisiable();
    void setItemUnVisiable();
    void effect_opengate_play();
};

// The cat's travel box, empty: its lid creaks half a second into the clip.
class OBJmaoxiangziController : public eng::Component {
    ENG_COMPONENT(OBJmaoxiangziController)
  public:
    enum class MaoXiangZiState : int { MaoXiangZi_Opend = 0, MaoXiangZi_Closed = 1 };
    static constexpr float kContentsDelay = 0.2f;
    static constexpr float kSoundDelay = 0.5f;

    std::int32_t layerInt = 0;
    MaoXiangZiState mMaoXiangZiState = MaoXiangZiState::MaoXiangZi_Closed;
    eng::Ref<eng::AudioSource> effect_opengate;
    eng::Ref<eng::GameObject> itemsContained;  // optional

    void start() override;
    void update() override;
    void hitObjState();
    void playOpen();
    void playClose();
    void setItemVisiable();
    void setItemInVisiable();
    void effect_opengate_play();
};

// A door with something behind it. Taps: "DoorClicked", sent by a cash machine on the same object if there is one.
class OBJdoorController : public eng::Component {
    ENG_COMPONENT(OBJdoorController)
  public:
    enum class DoorState : int { door_Opend = 0, door_Closed = 1 };
    static constexpr float kContentsDelay = 0.1f;

    std::int32_t layerInt = 0;
    DoorState mDoorState = DoorState::door_Closed;
    eng::Ref<eng::AudioSource> effect_opengate;
    eng::Ref<eng::GameObject> itemsContained;

    void start() override;
    void update() override;
    void hitObjState();
    void playOpen();
    void playClose();
    void setItemVisiable();
    void setItemInVisiable();
    void effect_opengate_play();
};

// The office door; what stands behind it appears a little later than behind a home door.
class OBJbangongshidoor : public eng::Component {
    ENG_COMPONENT(OBJbangongshidoor)
  public:
    enum class DoorState : int { door_Opend = 0, door_Closed = 1 };
    static constexpr float kContentsDelay = 0.3f;

    std::int32_t layerInt = 0;
    DoorState mDoorState = DoorState::door_Closed;
    eng::Ref<eng::AudioSource> effect_opengate;
    eng::Ref<eng::GameObject> itemsContained;

    void start() override;
    void update() override;
    void hitObjState();
    void playOpen();
    void playClose();
    void setItemVisiable();
    void setItemInVisiable();
    void effect_opengate_play();
};

// The sofa: its seat lifts and drops, holding nothing.
class OBJSofaController : public eng::Component {
    ENG_COMPONENT(OBJSofaController)
  public:
    enum class WeiboluState : int { weibolu_Opend = 0, weibolu_Closed = 1 };

    std::int32_t layerInt = 0;
    WeiboluState mWeiboluState = WeiboluState::weibolu_Closed;
    eng::Ref<eng::AudioSource> effect_opengate;

    void start() override;
    void update() override;
    void hitObjState();
    void playOpenGate();
    void playCloseGate();
    void setItemVisiable() {}
    void setItemInVisiable() {}
    void effect_opengate_play();
};

// The microwave. Taps work only while isEnableTouch; every open or close made by hitObjState (tap or day) is
// announced with "onWeiboluOpen" / "onWeiboluClose". A disabled microwave does nothing at all.
class OBJWeiboluController : public eng::Component {
    ENG_COMPONENT(OBJWeiboluController)
  public:
    enum class WeiboluState : int { weibolu_Disable = 0, weibolu_Opend = 1, weibolu_Closed = 2 };
    static constexpr float kContentsDelay = 0.1f;

    std::int32_t layerInt = 0;
    WeiboluState mWeiboluState = WeiboluState::weibolu_Closed;
    bool isEnableTouch = true;
    eng::Ref<eng::AudioSource> effect_opengate;
    eng::Ref<eng::AudioSource> effect_finished;
    eng::Ref<eng::GameObject> itemsContained;  // optional; days put things in

    void start() override;
    void update() override;
    void hitObjState();
    void playOpenGate();   // clip, opened, sound, contents shown
    void playCloseGate();  // clip, closed, sound, contents hidden
    void setItemVisiable();
    void setItemUnVisiable();
    void playFinished();
    void effect_opengate_play();
};
