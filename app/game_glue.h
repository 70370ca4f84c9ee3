// Where the program meets the game: how it starts and how the runner's `day N` loads a day.
#pragma once
#include <functional>
#include <string>

namespace eng {
class Engine;
}

namespace catdays {
void startGame(eng::Engine& engine, const std::string& firstScene);
// Sets the selected day (on the persistent GameManager, when the logo scene has made one) and loads the day's
// scene, as the day-start scene does.
std::function<void(int)> dayLoader();
}  // namespace catdays
