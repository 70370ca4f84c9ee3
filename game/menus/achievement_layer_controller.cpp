/*
 * Builds a grid of achievement buttons from a prefab and runs each button's path from click to
 * detail layer. The state text from DataManager picks the path: "ul" and "r" open the details at
 * once, while another value opens a yes/no offer and records the button as pending until the
 * reward callback. The buttons share one yes/no layer and one detail layer, so a click or
 * notification can reach several of them, and isPending selects the one that acts. Showing a new
 * entry marks it read, and closing the detail layer calls back to the button to refresh its mark.
 */
#include "game/menus/achievement_layer_controller.h"

#include "engine/core/log.h"
#include "engine/reflect/registry.h"
#include "engine/scene/scene_files.h"
#include "engine/scene/world.h"
#include "engine/ui/controls.h"
#include "game/core/data_manager.h"
#include "game/core/localization.h"
#include "game/core/notification_center.h"
#include "game/level/ad_controller.h"
#include "game/menus/game_lose_data_controller.h"

// ---- the prefab ----

void bindValue(PrefabNode& v, const nlohmann::json& j, eng::BindContext& ctx) {
    // A value of the wrong kind is reported and v is left as it was; instantiate refuses a node
    // that is not an object.
    if (!j.is_object()) {
        ctx.warn("a prefab is one object node");
        return;
    }
    v.node = j;
}

// Wraps the node as a scene with one object, lets the scene builder create it as a root, and then
// moves it under parent. Returns null on failure, so callers must check.
eng::GameObject* PrefabNode::instantiate(eng::Transform* parent) const {
    if (!node.is_object()) {
        eng::log("prefab: no object node to copy");
        return nullptr;
    }
    eng::World& world = eng::World::current();
    // The root count is the test of success: exactly one more root must exist after the build. The
    // copy is then taken from the back of the list, which relies on new roots being appended.
    const std::size_t rootsBefore = world.roots().size();
    eng::SceneFiles::buildScene(world, nlohmann::json{{"objects", nlohmann::json::array({node})}}, "prefab");
    if (world.roots().size() != rootsBefore + 1) {
        eng::log("prefab: the node could not be built");
        return nullptr;
    }
    eng::GameObject* copy = world.roots().back()->gameObject();
    copy->transform()->setParent(parent, false);
    return copy;
}

// ---- the grid ----

namespace {

DataManager* data() {
    return DataManager::instance.get();
}

// Without a DataManager each index reads as locked.
std::string stateOf(int index) {
    return data() ? data()->getAchievementStateByIndex(index) : std::string("l");
}

// The lock mark is the first child of a picture.
void showLock(eng::GameObject* picture, bool on) {
    if (eng::Transform* lock = picture ? picture->transform()->child(0) : nullptr) lock->gameObject()->setActive(on);
}

}  // namespace

// Creates one button for each entry of allAchievePic. Indices start at 1, and the name, number,
// picture and state of a button all use the same index.
void AchievementLayerController::start() {
    GameLoseDataController* lose = GameLoseDataController::instance.get();
    if (!lose || !contentList) {
        eng::log("AchievementLayerController: no achievement data or no grid");
        return;
    }
    const int count = static_cast<int>(lose->allAchievePic.size());
    // A column count of zero or less becomes 1, which keeps the division and remainder below
    // valid.
    const int cols = columns > 0 ? columns : 1;
    for (int i = 1; i <= count; ++i) {
        eng::GameObject* button = btnPrefab.instantiate(contentList->transform());
        // The first failed copy ends the whole build, so the same failure is not logged again for
        // each index.
        if (!button) return;
        button->name = "btnAchieve" + std::to_string(i);
        auto* rt = dynamic_cast<eng::RectTransform*>(button->transform());
        if (rt) {
            // Cells fill row by row, centred on x = 0 and going down. With 4 columns and a step of
            // 100 by 120, left is -150; button 6 gets row 1 and col 1 and sits at (-50, -120).
            const int row = (i - 1) / cols, col = (i - 1) % cols;
            const float left = -cellStep.x * static_cast<float>(cols - 1) / 2;
            rt->anchoredPosition = {left + cellStep.x * static_cast<float>(col), -cellStep.y * static_cast<float>(row)};
        }
        // The button's start() calls config(), which looks up the state by index, so the index
        // must be set before that runs.
        if (auto* state = button->getComponent<achieveButtonStateController>()) state->index = i;
        if (eng::Transform* num = button->transform()->find("ImageShow/textNum"))
            if (auto* text = num->gameObject()->getComponent<eng::Text>()) text->setText(std::to_string(i));
        // The picture is found by position, as the first child of the first child, so the order of
        // children in the prefab matters.
        eng::Transform* show = button->transform()->child(0);
        eng::Transform* content = show ? show->child(0) : nullptr;
        auto* image = content ? content->gameObject()->getComponent<eng::Image>() : nullptr;
        if (!image) continue;
        image->setSprite(lose->pictureOf(i));
        const bool locked = stateOf(i) == "l";
        // mMaterial serves here only as a switch: when it is empty a locked picture keeps its
        // colours, but the lock mark still shows.
        image->grey = locked && !mMaterial.empty();
        showLock(content->gameObject(), locked);
    }
}

