/*
 * Delayed calls wait in one unsorted list; update() takes out the due ones, sorts them by due time
 * and then by order of request, and runs them. Each entry shares its owner's life record, so a
 * call is dropped if the owner dies before its turn, even when an earlier call of the same batch
 * destroyed it.
 */
#include "engine/core/timers.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/scene/game_object.h"

namespace eng {
namespace {
Timers* g_timers = nullptr;
}

Timers::Timers() { g_timers = this; }
Timers::~Timers() {
    if (g_timers == this) g_timers = nullptr;
}
Timers& Timers::current() {
    if (g_timers) return *g_timers;
    // Only reached without an engine (plain unit tests). It must not take the place of a real one made later.
    static Timers* fallback = [] {
        auto* f = new Timers();
        g_timers = nullptr;
        return f;
    }();
    return *fallback;
}

void Timers::after(double seconds, const Object* owner, std::function<void()> fn) {
    pending_.push_back({Time::time() + std::max(0.0, seconds), next_++, owner ? owner->life() : nullptr,
                        owner != nullptr, owner, std::move(fn)});
}

void Timers::update(double now) {
    if (pending_.empty()) return;
    // Due calls leave pending_ before any of them runs, so a callback may call after() without
    // disturbing the loop. A call added that way waits for the next update, even with zero delay.
    std::vector<Entry> due;
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (it->owned && !(it->owner && it->owner->alive)) {
            it = pending_.erase(it);
        } else if (it->due <= now + 1e-9) {
            due.push_back(std::move(*it));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    std::sort(due.begin(), due.end(),
              [](const Entry& a, const Entry& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });
    for (Entry& e : due)
        if (!e.owned || (e.owner && e.owner->alive)) e.fn();
}

std::size_t Timers::pendingInScene() const {
    return static_cast<std::size_t>(std::count_if(pending_.begin(), pending_.end(), [](const Entry& e) {
        if (!e.owned || !(e.owner && e.owner->alive)) return false;
        // The raw owner pointer may be cast only after the life check above.
        const GameObject* g = dynamic_cast<const GameObject*>(e.ownerObject);
        if (const auto* c = dynamic_cast<const Component*>(e.ownerObject)) g = c->gameObject();
        return g && !g->persistent();
    }));
}

std::size_t Timers::pendingCount() const {
    return static_cast<std::size_t>(std::count_if(pending_.begin(), pending_.end(), [](const Entry& e) {
        return !e.owned || (e.owner && e.owner->alive);
    }));
}

}  // namespace eng
