// What the game tells the page it runs in (web/index.html and web/loader.js), and what it asks of it.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace eng::web {

void askSize();                        // the page tells the canvas's size (catdays_resize) at once
void firstFrame();                     // the loading screen goes
void pageEnded();                      // the game quit: the page says so, with a way to start again
void pageHidden(bool hidden);          // a hidden page holds its sound
void logLine(std::string_view line);   // every log line, for the page's log (tests read the game's lines there)
std::vector<std::string> languages();  // navigator.languages, best first, as "zh_CN", "en"
void openUrl(const std::string& url);
void setTitle(const std::string& title);
void vibrate(int ms);  // where the browser allows it
// Where the player is, as the page needs to know it: "menu" (a safe moment for a new version to take over), "day"
// (a day in progress: leaving the page asks first) or "elsewhere".
void setPlace(const char* place);

}  // namespace eng::web