// ---- one achievement button ----

namespace {
// Holds the pending button while there is no adController to keep it.
eng::Ref<achieveButtonStateController> g_pendingWithoutDispatcher;
}

// Looks in the same place where OnBtnObjClick stores the request. The cast gives null when the
// dispatcher's field is empty or holds another type.
achieveButtonStateController* achieveButtonStateController::pendingRequest() {
    if (adController* ads = adController::instance.get())
        return dynamic_cast<achieveButtonStateController*>(ads->mAchieveButtonStateController.get());
    return g_pendingWithoutDispatcher.get();
}

void achieveButtonStateController::start() {
    NotificationCenter::DefaultCenter()->AddObserver(this, "OnAchieveAdCallBack");
    eng::Transform* self = transform();
    if (eng::Transform* t = self->find("ImageShow/ImageContent"))
        mspriteContent = t->gameObject()->getComponent<eng::Image>();
    if (eng::Transform* t = self->find("ImageShow/ImageNew")) mspriteNew = t->gameObject()->getComponent<eng::Image>();
    eng::World& world = eng::World::current();
    mDetailAchievementLayer = world.findAny("Canvas/MenuScene/DetailAchievementLayer");
    mTipsLayer = world.findAny("Canvas/MenuScene/tipsYNLayer");
    if (mTipsLayer) {
        // The listeners sit on the shared layer and may outlast this button, so they hold a Ref
        // and test it before the call.
        eng::Ref<achieveButtonStateController> me(this);
        auto listen = [&](const char* path, void (achieveButtonStateController::*fn)()) {
            eng::Transform* t = mTipsLayer->transform()->find(path);
            auto* button = t ? t->gameObject()->getComponent<eng::Button>() : nullptr;
            if (!button) {
                eng::log(std::string("achieveButtonStateController: no button ") + path + " on the yes/no layer");
                return;
            }
            button->addListener([me, fn] {
                if (me) (me.get()->*fn)();
            });
        };
        // Each achievement button adds its own listeners to these two buttons, so a single click
        // runs the callback of each one that is listening.
        listen("scene/btnOk", &achieveButtonStateController::Callback_btnOk);
        listen("scene/btnNo", &achieveButtonStateController::Callback_btnNo);
    }
    config();
}

// Brings the picture and the new mark in line with the stored state. It may be called again at any
// time, as callback() does after the details close.
void achieveButtonStateController::config() {
    const std::string state = stateOf(index);
    GameLoseDataController* lose = GameLoseDataController::instance.get();
    auto showPicture = [&] {
        if (!mspriteContent || !lose) return;
        mspriteContent->setSprite(lose->pictureOf(index));
        mspriteContent->grey = false;
        // The size is taken after the sprite is set, so that it fits the new picture.
        mspriteContent->setNativeSize();
        showLock(mspriteContent->gameObject(), false);
    };
    auto showNew = [&](bool on) {
        if (mspriteNew) mspriteNew->gameObject()->setActive(on);
    };
    if (state == "ul") {
        isNewFlag = true;
        showPicture();
        showNew(true);
    } else if (state == "r") {
        // The stored state already turns to "r" when the details open, but isNewFlag keeps the new
        // mark up until they are closed.
        showPicture();
        showNew(isNewFlag);
    } else {
        showNew(isNewFlag);
    }
}

// Compares indices, not objects, and is false when nothing is pending.
bool achieveButtonStateController::isPending() const {
    const achieveButtonStateController* pending = pendingRequest();
    return pending && pending->index == index;
}

void achieveButtonStateController::OnBtnObjClick() {
    const std::string state = stateOf(index);
    if (state == "ul" || state == "r") {
        OnShowAchievementResult();
        return;
    }
    if (!mTipsLayer) {
        eng::log("achieveButtonStateController: no yes/no layer for the hint offer");
        return;
    }
    mTipsLayer->setActive(true);
    if (eng::Transform* t = mTipsLayer->transform()->find("scene/imgWindow/Text"))
        if (auto* text = t->gameObject()->getComponent<eng::Text>())
            text->setText(LocalizationManager::GetInstance().GetValue("GetHelpTipsOfAchieve"));
    // Records which button the shared layer is asking about. A later click on another locked
    // button replaces the entry.
    if (adController* ads = adController::instance.get())
        ads->mAchieveButtonStateController = this;
    else
        g_pendingWithoutDispatcher = this;
}

void achieveButtonStateController::Callback_btnOk() {
    // The click reaches the other listening buttons too; without this test each of them would
    // request a video.
    if (!isPending()) return;
    if (adController* ads = adController::instance.get()) {
        // Cleared before the request, so the dispatcher does not take this video for a stamina
        // request.
        ads->IsTiLiRequest = false;
        ads->request_video();
        return;
    }
    // Without a dispatcher the hint is granted here, as the dispatcher would at once.
    eng::log("achieveButtonStateController: no reward dispatcher; the hint is granted at once");
    OnAchieveAdCallBack();
}

