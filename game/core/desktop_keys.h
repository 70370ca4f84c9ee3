// The keys of a desktop player. Escape presses the back button of the screen or of the overlay on top (a back,
// close, no or skip button, marked with EscapeButton), or else opens the pause overlay in a day and asks before
// quitting in the menu's front layer; the arrow keys pan a day's panes as its arrow buttons would, when those could
// be pressed; M mutes and unmutes all sound. A persistent manager, like the others (it lives in the managers'
// template).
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
    enum class Pressed { Yes, No, Covered };
    // Clicks its button when a pointer could; Covered when it is in view but something lies over it.
    Pressed press();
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
enum class UiReach { Away, Covered, Reachable };
UiReach uiReach(eng::GameObject* element);
bool uiReachable(eng::GameObject* element);
