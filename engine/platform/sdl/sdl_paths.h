// The user's data folder that SDL names for the game (where the save lives by default in window mode).
#pragma once
#include <string>

namespace eng {
std::string sdlPrefPath();
}
