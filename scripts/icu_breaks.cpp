// Prints where ICU breaks every line of the given text files into lines and characters, for the languages the game
// speaks. scripts/web_deps.sh builds it against its build of ICU for this machine and runs it on the full data and on
// the cut-down data the web build ships: both must print the same.
#include <unicode/ubrk.h>
#include <unicode/utext.h>

#include <cstdio>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
    for (const char* lang : {"zh", "en"}) {
        for (UBreakIteratorType type : {UBRK_LINE, UBRK_CHARACTER}) {
            UErrorCode e = U_ZERO_ERROR;
            UBreakIterator* bi = ubrk_open(type, lang, nullptr, 0, &e);
            if (U_FAILURE(e)) {
                std::printf("%s %d: cannot open (%s)\n", lang, static_cast<int>(type), u_errorName(e));
                return 1;
            }
            for (int i = 1; i < argc; ++i) {
                std::ifstream in(argv[i]);
                for (std::string line; std::getline(in, line);) {
                    UText ut = UTEXT_INITIALIZER;
                    utext_openUTF8(&ut, line.data(), static_cast<int64_t>(line.size()), &e);
                    ubrk_setUText(bi, &ut, &e);
                    std::printf("%s %d:", lang, static_cast<int>(type));
                    for (int32_t p = ubrk_first(bi); p != UBRK_DONE; p = ubrk_next(bi)) std::printf(" %d", p);
                    std::printf("\n");
                    utext_close(&ut);
                }
            }
            ubrk_close(bi);
        }
    }
    return 0;
}
