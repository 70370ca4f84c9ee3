#include "game/days/day09_controller.h"

#include <optional>

#include "engine/core/log.h"
#include "engine/reflect/registry.h"
#include "engine/tween/tween.h"
#include "game/core/game_manager.h"
#include "game/core/localization.h"
#include "game/core/sound_manager.h"
#include "game/level/cast_moves.h"
#include "game/level/days_controller.h"
#include "game/level/flashlight.h"
#include "game/objects/devices_props.h"
#include "game/objects/devices_switches.h"
#include "game/objects/devices_timed.h"
#include "game/objects/furniture_cupboards.h"
#include "game/objects/obj_can_pick_up_actor_controller.h"
#include "game/objects/obj_cat_controller.h"

using Light = OBJkaiguan02Controller::StateKaiGuan;
using Pane = gameCameraController::SceneState;
using Spot = Day09Controller::ClassState;

// Where the light finds the cat (in the light mask's units), and where the cat runs then.
struct Day09Controller::Run {
    const char* log;
    Spot next;
    eng::Vec3 to;
    std::optional<int> runningOrder;  // its drawing order on the way, if that changes
    bool facesLeft;
    int arrivedOrder;
};

namespace {
constexpr float kSpotRadius = 25;
constexpr eng::Vec2 kUncleSpot{-63.73679f, 24.55791f};
constexpr float kUncleRadius = 10;
constexpr eng::Vec2 kLastSpot{-47, 20};
constexpr float kLastSpotRadius = 15;
constexpr eng::Vec3 kCatComesOut{-12, -4, 0};
constexpr eng::Vec3 kOutOfSight{0, -30, 0};
}  // namespace

void Day09Controller::begin() {
    observe({"CatClicked", "DashuClicked", "onDragEventHandle", "SceneChange", "ShouDianDragOn", "ShouDianDragEnd",
             "KaiguanTurnOn", "KaiguanTurnOff", "ShouDianTongClicked", "onTimeClicked"});
    mClassState = Spot::catPos01;
}

bool Day09Controller::dark() const {
    return m_kaiguan.as<OBJkaiguan02Controller>()->mStateKaiGuan == Light::StateOff;
}

OBJdoorController& Day09Controller::door() const {
    return *m_ODoor.as<OBJdoorController>();
}

OBJshoudiantongController& Day09Controller::torch() const {
    return *m_shoudiantong.as<OBJshoudiantongController>();
}

// Lose story (9, 1) needs the clock still at his time, the light on his spot in the left pane, and the door open on
// him (shut again, it hides him).
bool Day09Controller::uncleFound(eng::Vec2 light, Pane pane) const {
    return pane == Pane::leftScene && m_Oclock.as<clockController>()->clickedTimes == kUncleTime &&
           door().mDoorState == OBJdoorController::DoorState::door_Opend &&
           flashlight::lights(light, kUncleSpot, kUncleRadius);
}

void Day09Controller::CatClicked(const Notification&) {}
void Day09Controller::DashuClicked(const Notification&) {}

void Day09Controller::SceneChange(const Notification& note) {
    eng::log("SceneChange");
    const Pane pane = paneOf(note);
    if (pane == Pane::rightScene) eng::log("rightScene");
    if (pane == Pane::middleScene) eng::log("middleScene");
}

void Day09Controller::onDragEventHandle(const Notification& note) {
    // clang-format off
    dropTable(note, {
        {"Imageitem16Chuizi", {"OBJLiefeng"}, [this](const Drop& d) { hammerOnCrack(d); }},
        {"Imageitem18Dianchi02", {"Imageitem17Shoudiantong"}, [this](const Drop& d) { batteryIntoFlashlight(d); }},
        {"Imageitem18Dianchi", {"Imageitem17Shoudiantong"}, [this](const Drop& d) { batteryIntoFlashlight(d); }},
    }, UpFront::noLock);
    // clang-format on
}

