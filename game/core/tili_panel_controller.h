// The stamina panel of a scene that shows stamina: the stamina, the time to the next timed grant, a short effect on
// every change, and the add-stamina offer that opens when a start or replay cannot be paid. Every UI part is
// optional: without them the panel still follows the clock and answers the offer's notifications.
#pragma once
#include <cstdint>
#include <string>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/ui/graphics.h"

class TiLiPanelController : public eng::Component {
    ENG_COMPONENT(TiLiPanelController)
public:
    eng::Ref<eng::Text> mTiliNum;
    eng::Ref<eng::Text> mTextTime;
    eng::Ref<eng::Text> mTiliChangeNum;
    eng::Ref<eng::KeyframeAnimation> mEffectAnimation;
    eng::Ref<eng::GameObject> mAddTiLiYNLayer;
    eng::Ref<eng::Text> mAddTiLiText;       // the offer's message, may be absent
    eng::Ref<eng::GameObject> mAddTiLiYes;  // the offer's yes button, hidden when there is nothing to grant

    void start() override;
    void onDestroy() override;

    void ProcessSecondPassed();
    // "  [mm:ss] " for a countdown of `time` seconds.
    static std::string GetTime(std::int64_t time);
    void ProcessTiLiChanged(int changedValue);
    void playAddTiLiEffect(int changedNum);
    void showAddTiLiYNLayer();  // a cost could not be paid
    // The "+" button: the offer, with a message that fits the stamina the player has.
    void callback_btnAddTiLi();
    static constexpr int kMaxTiLi = 200, kGrant = 20, kDayCost = 5;
    // The text key of the "+" button's message, and whether a grant is offered, for a stamina.
    static const char* addTiLiMessage(int stamina, bool& offer);
    void hideAddTiLiYNLayer();
    void callback_btnYes();
    void callback_btnNo();
    void callback_btnMore();
    void callback_btnOpenURL(const std::string& url);
};
