// Where the program meets the game: how it starts and how the runner's `day N` loads a day.
#pragma once
#include <functional>
#include <string>

namespace eng {
class Engine;
}

namespace catdays {
void startGame(eng::Engine& engine, const std::string& firstScene);
std::function<void(int)> dayLoader();
}  // namespace catdays
