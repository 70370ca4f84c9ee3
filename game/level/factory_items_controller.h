// The item factory: for every item of the game a template of its image in the inventory bar and of its object in
// the scene, both named by the item prefix. The templates are built from two generic template files and the bound
// list of prefixes (each copy named by its prefix and showing the picture "items/<prefix>.svg"); an item whose image
// or object needs more than that names its own template file. A persistent singleton: the first one serves the
// whole run, a later copy removes itself.
#pragma once
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

// One item template: what a copy is built from. Callers copy it; the template itself never changes.
struct ItemTemplate {
    std::string name;          // the item prefix; every copy starts with this name
    std::string templateName;  // the template file under assets/templates/
    std::string sprite;        // the item's picture under assets/sprites/ ("items/Imageitem06Jiandao.svg")

    // A new copy under parent (or at the root), named `name`, showing the item's picture. Null when the template
    // file is missing (logged by the scene loader).
    eng::GameObject* Instantiate(eng::Transform* parent) const;
};

class FactoryItemsController : public eng::Component {
    ENG_COMPONENT(FactoryItemsController)
public:
    static eng::Ref<FactoryItemsController> instance;

    std::string itemImageTemplate = "itemImage";    // UI image with a drag handler
    std::string itemObjectTemplate = "itemObject";  // sprite, trigger collider, overlap reporter
    std::vector<std::string> itemNames;             // every item prefix of the game
    // "prefix=template" for items that need their own template file (the flashlight's drag handler).
    std::vector<std::string> itemImageTemplates;
    std::vector<std::string> itemObjectTemplates;

    std::vector<ItemTemplate> ItemList;  // item image templates, in the order of itemNames
    std::vector<ItemTemplate> OBJList;   // scene-object templates of the same items

    void awake() override;

    // The first template named c_sName, else the first template of the list; null only for an empty list.
    const ItemTemplate* CreatItemByName(const std::string& c_sName) const;
    const ItemTemplate* CreatOBJByName(const std::string& c_sName) const;

private:
    void buildLists();
};
