// Devices with a timed life of their own: the test-tube rack of day 26, the clock, the balloon bunch, the wandering
// cells, the drifting background pictures and the help animation of the cat teaser.
#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>

#include "engine/audio/audio_source.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "game/objects/tappable.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tween.h"

namespace eng {
class BindContext;
}

// The rack: each sample put in plays its story; the day is locked meanwhile.
class OBJShiguanjiaController : public eng::Component {
    ENG_COMPONENT(OBJShiguanjiaController)
  public:
    eng::Ref<eng::GameObject> Day26;  // the day's root, with its DaysController
    bool MoguqiepianReady = false;

    void playMoGuQiePian();
    void playcell01Dashu();
    void playcell02QiE();
    void playcell03Cat();

  private:
    void lock();
    void playcellLose(const char* clip, int story);
    void rackSound();
};

// A clock. An automatic one runs by itself; a manual one moves half an hour on each tap and announces it with
// "onTimeClicked".
class clockController : public Tappable {
    ENG_COMPONENT(clockController)
  public:
    static constexpr float kTick = 0.5f;

    eng::Ref<eng::GameObject> mObjshizhen;  // hour hand
    eng::Ref<eng::GameObject> mObjfenzhen;  // minute hand
    float mtimeSpeed = 150;
    float jishi = kTick;
    bool manualControll = false;
    eng::Ref<eng::AudioSource> effect_clicked;
    int clickedTimes = 0;

    void update() override;
    void onTap() override;
    void hitObjState();
    void effect_TimeTiTa();
};

// A bunch of three balloons; each dart bursts the next one.
class qiqiugroupcontroller : public eng::Component {
    ENG_COMPONENT(qiqiugroupcontroller)
  public:
    static constexpr float kPopSoundDelay = 0.2f;
    static constexpr float kFadeAfter = 0.7f;
    static constexpr float kFadeTime = 0.3f;

    int balloonNum = 0;

    void BalloonBlast();

  private:
    void burst(int child);
};

// The box a cell wanders in, in its parent's space.
struct CellBounds {
    eng::Vec3 center;
    eng::Vec3 size;
};
void bindValue(CellBounds& v, const nlohmann::json& j, eng::BindContext& ctx);  // {"center": [..], "size": [..]}

// A cell under the microscope that turns and drifts to random points of its box, one move after another.
class cellRandomMoveController : public eng::Component {
    ENG_COMPONENT(cellRandomMoveController)
  public:
    enum class CellState : int { moving = 0, willMove = 1 };

    CellBounds bounds;
    CellState mCellState = CellState::willMove;

    void update() override;
};

// A background picture that drifts down and to the left and wraps around; its factory can hold it still.
class aCawController : public eng::Component {
    ENG_COMPONENT(aCawController)
  public:
    bool stopMoveingFlag = false;
    int rand = 0;

    void awake() override;
    void start() override;
    void update() override;
};

// The holder of a drifting picture; moveCaw slides the picture across and starts again.
class CawFactoryController : public eng::Component {
    ENG_COMPONENT(CawFactoryController)
  public:
    static constexpr float kSlideTime = 10;

    eng::Ref<eng::GameObject> aCawPrint;
    eng::Vec3 orgPos;
    bool stopFlag = false;

    void start() override;
    void moveCaw();
};

// The help picture: a hand opens the fridge, the teaser goes to the cat and then into the bin.
class HelpLayerImgDoumaobangController : public eng::Component {
    ENG_COMPONENT(HelpLayerImgDoumaobangController)
  public:
    eng::Ref<eng::GameObject> tempPos, handPos1, handPos2, tempBingxiangPos, catPos, lajitongPos;
    eng::Ref<eng::GameObject> imgHand, imgBingXiang;
    eng::Ref<eng::Sequence> mSeq;

    void start() override;
    void playHelp();
    void stopPlay();
    void resetState();
};
