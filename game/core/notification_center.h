// The game's named-message bus. Observers register for a name; a post calls the method of that name on every
// component of each live observer's scene object, synchronously, in registration order. One shared center lives on
// its own persistent scene object for the whole run.
#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/component.h"
#include "game/core/notification.h"

class NotificationCenter : public eng::Component {
    ENG_COMPONENT(NotificationCenter)
public:
    // The shared center, created on first use (and again if the engine ever destroyed it).
    static NotificationCenter* DefaultCenter();
    static eng::Ref<NotificationCenter> defaultCenter;

    void AddObserver(eng::Component* observer, const std::string& name);
    // The sender is accepted for symmetry with posting; registration is by name only.
    void AddObserver(eng::Component* observer, const std::string& name, eng::Object* sender);
    void RemoveObserver(eng::Component* observer, const std::string& name);

    void PostNotification(eng::Component* aSender, const std::string& aName);
    void PostNotification(eng::Component* aSender, const std::string& aName, eng::Object* aData);
    void PostNotification(const Notification& aNotification);

    // For each name its observers in registration order. Entries of destroyed observers stay until the next post
    // of that name prunes them, or until registrations have doubled the table since it was last swept.
    std::unordered_map<std::string, std::vector<eng::Ref<eng::Component>>> notifications;

private:
    void sweepIfDue();
    std::size_t addsSinceSweep_ = 0;
    std::size_t keptAtSweep_ = 0;
};
