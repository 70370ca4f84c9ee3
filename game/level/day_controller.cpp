/*
 * Runs the common part of a day: checks its references, starts it, and turns drop reports and pane
 * changes into the day's reactions. A drop arrives as a notification, is read into a Drop and
 * walks the table's rows until one takes it or the item flies back to the bar. Locking goes
 * through the shell found in start(), results go to the GameManager, and delayed steps run on a
 * sequence made for this controller.
 */
#include "game/level/day_controller.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/reflect/registry.h"
#include "game/core/game_manager.h"
#include "game/core/notification_center.h"
#include "game/level/days_controller.h"
#include "game/level/item_names.h"
#include "game/level/obj_collider_event_handle.h"

// Collects every unmet requirement into one log line, the missing shell first, and returns without
// calling begin(). A day that registers its observers in begin() therefore hears nothing when a
// reference is missing.
void DayController::start() {
    shell_ = gameObject()->getComponent<DaysController>();
    std::vector<std::string> unmet = type() ? type()->unmetRequirements(*this) : std::vector<std::string>{};
    if (!shell_ && needsShell_) unmet.insert(unmet.begin(), "no DaysController beside it");
    if (!unmet.empty()) {
        std::string why;
        for (const std::string& u : unmet) why += (why.empty() ? "" : "; ") + u;
        eng::log(std::string(typeName()) + ": the day cannot be played (" + why + ")");
        return;
    }
    begin();
}

void DayController::observe(std::initializer_list<const char*> names) {
    NotificationCenter* center = NotificationCenter::DefaultCenter();
    for (const char* name : names) center->AddObserver(this, name);
}

void DayController::stopObserving(std::initializer_list<const char*> names) {
    NotificationCenter* center = NotificationCenter::DefaultCenter();
    for (const char* name : names) center->RemoveObserver(this, name);
}

void DayController::stopPlacingDrops() {
    // Takes the shell off this one notification; its other observers and the day's own stay as
    // they are.
    if (shell_) NotificationCenter::DefaultCenter()->RemoveObserver(shell_, "addOBJtoDayScene");
}

void DayController::lock() {
    // Without a shell the lock calls do nothing, so a story scene can run the same steps.
    if (shell_) shell_->GameLock();
}

void DayController::unlock() {
    if (shell_) shell_->GameUnLock();
}

void DayController::holdLock() {
    if (shell_) shell_->holdLock();
}

void DayController::releaseLock() {
    if (shell_) shell_->releaseLock();
}

void DayController::clear() {
    if (GameManager::instance) GameManager::instance->GameClear();
}

void DayController::lose(int story) {
    if (GameManager::instance) GameManager::instance->GameLose(day_, story);
}

DayController::Script DayController::script() {
    return Script(eng::tw::sequence(this));
}

bool DayController::readDrop(const Notification& note, Drop& out) const {
    // A sender that is missing or of another type gives a null report, and the read fails. On
    // failure `out` may be half filled and its prefix is not set, so use it only after true.
    auto* report = dynamic_cast<OBJColliderEventHandle*>(note.sender.get());
    out.item = report ? report->selfOBJ.get() : nullptr;
    out.target = report ? report->otherOBJ.get() : nullptr;
    if (!out.item || !out.target) return false;
    eng::log(" the image is :" + out.item.name());
    eng::log(" the obj is :" + out.target.name());
    out.prefix = itemPrefix(out.item.name());
    return true;
}

// Rows are tried in order and the first match ends the search, so put a specific row above a
// general one: a row for "Imageitem07doumaobang" with no targets hides a later row for that prefix
// with a target. Prefix and target must match exactly. After a row's own reaction nothing here
// lifts the lock; the reaction has to see to it.
void DayController::dropTable(const Notification& note, std::initializer_list<DropRow> rows, UpFront upFront) {
    Drop drop;
    if (!readDrop(note, drop)) return;
    if (upFront == UpFront::lock) lock();
    const std::string target = drop.target.name();
    for (const DropRow& row : rows) {
        if (row.prefix && drop.prefix != row.prefix) continue;
        if (!row.targets.empty() && std::find(row.targets.begin(), row.targets.end(), target) == row.targets.end())
            continue;
        if (row.react)
            row.react(drop);
        else
            handBack(drop.item);
        return;
    }
    handBack(drop.item);
}

void DayController::toBar(Actor item) {
    if (item) NotificationCenter::DefaultCenter()->PostNotification(item.transform(), "onClicked");
}

void DayController::handBack(Actor item, float after) {
    // The step captures the item alone, which toBar() allows by being static.
    script().at(after, [item] { toBar(item); });
}

bool DayController::dragsBegun() const {
    return shell_ && shell_->initedFlag;
}

gameCameraController::SceneState DayController::paneOf(const Notification& note) {
    const auto* cam = dynamic_cast<const gameCameraController*>(note.sender.get());
    return cam ? cam->m_sceneState : gameCameraController::SceneState::middleScene;
}

void DayController::logPaneChange(const Notification& note) {
    using Pane = gameCameraController::SceneState;
    eng::log("SceneChange");
    const Pane pane = paneOf(note);
    if (pane == Pane::rightScene)
        eng::log("rightScene");
    else if (pane == Pane::middleScene)
        eng::log("middleScene");
}

// The arrow moves only when the pane beside or opposite the closed one is shown. With the left
// pane closed, arriving in the middle hides the left arrow and arriving on the right restores it,
// ready for the way back. Call it from a day that has its shell, since shell_ is used directly.
gameCameraController::SceneState DayController::keepPaneClosed(const Notification& note, ClosedPane closed,
                                                               bool opened) {
    using Pane = gameCameraController::SceneState;
    eng::log("SceneChange");
    const Pane pane = paneOf(note);
    if (closed == ClosedPane::left) {
        if (pane == Pane::rightScene) {
            eng::log("rightScene");
            shell_->setLeftBtnEnable();
        } else if (pane == Pane::middleScene) {
            eng::log("middleScene");
            if (opened)
                shell_->setLeftBtnEnable();
            else
                shell_->setLeftBtnDisable();
        }
    } else {
        if (pane == Pane::leftScene) {
            eng::log("leftScene");
            shell_->setRightBtnEnable();
        } else if (pane == Pane::middleScene) {
            eng::log("middleScene");
            if (opened)
                shell_->setRightBtnEnable();
            else
                shell_->setRightBtnDisable();
        } else {
            eng::log("rightScene");
        }
    }
    return pane;
}

gameCameraController::SceneState DayController::logPane(const Notification& note) {
    using Pane = gameCameraController::SceneState;
    eng::log("SceneChange");
    const Pane pane = paneOf(note);
    eng::log(pane == Pane::leftScene ? "leftScene" : pane == Pane::rightScene ? "rightScene" : "middleScene");
    return pane;
}

void DayController::layOverShell(const Actor& dialog) const {
    eng::Transform* canvas =
        shell_ && shell_->m_gameCamera ? shell_->m_gameCamera->transform()->find("Canvas") : nullptr;
    eng::Transform* shellLayers = canvas ? canvas->find("pauseLayer") : nullptr;
    if (!dialog || !shellLayers) {
        eng::log(std::string(typeName()) + ": no shell canvas to lay " + dialog.name() + " into");
        return;
    }
    // Read before the dialog joins the canvas. With pauseLayer at 5, the dialog takes 5 and
    // pauseLayer moves up to 6, so it still draws over the dialog.
    const int at = shellLayers->siblingIndex();
    dialog.transform()->setParent(canvas, false);
    dialog.transform()->setSiblingIndex(at);
}

ENG_REGISTER(DayController, Component, t) {}
