// The keys of a desktop player. Escape closes the overlay on top (by pressing its own cancel button, marked with
// EscapeButton), or else opens the pause overlay in a day and asks before quitting in the menu; the arrow keys pan
// a day's panes as its arrow buttons would, when those could be pressed; M mutes and unmutes all sound. A
// persistent manager, like the others (it lives in the managers' template).
#pragma once
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

class DesktopKeysController : public eng::Component {
    ENG_COMPONENT(DesktopKeysController)
  public:
    static eng::Ref<DesktopKeysController> instance;

    void awake() override;
    void update() override;

    void escape();
    void pan(bool right);
    void toggleMute();
};

// Marks the button that Escape presses while its overlay is the one on top (a back, close or no button).
class EscapeButton : public eng::Component {
    ENG_COMPONENT(EscapeButton)
  public:
    void awake() override;
    void onDestroy() override;
    static std::vector<eng::Ref<EscapeButton>>& all();
    bool press();  // clicks its button when a pointer could; false when something covers it or it is out of view
};

// The menu's "quit the game?" question, on its layer (hidden until asked).
class QuitQuestion : public eng::Component {
    ENG_COMPONENT(QuitQuestion)
  public:
    static QuitQuestion* inScene();  // the scene's question, or null
    void ask();
    void callback_btnYes();
    void callback_btnNo();
};

// Whether a pointer at the centre of a UI element would reach it: active, in view, nothing drawn over it.
bool uiReachable(eng::GameObject* element);
