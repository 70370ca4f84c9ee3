/*
 * Serves the day's scene between the bar, the camera and the game's saved state. A released icon
 * becomes a scene object at the same spot, and a short timer returns it to the bar if it has
 * touched nothing. A granted hint request either shows the next hint or offers to skip the day,
 * and accepting the offer clears the day and moves on. awake() finds the scene objects by path,
 * and start() then subscribes to the notifications and hooks the skip button, so the paths must
 * match the scene.
 */
#include "game/level/days_controller.h"

#include "engine/core/log.h"
#include "engine/reflect/registry.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/controls.h"
#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/core/localization.h"
#include "game/core/notification_center.h"
#include "game/core/screen_fit.h"
#include "game/level/factory_items_controller.h"
#include "game/level/game_camera_controller.h"
#include "game/level/hint_layers.h"
#include "game/level/image_item_package_controller.h"
#include "game/level/item_names.h"
#include "game/level/obj_collider_event_handle.h"
#include "game/level/tips_layers.h"

namespace {
constexpr eng::Vec3 kLeftArrowHome{-114.4f, -51.1f, 0};
constexpr eng::Vec3 kRightArrowHome{114.4f, -51.1f, 0};
// Both away places lie 800 units off vertically, one below and one above; x is 0, so the home
// places are needed to bring an arrow back.
constexpr eng::Vec3 kLeftArrowAway{0, -800, 0};
constexpr eng::Vec3 kRightArrowAway{0, 800, 0};
constexpr float kTallPhoneOrthoSize = 11.8f;
}  // namespace

void DaysController::awake() {
    eng::World& world = eng::World::current();
    m_OimageitemPackageController = world.findAny("Main Camera/Canvas/GameMenu/ImageItemPackage");
    m_tipsYNLayer = world.findAny("Main Camera/Canvas/tipsYNLayer");
    m_gameCamera = world.findAny("Main Camera");
}

gameCameraController* DaysController::camera() const {
    return m_gameCamera ? m_gameCamera->getComponent<gameCameraController>() : nullptr;
}

ImageItemPackageController* DaysController::bar() const {
    return m_OimageitemPackageController ? m_OimageitemPackageController->getComponent<ImageItemPackageController>()
                                         : nullptr;
}

void DaysController::start() {
    if (GameManager::instance) GameManager::instance->dayStarted();
    NotificationCenter* center = NotificationCenter::DefaultCenter();
    center->AddObserver(this, "addOBJtoDayScene");
    center->AddObserver(this, "OnBeginDragHandle");
    center->AddObserver(this, "OnShowDropYESNOWindow");
    center->AddObserver(this, "OnAdShowSuccessCallBack");

    gameCameraController* cam = camera();
    auto* skip = cam && cam->m_skipLayer ? cam->m_skipLayer->getComponent<skipLayer>() : nullptr;
    if (skip && skip->btnOK) {
        eng::Ref<DaysController> self(this);
        skip->btnOK->addListener([self] {
            if (self) self->callback_btnOk();
        });
    } else {
        eng::log("DaysController: no skip offer to answer");
    }

    // The size is noted before the first fit changes it; onScreenResized() relies on this.
    if (auto* c = m_gameCamera ? m_gameCamera->getComponent<eng::Camera>() : nullptr)
        usualOrthoSize_ = c->orthographicSize;
    onScreenResized();
}

void DaysController::onScreenResized() {
    // Fits from the noted size and not from the current one, so repeated resizes do not add up.
    // Before start() the noted size is 0 and nothing is changed.
    if (auto* c = m_gameCamera ? m_gameCamera->getComponent<eng::Camera>() : nullptr; c && usualOrthoSize_ > 0)
        c->orthographicSize = fittedOrthoSize(usualOrthoSize_, kTallPhoneOrthoSize);
}

void DaysController::GameLock() {
    if (gameCameraController* cam = camera()) cam->GameLock();
}

void DaysController::GameUnLock() {
    if (gameCameraController* cam = camera()) cam->GameUnLock();
}

void DaysController::holdLock() {
    if (gameCameraController* cam = camera()) cam->holdLock();
}

void DaysController::releaseLock() {
    if (gameCameraController* cam = camera()) cam->releaseLock();
}

// A closed pane's arrow stays active but out of view, so the camera's arrow update does not bring it back.
void DaysController::setLeftBtnDisable() {
    if (gameCameraController* cam = camera(); cam && cam->m_btnArrowleft)
        cam->m_btnArrowleft->transform()->setLocalPosition(kLeftArrowAway);
}

void DaysController::setRightBtnDisable() {
    if (gameCameraController* cam = camera(); cam && cam->m_btnArrowright)
        cam->m_btnArrowright->transform()->setLocalPosition(kRightArrowAway);
}

void DaysController::setLeftBtnEnable() {
    if (gameCameraController* cam = camera(); cam && cam->m_btnArrowleft)
        cam->m_btnArrowleft->transform()->setLocalPosition(kLeftArrowHome);
}

void DaysController::setRightBtnEnable() {
    if (gameCameraController* cam = camera(); cam && cam->m_btnArrowright)
        cam->m_btnArrowright->transform()->setLocalPosition(kRightArrowHome);
}

