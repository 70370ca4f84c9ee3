// The hint screens of a day scene: the question layer (four buttons: hints 1 to 3 and the skip), the skip offer, the
// hint-token counters, and the two pulses that draw the eye to the question button and the token picture.
//
// A day's tips count in the save says how far its hints have gone: 3 none shown, 2, 1, 0 all three shown, -1 skipped.
#pragma once
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "game/core/notification.h"

class questionLayerController : public eng::Component {
    ENG_COMPONENT(questionLayerController)
public:
    eng::Ref<eng::Text> m_TipsText;
    std::vector<eng::Ref<eng::Button>> m_btnYes;  // hints 1, 2, 3 and the skip; each has a child "Text"
    eng::Ref<eng::Tween> t0, t1, t2, t3;          // the running pulses of buttons 1 … 4
    eng::Ref<eng::Button> m_btnNo;
    // A hint already granted looks unlike the next one to ask for: its own picture and label outline.
    std::string mUsedSprite;
    eng::Color mUsedOutline{0.18f, 0.44f, 0.66f, 1};

    void awake() override;     // registers for "OnAdShowSuccessCallBack" (the first time the layer shows)
    void onEnable() override;  // every show: open the granted buttons and the next one, then the labels
    void start() override;

    void setButtons(int c_index);
    void updateLables();
    void callback_btnYes(int c_index);
    void callback_btnNo();
    void callback_BtnBack();
    void callback_BtnShow();
    void setTipsText(const std::string& c_text);
    void OnAdShowSuccessCallBack(const Notification& note);

private:
    static int tipsCount();
    void pulse(int button);
};

class skipLayer : public eng::Component {
    ENG_COMPONENT(skipLayer)
public:
    eng::Ref<eng::Text> m_TipsText;
    eng::Ref<eng::Button> btnOK;  // the day shell adds the skip itself to it
    eng::Ref<eng::Button> btnNo;

    void start() override;
    void setTipsText(const std::string& c_text);
    void Callback_btnNo();
    void callback_BtnHide();
    void callback_BtnShow();
    void Callback_btnOk();
};

// A UI text that shows the hint-token count; every counter of the scene follows "NoticeLeftNumChanged".
class NoticeLeftNumController : public eng::Component {
    ENG_COMPONENT(NoticeLeftNumController)
public:
    void start() override;
    void NoticeLeftNumChanged(const Notification& note);
};

// The question button's endless pulse, starting `delayTime` s after the scene starts.
class BtnQuestionAnimaController : public eng::Component {
    ENG_COMPONENT(BtnQuestionAnimaController)
public:
    float delayTime = 0;
    void start() override;
};

// The hint-token picture's endless pulse.
class ImageMagicAnimController : public eng::Component {
    ENG_COMPONENT(ImageMagicAnimController)
public:
    void start() override;
};
