// Whether this build may start threads. A WebAssembly build has none unless it was built with shared memory, which a
// page only gets from a host that sends cross-origin isolation headers; such a build does everything on the main
// thread.
#pragma once

namespace eng {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool kThreads = false;
#else
inline constexpr bool kThreads = true;
#endif

}  // namespace eng
