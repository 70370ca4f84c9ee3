/*
 * Connects the offer's two buttons to one panel through listeners added at awake, and blanks a
 * text that has stayed unchanged for a set time.
 */
#include "game/level/tili_offer_buttons.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/reflect/registry.h"
#include "engine/scene/game_object.h"
#include "engine/ui/graphics.h"

void TiLiOfferButtons::awake() {
    // The listeners capture this copy of the reference, not the component, and test it at each
    // click because the panel may be gone by then.
    eng::Ref<TiLiPanelController> panel = mPanel;
    if (!panel) {
        eng::log("TiLiOfferButtons: no stamina panel");
        return;
    }
    if (btnYes)
        btnYes->addListener([panel] {
            if (panel) panel->callback_btnYes();
        });
    if (btnNo)
        btnNo->addListener([panel] {
            if (panel) panel->callback_btnNo();
        });
}

void TransientText::update() {
    auto* text = gameObject()->getComponent<eng::Text>();
    if (!text) return;
    // A change restarts the clock: a text first seen at 10.0 with a holdTime of 1.2 is cleared by
    // the first update from 11.2 on.
    if (text->text != shown_) {
        shown_ = text->text;
        since_ = eng::Time::time();
    } else if (!shown_.empty() && eng::Time::time() - since_ >= holdTime) {
        text->setText("");
        // Forgetting the text as well lets the same words count as new, even if they are set again
        // before the next update.
        shown_.clear();
    }
}

ENG_REGISTER(TiLiOfferButtons, Component, t) {
    t.field("mPanel", &TiLiOfferButtons::mPanel)
        .field("btnYes", &TiLiOfferButtons::btnYes)
        .field("btnNo", &TiLiOfferButtons::btnNo);
}

ENG_REGISTER(TransientText, Component, t) {
    t.field("holdTime", &TransientText::holdTime);
}
