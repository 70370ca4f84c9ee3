/*
 * Default answers for backends that do not override these requests: each only writes a log line.
 */
#include "engine/platform/backend.h"

#include "engine/core/log.h"

namespace eng {

void Backend::hostRequest(const std::string& method) { log("host request: " + method); }
void Backend::openURL(const std::string& url) { log("open url: " + url); }
void Backend::vibrate(int ms) { log("haptic: " + std::to_string(ms) + " ms"); }

}  // namespace eng
