// Delayed calls on game time, run in the frame's timer stage on the main thread. The game's asynchronous
// one-second wait is one of these. A call whose owner has been destroyed is dropped.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"

namespace eng {

class Timers {
public:
    Timers();
    ~Timers();
    static Timers& current();

    // Runs fn `seconds` of game time from now (at the first timer stage at or after that moment). owner may be
    // null: the call then always runs.
    void after(double seconds, const Object* owner, std::function<void()> fn);
    void update(double now);
    void clear() { pending_.clear(); }
    std::size_t pendingCount() const;  // calls whose owner still lives
    // Pending calls owned by objects of the loaded scene (not the persistent managers' clocks).
    std::size_t pendingInScene() const;

private:
    struct Entry {
        double due;
        std::uint64_t order;
        std::shared_ptr<Life> owner;
        bool owned;
        const Object* ownerObject;  // identity only; read while `owner` says it lives
        std::function<void()> fn;
    };
    std::vector<Entry> pending_;
    std::uint64_t next_ = 0;
};

}  // namespace eng
