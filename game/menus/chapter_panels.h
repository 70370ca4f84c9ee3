// The chapter panels of the level selection: twenty day buttons each, in order, whose third child is the mark of
// a day the player skipped. The panels mark their skipped days when they start, and show the picture of the day
// to play next (their highest open day) in their preview.
#pragma once
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

class ChapterPanelBase : public eng::Component {
  public:
    std::vector<eng::Ref<eng::GameObject>> mBtnList;

    void start() override;
    void updateRedPoint();

  protected:
    explicit ChapterPanelBase(int firstDay) : firstDay_(firstDay) {}
    void previewNextDay();

  private:
    int firstDay_;
};

// Days 1 … 20.
class chapter01PanelController : public ChapterPanelBase {
    ENG_COMPONENT(chapter01PanelController)
  public:
    chapter01PanelController() : ChapterPanelBase(1) {}
};

// Days 21 … 40.
class chapter02PanelController : public ChapterPanelBase {
    ENG_COMPONENT(chapter02PanelController)
  public:
    chapter02PanelController() : ChapterPanelBase(21) {}
};

// Days 21 … 40.
class chapter03PanelController : public ChapterPanelBase {
    ENG_COMPONENT(chapter03PanelController)
  public:
    chapter03PanelController() : ChapterPanelBase(21) {}
};

// Days 21 … 40.
class HelpPanelController : public ChapterPanelBase {
    ENG_COMPONENT(HelpPanelController)
  public:
    HelpPanelController() : ChapterPanelBase(21) {}
};

// A chapter card's count of the days cleared in it, "3 / 20", on the card's text; counted whenever it is shown.
class ChapterProgressLabel : public eng::Component {
    ENG_COMPONENT(ChapterProgressLabel)
  public:
    int firstDay = 1;  // the chapter's days are firstDay … firstDay + 19
    static constexpr int kDays = 20;
    void onEnable() override;
    void update() override;  // and again in another language

  private:
    int language_ = -1;
};

// The pictures of the chapter cards; the scene shows them.
class imageChapterController : public eng::Component {
    ENG_COMPONENT(imageChapterController)
  public:
    std::vector<std::string> mSpriteList;
};
