/*
 * Opens and closes the can's picture as a drag icon nears or leaves it, and carries out the answer
 * to the throw-away question. onDragingItemLoaded picks the icon, update measures its distance
 * every frame, and onDropYes or onDropNo ends the matter by destroying both the icon and the bar
 * image parked for it. The two answers differ in that "no" first announces the icon to the day
 * scene.
 */
#include "game/level/img_lajitong_controller.h"

#include "engine/core/log.h"
#include "engine/reflect/registry.h"
#include "engine/scene/world.h"
#include "engine/ui/graphics.h"
#include "game/core/notification_center.h"
#include "game/level/image_item_package_controller.h"

void ImgLajitongController::start() {
    mImgLajitongState = ImgLajitongState::lajitong_close;
    NotificationCenter* center = NotificationCenter::DefaultCenter();
    center->AddObserver(this, "onDragingItemLoaded");
    center->AddObserver(this, "onDropYes");
    center->AddObserver(this, "onDropNo");
}

void ImgLajitongController::showPicture(const std::string& sprite) {
    if (auto* image = gameObject()->getComponent<eng::Image>()) image->setSprite(sprite);
}

// Found by name at each call; null when the menu or the child is missing, so callers test it.
ImageItemPackageController* ImgLajitongController::bar() const {
    eng::Transform* t = mGameMenu ? mGameMenu->transform()->find("ImageItemPackage") : nullptr;
    return t ? t->gameObject()->getComponent<ImageItemPackageController>() : nullptr;
}

void ImgLajitongController::update() {
    eng::GameObject* icon = mDragingItem.get();
    // With no icon to follow, picture and state stay as they are.
    if (!icon) return;
    mSelf = transform()->position().xy();
    mItem = icon->transform()->position().xy();
    mDistance = getDistance(mSelf, mItem);
    // The state test limits picture changes to the moment the border is crossed. With mfflag at 2,
    // a distance of 2.0 opens the can and 2.1 closes it again.
    if (mDistance <= mfflag && mImgLajitongState == ImgLajitongState::lajitong_close) {
        showPicture(mImgLajitongOpen);
        mImgLajitongState = ImgLajitongState::lajitong_open;
    } else if (mDistance > mfflag && mImgLajitongState == ImgLajitongState::lajitong_open) {
        showPicture(mImgLajitongClose);
        mImgLajitongState = ImgLajitongState::lajitong_close;
    }
}

void ImgLajitongController::onDragingItemLoaded(const Notification& note) {
    eng::Component* icon = note.sender.get();
    if (!icon || !mGameMenu) return;
    // The newest child of that name: an icon still waiting for an answer may share it.
    eng::GameObject* found = nullptr;
    for (eng::Transform* c : mGameMenu->transform()->children())
        if (c->gameObject()->name == icon->gameObject()->name) found = c->gameObject();
    // No match leaves this empty, and update then does nothing.
    mDragingItem = found;
}

void ImgLajitongController::onDropYes(const Notification& note) {
    eng::Component* icon = note.sender.get();
    if (!icon) return;
    const std::string name = icon->gameObject()->name;
    eng::log("YES " + name);
    if (ImageItemPackageController* b = bar()) b->removerePosItem(name);
    eng::World::current().destroy(icon->gameObject());
    showPicture(mImgLajitongClose);
}

void ImgLajitongController::onDropNo(const Notification& note) {
    eng::Component* icon = note.sender.get();
    if (!icon) return;
    const std::string name = icon->gameObject()->name;
    eng::log("NO " + name);
    // Has to go out before the icon is destroyed: the icon's transform is the sender, from which a
    // receiver can read the item's name and drop position.
    NotificationCenter::DefaultCenter()->PostNotification(icon->transform(), "addOBJtoDayScene");
    if (ImageItemPackageController* b = bar()) b->removerePosItem(name);
    eng::World::current().destroy(icon->gameObject());
    showPicture(mImgLajitongClose);
}

float ImgLajitongController::getDistance(eng::Vec2 startPoint, eng::Vec2 endPoint) {
    return eng::distance(startPoint, endPoint);
}

ENG_REGISTER(ImgLajitongController, Component, t) {
    t.field("mGameMenu", &ImgLajitongController::mGameMenu)
        .field("mfflag", &ImgLajitongController::mfflag)
        .field("mImgLajitongOpen", &ImgLajitongController::mImgLajitongOpen)
        .field("mImgLajitongClose", &ImgLajitongController::mImgLajitongClose)
        .field("mImgLajitongState", &ImgLajitongController::mImgLajitongState)
        .handler("onDragingItemLoaded", &ImgLajitongController::onDragingItemLoaded)
        .handler("onDropYes", &ImgLajitongController::onDropYes)
        .handler("onDropNo", &ImgLajitongController::onDropNo);
}
