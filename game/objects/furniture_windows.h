// Windows with curtains and glass on both sides. A tap on a curtain part posts that side's name ("OBJleftchuanglian"
// or "OBJrightchuanglian"), and the window steps that side: curtain open, glass open, and back. The left side may
// hold an object that can only be reached through the open glass. The left parts play the clips named "right…" and
// the right parts those named "left…": the pictures were drawn from the room's side.
#pragma once
#include <cstdint>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "game/core/notification.h"
#include "game/objects/tappable.h"

// A curtain or glass part: its tap posts the notification named in whichWindow.
class windowsItemContrller : public Tappable {
    ENG_COMPONENT(windowsItemContrller)
  public:
    std::string whichWindow;

    void onTap() override;
};

// The parts of a window: a curtain and a glass on each side, and what stands behind the left glass.
class WindowParts : public eng::Component {
  public:
    eng::Ref<eng::GameObject> m_LeftChuanglian, m_LeftBoli, m_RightChuanglian, m_RightBoli;
    eng::Ref<eng::GameObject> m_containedItem;
};

// A window that opens and closes for ever; its m_containedItem is required.
class OBJwindowController : public WindowParts {
    ENG_COMPONENT(OBJwindowController)
  public:
    enum class WindowState : int {
        windows_Chuanglian = 0,
        windows_Glass = 1,
        windows_Glass_WillClose = 2,
        windows_Open = 3
    };

    WindowState mWindowsLeftState = WindowState::windows_Chuanglian;
    WindowState mWindowsRightState = WindowState::windows_Chuanglian;

    void start() override;
    void OBJleftchuanglian(const Notification& note);
    void OBJrightchuanglian(const Notification& note);
};

// The window of day 27 and later: it opens once, and after that a tap only retires it; m_containedItem is optional.
class OBJwindow27Controller : public WindowParts {
    ENG_COMPONENT(OBJwindow27Controller)
  public:
    enum class WindowState : int {
        windows_None = 0,
        windows_Chuanglian = 1,
        windows_Glass = 2,
        windows_Glass_WillClose = 3,
        windows_Open = 4
    };

    WindowState mWindowsLeftState = WindowState::windows_Chuanglian;
    WindowState mWindowsRightState = WindowState::windows_Chuanglian;

    void start() override;
    void OBJleftchuanglian(const Notification& note);
    void OBJrightchuanglian(const Notification& note);
    void playLeftBoli();   // the left glass closes; no step calls it
    void playRightBoli();  // the right glass closes; no step calls it
};
