#include "game/objects/furniture_windows.h"

#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/reflect/registry.h"
#include "game/core/notification_center.h"
#include "game/objects/actor_clips.h"
#include "game/objects/tap_test.h"

namespace {

// The object behind the left glass can be seen and tapped only while that glass is open.
void reachable(const eng::Ref<eng::GameObject>& item, bool on) {
    if (!item) return;
    item->setActive(on);
    if (auto* box = item->getComponent<eng::BoxCollider>()) box->setEnabled(on);
}

void listen(eng::Component* window) {
    NotificationCenter* center = NotificationCenter::DefaultCenter();
    center->AddObserver(window, "OBJleftchuanglian");
    center->AddObserver(window, "OBJrightchuanglian");
}

}  // namespace

// --- windowsItemContrller -------------------------------------------------------------------------------------

void windowsItemContrller::start() {
    layerInt = taptest::actorLayerMask();
}
void windowsItemContrller::update() {
    if (taptest::tapped(*gameObject(), layerInt))
        NotificationCenter::DefaultCenter()->PostNotification(this, whichWindow);
}

// --- OBJwindowController --------------------------------------------------------------------------------------

void OBJwindowController::start() {
    listen(this);
    mWindowsLeftState = mWindowsRightState = WindowState::windows_Chuanglian;
    if (!m_containedItem) {
        eng::log(gameObject()->name + ": m_containedItem is not set");
        return;
    }
    if (auto* box = m_containedItem->getComponent<eng::BoxCollider>()) box->setEnabled(false);
}

void OBJwindowController::OBJleftchuanglian(const Notification&) {
    reachable(m_containedItem, false);
    switch (mWindowsLeftState) {
        case WindowState::windows_Chuanglian:
            playClip(m_LeftChuanglian.get(), "rightchuanglianopen");
            mWindowsLeftState = WindowState::windows_Glass;
            break;
        case WindowState::windows_Glass:
            playClip(m_LeftBoli.get(), "rightboliopen");
            reachable(m_containedItem, true);
            mWindowsLeftState = WindowState::windows_Open;
            break;
        case WindowState::windows_Open:
            playClip(m_LeftBoli.get(), "rightboli");
            mWindowsLeftState = WindowState::windows_Glass_WillClose;
            break;
        case WindowState::windows_Glass_WillClose:
            playClip(m_LeftChuanglian.get(), "rightchuanglian");
            mWindowsLeftState = WindowState::windows_Chuanglian;
            break;
    }
}

void OBJwindowController::OBJrightchuanglian(const Notification&) {
    switch (mWindowsRightState) {
        case WindowState::windows_Chuanglian:
            playClip(m_RightChuanglian.get(), "leftchuanglianopen");
            mWindowsRightState = WindowState::windows_Glass;
            break;
        case WindowState::windows_Glass:
            playClip(m_RightBoli.get(), "leftboliopen");
            mWindowsRightState = WindowState::windows_Open;
            break;
        case WindowState::windows_Open:
            playClip(m_RightBoli.get(), "leftboli");
            mWindowsRightState = WindowState::windows_Glass_WillClose;
            break;
        case WindowState::windows_Glass_WillClose:
            playClip(m_RightChuanglian.get(), "leftchuanglian");
            mWindowsRightState = WindowState::windows_Chuanglian;
            break;
    }
}

// --- OBJwindow27Controller ------------------------------------------------------------------------------------

void OBJwindow27Controller::start() {
    listen(this);
    mWindowsLeftState = mWindowsRightState = WindowState::windows_Chuanglian;
    if (m_containedItem)
        if (auto* box = m_containedItem->getComponent<eng::BoxCollider>()) box->setEnabled(false);
}

void OBJwindow27Controller::OBJleftchuanglian(const Notification&) {
    if (mWindowsLeftState == WindowState::windows_None) return;  // retired
    reachable(m_containedItem, false);
    switch (mWindowsLeftState) {
        case WindowState::windows_Chuanglian:
            playClip(m_LeftChuanglian.get(), "rightchuanglianopen");
            mWindowsLeftState = WindowState::windows_Glass;
            break;
        case WindowState::windows_Glass:
            playClip(m_LeftBoli.get(), "rightboliopen");
            reachable(m_containedItem, true);
            mWindowsLeftState = WindowState::windows_Open;
            break;
        case WindowState::windows_Glass_WillClose:
            playClip(m_LeftChuanglian.get(), "rightchuanglian");
            mWindowsLeftState = WindowState::windows_Chuanglian;
            break;
        case WindowState::windows_Open:
        case WindowState::windows_None:
            mWindowsLeftState = WindowState::windows_None;
            break;
    }
}

void OBJwindow27Controller::OBJrightchuanglian(const Notification&) {
    switch (mWindowsRightState) {
        case WindowState::windows_Chuanglian:
            playClip(m_RightChuanglian.get(), "leftchuanglianopen");
            mWindowsRightState = WindowState::windows_Glass;
            break;
        case WindowState::windows_Glass:
            playClip(m_RightBoli.get(), "leftboliopen");
            mWindowsRightState = WindowState::windows_Open;
            break;
        case WindowState::windows_Glass_WillClose:
            playClip(m_RightChuanglian.get(), "leftchuanglian");
            mWindowsRightState = WindowState::windows_Chuanglian;
            break;
        case WindowState::windows_Open:
        case WindowState::windows_None:
            mWindowsRightState = WindowState::windows_None;
            break;
    }
}

void OBJwindow27Controller::playLeftBoli() {
    playClip(m_LeftBoli.get(), "rightboli");
}
void OBJwindow27Controller::playRightBoli() {
    playClip(m_RightBoli.get(), "leftboli");
}

// --- registration ---------------------------------------------------------------------------------------------

ENG_REGISTER(windowsItemContrller, Component, t) {
    t.field("layerInt", &windowsItemContrller::layerInt).field("whichWindow", &windowsItemContrller::whichWindow);
}
ENG_REGISTER(OBJwindowController, Component, t) {
    t.field("m_LeftChuanglian", &OBJwindowController::m_LeftChuanglian)
        .field("m_LeftBoli", &OBJwindowController::m_LeftBoli)
        .field("m_RightChuanglian", &OBJwindowController::m_RightChuanglian)
        .field("m_RightBoli", &OBJwindowController::m_RightBoli)
        .field("m_containedItem", &OBJwindowController::m_containedItem)
        .field("mWindowsLeftState", &OBJwindowController::mWindowsLeftState)
        .field("mWindowsRightState", &OBJwindowController::mWindowsRightState)
        .handler("OBJleftchuanglian", &OBJwindowController::OBJleftchuanglian)
        .handler("OBJrightchuanglian", &OBJwindowController::OBJrightchuanglian);
}
ENG_REGISTER(OBJwindow27Controller, Component, t) {
    t.field("m_LeftChuanglian", &OBJwindow27Controller::m_LeftChuanglian)
        .field("m_LeftBoli", &OBJwindow27Controller::m_LeftBoli)
        .field("m_RightChuanglian", &OBJwindow27Controller::m_RightChuanglian)
        .field("m_RightBoli", &OBJwindow27Controller::m_RightBoli)
        .field("m_containedItem", &OBJwindow27Controller::m_containedItem)
        .field("mWindowsLeftState", &OBJwindow27Controller::mWindowsLeftState)
        .field("mWindowsRightState", &OBJwindow27Controller::mWindowsRightState)
        .handler("OBJleftchuanglian", &OBJwindow27Controller::OBJleftchuanglian)
        .handler("OBJrightchuanglian", &OBJwindow27Controller::OBJrightchuanglian);
}
