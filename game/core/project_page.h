// The project's web page: the one address the game opens (rating, feedback, the makers' page). It is a setting of
// the build (cmake -DCATDAYS_PROJECT_PAGE=https://…); a build that names none hides the buttons that would open it.
#pragma once
#include <string>

#include "engine/scene/component.h"

namespace ProjectPage {
// The build's address; empty when it names none. Tests may set another for their run.
std::string& address();
// Opens the page in the system's browser and says on screen what opened. False, with nothing opened, without one.
bool open();
}  // namespace ProjectPage

// On a button that leads to the project's page: hidden in a build without one; its click can open it.
class ProjectPageLink : public eng::Component {
    ENG_COMPONENT(ProjectPageLink)
  public:
    void awake() override;
    void open();
};