void Day09Controller::hammerOnCrack(const Drop& d) {
    eng::log("Imageitem16Chuizi");
    const Actor crack = d.target;
    Script s = script();
    cast::hammerBlow(s, d.item, {-3.632766f, 2.989798f, 2});
    s.at(0.65f, [crack] { crack.play("liefeng"); });
}

// With both batteries in, the flashlight can be picked up.
void Day09Controller::batteryIntoFlashlight(const Drop& d) {
    eng::log("电池装到手电筒");
    ++torch().loadedBatteryNum;
    if (SoundManager::instance) SoundManager::instance->effect_YouxijiBtn();
    d.item.destroy();
    if (torch().loadedBatteryNum == 2)
        if (auto* pick = m_shoudiantong.as<OBJCanPickUpActorController>()) pick->setEnabled(true);
}

void Day09Controller::ShouDianTongClicked(const Notification&) {
    if (torch().loadedBatteryNum != 2 && GameManager::instance)
        GameManager::instance->GameTips(LocalizationManager::GetInstance().GetValue("day09Battery"));
}

// In the dark the cat comes out in the left pane.
void Day09Controller::KaiguanTurnOff(const Notification&) {
    eng::log("KaiguanTurnOff");
    lock();
    after(0.5f, [this] {
        m_OCat.placeLocal(kCatComesOut);
        unlock();
    });
}

// In the light it goes away, and the chase starts over.
void Day09Controller::KaiguanTurnOn(const Notification&) {
    eng::log("KaiguanTurnOn");
    m_OCat.placeLocal(kOutOfSight).setScale({1, 1, 1});
    mClassState = Spot::catPos01;
    m_OCat.as<OBJCatController>()->catsleep();
}

// In the dark the uncle's time opens the door for him.
void Day09Controller::onTimeClicked(const Notification&) {
    if (m_Oclock.as<clockController>()->clickedTimes != kUncleTime || !dark()) return;
    m_ODoor.collider(true);
    if (door().mDoorState == OBJdoorController::DoorState::door_Closed) door().hitObjState();
    m_ODashu.placeLocal({-17, -1.5f, 0});
}

void Day09Controller::ShouDianDragOn(const Notification& note) {
    const eng::Vec2 p = flashlight::follow(flashlight::icon(note), m_uiShoudiantongMengban, dark());
    if (!dark()) return;
    const Pane pane = m_gameCamera.as<gameCameraController>()->m_sceneState;
    if (uncleFound(p, pane)) {
        stopObserving({"ShouDianDragOn", "ShouDianDragEnd"});
        stopPlacingDrops();
        eng::log("gamelose 9-1");
        lose(1);
        return;
    }
    lock();
    chase(p, pane);
}

// The first spot the light finds the cat at, in the order of the chase, sends it on to the next.
void Day09Controller::chase(eng::Vec2 light, Pane pane) {
    static const Run kRuns[] = {
        {"Cat Run to 02", Spot::catPos02, {0.5f, 0, 2}, std::nullopt, false, 1},
        {"Cat Run to 03", Spot::catPos03, {11.15136f, -1.370427f, 2}, 3, false, 1},
        {"Cat Run to 04", Spot::catPos04, {-1.9f, 0.8f, 0}, 3, true, 3},
    };
    if (mClassState == Spot::catPos01 && pane == Pane::leftScene &&
        flashlight::lights(light, {58.07011f, -94.30815f}, kSpotRadius)) {
        runTo(kRuns[0]);
    } else if (mClassState == Spot::catPos02 && pane == Pane::middleScene &&
               flashlight::lights(light, {10, -6}, kSpotRadius)) {
        runTo(kRuns[1]);
    } else if (mClassState == Spot::catPos03 && pane == Pane::rightScene &&
               flashlight::lights(light, {-84.21698f, -34.91258f}, kSpotRadius)) {
        // With the cupboard open the cat slips inside and stays.
        if (m_guizi.as<OBJguiziController>()->mGuiziState != OBJguiziController::GuiziState::guizi_Opend)
            runTo(kRuns[2]);
    } else if (mClassState == Spot::catPos04 && pane == Pane::middleScene &&
               flashlight::lights(light, kLastSpot, kLastSpotRadius)) {
        foundAtLastSpot();
    }
}

