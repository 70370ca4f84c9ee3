// Furniture that a tap opens and the next tap closes: three kinds of cupboard, the fridge, the cat box, two doors,
// the sofa and the microwave, all one openable behaviour (openable.h) with their own clips, state fields, sounds
// and contents. playOpen/playClose alone only play the clip and set the state (the fridge's and the sofa's
// playOpenGate/playCloseGate likewise; the microwave's are whole steps: a day works its door with them).
#pragma once
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/scene/game_object.h"
#include "game/objects/openable.h"

// A cupboard; with no contents bound it opens and closes empty.
class OBJguiziController : public OpenableCupboard {
    ENG_COMPONENT(OBJguiziController)
  public:
    enum class GuiziState : int { guizi_Opend = 0, guizi_Closed = 1 };
    static constexpr float kContentsDelay = 0.1f;

    GuiziState mGuiziState = GuiziState::guizi_Closed;
    eng::Ref<eng::AudioSource> effect_opengate;
    eng::Ref<eng::GameObject> itemsContained;
    eng::Ref<eng::GameObject> item02Contained;  // optional second object

    OBJguiziController()
        : OpenableCupboard({"open", "close", kContentsDelay},
                           stateField(mGuiziState, GuiziState::guizi_Opend, GuiziState::guizi_Closed)) {}
    void start() override { mGuiziState = GuiziState::guizi_Closed; }

  protected:
    void doorSound() override;
    void showContents(bool on) override;
};

// A cupboard that stands open: its first tap closes it. Every tap is announced with "onOBJGuiziClicked".
class OBJguiziCanCloseController : public OpenableCupboard {
    ENG_COMPONENT(OBJguiziCanCloseController)
  public:
    enum class GuiziState : int { guizi_Opend = 0, guizi_Closed = 1 };
    static constexpr float kContentsDelay = 0.1f;

    GuiziState mGuiziState = GuiziState::guizi_Opend;
    eng::Ref<eng::AudioSource> effect_opengate;  // bound but unused: this one clicks like a button
    eng::Ref<eng::GameObject> itemsContained;

    OBJguiziCanCloseController()
        : OpenableCupboard({"open", "close", kContentsDelay},
                           stateField(mGuiziState, GuiziState::guizi_Opend, GuiziState::guizi_Closed)) {}
    void start() override { mGuiziState = GuiziState::guizi_Opend; }

  protected:
    void onTap() override;
    void doorSound() override;
    void showContents(bool on) override;
};

// A cupboard whose starting state the scene sets; it may hold a group of objects. Taps: "onOBJGuizi03Clicked".
class OBJguizi02Controller : public OpenableCupboard {
    ENG_COMPONENT(OBJguizi02Controller)
  public:
    enum class GuiziState : int { guizi_Opend = 0, guizi_Closed = 1 };
    static constexpr float kContentsDelay = 0.1f;

    GuiziState mGuiziState = GuiziState::guizi_Opend;  // the scene's value; not reset at start
    eng::Ref<eng::AudioSource> effect_opengate;
    eng::Ref<eng::GameObject> itemsContained;
    std::vector<eng::Ref<eng::GameObject>> itemsContainedGroup;

    OBJguizi02Controller()
        : OpenableCupboard({"open", "close", kContentsDelay},
                           stateField(mGuiziState, GuiziState::guizi_Opend, GuiziState::guizi_Closed)) {}

  protected:
    void onTap() override;
    void doorSound() override;
    void showContents(bool on) override;
};

// The fridge. Taps: "onBingxiangClicked".
class OBJbingxiangController : public Openable {
    ENG_COMPONENT(OBJbingxiangController)
  public:
    enum class BingXiangState : int { bingxiang_Opend = 0, bingxiang_Closed = 1 };
    static constexpr float kContentsDelay = 0.1f;

    BingXiangState mBingXiangState = BingXiangState::bingxiang_Closed;
    eng::Ref<eng::AudioSource> effect_opengate;
    eng::Ref<eng::GameObject> itemsContained;  // optional

    OBJbingxiangController()
        : Openable({"opengate", "closegate", kContentsDelay},
                   stateField(mBingXiangState, BingXiangState::bingxiang_Opend, BingXiangState::bingxiang_Closed)) {}
    void start() override { mBingXiangState = BingXiangState::bingxiang_Closed; }
    void playOpenGate() { clipOpen(); }
    void playCloseGate() { clipClose(); }
    void setItemVisiable() { showContents(true); }
    void setItemUnVisiable() { showContents(false); }
    void effect_opengate_play() { doorSound(); }

  protected:
    void onTap() override;
    void doorSound() override;
    void showContents(bool on) override;
};

// The cat's travel box, empty: its lid creaks half a second into the clip.
class OBJmaoxiangziController : public OpenableCupboard {
    ENG_COMPONENT(OBJmaoxiangziController)
  public:
    enum class MaoXiangZiState : int { MaoXiangZi_Opend = 0, MaoXiangZi_Closed = 1 };
    static constexpr float kContentsDelay = 0.2f;
    static constexpr float kSoundDelay = 0.5f;

