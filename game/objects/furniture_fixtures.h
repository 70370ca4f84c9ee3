// Furniture that does one thing each: the cage, the crack in the wall, the safe, the hat over an object, the pipe
// segments, the poster, the small flower pot, the fridge picture of the help animation and the starry floor.
#pragma once
#include <cstdint>

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "game/objects/tappable.h"

// A cage with two pictures of its door; only days open and close it.
class OBJlongziController : public Tappable {
    ENG_COMPONENT(OBJlongziController)
  public:
    enum class DoorState : int { opened = 0, closed = 1 };

    DoorState mDoorState = DoorState::closed;
    eng::Ref<eng::AudioSource> effect_opengate;
    eng::Ref<eng::GameObject> openDoor;
    eng::Ref<eng::GameObject> closeDoor;

    void start() override;
    void onTap() override;
    void openLongzi();
    void closeLongzi();
    void hitObjState();
};

// A crack in the wall that a day breaks open to reveal what is behind it; silent, and taps are only logged.
class OBJliefengController : public Tappable {
    ENG_COMPONENT(OBJliefengController)
  public:
    enum class LiefengState : int { liefeng_Opend = 0, liefeng_Closed = 1 };
    static constexpr float kContentsDelay = 0.01f;

    LiefengState mLiefengState = LiefengState::liefeng_Closed;
    eng::Ref<eng::GameObject> itemsContained;

    void start() override;
    void onTap() override;
    void hitObjState();
    void playOpen();
    void playClose();
    void setItemVisiable();
};

// The safe: a tap only asks the day ("BaoxianguiClicked"), which opens it once the code is right.
class OBJBaoxianguiController : public Tappable {
    ENG_COMPONENT(OBJBaoxianguiController)
  public:
    static constexpr float kContentsDelay = 0.25f;

    bool isPasswordRight = false;
    eng::Ref<eng::AudioSource> OBJEffectSource;
    eng::Ref<eng::GameObject> m_contained;

    void onTap() override;
    // The code panel took the right code: the door opens and what the safe holds shows a moment later.
    void openOnItsCode();
    void open();
    void close();
    void ContainedVisable();
    void OBJEffectSourcePlay();
};

// A hat over an object: a tap lifts it one unit and shows what it covers, the next drops it back. Every tap is
// announced with "MaoziClicked".
class OBJmaoziController : public Tappable {
    ENG_COMPONENT(OBJmaoziController)
  public:
    enum class MaoziState : int { maozi_open = 0, maozi_close = 1 };
    static constexpr float kMoveTime = 0.1f;
    static constexpr float kLift = 1;

    MaoziState mMaoziState = MaoziState::maozi_close;
    eng::Ref<eng::GameObject> itemContained;  // optional; day 20 puts its cat under a hat

    void start() override;
    void onTap() override;
    void hitObjState();
    void maozigaizhumao();  // drops the hat over what is under it

  private:
    void lift(float dy);
    void showContained();
    void hideContained();
};

// One pipe segment: a tap turns it a quarter to the left unless the day has locked it.
class OBJguandaoController : public Tappable {
    ENG_COMPONENT(OBJguandaoController)
  public:
    enum class GuanDaoState : int { guandao_01 = 0, guandao_02 = 1, guandao_03 = 2, guandao_04 = 3 };
    static constexpr float kTurnTime = 0.15f;

    GuanDaoState mGuanDaoState = GuanDaoState::guandao_01;  // the scene's starting orientation
    bool isLocked = false;

    void onTap() override;
    void hitObjState();
    void trunTheDirection();
    void changeTheStateOfNextEnum();
    GuanDaoState getTheStateOfGuanDao() const { return mGuanDaoState; }
};

// A poster on the wall; the day decides what a tap on it means ("HaiBaoClicked").
class OBJhaibaoController : public Tappable {
    ENG_COMPONENT(OBJhaibaoController)
  public:
    eng::Ref<eng::AudioSource> effect_opengate;

    void onTap() override;
    void effect_opengate_play();
};

// The small flower pot: every tap plays the uncle popping out of it, then "HuaPengClicked".
class OBJHuapengSmallController : public Tappable {
    ENG_COMPONENT(OBJHuapengSmallController)
  public:
    enum class HuaPengState : int { huapeng_init = 0, huapeng_dashu = 1, huapeng_qiepian = 2 };

    HuaPengState mHuaPengState = HuaPengState::huapeng_init;

    void start() override;
    void onTap() override;
    void hitObjState();
};

// The fridge in the help animation, a UI picture whose open door is a second picture.
class objBingXiangImgController : public eng::Component {
    ENG_COMPONENT(objBingXiangImgController)
  public:
    eng::Ref<eng::GameObject> img01;
    eng::Ref<eng::GameObject> img02;

    void OpenBingxiang();
    void CloseBingxiang();
};

// One star of the starry floor; it twinkles with its own key-frame animation.
class OBJStarController : public eng::Component {
    ENG_COMPONENT(OBJStarController)
  public:
    void starShanshuo();
};

// The starry floor: once started, a random star twinkles every half second for as long as the floor is shown.
class OBJDiBanController : public eng::Component {
    ENG_COMPONENT(OBJDiBanController)
  public:
    static constexpr float kTwinkleDelay = 0.1f;
    static constexpr float kRepeatDelay = 0.4f;

    int count = 0;

    void start() override;
    void starTurn();
};