// The room stays locked until the cat has arrived, whenever the flashlight is let go and flies back to the bar.
void Day09Controller::runTo(const Run& run) {
    eng::log(run.log);
    mClassState = run.next;
    if (run.runningOrder) m_OCat.sortingOrder(*run.runningOrder);
    holdLock();
    after(0.5f, [this, &run] {
        m_OCat.as<OBJCatController>()->catRun();
        if (run.facesLeft) m_OCat.faceLeft();
        eng::Transform* t = m_OCat.transform();
        if (!t) return;
        eng::tw::move(t, run.to, 1.5f).setEase(Actor::kDefaultEase).onComplete([this, &run] {
            releaseLock();
            m_OCat.as<OBJCatController>()->play01();
            m_OCat.sortingOrder(run.arrivedOrder);
        });
    });
}

// Found at its last spot, the cat gives up and sits down happily.
void Day09Controller::foundAtLastSpot() {
    m_OCat.as<OBJCatController>()->catsitdown();
    if (SoundManager::instance) SoundManager::instance->effect_CatHappy();
    stopObserving({"ShouDianDragOn", "ShouDianDragEnd"});
    stopPlacingDrops();
    holdLock();
    after(1, [this] { clear(); });
}

// A move of the light locks the room while the finger is down; let go, the room is free again unless the cat is
// on its way (otherwise a flashlight thrown in the bin, which never flies back, would leave it locked).
void Day09Controller::ShouDianDragEnd(const Notification& note) {
    flashlight::icon(note);
    flashlight::putAway(m_uiShoudiantongMengban);
    unlock();
}

ENG_REGISTER(Day09Controller, DayController, t) {
    t.field("m_OCat", &Day09Controller::m_OCat)
        .required<OBJCatController>()
        .field("m_ODashu", &Day09Controller::m_ODashu)
        .required()
        .field("m_Oclock", &Day09Controller::m_Oclock)
        .required<clockController>()
        .field("m_gameCamera", &Day09Controller::m_gameCamera)
        .required<gameCameraController>()
        .field("m_uiShoudiantongMengban", &Day09Controller::m_uiShoudiantongMengban)
        .required()
        .field("m_kaiguan", &Day09Controller::m_kaiguan)
        .required<OBJkaiguan02Controller>()
        .field("m_shoudiantong", &Day09Controller::m_shoudiantong)
        .required<OBJshoudiantongController>()
        .field("m_guizi", &Day09Controller::m_guizi)
        .required<OBJguiziController>()
        .field("m_ODoor", &Day09Controller::m_ODoor)
        .required<OBJdoorController>()
        .field("m_OimageitemPackageController", &Day09Controller::m_OimageitemPackageController)
        .field("m_OActorGirl", &Day09Controller::m_OActorGirl)
        .field("m_Odog", &Day09Controller::m_Odog)
        .field("m_footprint", &Day09Controller::m_footprint)
        .field("m_Oweibolu", &Day09Controller::m_Oweibolu)
        .field("m_fadianji", &Day09Controller::m_fadianji)
        .field("mClassState", &Day09Controller::mClassState)
        .handler("CatClicked", &Day09Controller::CatClicked)
        .handler("DashuClicked", &Day09Controller::DashuClicked)
        .handler("onDragEventHandle", &Day09Controller::onDragEventHandle)
        .handler("SceneChange", &Day09Controller::SceneChange)
        .handler("ShouDianDragOn", &Day09Controller::ShouDianDragOn)
        .handler("ShouDianDragEnd", &Day09Controller::ShouDianDragEnd)
        .handler("KaiguanTurnOn", &Day09Controller::KaiguanTurnOn)
        .handler("KaiguanTurnOff", &Day09Controller::KaiguanTurnOff)
        .handler("ShouDianTongClicked", &Day09Controller::ShouDianTongClicked)
        .handler("onTimeClicked", &Day09Controller::onTimeClicked);
}
