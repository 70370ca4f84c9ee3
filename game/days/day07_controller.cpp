#include "game/days/day07_controller.h"

#include "engine/core/log.h"
#include "engine/reflect/registry.h"
#include "game/level/days_controller.h"
#include "game/objects/devices_props.h"
#include "game/objects/devices_switches.h"
#include "game/objects/obj_can_pick_up_actor_controller.h"
#include "game/objects/obj_dashu_controller.h"

using SwitchState = OBJFadianjiKaiGuanController::StateKaiGuan;

void Day07Controller::begin() {
    observe({"CatClicked", "onDragEventHandle", "DashuClicked", "SceneChange", "ImageFadianjiClicked",
             "DianjikaiguanClicked"});
    OBJFadianjiKaiGuanController::flicker(m_OBJFlash.get());
}

// Until the switch is fitted and turned off, the generator runs.
bool Day07Controller::powerOn() const {
    return m_fadianjikaiguan.as<OBJFadianjiKaiGuanController>()->mStateKaiGuan == SwitchState::StateOn;
}

void Day07Controller::SceneChange(const Notification& note) {
    eng::log("SceneChange");
    const auto pane = paneOf(note);
    if (pane == gameCameraController::SceneState::rightScene)
        eng::log("rightScene");
    else if (pane == gameCameraController::SceneState::middleScene)
        eng::log("middleScene");
}

void Day07Controller::onDragEventHandle(const Notification& note) {
    // clang-format off
    dropTable(note, {
        {"Imageitem13Saozhou", {"OBJWater"}, [this](const Drop& d) { broomOnWater(d); }},
        {"Imageitem30Jiaodai", {"OBJdashu"}, [this](const Drop& d) { tapeOnUncle(d); }},
        {"Imageitem32Dianjikaiguan", {"OBJFadianji"}, [this](const Drop& d) { partOnGenerator(d); }},
        {"Imageitem31Xiangzibox", {"OBJempty"}, [this](const Drop& d) { boxUnderThePart(d); }},
    }, UpFront::noLock);
    // clang-format on
}

// With the power off, three strokes of the broom and the puddle dries up.
void Day07Controller::broomOnWater(const Drop& d) {
    if (powerOn()) return handBack(d.item, 0);
    const Actor broom = d.item, water = d.target;
    broom.placeLocal({-2, 0, 2});
    if (eng::Transform* t = broom.transform())
        eng::tw::moveLocal(t, {3, 0, 2}, 1).setEase(eng::Ease::InOutSine).setLoops(3, eng::LoopType::Yoyo);
    water.play("waterXiaoshi").scaleTo({0.5f, 0.5f, 0.5f}, 1);
    lock();
    after(3, [this, broom, water] {
        water.destroy();
        broom.destroy();
        isClearFloor = true;
        unlock();
    });
}

// Taped up, the uncle is gone, and the box he leaves behind can be picked up.
void Day07Controller::tapeOnUncle(const Drop& d) {
    d.item.destroy();
    m_ODashu.as<OBJdashuController>()->dashuJiaodai();
    isJiaodaiUsed = true;
    lock();
    after(0.5f, [this] {
        m_Imageitem31Xiangzibox.placeAt({-15.19134f, -3.474293f, 0});
        m_ODashu.placeAt({-15.19134f, -14, 0});
        if (auto* pick = m_Imageitem31Xiangzibox.as<OBJCanPickUpActorController>()) pick->setEnabled(true);
        unlock();
    });
}

// The generator gets its switch, running.
void Day07Controller::partOnGenerator(const Drop& d) {
    d.item.destroy();
    m_fadianjikaiguan.show();
}

// The box stays under the part, something to stand on.
void Day07Controller::boxUnderThePart(const Drop& d) {
    d.item.placeAt({15.75071f, -3.767407f, 0}).collider(false);
    isXiangziBoxReady = true;
}

// Lose story (7, 3): the uncle's show, unless he is taped up.
void Day07Controller::DashuClicked(const Notification& note) {
    if (isJiaodaiUsed) return;
    if (auto* uncle = dynamic_cast<OBJdashuController*>(note.sender.get())) uncle->playShow();
    stopObserving({"DashuClicked"});
    lock();
    after(2.5f, [this] {
        eng::log("gamelose 7-3");
        lose(3);
    });
}

