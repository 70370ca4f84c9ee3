// The achievements' pictures and description texts, for the lose overlay's achievement window and the menu's
// achievement screen. A persistent singleton of the first scene; it also tells the save store which achievement a
// lose story unlocks (the "AchieveAndLose" table).
#pragma once
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/level/achievement_window.h"

class GameLoseDataController : public eng::Component, public AchievementSource {
    ENG_COMPONENT(GameLoseDataController)
  public:
    static eng::Ref<GameLoseDataController> instance;

    std::vector<std::string> allAchievePic;  // entry i - 1: the picture of achievement i (under assets/sprites/)
    std::vector<std::string> allAchieveKey;  // entry i - 1: the description text of achievement i (filled at start)

    void awake() override;
    void start() override;
    void update() override;  // the texts again in a new language

    // Achievement `index` (1-based) is still locked.
    bool isStoryNew(int index) const override;
    void initAllAchieveKey();

    // Entry index - 1 of each list, or the empty text (with a log line) outside them.
    std::string pictureOf(int index) const;
    std::string descriptionOf(int index) const;

    // What the lose overlay's achievement window reads.
    std::string achievementText(int index) const override { return descriptionOf(index); }
    std::string achievementPicture(int index) const override { return pictureOf(index); }

  private:
    int textsGeneration_ = -1;  // the language generation allAchieveKey was filled in
};
