// The save in a browser: the page reads it from the browser's storage (IndexedDB) into the save folder before the
// game starts (web/loader.js), and every write of the store goes on to that storage right away, as one record
// replaced in one transaction, so a reload or a closed tab keeps the last write that finished. Storage the page
// cannot use (a private window, a full quota) plays on without saving, and the store says its writes fail, which
// the game shows as on the desktop.
#pragma once
#include <string>

namespace eng {

class KeyValueStore;

namespace web {

inline constexpr const char* kSaveFolder = "/save";

void openSave(KeyValueStore& store);
// Once a frame: whether the browser's storage keeps what it is sent.
void checkSave(KeyValueStore& store);

}  // namespace web
}  // namespace eng
