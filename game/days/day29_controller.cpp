#include "game/days/day29_controller.h"

#include "engine/core/log.h"
#include "engine/reflect/registry.h"
#include "game/core/sound_manager.h"
#include "game/level/days_controller.h"
#include "game/level/game_camera_controller.h"
#include "game/objects/devices_switches.h"
#include "game/objects/devices_timed.h"
#include "game/objects/furniture_fixtures.h"
#include "game/objects/number_panels.h"
#include "game/objects/obj_cat_controller.h"

void Day29Controller::begin() {
    observe({"CatClicked", "onDragEventHandle", "SceneChange", "BaoxianguiClicked", "BaoxianguiOpen"});
    layOverShell(m_baoxianguiLayer);
    mCatState = CatState::none;
    scale().State01Maomi();
    begun_ = true;
}

OBJCatController& Day29Controller::cat() const {
    return *m_OCat.as<OBJCatController>();
}
OBJBaoxianguiController& Day29Controller::safe() const {
    return *m_baoxianxiang.as<OBJBaoxianguiController>();
}
OBJTiZhongChengController& Day29Controller::scale() const {
    return *m_OTizhongcheng.as<OBJTiZhongChengController>();
}

// The race runs per frame: the rise is so many units a frame, as the scene sets it.
void Day29Controller::update() {
    if (!begun_ || !m_OCat) return;
    if (m_OCat.transform()->position().y > kFloatAwayY && !isOver) floatedAway();
    switch (mCatState) {
        case CatState::none:
            speed = 0;
            break;
        case CatState::ThreeBalloon:
            hanging(v3);
            break;
        case CatState::TwoBalloon:
            hanging(v2);
            break;
        case CatState::OneBalloon:
            mCatState = CatState::Win;
            speed = 0;
            land();
            break;
        case CatState::Win:
            return;
        case CatState::ZeroBalloon:
            break;
    }
    m_OCat.nudge(0, speed);
}

// Playing a clip starts it again, so the hanging clip is started once and then left to loop.
void Day29Controller::hanging(float rise) {
    if (!m_OCat.playing("catdiaozhe")) cat().catdiaozhe();
    speed = rise;
}

// Lose story (29, 1): the cat is gone through the ceiling; the view comes back to the middle pane.
void Day29Controller::floatedAway() {
    lock();
    auto* camera = m_gameCamera.as<gameCameraController>();
    if (camera->m_sceneState == gameCameraController::SceneState::rightScene)
        camera->moveToLeftScene();
    else if (camera->m_sceneState == gameCameraController::SceneState::leftScene)
        camera->moveToRightScene();
    isOver = true;
    eng::log("gamelose 29-1");
    lose(1);
}

// One balloon is just light enough: the cat sinks back onto the scale, which now weighs cat and balloon.
void Day29Controller::land() {
    cat().catJumpDownGuizi();
    Script s = script();
    s.at(0.5f, [this] { m_OCat.moveToWorld({0.4260511f, -1.36f, 0}, 1.5f, eng::Ease::InSine); });
    s.at(2.0f, [this] { scale().State03MaomiAndBalloon(); });
    s.at(3.5f, [this] {
        if (SoundManager::instance) SoundManager::instance->effect_CatHappy();
        cat().cathappymusic();
    });
    s.at(5, [this] { clear(); });
}

// Lose story (29, 2): the girl reaches for the cat and gets scratched.
void Day29Controller::CatClicked(const Notification&) {
    if (mCatState != CatState::none) return;
    lock();
    Script s = script();
    s.at(0.01f, [this] {
        const float z = m_girl02.transform()->position().z;
        m_girl02.fadeTo(1, 0.3f, eng::Ease::InOutSine).moveToWorld({-0.8209522f, -0.9470394f, z}, 0.3f);
        cat().catAngry();
    });
    s.at(1.01f, [this] {
        m_OCat.child(0).show();
        m_girl02.play("zhuashang");
    });
    s.at(2.51f, [this] { lose(2); });
}

void Day29Controller::SceneChange(const Notification& note) {
    logPane(note);
}

void Day29Controller::BaoxianguiClicked(const Notification&) {
    if (!safe().isPasswordRight) m_baoxianguiLayer.show();
}

// The panel took the right code and has closed itself.
void Day29Controller::BaoxianguiOpen(const Notification&) {
    safe().openOnItsCode();
    lock();
    after(OBJBaoxianguiController::kContentsDelay, [this] { unlock(); });
}

void Day29Controller::onDragEventHandle(const Notification& note) {
    // clang-format off
    dropTable(note, {
        {"Imageitem46qiqiu04", {"OBJCat"}, [this](const Drop& d) { balloonsOnCat(d); }},
        {"Imageitem48feibiao", {"qiqiugroup"}, [this](const Drop& d) { dartOnBalloons(d); }},
    }, UpFront::noLock);
    // clang-format on
}

void Day29Controller::balloonsOnCat(const Drop& d) {
    d.item.destroy();
    m_OCat.child(1).show();
    mCatState = CatState::ThreeBalloon;
    speed = v3;
    scale().State02None();
}

// Each dart bursts one balloon; the second burst leaves one, which ends the race, and that dart is used up.
void Day29Controller::dartOnBalloons(const Drop& d) {
    auto* bunch = d.target.as<qiqiugroupcontroller>();
    if (!bunch) return handBack(d.item);
    bunch->BalloonBlast();
    bool used = false;
    switch (bunch->balloonNum) {
        case 1:
            mCatState = CatState::TwoBalloon;
            break;
        case 2:
            d.item.destroy();
            used = true;
            mCatState = CatState::OneBalloon;
            break;
        case 3:
            mCatState = CatState::ZeroBalloon;
            break;
        default:
            break;
    }
    if (!used) handBack(d.item, 0.1f);
}

ENG_REGISTER(Day29Controller, DayController, t) {
    t.field("m_OCat", &Day29Controller::m_OCat)
        .required<OBJCatController>()
        .field("m_gameCamera", &Day29Controller::m_gameCamera)
        .required<gameCameraController>()
        .field("m_OTizhongcheng", &Day29Controller::m_OTizhongcheng)
        .required<OBJTiZhongChengController>()
        .field("m_baoxianxiang", &Day29Controller::m_baoxianxiang)
        .required<OBJBaoxianguiController>()
        .field("m_baoxianguiLayer", &Day29Controller::m_baoxianguiLayer)
        .required<baoxianguiLayerController>()
        .field("m_girl02", &Day29Controller::m_girl02)
        .required()
        .field("mCatState", &Day29Controller::mCatState)
        .field("speed", &Day29Controller::speed)
        .field("v3", &Day29Controller::v3)
        .field("v2", &Day29Controller::v2)
        .field("isOver", &Day29Controller::isOver)
        .handler("CatClicked", &Day29Controller::CatClicked)
        .handler("onDragEventHandle", &Day29Controller::onDragEventHandle)
        .handler("SceneChange", &Day29Controller::SceneChange)
        .handler("BaoxianguiClicked", &Day29Controller::BaoxianguiClicked)
        .handler("BaoxianguiOpen", &Day29Controller::BaoxianguiOpen);
}
