// A message on the bus: who posted it (or the object it is about), its name (also the handler's name) and a payload
// that the game leaves empty.
#pragma once
#include <string>

#include "engine/core/object.h"
#include "engine/scene/component.h"

class Notification {
public:
    Notification() = default;
    Notification(eng::Ref<eng::Component> aSender, std::string aName) : sender(aSender), name(std::move(aName)) {}
    Notification(eng::Ref<eng::Component> aSender, std::string aName, eng::Ref<eng::Object> aData)
        : sender(aSender), name(std::move(aName)), data(aData) {}

    eng::Ref<eng::Component> sender;  // may be empty
    std::string name;
    eng::Ref<eng::Object> data;  // may be empty
};
