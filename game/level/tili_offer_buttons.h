// Wires the add-stamina offer's yes and no buttons to the scene's stamina panel.
#pragma once
#include "engine/scene/component.h"
#include "engine/ui/controls.h"
#include "game/core/tili_panel_controller.h"

class TiLiOfferButtons : public eng::Component {
    ENG_COMPONENT(TiLiOfferButtons)
public:
    eng::Ref<TiLiPanelController> mPanel;
    eng::Ref<eng::Button> btnYes;
    eng::Ref<eng::Button> btnNo;

    void awake() override;
};

// A UI text that clears itself `holdTime` seconds after it last changed (the stamina panel's "+5" pops up and goes).
class TransientText : public eng::Component {
    ENG_COMPONENT(TransientText)
public:
    float holdTime = 1.2f;
    void update() override;

private:
    std::string shown_;
    double since_ = 0;
};
