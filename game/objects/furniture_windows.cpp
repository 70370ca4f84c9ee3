/*
 * Steps each side of a window through curtain and glass, one step per notification. A tapped part
 * posts the side's name, the window that registered for it in start() receives it in the handler
 * of the same name, and stepSide plays the clip and moves that side's state on. The two sides keep
 * separate states, so either can stand open while the other is shut. The left handler also hides
 * the contained object before it steps, and only the step that opens the glass shows it again.
 */
#include "game/objects/furniture_windows.h"

#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/reflect/registry.h"
#include "game/core/notification_center.h"
#include "game/objects/actor_clips.h"
#include "game/objects/tappable.h"

namespace {

// The object behind the left glass can be seen and tapped only while that glass is open.
void reachable(const eng::Ref<eng::GameObject>& item, bool on) {
    // The day 27 window may have no object behind its glass, so an unset reference is simply
    // skipped.
    if (!item) return;
    item->setActive(on);
    if (auto* box = item->getComponent<eng::BoxCollider>()) box->setEnabled(on);
}

// Both names must match the handlers registered at the end of the file, because the center is
// given only the window and a name, not a function.
void listen(eng::Component* window) {
    NotificationCenter* center = NotificationCenter::DefaultCenter();
    center->AddObserver(window, "OBJleftchuanglian");
    center->AddObserver(window, "OBJrightchuanglian");
}

}  // namespace

// --- windowsItemContrller -------------------------------------------------------------------------------------

void windowsItemContrller::onTap() {
    // The text comes from the scene; a window here steps only if it is one of the two names that
    // listen() registers.
    NotificationCenter::DefaultCenter()->PostNotification(this, whichWindow);
}

// --- the windows ----------------------------------------------------------------------------------------------

namespace {

// The clips one side plays as it steps: curtain open, glass open, glass shut, curtain shut.
struct SideClips {
    const char* curtainOpen;
    const char* glassOpen;
    const char* glassClose;
    const char* curtainClose;
};
constexpr SideClips kLeftSide{"rightchuanglianopen", "rightboliopen", "rightboli", "rightchuanglian"};
constexpr SideClips kRightSide{"leftchuanglianopen", "leftboliopen", "leftboli", "leftchuanglian"};

// One tap on a side: curtain, glass, open, glass closing, curtain again. A window that retires (day 27's) is done
// with that side once it stood open. `behind`, if given, is reachable only while the glass stands open.
template <class State>
void stepSide(State& state, const eng::Ref<eng::GameObject>& curtain, const eng::Ref<eng::GameObject>& glass,
              const SideClips& clips, const eng::Ref<eng::GameObject>* behind) {
    // True only for a State that has windows_None. The test works because State is a template
    // parameter: a missing enumerator makes it false instead of an error.
    constexpr bool retires = requires {
        State::windows_None;
    };
    // The enum values don't follow the order of the steps. The looping window runs 0, 1, 3, 2 and
    // back to 0 in four taps; the day 27 window runs 1, 2, 4, 0 and stays there.
    switch (state) {
        case State::windows_Chuanglian:
            playClip(curtain.get(), clips.curtainOpen);
            state = State::windows_Glass;
            break;
        case State::windows_Glass:
            playClip(glass.get(), clips.glassOpen);
            // The left handler has just hidden the object in this same tap, so this must come
            // after it and is the one step that leaves the object reachable.
            if (behind) reachable(*behind, true);
            state = State::windows_Open;
            break;
        case State::windows_Open:
            // Must stay if constexpr: the looping window's enum has no windows_None, so an
            // ordinary if would not compile for it. Retiring plays no clip, so the glass keeps its
            // open picture.
            if constexpr (retires) {
                state = State::windows_None;
            } else {
                playClip(glass.get(), clips.glassClose);
                state = State::windows_Glass_WillClose;
            }
            break;
        case State::windows_Glass_WillClose:
            playClip(curtain.get(), clips.curtainClose);
            state = State::windows_Chuanglian;
            break;
        default:  // retired
            break;
    }
}

}  // namespace

