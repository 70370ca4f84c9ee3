// The comic gallery: the three chapter comics, each behind a lock until it has been played once; a played one
// plays again from here and comes back here.
#pragma once
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

class TheManhuaSceneController : public eng::Component {
    ENG_COMPONENT(TheManhuaSceneController)
  public:
    eng::Ref<eng::GameObject> mTipsLayer;  // the gallery's tips layer

    void EnterManhua(eng::Ref<eng::GameObject> obj);  // each comic button passes its own object
    void callback_btnTop();
    void rate();  // both open the project's page (game/core/project_page.h)
    void feedback();
};

// On each comic button, named by its comic ("1" … "3"): a played comic loses its lock picture (the first child of
// the button's first child).
class TheManhuaButtonController : public eng::Component {
    ENG_COMPONENT(TheManhuaButtonController)
  public:
    void start() override;
};

// The about page: its back button returns to the menu.
class TheAboutUsSceneController : public eng::Component {
    ENG_COMPONENT(TheAboutUsSceneController)
  public:
    void callback_btnTop();
    void openMakersPage();  // the project's page
};
