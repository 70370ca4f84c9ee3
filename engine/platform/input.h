// Per-pointer input state for the current frame: the mouse is pointer 0, touches are further pointers. Tap tests
// read it during update; the UI event system reads the same events.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace eng {

struct PointerEvent {
    enum class Kind { Down, Move, Up };
    Kind kind;
    int id;
    Vec2 pos;  // screen pixels, origin at the bottom-left corner (the backend turns its own coordinates round)
};

// The keys a desktop player uses. Full screen (F11) is the window's own business and never reaches the game.
enum class Key { Escape, Left, Right, Mute };

struct PointerState {
    int id = 0;
    Vec2 pos;
    bool held = false;
    bool down = false;  // pressed this frame
    bool up = false;    // released this frame
    bool overUI = false;  // a UI element took this pointer: the world behind it must not see it
};

class Input {
public:
    Input();
    ~Input();
    static Input& current();

    void beginFrame(const std::vector<PointerEvent>& events, const std::vector<Key>& keys = {});
    // Pressed this frame.
    bool keyPressed(Key k) const;
    const std::vector<Key>& keys() const { return keys_; }
    const std::vector<PointerState>& pointers() const { return pointers_; }
    const PointerState* pointer(int id) const;
    // The primary pointer (the mouse, or the first touch).
    bool pointerDown(int id = 0) const;
    bool pointerHeld(int id = 0) const;
    bool pointerUp(int id = 0) const;
    Vec2 pointerPosition(int id = 0) const;
    const std::vector<PointerEvent>& events() const { return events_; }
    bool pointerOverUI(int id = 0) const;
    void setOverUI(int id, bool over);
    // A number for this frame's input, never the same twice in a run (whatever engine): what is worked out once per
    // frame from the input can be kept under it.
    std::uint64_t serial() const { return serial_; }

private:
    PointerState& state(int id);
    std::vector<PointerState> pointers_;
    std::vector<PointerEvent> events_;
    std::uint64_t serial_ = 0;
    std::vector<Key> keys_;
};

}  // namespace eng
