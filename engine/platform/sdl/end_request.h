// A request to end the game (SIGTERM, or SIGINT from the terminal) that comes while a frame waits for its pictures
// ends it at once: rasterising can take long (many pictures for a large window) and would hold the request until
// it is done, and the save reached the disk before the frame began. At any other moment the request goes on to
// what handled it before (SDL, which makes it the window's quit, so the game ends as when its window is closed).
#pragma once

namespace eng::end_request {

// After SDL_Init, which sets up its own handlers; uninstall() before SDL_Quit puts them back.
void install();
void uninstall();

// While one lives, the main thread waits for pictures to be rasterised.
class Rasterising {
  public:
    Rasterising();
    ~Rasterising();
    Rasterising(const Rasterising&) = delete;
    Rasterising& operator=(const Rasterising&) = delete;
};

}  // namespace eng::end_request
