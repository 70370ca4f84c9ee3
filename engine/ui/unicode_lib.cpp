/*
 * Fills a table of ICU functions once, on the first call of lib(), and hands out that same table
 * afterwards. The library is either opened at run time or linked in, and the binding macro hides
 * the difference from open().
 */
#include "engine/ui/unicode_lib.h"

#include <unicode/uvernum.h>

#include <string>

#include "engine/core/log.h"

#ifndef CATDAYS_LINK_ICU
#include <dlfcn.h>
#endif

namespace eng::unicode {
namespace {

// ICU's C functions carry its major version in their names (ubrk_open_72): the headers' renaming macros give the
// names of the library the game was built against.
#define CATDAYS_ICU_NAME2(x) #x
// The second macro lets the renaming macros expand first: ubrk_open becomes ubrk_open_72 and then
// a string. Applying # directly would give "ubrk_open".
#define CATDAYS_ICU_NAME(x) CATDAYS_ICU_NAME2(x)

struct Slot {
    bool tried = false;
    bool ok = false;
    Lib lib;
};

#ifndef CATDAYS_LINK_ICU
// Failed names gather in `missing`, so one log line can list them together.
template <class F>
void bind(void* h, F& f, const char* name, std::string& missing) {
    f = reinterpret_cast<F>(dlsym(h, name));
    if (!f) missing += missing.empty() ? name : std::string(", ") + name;
}
#define CATDAYS_ICU_BIND(field, fn) bind(h, s.lib.field, CATDAYS_ICU_NAME(fn), missing)
#else
// In a linked build `missing` stays empty, so open() always succeeds.
#define CATDAYS_ICU_BIND(field, fn) s.lib.field = &fn
#endif

void open(Slot& s) {
    // Set before anything can fail, so a failed attempt is neither repeated nor logged again.
    s.tried = true;
    std::string missing;
#ifndef CATDAYS_LINK_ICU
    const std::string name = "libicuuc.so." U_ICU_VERSION_SHORT;
    // The handle is not closed on success, because the table points into the library.
    void* h = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!h) {
        const char* why = dlerror();
        log("line breaking: cannot open " + name + " (" + (why ? why : "unknown") +
            "); texts break between any two characters");
        return;
    }
#endif
    CATDAYS_ICU_BIND(open, ubrk_open);
    CATDAYS_ICU_BIND(close, ubrk_close);
    CATDAYS_ICU_BIND(setUText, ubrk_setUText);
    CATDAYS_ICU_BIND(first, ubrk_first);
    CATDAYS_ICU_BIND(next, ubrk_next);
    CATDAYS_ICU_BIND(openUTF8, utext_openUTF8);
    CATDAYS_ICU_BIND(closeText, utext_close);
    if (!missing.empty()) {
        log("line breaking: the Unicode library lacks " + missing + "; texts break between any two characters");
        return;
    }
    s.ok = true;
}

}  // namespace

// Returns null unless every function was bound, so callers need not test single entries.
const Lib* lib() {
    static Slot s;
    if (!s.tried) open(s);
    return s.ok ? &s.lib : nullptr;
}

}  // namespace eng::unicode
