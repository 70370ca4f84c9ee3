// The overlays of a day: clear, lose (with the achievement window), pause, tips and the add-stamina offer; every
// way out of them, the stamina each replay costs, and where "next" leads.
#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "engine/ui/graphics.h"
#include "game/core/prefs.h"
#include "game/level/result_layers.h"
#include "game/level/tips_layers.h"
#include "tests/game/level/level_fixture.h"

namespace level_test {
namespace {

// Ends in a slash, so child paths are appended directly. The canvas itself is looked up without
// this constant.
const std::string kCanvas = "Main Camera/Canvas/";

class OverlayTest : public LevelTest {
protected:
    void TearDown() override {
        DataManager::achieveIndexOfLoseStory = nullptr;
        LevelTest::TearDown();
    }
    // Opens an overlay as the game does and waits for its buttons.
    void open(const std::string& which) {
        if (which == "clear")
            gm->GameClear();
        else if (which == "lose")
            gm->GameLose(gm->m_selectedLevel, 1);
        else
            tapUI(kCanvas + "TopBar/btnPause");
        advance(0.6);
    }
    static std::string replayButton(const std::string& which) {
        if (which == "clear") return kCanvas + "gameClearLayer/scene/btnReplay";
        if (which == "lose") return kCanvas + "gameLoseLayer/scene/btnReplay";
        return kCanvas + "pauseLayer/panel/btnReplay";
    }
    std::string text(const std::string& path) const {
        return find(path)->getComponentInChildren<eng::Text>(true)->text;
    }
    // A button of an overlay; on the pause overlay, where it gives the day up, it asks first and is answered yes.
    void press(const std::string& which, const std::string& button) {
        tapUI(button);
        if (which != "pause") return;
        ASSERT_TRUE(shown(kConfirm));
        EXPECT_TRUE(loads.empty()) << "before the answer";
        tapUI(kConfirm + "/panel/btnYes");
        EXPECT_FALSE(shown(kConfirm));
    }
    const std::string kConfirm = kCanvas + "pauseLayer/confirm";
};

TEST_F(OverlayTest, ReplayCostsFiveAfterALossOrFromThePauseAndNothingAfterAClear) {
    struct Case {
        const char* overlay;
        int stamina;
        bool replays;
        int after;
    };
    for (const Case& c : {Case{"lose", 4, false, 4}, Case{"lose", 5, true, 0}, Case{"pause", 4, false, 4},
                          Case{"pause", 5, true, 0}, Case{"clear", 0, true, 0}}) {
        SCOPED_TRACE(std::string(c.overlay) + " with " + std::to_string(c.stamina));
        openDay();
        open(c.overlay);
        Prefs::TiLiNum(c.stamina);
        press(c.overlay, replayButton(c.overlay));
        frames(1);
        EXPECT_EQ(Prefs::TiLiNum(), c.after);
        EXPECT_EQ(loads, c.replays ? std::vector<std::string>{"01_WhichDayStartScene"} : std::vector<std::string>{});
        if (!c.replays) {
            // The offer opens over the overlay, which stays; accepting it pays for the next try.
            EXPECT_TRUE(shown(kCanvas + "AddTiLiYNLayer"));
            EXPECT_TRUE(shown(replayButton(c.overlay)));
            tapUI(kCanvas + "AddTiLiYNLayer/panel/btnYes");
            EXPECT_FALSE(shown(kCanvas + "AddTiLiYNLayer"));
            EXPECT_EQ(Prefs::TiLiNum(), c.stamina + 20);
            press(c.overlay, replayButton(c.overlay));
            frames(1);
            EXPECT_EQ(Prefs::TiLiNum(), c.stamina + 15);
            EXPECT_EQ(loads, std::vector<std::string>{"01_WhichDayStartScene"});
        }
        EXPECT_EQ(gm->m_selectedLevel, 1);
    }
}

TEST_F(OverlayTest, TheStaminaOfferCanBeDeclinedAndIsCutAtTheCap) {
    tapUI(kCanvas + "TopBar/BtnAddTiLi");
    ASSERT_TRUE(shown(kCanvas + "AddTiLiYNLayer"));
    tapUI(kCanvas + "AddTiLiYNLayer/panel/btnNo");
    EXPECT_FALSE(shown(kCanvas + "AddTiLiYNLayer"));
    // Chosen so that the gift does not fit: 190 + 20 would be 210, and the cap cuts it to 200. The
    // label still shows the full +20 and not the 10 that were really added.
    Prefs::TiLiNum(190);
    tapUI(kCanvas + "TopBar/BtnAddTiLi");
    tapUI(kCanvas + "AddTiLiYNLayer/panel/btnYes");
    EXPECT_EQ(Prefs::TiLiNum(), 200);
    // The panel pops the change and then clears it.
    EXPECT_EQ(text(kCanvas + "TopBar/TiLiPanel/TiLiChange"), "+20");
    advance(1.5);
    EXPECT_EQ(text(kCanvas + "TopBar/TiLiPanel/TiLiChange"), "");
    EXPECT_EQ(text(kCanvas + "TopBar/TiLiPanel/TiLiNum"), "200");
}

// Days 20 and 40 are the ones whose clear goes through a comic; day 7 stands for an ordinary one.
// In each case the selected day moves on by one.
TEST_F(OverlayTest, NextLeadsToTheFollowingDayOrThroughTheChapterComic) {
    struct Case {
        int day;
        const char* scene;
        int selected;
        bool throughComic;
    };
    for (const Case& c : {Case{7, "01_WhichDayStartScene", 8, false}, Case{20, "00_OpenSceneSpine02", 21, true},
                          Case{40, "00_OpenSceneSpine03", 41, true}}) {
        SCOPED_TRACE("clear of day " + std::to_string(c.day));
        openDay();
        gm->m_selectedLevel = c.day;
        // Starts from the other value, so finding BackToMainScene afterwards proves that the
        // comic's path set it, and the ordinary day must leave it alone.
        gm->mSceneOfLast = GameManager::SceneOfLast::BackToWhichDayScene;
        open("clear");
        tapUI(kCanvas + "gameClearLayer/scene/btnNext");
        frames(1);
        EXPECT_EQ(loads, std::vector<std::string>{c.scene});
        EXPECT_EQ(gm->m_selectedLevel, c.selected);
        EXPECT_EQ(gm->mSceneOfLast == GameManager::SceneOfLast::BackToMainScene, c.throughComic);
    }
    // After a loss "next" goes one day on in the first chapter and back to day 20 in the second.
    for (auto [day, selected] : {std::pair{7, 8}, std::pair{20, 21}, std::pair{25, 20}}) {
        SCOPED_TRACE("loss of day " + std::to_string(day));
        openDay();
        gm->m_selectedLevel = day;
        open("lose");
        // The lose overlay does not show its next button, so there is nothing to tap and the
        // callback is called directly.
        find(kCanvas + "gameLoseLayer")->getComponent<GameLoseLayerController>()->callback_btnNext();
        frames(1);
        EXPECT_EQ(loads, std::vector<std::string>{"01_WhichDayStartScene"});
        EXPECT_EQ(gm->m_selectedLevel, selected);
    }
}

TEST_F(OverlayTest, StageButtonsGoBackToTheStageList) {
    for (const char* overlay : {"clear", "lose", "pause"}) {
        SCOPED_TRACE(overlay);
        openDay();
        gm->m_sceneType = GameManager::SceneType::scenetype01;
        open(overlay);
        const std::size_t since = mark();
        const std::string path = std::string(overlay) == "pause"   ? kCanvas + "pauseLayer/panel/btnStage"
                                 : std::string(overlay) == "clear" ? kCanvas + "gameClearLayer/scene/btnStage"
                                                                   : kCanvas + "gameLoseLayer/scene/btnStage";
        press(overlay, path);
        frames(1);
        EXPECT_EQ(loads, std::vector<std::string>{"01_MenuScene"});
        EXPECT_EQ(gm->m_sceneType, GameManager::SceneType::scenetype02);
        EXPECT_EQ(countLog(since, "clickedcallback_BtnStage"), 1);
    }
}

TEST_F(OverlayTest, ThePauseAsksOnceBeforeGivingTheDayUpAndAResultClosesTheQuestion) {
    for (const char* button : {"btnReplay", "btnStage"}) {
        SCOPED_TRACE(button);
        openDay();
        open("pause");
        const int stamina = Prefs::TiLiNum();
        tapUI(kCanvas + "pauseLayer/panel/" + button);
        ASSERT_TRUE(shown(kConfirm));
        EXPECT_EQ(text(kConfirm + "/panel/TipsText"), std::string(button) == "btnReplay"
                                                          ? "要重新开始这一天吗？会用掉 5 点体力。"
                                                          : "要离开这一天，回到选关吗？这一天的进度不会保留。");
        // No: the pause overlay as it was, the day and the stamina kept.
        tapUI(kConfirm + "/panel/btnNo");
        EXPECT_FALSE(shown(kConfirm));
        EXPECT_TRUE(shown(kCanvas + "pauseLayer"));
        EXPECT_EQ(Prefs::TiLiNum(), stamina);
        EXPECT_TRUE(loads.empty());
        // Closed with the overlay, it is not there when the overlay opens again.
        tapUI(kCanvas + "pauseLayer/panel/" + button);
        tapUI(kCanvas + "pauseLayer/panel/btnOk");  // under the question: not reached
        EXPECT_TRUE(shown(kConfirm));
        find(kCanvas + "pauseLayer")->setActive(false);
        open("pause");
        EXPECT_FALSE(shown(kConfirm));
        // A result that arrives while it is asked closes the question.
        tapUI(kCanvas + "pauseLayer/panel/" + button);
        gm->GameClear();
        frames(1);
        EXPECT_FALSE(shown(kConfirm));
        EXPECT_TRUE(loads.empty());
    }
}

// Calls the manager directly because open() would wait past the delay that is under test.
TEST_F(OverlayTest, ResultOverlaysShowTheirButtonsHalfASecondLate) {
    for (const char* overlay : {"clear", "lose"}) {
        SCOPED_TRACE(overlay);
        openDay();
        const std::string layer = kCanvas + (std::string(overlay) == "clear" ? "gameClearLayer" : "gameLoseLayer");
        const bool clear = std::string(overlay) == "clear";
        if (clear)
            gm->GameClear();
        else
            gm->GameLose(1, 2);
        EXPECT_TRUE(shown(layer));
        // The result overlay also takes away the stamina button of the top bar.
        EXPECT_FALSE(shown(kCanvas + "TopBar/BtnAddTiLi"));
        EXPECT_FALSE(shown(layer + "/scene/btnStage"));
        EXPECT_FALSE(shown(layer + "/scene/btnReplay"));
        advance(0.4);
        EXPECT_FALSE(shown(layer + "/scene/btnReplay"));
        // 0.55 s in all. Together with the check at 0.4 s this encloses the half second without
        // depending on an exact frame.
        advance(0.15);
        EXPECT_TRUE(shown(layer + "/scene/btnStage"));
        EXPECT_TRUE(shown(layer + "/scene/btnReplay"));
        // Only a clear offers the way to the next day; after a loss the button stays hidden even
        // when the others appear.
        EXPECT_EQ(shown(layer + "/scene/btnNext"), clear);
    }
    // The lose overlay's close button is there for the one day that shows it (a closed overlay leaves the day
    // locked, with only the top bar in reach); it only hides the overlay.
    EXPECT_FALSE(shown(kCanvas + "gameLoseLayer/scene/btnClose"));
    // Relies on the loop having ended with the lose case, whose overlay is still open. Changing
    // the order of the two would break this part.
    find(kCanvas + "gameLoseLayer/scene/btnClose")->setActive(true);
    const std::size_t since = mark();
    tapUI(kCanvas + "gameLoseLayer/scene/btnClose");
    EXPECT_FALSE(shown(kCanvas + "gameLoseLayer"));
    EXPECT_EQ(countLog(since, "clickedcallback_BtnClose"), 1);
    EXPECT_TRUE(loads.empty());
    // The day stays locked behind a closed overlay, and the top bar is still the way on: pause opens.
    days()->GameLock();
    frames(1);
    tapUI(kCanvas + "TopBar/btnPause");
    EXPECT_TRUE(shown(kCanvas + "pauseLayer"));
}

TEST_F(OverlayTest, TheWinningGirlIsGrownUpInTheSecondChapter) {
    // The two days on either side of the chapter border: 20 still plays the first clip and 21 the
    // second.
    for (auto [day, clip] : {std::pair{20, "girlWinGame"}, std::pair{21, "girlzzWinGame"}}) {
        SCOPED_TRACE(day);
        openDay();
        gm->m_selectedLevel = day;
        gm->GameClear();
        // Gives the animator time to start its clip and put a frame on the sprite before both are
        // read.
        frames(2);
        auto* girl = find(kCanvas + "gameClearLayer/scene/GirlWinGame");
        EXPECT_TRUE(girl->getComponent<eng::SpriteAnimator>()->isPlaying(clip));
        // It stands on the overlay: a sprite of the overlay's canvas, showing the clip's current frame.
        auto* sprite = girl->getComponent<eng::SpriteRenderer>();
        EXPECT_TRUE(sprite->onCanvas());
        ASSERT_NE(sprite->currentPicture(), nullptr);
        EXPECT_NE(sprite->currentPicture()->path.find("sprites/girl_win/"), std::string::npos);
    }
}

TEST_F(OverlayTest, TheAchievementWindowMarksOnlyTheFirstLossOfAStory) {
    // The key is made of the day and the story, here "1-1", and the answer is the achievement's
    // index as text. Every other key gets the reply for an unknown story.
    DataManager::achieveIndexOfLoseStory = [](const std::string& key) { return key == "1-1" ? "3" : "key is null"; };
    gm->GameLose(1, 1);
    const std::string window = kCanvas + "gameLoseLayer/scene/imgWindow";
    EXPECT_TRUE(shown(window + "/New"));
    EXPECT_EQ(text(window + "/Text"), "【没有软垫】落脚的地方还没铺好就把小猫逗下来，它只能结结实实地摔一跤。");
    // The first loss has recorded achievement 3, and this stored state is what the second loss
    // finds.
    EXPECT_EQ(data->getAchievementStateByIndex(3), "ul");
    // Reopens the day but keeps the stored achievements. The window therefore shows the same text
    // again, only without the mark for a new one.
    openDay();
    gm->GameLose(1, 1);
    EXPECT_FALSE(shown(window + "/New"));
    EXPECT_EQ(text(window + "/Text"), "【没有软垫】落脚的地方还没铺好就把小猫逗下来，它只能结结实实地摔一跤。");
}

TEST_F(OverlayTest, PauseShowsTheDayAndStopsNothing) {
    // Set before the pause opens; the label must follow the manager and not the day that was
    // loaded.
    gm->m_selectedLevel = 12;
    tapUI(kCanvas + "TopBar/btnPause");
    ASSERT_TRUE(shown(kCanvas + "pauseLayer"));
    frames(1);
    EXPECT_EQ(text(kCanvas + "pauseLayer/panel/DayIcon/Day"), "12");
    // A pan started before the pause goes on behind it.
    camera()->moveToRightScene();
    advance(0.6);
    // An exact comparison: the pan has to end on the pane's position itself and not just close to
    // it, even though the pause covers the day.
    EXPECT_EQ(camera()->transform()->position().x, 14.4f);
    tapUI(kCanvas + "pauseLayer/panel/btnOk");
    EXPECT_FALSE(shown(kCanvas + "pauseLayer"));
}

TEST_F(OverlayTest, TheTipsLayerStaysWhileOverwriting) {
    gm->GameTips("hello");
    ASSERT_TRUE(shown(kCanvas + "tipsLayer"));
    EXPECT_EQ(text(kCanvas + "tipsLayer/panel/TipsText"), "hello");
    auto* tips = find(kCanvas + "tipsLayer")->getComponent<tipsLayerController>();
    // While this flag is set the back button does nothing, so the same tap is made twice and only
    // the second one closes the layer.
    tips->isOverWrite = true;
    tapUI(kCanvas + "tipsLayer/panel/btnBack");
    EXPECT_TRUE(shown(kCanvas + "tipsLayer"));
    tips->isOverWrite = false;
    tapUI(kCanvas + "tipsLayer/panel/btnBack");
    EXPECT_FALSE(shown(kCanvas + "tipsLayer"));
}

}  // namespace
}  // namespace level_test
