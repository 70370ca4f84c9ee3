/*
 * Expands the bound prefixes into two parallel lists of small template records when the component
 * awakes, one for bar images and one for scene objects. Lookups return a pointer into a list, and
 * the record's Instantiate then loads the template file and gives the copy its name and picture.
 * No game object is made until that last step.
 */
#include "game/core/persistent.h"
#include "game/level/factory_items_controller.h"

#include <map>

#include "engine/core/log.h"
#include "engine/reflect/registry.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_files.h"
#include "engine/scene/world.h"
#include "engine/ui/graphics.h"

eng::Ref<FactoryItemsController> FactoryItemsController::instance;

eng::GameObject* ItemTemplate::Instantiate(eng::Transform* parent) const {
    eng::GameObject* go = eng::SceneFiles::instantiate(templateName, parent);
    if (!go) return nullptr;
    go->name = name;
    // One function serves both kinds of template, and a component the copy lacks is skipped. The
    // two take different paths: an Image gets "items/<prefix>.svg", a SpriteRenderer the same with
    // "sprites/" in front.
    if (auto* image = go->getComponent<eng::Image>()) image->setSprite(sprite);
    // An object with a sprite set of its own (a bowl that empties, a box the uncle opens) shows the set's picture.
    if (auto* renderer = go->getComponent<eng::SpriteRenderer>(); renderer && renderer->set.empty())
        renderer->setSprite("sprites/" + sprite);
    return go;
}

void FactoryItemsController::awake() {
    claimInstance(instance, this);
    buildLists();
}

namespace {
std::map<std::string, std::string> overrides(const std::vector<std::string>& entries, const char* field) {
    std::map<std::string, std::string> out;
    for (const std::string& e : entries) {
        const auto eq = e.find('=');
        // Both sides of the '=' must be non-empty. A bad entry is logged and skipped, and the
        // remaining ones still count. The split is at the first '=', so "a=b=c" maps "a" to "b=c".
        if (eq == std::string::npos || eq == 0 || eq + 1 == e.size()) {
            eng::log(std::string("FactoryItemsController: ") + field + ": \"" + e + "\" is not prefix=template");
            continue;
        }
        // When a prefix is listed twice, the later entry wins.
        out[e.substr(0, eq)] = e.substr(eq + 1);
    }
    return out;
}

// The result points into the list, so it is valid only until buildLists fills that list again.
const ItemTemplate* pick(const std::vector<ItemTemplate>& list, const std::string& name) {
    for (const ItemTemplate& t : list)
        if (t.name == name) return &t;
    return list.empty() ? nullptr : &list.front();
}
}  // namespace

void FactoryItemsController::buildLists() {
    const auto images = overrides(itemImageTemplates, "itemImageTemplates");
    const auto objects = overrides(itemObjectTemplates, "itemObjectTemplates");
    // Emptied first, so building again replaces the records instead of doubling them.
    ItemList.clear();
    OBJList.clear();
    for (const std::string& prefix : itemNames) {
        const std::string picture = "items/" + prefix + ".svg";
        auto image = images.find(prefix);
        auto object = objects.find(prefix);
        // A prefix without an override uses the generic template: "Imageitem06Jiandao" becomes
        // {"Imageitem06Jiandao", "itemImage", "items/Imageitem06Jiandao.svg"} by default. Both
        // lists grow together, so one index means the same item in each. An override for a prefix
        // missing from itemNames has no effect.
        ItemList.push_back({prefix, image != images.end() ? image->second : itemImageTemplate, picture});
        OBJList.push_back({prefix, object != objects.end() ? object->second : itemObjectTemplate, picture});
    }
}

const ItemTemplate* FactoryItemsController::CreatItemByName(const std::string& c_sName) const {
    return pick(ItemList, c_sName);
}

const ItemTemplate* FactoryItemsController::CreatOBJByName(const std::string& c_sName) const {
    return pick(OBJList, c_sName);
}

ENG_REGISTER(FactoryItemsController, Component, t) {
    t.field("itemImageTemplate", &FactoryItemsController::itemImageTemplate)
        .field("itemObjectTemplate", &FactoryItemsController::itemObjectTemplate)
        .field("itemNames", &FactoryItemsController::itemNames)
        .field("itemImageTemplates", &FactoryItemsController::itemImageTemplates)
        .field("itemObjectTemplates", &FactoryItemsController::itemObjectTemplates);
}
