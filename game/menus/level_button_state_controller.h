// One day button of a chapter panel. Its number in blue while the day is open, in grey while it is locked. The
// first tap on an open day moves the panel's cursor to it; a tap on the day under the cursor spends 5 stamina and
// starts the day (through its chapter's comic the first time, for days 1 and 21).
#pragma once
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

class LevelButtonStateController : public eng::Component {
    ENG_COMPONENT(LevelButtonStateController)
  public:
    eng::Ref<eng::GameObject> Text_gray;  // its text is the day number the button stands for
    eng::Ref<eng::GameObject> Text_blue;
    std::string m_sState;
    bool isSelected = false;
    eng::Ref<eng::GameObject> m_Oyoubiao;  // the cursor, shared by the buttons of a panel
    eng::Ref<eng::GameObject> mCanvas;
    eng::Ref<eng::GameObject> ImageActor;  // the preview picture, with a TipImageController

    static constexpr int kStartCost = 5;

    void start() override;
    void updateButtonState();
    void setImageAtMaxLevel(int c_iLevel);
    void clickedCallBack();

    // The day number written on the button (0 when it cannot be read).
    int dayNumber() const;

  private:
    void moveCursorHere();
    void showPreview(int day);
    bool cursorIsHere() const;
};
