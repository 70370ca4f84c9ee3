// The application's version text, as the build gives it.
#pragma once

namespace eng {
inline const char* versionText() { return CATDAYS_VERSION; }
}  // namespace eng
