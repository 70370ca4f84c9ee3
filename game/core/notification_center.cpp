#include "game/core/notification_center.h"

#include <algorithm>
#include <any>

#include "engine/core/log.h"
#include "engine/reflect/registry.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

eng::Ref<NotificationCenter> NotificationCenter::defaultCenter;

NotificationCenter* NotificationCenter::DefaultCenter() {
    if (!defaultCenter) {
        eng::World& world = eng::World::current();
        eng::GameObject* go = world.create("Default Notification Center");
        defaultCenter = go->addComponent<NotificationCenter>();
        world.markPersistent(go);
    }
    return defaultCenter.get();
}

void NotificationCenter::AddObserver(eng::Component* observer, const std::string& name) {
    if (name.empty()) {
        eng::log("Null name specified for notification in AddObserver.");
        return;
    }
    auto& list = notifications[name];
    // Compared as live objects: a dead entry never stands for a new component that happens to reuse its memory.
    if (std::none_of(list.begin(), list.end(), [&](const auto& o) { return o.get() == observer; })) {
        list.emplace_back(observer);
        sweepIfDue();
    }
}

void NotificationCenter::sweepIfDue() {
    // Scenes register afresh each time they load and seldom remove their entries; names that are never posted
    // again would keep every dead entry for the rest of the run. Sweeping once the registrations since the last
    // sweep outnumber what it kept bounds the table by twice its live size, at a constant cost per registration.
    // Lists stay even when emptied, as a post prunes them: only RemoveObserver takes a name out of the table.
    if (++addsSinceSweep_ < std::max<std::size_t>(256, keptAtSweep_)) return;
    keptAtSweep_ = 0;
    for (auto& [name, list] : notifications) {
        std::erase_if(list, [](const eng::Ref<eng::Component>& o) { return !o; });
        keptAtSweep_ += list.size();
    }
    addsSinceSweep_ = 0;
}

void NotificationCenter::AddObserver(eng::Component* observer, const std::string& name, eng::Object*) {
    AddObserver(observer, name);
}

void NotificationCenter::RemoveObserver(eng::Component* observer, const std::string& name) {
    auto it = notifications.find(name);
    if (it == notifications.end()) return;
    auto& list = it->second;
    auto pos = std::find_if(list.begin(), list.end(), [&](const auto& o) { return o.get() == observer; });
    if (pos != list.end()) list.erase(pos);
    if (list.empty()) notifications.erase(it);
}

void NotificationCenter::PostNotification(eng::Component* aSender, const std::string& aName) {
    PostNotification(Notification(aSender, aName));
}

void NotificationCenter::PostNotification(eng::Component* aSender, const std::string& aName, eng::Object* aData) {
    PostNotification(Notification(aSender, aName, aData));
}

void NotificationCenter::PostNotification(const Notification& aNotification) {
    if (aNotification.name.empty()) {
        eng::log("Null name sent to PostNotification.");
        return;
    }
    auto it = notifications.find(aNotification.name);
    if (it == notifications.end()) {
        eng::log("Notify list not found in PostNotification.");
        return;
    }
    // Handlers may register and remove observers (and post again) while this runs; the snapshot decides who
    // receives this post.
    const std::vector<eng::Ref<eng::Component>> snapshot = it->second;
    const std::any arg(aNotification);
    std::vector<const eng::Component*> dead;
    for (const auto& observer : snapshot) {
        if (eng::Component* c = observer.get()) {
            if (eng::GameObject* go = c->gameObject()) go->sendMessage(aNotification.name, arg);
        } else {
            dead.push_back(observer.identity());
        }
    }
    if (dead.empty()) return;
    // The table may have changed during delivery: look the list up again.
    it = notifications.find(aNotification.name);
    if (it == notifications.end()) return;
    std::erase_if(it->second, [&](const eng::Ref<eng::Component>& o) {
        return !o && std::find(dead.begin(), dead.end(), o.identity()) != dead.end();
    });
}

ENG_REGISTER(NotificationCenter, Component, t) {}
