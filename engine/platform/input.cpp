/*
 * Turns each frame's pointer events into per-pointer state that can be queried until the next
 * frame. beginFrame does the work in a fixed order: drop finished pointers, clear the one-frame
 * flags, then apply the events in sequence. The queries look a pointer up by id and answer false
 * or a default position when it is unknown. The Input constructed last is the one current()
 * returns.
 */
#include "engine/platform/input.h"

#include <algorithm>

namespace eng {
namespace {
Input* g_input = nullptr;
}

Input::Input() { g_input = this; }
Input::~Input() {
    if (g_input == this) g_input = nullptr;
}
Input& Input::current() {
    if (g_input) return *g_input;
    // Only reached without an engine (plain unit tests). It must not take the place of a real one made later.
    static Input* fallback = [] {
        auto* f = new Input();
        // The constructor has just registered this object. Undoing that keeps g_input meaning a
        // real Input, and later calls return the same fallback until one exists.
        g_input = nullptr;
        return f;
    }();
    return *fallback;
}

// Finds the pointer or appends a blank one. The reference holds only until the next append, which
// may move the vector's storage.
PointerState& Input::state(int id) {
    for (auto& p : pointers_)
        if (p.id == id) return p;
    pointers_.push_back(PointerState{id, {}, false, false, false});
    return pointers_.back();
}

bool Input::keyPressed(Key k) const {
    return std::find(keys_.begin(), keys_.end(), k) != keys_.end();
}

void Input::beginFrame(const std::vector<PointerEvent>& events, const std::vector<Key>& keys) {
    static std::uint64_t frames = 0;
    serial_ = ++frames;
    keys_ = keys;
    // Pointers released last frame are forgotten; this frame's flags start clear.
    std::erase_if(pointers_, [](const PointerState& p) { return !p.held && !p.down; });
    // A tap pressed and released within one frame still had down set at the erase above, so it
    // stays one more frame with both flags clear. overUI is not reset here and lasts as long as
    // the entry.
    for (auto& p : pointers_) p.down = p.up = false;
    events_ = events;
    for (const PointerEvent& e : events) {
        PointerState& s = state(e.id);
        s.pos = e.pos;
        switch (e.kind) {
            case PointerEvent::Kind::Down:
                s.down = true;
                s.held = true;
                break;
            // A move without a press leaves held and down false, so the entry is dropped at the
            // next beginFrame unless a press follows in this one.
            case PointerEvent::Kind::Move: break;
            case PointerEvent::Kind::Up:
                s.up = true;
                s.held = false;
                break;
        }
    }
}

const PointerState* Input::pointer(int id) const {
    for (auto& p : pointers_)
        if (p.id == id) return &p;
    return nullptr;
}
bool Input::pointerDown(int id) const {
    auto* p = pointer(id);
    return p && p->down;
}
bool Input::pointerHeld(int id) const {
    auto* p = pointer(id);
    return p && p->held;
}
bool Input::pointerUp(int id) const {
    auto* p = pointer(id);
    return p && p->up;
}
bool Input::pointerOverUI(int id) const {
    auto* p = pointer(id);
    return p && p->overUI;
}
// An unknown id is ignored; no entry is made for it.
void Input::setOverUI(int id, bool over) {
    for (auto& p : pointers_)
        if (p.id == id) p.overUI = over;
}
Vec2 Input::pointerPosition(int id) const {
    auto* p = pointer(id);
    return p ? p->pos : Vec2{};
}

}  // namespace eng
