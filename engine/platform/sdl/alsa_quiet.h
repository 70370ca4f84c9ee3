// ALSA's library writes its complaints straight to standard error (eight lines on a machine without a sound card,
// before SDL says the game runs silent). This sends them to the engine log as debug lines instead.
#pragma once

namespace eng {
// Call on the main thread before SDL opens its audio. Harmless where there is no ALSA.
void quietAlsa();
}  // namespace eng
