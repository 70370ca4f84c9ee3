// ICU's break iterators (Debian's libicu), reached through a table of the few C functions the text layout uses.
//
// On Linux the library is opened at run time, the first time a text needs breaking into lines, rather than at
// launch: loading libicuuc and its 30 MB data library costs about a millisecond of every start, and most frames never
// wrap a text. Where the program is linked with it (CATDAYS_LINK_ICU, the default away from Linux), the table simply
// holds its functions.
#pragma once
#include <unicode/ubrk.h>
#include <unicode/utext.h>

namespace eng::unicode {

struct Lib {
    decltype(&ubrk_open) open = nullptr;
    decltype(&ubrk_close) close = nullptr;
    decltype(&ubrk_setUText) setUText = nullptr;
    decltype(&ubrk_first) first = nullptr;
    decltype(&ubrk_next) next = nullptr;
    decltype(&utext_openUTF8) openUTF8 = nullptr;
    decltype(&utext_close) closeText = nullptr;
};

// The table, opening the library first if nothing has. Null when it cannot be opened or lacks a function: one log
// line says which, and the caller does without. Main thread only.
const Lib* lib();

}  // namespace eng::unicode
