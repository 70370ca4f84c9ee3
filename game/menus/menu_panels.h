// Small panels and helpers of the menu: the featured-games panel, the privacy panel, objects shown only on some
// platforms, and the camera size of very tall screens.
#pragma once
#include <string>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"

class MoregamePanelController : public eng::Component {
    ENG_COMPONENT(MoregamePanelController)
  public:
    eng::Ref<eng::SpriteRenderer> catobj;  // the menu's cat, drawn below the panel while it is open
    void callback_btnclose();
    void openURLorShowInfo(const std::string& c_url);
};

class YinSiPanelController : public eng::Component {
    ENG_COMPONENT(YinSiPanelController)
  public:
    eng::Ref<eng::SpriteRenderer> catobj;
    void callback_btnclose();
};

class needShowController : public eng::Component {
    ENG_COMPONENT(needShowController)
  public:
    bool isShowInAndroid = true;
    bool isShowInIphone = true;
    bool isShowInEditor = true;  // every platform that is not a phone
    void start() override;
};

class ResolutionRatioController : public eng::Component {
    ENG_COMPONENT(ResolutionRatioController)
  public:
    float mOrthographicSize = 12.8f;
    static constexpr float kTallScreen = 0.51f;  // width ÷ height at or below which the camera widens
    void start() override;
};
