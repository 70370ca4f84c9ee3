// The game's side of the browser page's life (web/page/loader.js): where the player is, told to the page each
// frame, and what the page asks of the game between frames (the save kept before the page goes to the background).
#pragma once

namespace eng {
class World;
}

namespace catdays {

// After each frame: tells the page when the player enters the menu or a day, or leaves them.
void tellThePage(const eng::World& world);

}  // namespace catdays
