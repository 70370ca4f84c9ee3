// The two message boxes of a day scene: the tips layer (one message and a back button; GameManager.GameTips opens
// it) and the yes/no layer (a question about a dragged item, answered with "onDropYes" or "onDropNo").
#pragma once
#include <string>

#include "engine/scene/component.h"
#include "engine/ui/graphics.h"
#include "game/core/notification.h"

class tipsLayerController : public eng::Component {
    ENG_COMPONENT(tipsLayerController)
public:
    eng::Ref<eng::Text> m_TipsText;
    bool isOverWrite = false;  // the ending day keeps its last message up: back does not close it

    void setTipsText(const std::string& c_text);
    void callback_BtnBack();
    void callback_BtRate();
    void callback_BtnShow();
};

class tipsYNLayerController : public eng::Component {
    ENG_COMPONENT(tipsYNLayerController)
public:
    eng::Ref<eng::Text> m_TipsText;
    Notification note;  // the drop that asked the question; its sender is the drag icon

    void setTipsText(const std::string& c_text);
    void callback_BtnYES();
    void callback_BtnNO();
    void callback_BtnShow();

private:
    void answer(const char* name);
};
