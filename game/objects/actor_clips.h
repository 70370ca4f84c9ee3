// Starting a named clip on a scene object's sprite animator and asking whether it is the current one. A clip the
// set lacks, or an object without an animator, is a "missing clip" log line and nothing else.
#pragma once
#include <string>

namespace eng {
class GameObject;
}

bool playClip(eng::GameObject* go, const std::string& clip);
bool isPlayingClip(const eng::GameObject* go, const std::string& clip);
