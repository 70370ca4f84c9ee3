// The controller of the test day (assets/scenes/test_day.json), a small day that exercises the day shell end to
// end: items to pick up by tapping them, a cat to drop them on, three panes. The toy stick on the cat wins the day,
// the scissors lose it (story 1); anything else comes back to the bar. Not reachable from the menus.
#pragma once
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/core/notification.h"

class TestDayController : public eng::Component {
    ENG_COMPONENT(TestDayController)
public:
    int m_day = 1;                        // the day this scene stands for
    std::vector<std::string> startItems;  // item prefixes in the bar when the day starts
    std::string m_target = "OBJCat";
    std::string m_winItem = "Imageitem07doumaobang";
    std::string m_loseItem = "Imageitem06Jiandao";

    void start() override;
    void update() override;  // taps on pickable items put them into the bar
    void onDragEventHandle(const Notification& note);
    void SceneChange(const Notification& note);
};
