// The menu's achievement screen: a grid of one button per achievement (grey and locked, or in colour with a
// new-mark until looked at), the detail view of an unlocked one, and the hint offer for a locked one.
#pragma once
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/math.h"
#include "engine/reflect/bind.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/ui/graphics.h"
#include "game/core/notification.h"

// A prefab written inline in the scene: one object node in the scene-file format, copied on request.
struct PrefabNode {
    nlohmann::json node;
    // A new copy under `parent` (null, with a log line, when the node is empty or broken).
    eng::GameObject* instantiate(eng::Transform* parent) const;
};
void bindValue(PrefabNode& v, const nlohmann::json& j, eng::BindContext& ctx);

class AchievementLayerController : public eng::Component {
    ENG_COMPONENT(AchievementLayerController)
  public:
    PrefabNode btnPrefab;                   // one achievement button
    eng::Ref<eng::GameObject> contentList;  // the grid that receives the buttons
    std::string mMaterial = "grey";         // how locked pictures are drawn
    // The grid: buttons fill rows of `columns` from the top left, `cellStep` canvas pixels apart.
    int columns = 6;
    eng::Vec2 cellStep{110, 110};

    void start() override;
};

class achieveButtonStateController : public eng::Component {
    ENG_COMPONENT(achieveButtonStateController)
  public:
    int index = 0;
    eng::Ref<eng::Image> mspriteContent;                // "ImageShow/ImageContent"
    eng::Ref<eng::Image> mspriteNew;                    // "ImageShow/ImageNew"
    eng::Ref<eng::GameObject> mDetailAchievementLayer;  // "Canvas/MenuScene/DetailAchievementLayer"
    eng::Ref<eng::GameObject> item;
    eng::Ref<eng::GameObject> mTipsLayer;  // "Canvas/MenuScene/tipsYNLayer"
    bool isNewFlag = false;

    // The button whose hint offer is open: the reward dispatcher's pending request (kept here while the first
    // scene's dispatcher is missing). Its grant reaches the button as "OnAchieveAdCallBack".
    static achieveButtonStateController* pendingRequest();

    void start() override;
    void config();
    void OnBtnObjClick();
    void Callback_btnOk();
    void Callback_btnNo();
    void OnAchieveAdCallBack();
    void OnShowAchievementResult();
    void callback(eng::GameObject* sender);

  private:
    void onAchieveAdCallBackNote(const Notification&) { OnAchieveAdCallBack(); }
    bool isPending() const;
    friend struct AchieveButtonRegistration;
};

class configDetailAchievementItem : public eng::Component {
    ENG_COMPONENT(configDetailAchievementItem)
  public:
    eng::Ref<eng::Text> mTextTips;
    eng::Ref<eng::GameObject> mSprite;  // with an image; its first child is the lock mark
    eng::Ref<eng::GameObject> mNew;
    std::function<void(eng::GameObject*)> mCallback;
    std::string mMaterial = "grey";
    int mIndex = 0;
    eng::Ref<eng::GameObject> m_UnSelectedImg;

    void configByIndex(const std::string& c_sprite, const std::string& c_string, bool c_bool, int index);
    void setInVisable();
    void callback_btnshare();
};
