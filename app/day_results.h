// The day results the game reports in its log ("result: clear 7", "result: lose 2-1"), kept from the moment the
// current scene loaded, in order, as the runner, the recorder and the monkey see them.
#pragma once
#include <string>
#include <vector>

namespace catdays {

// Starts watching the log and the scene loads of the running engine (call once the engine exists).
void watchResults();
// Since the current scene loaded: "clear 7", "lose 2-1", …
const std::vector<std::string>& results();
// The last of them, or "none".
const std::string& lastResult();

}  // namespace catdays