eng::GameObject* DaysController::addOBJByObjName(const std::string& c_sName) {
    // The factory is asked by prefix, and the new object is named afresh from that prefix instead
    // of taking over the icon's full name.
    const std::string prefix = itemPrefix(c_sName);
    const ItemTemplate* tmpl =
        FactoryItemsController::instance ? FactoryItemsController::instance->CreatOBJByName(prefix) : nullptr;
    if (!tmpl) {
        eng::log("addOBJByObjName: no item factory for " + c_sName);
        return nullptr;
    }
    eng::Transform* place = transform()->find("canPickedup");
    if (!place) eng::log("addOBJByObjName: " + gameObject()->name + " has no canPickedup");
    // A root without "canPickedup" is logged, but the item is still made, directly under the root.
    // Callers must expect null when there is no template or no instance.
    eng::GameObject* obj = tmpl->Instantiate(place ? place : transform());
    if (!obj) return nullptr;
    obj->name = freshItemName(prefix);
    obj->transform()->setLocalScale({1, 1, 1});
    return obj;
}

void DaysController::addOBJtoDayScene(const Notification& note) {
    eng::Component* icon = note.sender.get();
    if (!icon) return;
    // Name and position are copied while the icon is still in the bar, because removerePosItem()
    // below takes the item out and the position is needed after that.
    const std::string iconName = icon->gameObject()->name;
    const eng::Vec3 at = icon->transform()->position();
    eng::GameObject* obj = addOBJByObjName(iconName);
    if (ImageItemPackageController* b = bar()) b->removerePosItem(iconName);
    if (!obj) return;
    obj->transform()->setPosition(at);
    eng::Ref<eng::GameObject> dropped(obj);
    // The overlap needs a moment to be noticed, so the check waits 0.05 s. If isStayed is set by
    // then, the item is left to the day's drop handling; otherwise it gets the same "onClicked"
    // that DayController::toBar() posts. The Ref covers an item destroyed in the meantime.
    eng::tw::delayedCall(
        kDropSettleTime,
        [dropped] {
            if (!dropped) return;
            auto* handle = dropped->getComponent<OBJColliderEventHandle>();
            if (handle && handle->isStayed) return;
            eng::log("无碰撞");
            NotificationCenter::DefaultCenter()->PostNotification(dropped->transform(), "onClicked");
        },
        obj);
}

void DaysController::OnBeginDragHandle(const Notification& note) {
    // Set even when the notification has no sender; nothing in this class sets it back, so
    // DayController::dragsBegun() stays true from here on.
    initedFlag = true;
    eng::Component* icon = note.sender.get();
    if (ImageItemPackageController* b = bar(); b && icon) b->rePosItemsByName(icon->gameObject()->name);
}

void DaysController::OnShowDropYESNOWindow(const Notification& note) {
    if (!m_tipsYNLayer) return;
    m_tipsYNLayer->setActive(true);
    if (auto* yn = m_tipsYNLayer->getComponent<tipsYNLayerController>()) {
        yn->setTipsText(LocalizationManager::GetInstance().GetValue("AreYouSureToRemoveItem"));
        // The dialog gets the whole notification, so its answer can be tied to the item that
        // raised the question. Nothing is removed here.
        yn->note = note;
    }
}

void DaysController::OnAdShowSuccessCallBack(const Notification&) {
    if (!DataManager::instance || !GameManager::instance) return;
    const int day = GameManager::instance->m_selectedLevel;
    // The state counts the hints left. At 2, the hint is shown and one is used up; at 0, the skip
    // text is set instead and nothing is spent. A negative state, which callback_btnOk() stores
    // for a skipped day, matches neither branch, so the request has no effect.
    const int v_tips = DataManager::instance->getTipsState(day);
    if (v_tips == 0) {
        if (gameCameraController* cam = camera())
            cam->setSkipTipsText(LocalizationManager::GetInstance().GetValue("skipLevel"));
    } else if (v_tips >= 1) {
        // The text is fetched before UseATip(), while the state still counts this hint.
        GameManager::instance->GameTips(LocalizationManager::GetInstance().getTipsValueByLevel(day));
        DataManager::instance->UseATip(day);
    }
}

void DaysController::callback_btnOk() {
    if (!DataManager::instance || !GameManager::instance) return;
    GameManager* gm = GameManager::instance.get();
    const int day = gm->m_selectedLevel;
    // Progress is stored under the day being left, so both calls come before m_selectedLevel
    // changes.
    DataManager::instance->ClearLevel(day);
    DataManager::instance->setTipsState(day, -1);
    // Days 20 and 40 lead back to the menu, with the scene type set before the menu is asked for.
    // Any other day leads to the next: skipping day 7 selects 8 and loads the start scene.
    if (day == 20 || day == 40) {
        gm->m_sceneType = GameManager::SceneType::scenetype02;
        gm->GoBackToMenu();
    } else {
        gm->m_selectedLevel = day + 1;
        eng::World::current().requestSceneLoad("01_WhichDayStartScene");
    }
}

ENG_REGISTER(DaysController, Component, t) {
    // ButtonBinding finds handlers by these strings, so a renamed one must also be changed in the
    // scenes that bind it.
    t.field("initedFlag", &DaysController::initedFlag)
        .handler("addOBJtoDayScene", &DaysController::addOBJtoDayScene)
        .handler("OnBeginDragHandle", &DaysController::OnBeginDragHandle)
        .handler("OnShowDropYESNOWindow", &DaysController::OnShowDropYESNOWindow)
        .handler("OnAdShowSuccessCallBack", &DaysController::OnAdShowSuccessCallBack)
        .handler("GameLock", &DaysController::GameLock)
        .handler("GameUnLock", &DaysController::GameUnLock)
        .handler("callback_btnOk", &DaysController::callback_btnOk);
}