    MaoXiangZiState mMaoXiangZiState = MaoXiangZiState::MaoXiangZi_Closed;
    eng::Ref<eng::AudioSource> effect_opengate;
    eng::Ref<eng::GameObject> itemsContained;  // optional

    OBJmaoxiangziController()
        : OpenableCupboard(
              {"maoxiangziOpenNoCat", "maoxiangziCloseNoCat", kContentsDelay},
              stateField(mMaoXiangZiState, MaoXiangZiState::MaoXiangZi_Opend, MaoXiangZiState::MaoXiangZi_Closed)) {}
    void start() override { mMaoXiangZiState = MaoXiangZiState::MaoXiangZi_Closed; }

  protected:
    void doorSound() override;
    void showContents(bool on) override;
};

// A door with something behind it. Taps: "DoorClicked", sent by a cash machine on the same object if there is one.
class OBJdoorController : public OpenableCupboard {
    ENG_COMPONENT(OBJdoorController)
  public:
    enum class DoorState : int { door_Opend = 0, door_Closed = 1 };
    static constexpr float kContentsDelay = 0.1f;

    DoorState mDoorState = DoorState::door_Closed;
    eng::Ref<eng::AudioSource> effect_opengate;
    eng::Ref<eng::GameObject> itemsContained;

    OBJdoorController()
        : OpenableCupboard({"opendoor", "closedoor", kContentsDelay},
                           stateField(mDoorState, DoorState::door_Opend, DoorState::door_Closed)) {}
    void start() override { mDoorState = DoorState::door_Closed; }

  protected:
    void onTap() override;
    void doorSound() override;
    void showContents(bool on) override;
};

// The office door; what stands behind it appears a little later than behind a home door.
class OBJbangongshidoor : public OpenableCupboard {
    ENG_COMPONENT(OBJbangongshidoor)
  public:
    enum class DoorState : int { door_Opend = 0, door_Closed = 1 };
    static constexpr float kContentsDelay = 0.3f;

    DoorState mDoorState = DoorState::door_Closed;
    eng::Ref<eng::AudioSource> effect_opengate;
    eng::Ref<eng::GameObject> itemsContained;

    OBJbangongshidoor()
        : OpenableCupboard({"open", "close", kContentsDelay},
                           stateField(mDoorState, DoorState::door_Opend, DoorState::door_Closed)) {}
    void start() override { mDoorState = DoorState::door_Closed; }

  protected:
    void doorSound() override;
    void showContents(bool on) override;
};

// The sofa: its seat lifts and drops, holding nothing.
class OBJSofaController : public Openable {
    ENG_COMPONENT(OBJSofaController)
  public:
    enum class WeiboluState : int { weibolu_Opend = 0, weibolu_Closed = 1 };

    WeiboluState mWeiboluState = WeiboluState::weibolu_Closed;
    eng::Ref<eng::AudioSource> effect_opengate;

    OBJSofaController()
        : Openable({"opengate", "closegate", 0},
                   stateField(mWeiboluState, WeiboluState::weibolu_Opend, WeiboluState::weibolu_Closed)) {}
    void start() override { mWeiboluState = WeiboluState::weibolu_Closed; }
    void playOpenGate() { clipOpen(); }
    void playCloseGate() { clipClose(); }
    void setItemVisiable() {}
    void setItemInVisiable() {}
    void effect_opengate_play() { doorSound(); }

  protected:
    void onTap() override { hitObjState(); }
    void doorSound() override;
    void showContents(bool) override {}
};

// The microwave. Taps work only while isEnableTouch; every open or close made by hitObjState (tap or day) is
// announced with "onWeiboluOpen" / "onWeiboluClose". A disabled microwave does nothing at all.
class OBJWeiboluController : public Openable {
    ENG_COMPONENT(OBJWeiboluController)
  public:
    enum class WeiboluState : int { weibolu_Disable = 0, weibolu_Opend = 1, weibolu_Closed = 2 };
    static constexpr float kContentsDelay = 0.1f;

    WeiboluState mWeiboluState = WeiboluState::weibolu_Closed;
    bool isEnableTouch = true;
    eng::Ref<eng::AudioSource> effect_opengate;
    eng::Ref<eng::AudioSource> effect_finished;
    eng::Ref<eng::GameObject> itemsContained;  // optional; days put things in

    OBJWeiboluController()
        : Openable({"opengate", "closegate", kContentsDelay},
                   stateField(mWeiboluState, WeiboluState::weibolu_Opend, WeiboluState::weibolu_Closed)) {}
    void start() override { mWeiboluState = WeiboluState::weibolu_Closed; }
    void playOpenGate() { openUp(); }  // clip, opened, sound, contents shown
    void playCloseGate() { shut(); }   // clip, closed, sound, contents hidden
    void setItemVisiable() { showContents(true); }
    void setItemUnVisiable() { showContents(false); }
    void playFinished();
    void effect_opengate_play() { doorSound(); }

  protected:
    void onTap() override { hitObjState(); }
    bool takesTaps() const override { return isEnableTouch; }
    void doorSound() override;
    void showContents(bool on) override;
    void afterStep(Door now) override;
};
