// The browser's frame loop: the page's animation frames drive it, paced to the game's 60 steps a second whatever
// the display's rate, and paused while the page is hidden. The call never returns, and the caller's stack stays as
// it is, so what `frame` uses lives on.
#pragma once
#include <functional>

namespace eng {

// Calls `frame` once per game step until it returns false.
void runFrames(std::function<bool()> frame);

}  // namespace eng
