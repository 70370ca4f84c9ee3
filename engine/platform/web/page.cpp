/*
 * Turns the game's notices and requests into calls on the page's JavaScript. They go one way as a
 * hook name and at most one string, and any result is dropped. Only the language list comes back,
 * as one comma-joined string that is split here.
 */
#include "engine/platform/web/page.h"

#include <emscripten.h>

#include <cstdlib>

// Each call reaches the page's hooks (Module.page, made by web/loader.js); a page without one (node) is left alone.
// clang-format off
EM_JS(void, page_call, (const char* name, const char* arg), {
    var page = Module["page"];
    var f = page && page[UTF8ToString(name)];
    if (f) f(arg ? UTF8ToString(arg) : undefined);
});
// The buffer has room for the closing zero and belongs to the caller. With no navigator it holds
// an empty string, not null.
EM_JS(char*, page_languages, (), {
    var list = (typeof navigator !== "undefined" && navigator.languages) || [];
    var text = Array.prototype.join.call(list, ",");
    var n = lengthBytesUTF8(text) + 1;
    var p = _malloc(n);
    stringToUTF8(text, p, n);
    return p;
});
// clang-format on

namespace eng::web {

void askSize() {
    page_call("resize", nullptr);
}
void firstFrame() {
    page_call("firstFrame", nullptr);
}
void pageEnded() {
    page_call("ended", nullptr);
}
void pageHidden(bool hidden) {
    page_call(hidden ? "hidden" : "shown", nullptr);
}
// A view need not end in a zero, which UTF8ToString relies on, hence the copy.
void logLine(std::string_view line) {
    const std::string text(line);
    page_call("log", text.c_str());
}
void openUrl(const std::string& url) {
    page_call("openUrl", url.c_str());
}
void setTitle(const std::string& title) {
    page_call("title", title.c_str());
}
void vibrate(int ms) {
    page_call("vibrate", std::to_string(ms).c_str());
}
void setPlace(const char* place) {
    page_call("place", place);
}

std::vector<std::string> languages() {
    std::vector<std::string> out;
    char* text = page_languages();
    std::string item;
    for (const char* c = text;; ++c) {
        // The closing zero ends an item too, so "zh-CN,en" yields both "zh_CN" and "en"; empty
        // text yields none.
        if (*c == ',' || *c == '\0') {
            if (!item.empty()) out.push_back(item);
            item.clear();
            if (*c == '\0') break;
        } else {
            item += *c == '-' ? '_' : *c;  // "zh-CN" as the desktop's "zh_CN"
        }
    }
    std::free(text);
    return out;
}

}  // namespace eng::web
