// The shell on a day's root object, beside the day's own controller: short-hands for locking input and closing
// panes, dropped inventory items placed into the scene, the remove-item question, the granted hint (the day's next
// hint text, or after the third the offer to skip the day) and the skip itself.
#pragma once
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "game/core/notification.h"

class gameCameraController;
class ImageItemPackageController;

class DaysController : public eng::Component {
    ENG_COMPONENT(DaysController)
public:
    eng::Ref<eng::GameObject> m_OimageitemPackageController;  // "Main Camera/Canvas/GameMenu/ImageItemPackage"
    eng::Ref<eng::GameObject> m_tipsYNLayer;                  // "Main Camera/Canvas/tipsYNLayer"
    eng::Ref<eng::GameObject> m_gameCamera;                   // "Main Camera"
    bool initedFlag = false;  // becomes true when the scene's first inventory drag begins

    static constexpr float kDropSettleTime = 0.05f;  // a drop that touches nothing by then goes back to the bar

    void awake() override;
    void start() override;
    void onScreenResized() override;  // a tall screen sees the day from closer

    void GameLock();
    void GameUnLock();
    void holdLock();  // the camera's held lock: no unlock lifts it until releaseLock()
    void releaseLock();
    void setLeftBtnDisable();
    void setRightBtnDisable();
    void setLeftBtnEnable();
    void setRightBtnEnable();

    void addOBJtoDayScene(const Notification& note);
    eng::GameObject* addOBJByObjName(const std::string& c_sName);
    void OnBeginDragHandle(const Notification& note);
    void OnShowDropYESNOWindow(const Notification& note);
    void OnAdShowSuccessCallBack(const Notification& note);
    void callback_btnOk();

private:
    gameCameraController* camera() const;
    ImageItemPackageController* bar() const;
    float usualOrthoSize_ = 0;  // the camera's view as the shell set it
};