// The girl at the generator jumps for the switch part hanging up high.
void Day07Controller::ImageFadianjiClicked(const Notification&) {
    const Actor girl = m_OActorGirl01, part = m_ImageFadianjikaiguan;
    lock();
    Script s = script();
    if (part.as<OBJImageFadianjiController>()->isCanTouch) {
        s.at(0.01f, [girl] { girl.jumpTo({15.71262f, -1.311187f, 0}, -0.5f, 1, 1); });
        s.at(1.02f, [girl, part] {
            girl.fadeTo(0, 0.5f);
            toBar(part);
        });
        return;
    }
    if (!isXiangziBoxReady) {
        // Lose story (7, 4): with nothing to stand on she jumps and jumps, and never reaches it.
        s.at(0.01f, [girl] {
            const eng::Vec3 at{15.88727f, -2.908167f, 0};
            girl.placeAt(at).setAlpha(0.01f).fadeTo(1, 0.5f).play("girlJump").jumpTo(at, -1.5f, 3, 3);
        });
        s.at(3.01f, [this] {
            eng::log("gamelose 7-4");
            lose(4);
        });
        return;
    }
    // On the box she reaches it, and it goes into the bar.
    s.at(0.01f, [girl] { girl.setAlpha(0.01f).fadeTo(1, 0.5f).placeAt({15.71262f, -1.311187f, 0}).play("girlJump"); });
    s.at(0.51f, [girl] { girl.jumpTo({15.71262f, -1.311187f, 0}, -0.5f, 1, 1); });
    s.at(1.51f, [this, girl, part] {
        if (auto* pick = part.as<OBJCanPickUpActorController>()) pick->setEnabled(true);
        toBar(part);
        girl.fadeTo(0, 0.5f);
        unlock();
    });
}

// The girl comes to the cat: on live water she gets a shock, on wet floor she slips, on a dry floor she makes it.
void Day07Controller::CatClicked(const Notification&) {
    m_OActorGirl.collider(false);
    lock();
    Script s = script();
    s.at(0.01f, [this] { m_OActorGirl.play("girlDuanZheMaoLiang").moveTo(1, -1, 2); });
    s.at(1.61f, [this] {
        if (powerOn()) {
            m_OActorGirl.play("girlFlash").playSound();
        } else if (!isClearFloor) {
            m_OActorGirl.play("girlHuadao");
        } else {
            m_OActorGirl.faceLeft().moveTo({2.267377f, 0.3488274f, 2}, 0.8f);
        }
    });
    s.at(2.01f, [this] {
        if (!powerOn() && isClearFloor) m_OActorGirl.play("girlDun");
    });
    s.at(2.91f, [this] {
        if (powerOn()) {
            eng::log("gamelose 7-2");
            lose(2);
        } else if (!isClearFloor) {
            eng::log("gamelose 7-1");
            lose(1);
        } else {
            clear();
        }
    });
}

ENG_REGISTER(Day07Controller, DayController, t) {
    t.field("m_OActorGirl", &Day07Controller::m_OActorGirl)
        .required()
        .field("m_OActorGirl01", &Day07Controller::m_OActorGirl01)
        .required()
        .field("m_ODashu", &Day07Controller::m_ODashu)
        .required<OBJdashuController>()
        .field("m_fadianjikaiguan", &Day07Controller::m_fadianjikaiguan)
        .required<OBJFadianjiKaiGuanController>()
        .field("m_OBJFlash", &Day07Controller::m_OBJFlash)
        .required()
        .field("m_Imageitem31Xiangzibox", &Day07Controller::m_Imageitem31Xiangzibox)
        .required<OBJCanPickUpActorController>()
        .field("m_ImageFadianjikaiguan", &Day07Controller::m_ImageFadianjikaiguan)
        .required<OBJImageFadianjiController>()
        .field("m_OimageitemPackageController", &Day07Controller::m_OimageitemPackageController)
        .field("m_OCat", &Day07Controller::m_OCat)
        .field("m_Odog", &Day07Controller::m_Odog)
        .field("isClearFloor", &Day07Controller::isClearFloor)
        .field("isJiaodaiUsed", &Day07Controller::isJiaodaiUsed)
        .field("isXiangziBoxReady", &Day07Controller::isXiangziBoxReady)
        .handler("CatClicked", &Day07Controller::CatClicked)
        .handler("onDragEventHandle", &Day07Controller::onDragEventHandle)
        .handler("DashuClicked", &Day07Controller::DashuClicked)
        .handler("SceneChange", &Day07Controller::SceneChange)
        .handler("ImageFadianjiClicked", &Day07Controller::ImageFadianjiClicked);
}
