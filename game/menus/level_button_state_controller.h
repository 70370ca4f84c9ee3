// One day button of a chapter panel. Its number in blue while the day is open, in grey while it is locked, and in
// green with a tick once the day is cleared. The first tap on an open day moves the panel's cursor to it and says
// what a second tap does; a tap on the day under the cursor spends 5 stamina and starts the day (through its
// chapter's comic the first time, for days 1 and 21). A tap on a locked day shakes the button with a knock.
#pragma once
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tween.h"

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
    eng::Ref<eng::GameObject> Image_cleared;  // the tick shown on a cleared day; may be absent
    std::string mClearedSprite;               // the open button's picture once the day is cleared
    eng::Color mClearedOutline{0.2f, 0.42f, 0.18f, 1};

    static constexpr int kStartCost = 5;

    void start() override;
    void updateButtonState();
    void setImageAtMaxLevel(int c_iLevel);
    void clickedCallBack();

    // The day number written on the button (0 when it cannot be read).
    int dayNumber() const;
    void showPreview(int day);  // the day's picture in the panel's preview

  private:
    void shake();
    void moveCursorHere();
    bool cursorIsHere() const;
    eng::Ref<eng::Tween> shake_;
};