void achieveButtonStateController::Callback_btnNo() {
    // Needs no pending test, since hiding the shared layer more than once gives the same result.
    // The pending entry stays until another request replaces it.
    if (mTipsLayer) mTipsLayer->setActive(false);
}

void achieveButtonStateController::OnAchieveAdCallBack() {
    // Observing buttons other than the pending one stop here, so only one entry opens its details.
    if (!isPending()) return;
    if (mTipsLayer) mTipsLayer->setActive(false);
    OnShowAchievementResult();
}

void achieveButtonStateController::OnShowAchievementResult() {
    auto* detail =
        mDetailAchievementLayer ? mDetailAchievementLayer->getComponent<configDetailAchievementItem>() : nullptr;
    GameLoseDataController* lose = GameLoseDataController::instance.get();
    if (!detail || !lose) {
        eng::log("achieveButtonStateController: no detail layer or no achievement data");
        return;
    }
    // The detail layer may outlast this button, so its callback tests a Ref. Setting mCallback
    // replaces the callback of the entry opened before.
    eng::Ref<achieveButtonStateController> me(this);
    detail->mCallback = [me](eng::GameObject* sender) {
        if (me) me->callback(sender);
    };
    // The layer is filled while isNewFlag still has its old value, and is shown only afterwards.
    detail->configByIndex(lose->pictureOf(index), lose->descriptionOf(index), isNewFlag, index);
    mDetailAchievementLayer->setActive(true);
}

void achieveButtonStateController::callback(eng::GameObject*) {
    // Clearing the flag first makes config() hide the new mark of an entry that is now read.
    isNewFlag = false;
    config();
}

// ---- the detail layer ----

void configDetailAchievementItem::configByIndex(const std::string& c_sprite, const std::string& c_string, bool c_bool,
                                                int index) {
    // Read once at the top, so the write at the end, which turns "ul" into "r", does not change
    // what this opening displays.
    const std::string state = stateOf(index);
    auto* image = mSprite ? mSprite->getComponent<eng::Image>() : nullptr;
    const bool locked = state == "l";
    if (image) {
        image->setSprite(c_sprite);
        image->grey = locked && !mMaterial.empty();
        image->setNativeSize();
    }
    showLock(mSprite.get(), locked);
    // Set for a locked entry as well: the picture stays locked, and this text is the hint the
    // offer was about.
    if (mTextTips) mTextTips->setText(c_string);
    // The new mark needs both an unread state and the caller's flag, so it is gone the next time
    // the entry is opened.
    if (mNew) mNew->setActive(state == "ul" && c_bool);
    if (state == "ul" && data()) data()->setAchieveStateByAchieveIndex(index, data()->m_sAchievementUnLockedReaded);
}

void configDetailAchievementItem::setInVisable() {
    if (mCallback) {
        auto fn = mCallback;  // the callback may set another
        fn(gameObject());
    }
    gameObject()->setActive(false);
}

void configDetailAchievementItem::callback_btnshare() {}

// ---- registration ----

struct AchieveButtonRegistration {
    static void describe(eng::TypeBuilder<achieveButtonStateController>& t) {
        using A = achieveButtonStateController;
        // The handler name OnAchieveAdCallBack leads to onAchieveAdCallBackNote, so a call by that
        // name does not go straight to the method spelled the same way.
        t.field("index", &A::index)
            .field("isNewFlag", &A::isNewFlag)
            .handler("OnBtnObjClick", &A::OnBtnObjClick)
            .handler("Callback_btnOk", &A::Callback_btnOk)
            .handler("Callback_btnNo", &A::Callback_btnNo)
            .handler("OnAchieveAdCallBack", &A::onAchieveAdCallBackNote);
    }
};

ENG_REGISTER(AchievementLayerController, Component, t) {
    t.field("btnPrefab", &AchievementLayerController::btnPrefab)
        .field("contentList", &AchievementLayerController::contentList)
        .field("mMaterial", &AchievementLayerController::mMaterial)
        .field("columns", &AchievementLayerController::columns)
        .field("cellStep", &AchievementLayerController::cellStep);
}
ENG_REGISTER(achieveButtonStateController, Component, t) {
    AchieveButtonRegistration::describe(t);
}
ENG_REGISTER(configDetailAchievementItem, Component, t) {
    using D = configDetailAchievementItem;
    t.field("mTextTips", &D::mTextTips)
        .field("mSprite", &D::mSprite)
        .field("mNew", &D::mNew)
        .field("mMaterial", &D::mMaterial)
        .field("mIndex", &D::mIndex)
        .field("m_UnSelectedImg", &D::m_UnSelectedImg)
        .handler("setInVisable", &D::setInVisable)
        .handler("callback_btnshare", &D::callback_btnshare);
}
