#include "engine/platform/web/web_save.h"

#include <emscripten.h>

#include <cstdlib>

#include "engine/core/log.h"
#include "engine/io/kv_store.h"

// clang-format off
// Module.storage is the page's (web/loader.js): keep(text) stores the save, failing() says whether storage refuses.
EM_JS(void, storage_keep, (const char* text), {
    var s = Module["storage"];
    if (s) s.keep(UTF8ToString(text));
});
EM_JS(int, storage_failing, (), {
    var s = Module["storage"];
    return s ? (s.failing() ? 1 : 0) : 1;
});
EM_JS(char*, storage_why, (), {
    var s = Module["storage"];
    var text = (s && s.why) || "no storage";
    var n = lengthBytesUTF8(text) + 1;
    var p = _malloc(n);
    stringToUTF8(text, p, n);
    return p;
});
// clang-format on

namespace eng::web {

void openSave(KeyValueStore& store) {
    // The file in the module's memory is only the way in: the storage holds the save. Waiting for the memory's
    // disk to flush would only cost time.
    store.setDurable(false);
    store.open(kSaveFolder);
    store.onFlush = [](const std::string& text, bool done) {
        if (done) storage_keep(text.c_str());
    };
    checkSave(store);
}

void checkSave(KeyValueStore& store) {
    static bool said = false;
    const bool failing = storage_failing() != 0;
    if (failing && !said) {
        char* why = storage_why();
        logWarning(std::string("save: the browser's storage cannot be used (") + why +
                   "); the game plays on without saving");
        free(why);
        said = true;
    }
    store.setHostFailing(failing);
}

}  // namespace eng::web
