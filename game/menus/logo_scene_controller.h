// The first scene: after 2 s it shows the version, after 3 s it opens the help comic on the very first launch
// (comic 0 not yet seen), otherwise the main menu.
#pragma once
#include <string>

#include "engine/scene/component.h"
#include "engine/ui/graphics.h"

class LogoSceneController : public eng::Component {
    ENG_COMPONENT(LogoSceneController)
  public:
    eng::Ref<eng::Image> quiloLogo;  // the logo picture; the scene shows it
    eng::Ref<eng::Text> m_Version;

    // The application's version text.
    static const char* kVersionText;

    void start() override;
    void SetVersion();

  private:
    void openFirstScene();
};

// A UI text that shows the application's version (the about page).
class AppVersionText : public eng::Component {
    ENG_COMPONENT(AppVersionText)
  public:
    void start() override;
};