// Both sides begin at the curtain whatever state the scene stored. Listening comes before the
// check of the object, so a window without one still steps its sides. Only the collider is
// switched off here; the object's active flag changes with the first left tap.
void OBJwindowController::start() {
    listen(this);
    mWindowsLeftState = mWindowsRightState = WindowState::windows_Chuanglian;
    if (!m_containedItem) {
        eng::log(gameObject()->name + ": m_containedItem is not set");
        return;
    }
    if (auto* box = m_containedItem->getComponent<eng::BoxCollider>()) box->setEnabled(false);
}

// Hiding first covers every step that doesn't open the glass. Over four taps the object is hidden,
// shown, hidden and hidden.
void OBJwindowController::OBJleftchuanglian(const Notification&) {
    reachable(m_containedItem, false);
    stepSide(mWindowsLeftState, m_LeftChuanglian, m_LeftBoli, kLeftSide, &m_containedItem);
}

void OBJwindowController::OBJrightchuanglian(const Notification&) {
    stepSide(mWindowsRightState, m_RightChuanglian, m_RightBoli, kRightSide, nullptr);
}

void OBJwindow27Controller::start() {
    listen(this);
    mWindowsLeftState = mWindowsRightState = WindowState::windows_Chuanglian;
    if (m_containedItem)
        if (auto* box = m_containedItem->getComponent<eng::BoxCollider>()) box->setEnabled(false);
}

void OBJwindow27Controller::OBJleftchuanglian(const Notification&) {
    // The tap that retired this side already hid the object. Returning here keeps later taps from
    // hiding it again, should other code have shown it since.
    if (mWindowsLeftState == WindowState::windows_None) return;  // retired
    reachable(m_containedItem, false);
    stepSide(mWindowsLeftState, m_LeftChuanglian, m_LeftBoli, kLeftSide, &m_containedItem);
}

void OBJwindow27Controller::OBJrightchuanglian(const Notification&) {
    stepSide(mWindowsRightState, m_RightChuanglian, m_RightBoli, kRightSide, nullptr);
}

// Plays the clip only: mWindowsLeftState and the contained object stay as they are, so the next
// tap continues from the old state.
void OBJwindow27Controller::playLeftBoli() {
    playClip(m_LeftBoli.get(), "rightboli");
}
void OBJwindow27Controller::playRightBoli() {
    playClip(m_RightBoli.get(), "leftboli");
}

// --- registration ---------------------------------------------------------------------------------------------

ENG_REGISTER(windowsItemContrller, Tappable, t) {
    t.field("whichWindow", &windowsItemContrller::whichWindow);
}
ENG_REGISTER(WindowParts, Component, t) {
    t.field("m_LeftChuanglian", &WindowParts::m_LeftChuanglian)
        .field("m_LeftBoli", &WindowParts::m_LeftBoli)
        .field("m_RightChuanglian", &WindowParts::m_RightChuanglian)
        .field("m_RightBoli", &WindowParts::m_RightBoli)
        .field("m_containedItem", &WindowParts::m_containedItem);
}
ENG_REGISTER(OBJwindowController, WindowParts, t) {
    t.field("mWindowsLeftState", &OBJwindowController::mWindowsLeftState)
        .field("mWindowsRightState", &OBJwindowController::mWindowsRightState)
        .handler("OBJleftchuanglian", &OBJwindowController::OBJleftchuanglian)
        .handler("OBJrightchuanglian", &OBJwindowController::OBJrightchuanglian);
}
ENG_REGISTER(OBJwindow27Controller, WindowParts, t) {
    t.field("mWindowsLeftState", &OBJwindow27Controller::mWindowsLeftState)
        .field("mWindowsRightState", &OBJwindow27Controller::mWindowsRightState)
        .handler("OBJleftchuanglian", &OBJwindow27Controller::OBJleftchuanglian)
        .handler("OBJrightchuanglian", &OBJwindow27Controller::OBJrightchuanglian);
}
