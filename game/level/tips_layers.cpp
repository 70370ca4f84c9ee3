/*
 * Opens, fills and closes two message boxes, and turns a yes or no click into a notification. The
 * question box keeps the drop that raised it in note, so note has to be set before a button is
 * clicked; the answer is then posted in the name of that drop's sender. Setting a text also
 * activates the box, so callers need no separate show call.
 */
#include "game/level/tips_layers.h"

#include "engine/reflect/registry.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/core/notification_center.h"

void tipsLayerController::setTipsText(const std::string& c_text) {
    gameObject()->setActive(true);
    if (m_TipsText) m_TipsText->setText(c_text);
}

void tipsLayerController::callback_BtnBack() {
    if (!isOverWrite) gameObject()->setActive(false);
}

void tipsLayerController::callback_BtRate() {
    // Unlike the back button, this closes the box whatever isOverWrite says.
    gameObject()->setActive(false);
}

void tipsLayerController::callback_BtnShow() {
    gameObject()->setActive(true);
}

void tipsYNLayerController::setTipsText(const std::string& c_text) {
    gameObject()->setActive(true);
    if (m_TipsText) m_TipsText->setText(c_text);
}

// Shared by both answers, which differ only in the notification name.
void tipsYNLayerController::answer(const char* name) {
    // The answer is sent from the transform of the component that reported the drop, not from the
    // component itself. With no live sender it is null, so observers must accept that.
    eng::Component* icon = note.sender.get();
    NotificationCenter::DefaultCenter()->PostNotification(icon ? icon->transform() : nullptr, name);
    gameObject()->setActive(false);
}

void tipsYNLayerController::callback_BtnYES() {
    answer("onDropYes");
}

void tipsYNLayerController::callback_BtnNO() {
    answer("onDropNo");
}

void tipsYNLayerController::callback_BtnShow() {
    gameObject()->setActive(true);
}

ENG_REGISTER(tipsLayerController, Component, t) {
    t.field("m_TipsText", &tipsLayerController::m_TipsText)
        .field("isOverWrite", &tipsLayerController::isOverWrite)
        .handler("setTipsText", &tipsLayerController::setTipsText)
        .handler("callback_BtnBack", &tipsLayerController::callback_BtnBack)
        .handler("callback_BtRate", &tipsLayerController::callback_BtRate)
        .handler("callback_BtnShow", &tipsLayerController::callback_BtnShow);
}

ENG_REGISTER(tipsYNLayerController, Component, t) {
    t.field("m_TipsText", &tipsYNLayerController::m_TipsText)
        .handler("setTipsText", &tipsYNLayerController::setTipsText)
        .handler("callback_BtnYES", &tipsYNLayerController::callback_BtnYES)
        .handler("callback_BtnNO", &tipsYNLayerController::callback_BtnNO)
        .handler("callback_BtnShow", &tipsYNLayerController::callback_BtnShow);
}
