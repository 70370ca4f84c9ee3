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

// The main camera's view on tall screens: `mOrthographicSize` there, the scene's own view elsewhere; chosen again
// when the screen changes shape.
class ResolutionRatioController : public eng::Component {
    ENG_COMPONENT(ResolutionRatioController)
  public:
    float mOrthographicSize = 12.8f;
    void start() override;
    void onScreenResized() override;

  private:
    float usual_ = 0;  // the camera's view as the scene set it
};
