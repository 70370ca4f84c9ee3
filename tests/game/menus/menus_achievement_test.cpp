// Lose stories and achievements: the "AchieveAndLose" table, the unlock on a loss with its new-mark, and the
// menu's achievement screen (grid states, detail view, hint offer, red dot and count label).
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/io/assets.h"
#include "game/core/localization.h"
#include "game/menus/achieve_and_lose_manager.h"
#include "game/menus/game_lose_data_controller.h"
#include "tests/game/menus/menus_fixture.h"

namespace menus_test {
namespace {

// Every lose story a day can play: day → its story numbers.
const std::map<int, std::vector<int>> kLoseStories = {
    {2, {1}},           {3, {1, 2, 3, 4}}, {4, {1}},     {5, {1}},           {6, {1, 2}},        {7, {1, 2, 3, 4}},
    {8, {1}},           {9, {1}},          {10, {1}},    {11, {1, 2, 3, 4}}, {12, {1, 2, 3}},    {13, {1}},
    {14, {1, 2}},       {15, {1, 2, 3}},   {16, {1}},    {17, {1}},          {18, {1, 2, 3, 4}}, {19, {1, 2, 3}},
    {20, {1, 2, 3, 4}}, {21, {1}},         {22, {1}},    {23, {1}},          {24, {1, 2}},       {25, {1, 2}},
    {26, {1, 2, 3}},    {28, {1, 2}},      {29, {1, 2}}, {30, {1, 2, 3}},    {31, {1}},          {32, {1}},
    {33, {1}},          {34, {1}},         {35, {1, 2}}, {37, {1, 2}},       {38, {1, 2}},       {39, {1, 2, 3, 4, 5}},
    {40, {1, 2, 3, 4}}};

// Looks up each story of kLoseStories in the real "AchieveAndLose" table under a "day-story" key,
// such as "3-4" for story 4 of day 3. The two sets drop duplicates, so their sizes count distinct
// stories and distinct achievement numbers.
TEST(AchieveAndLoseTable, EveryLoseStoryHasALineAndEveryAchievementAStory) {
    // A plain TEST has no MenusTest::SetUp to set the asset root, so the table could not be relied
    // on to load without this line.
    eng::Assets::setRoot(CATDAYS_ASSET_DIR);
    const auto text = eng::TextResource::load("AchieveAndLose");
    ASSERT_TRUE(text);
    const AchieveAndLoseManager table(*text);
    std::set<std::string> stories;
    std::set<int> achievements;
    for (const auto& [day, list] : kLoseStories)
        for (int story : list) {
            const std::string key = std::to_string(day) + "-" + std::to_string(story);
            stories.insert(key);
            const std::string index = table.GetValue(key);
            // GetValue answers an unknown key with this text instead of failing. The assertion has
            // to stop the test here, because std::stoi throws on text that does not start with a
            // number.
            ASSERT_NE(index, "key is null") << key;
            const int i = std::stoi(index);
            EXPECT_TRUE(i >= 1 && i <= 50) << key << " → " << index;
            achievements.insert(i);
        }
    EXPECT_EQ(stories.size(), 78u);
    // The loop has already found all 78 listed keys, so an equal size proves that the table holds
    // no further line.
    EXPECT_EQ(table.dic.size(), 78u) << "a line for a story no day plays";
    // Together with the range check in the loop, 50 distinct values mean that each number from 1
    // to 50 is reached by at least one story.
    EXPECT_EQ(achievements.size(), 50u);
}

TEST(AchieveAndLoseTable, ReadsTheFirstTwoFieldsAndSkipsBrokenLines) {
    // One input holds the awkward cases: a Windows line end, which must not stay on the value "1",
    // a third field, a line without a comma, an empty line and a repeated key. Only 2-1, 7-2 and
    // 3-1 remain.
    const AchieveAndLoseManager table("2-1,1\r\n7-2,7,ignored\nno comma here\n\n7-2,9\n3-1,2");
    EXPECT_EQ(table.GetValue("2-1"), "1");
    EXPECT_EQ(table.GetValue("7-2"), "7");  // the repeat is skipped
    EXPECT_EQ(table.GetValue("3-1"), "2");
    EXPECT_EQ(table.GetValue("no comma here"), "key is null");
    EXPECT_EQ(table.dic.size(), 3u);
}

// Reads achievements from three sides: the saved state, the lose overlay of a day and the menu's
// grid. The saved state is "l" while locked, "ul" once unlocked but not yet looked at, and "r"
// after its detail view was opened.
class AchievementTest : public MenusTest {
  protected:
    std::string state(int i) { return dm().getAchievementStateByIndex(i); }
    // A day scene with the shell's lose overlay, lost with a story.
    void loseInADay(int day, int story) {
        // Loading the scene afresh removes the overlay of an earlier loss, while the saved
        // achievement states carry over. That lets a test lose twice and compare the new-marks.
        load("test_day");
        gm().GameLose(day, story);
        frames(1);
    }
    bool windowNewMark() { return active("Main Camera/Canvas/gameLoseLayer/scene/imgWindow/New"); }
    std::string windowText() { return text("Main Camera/Canvas/gameLoseLayer/scene/imgWindow/Text"); }

    const std::string kMenu = "Canvas/MenuScene/";
    void openAchievements() {
        load("01_MenuScene");
        tap("btnAchievement");
        // Outlasts the slide to the achievement screen, so that the next tap meets a screen at
        // rest and no blocker.
        advance(1.05);
    }
    std::string cell(int i) { return kMenu + "AchievementLayer/contentList/btnAchieve" + std::to_string(i); }
    bool cellLocked(int i) { return active(cell(i) + "/ImageShow/ImageContent/Lock"); }
    bool cellNew(int i) { return active(cell(i) + "/ImageShow/ImageNew"); }
    bool cellGrey(int i) { return find(cell(i) + "/ImageShow/ImageContent")->getComponent<eng::Image>()->grey; }
    // The red dot is shown and hidden through its alpha, 1 or 0, so checking whether its object is
    // active would not tell the two apart.
    float redDotAlpha() {
        return find(kMenu + "MainLayer/btnAchievement/ImageRedPoint")->getComponent<eng::Image>()->color.a;
    }
};

TEST_F(AchievementTest, TheFirstLossOfAStoryShowsTheNewMarkAndLaterLossesDoNot) {
    const std::string info7 = LocalizationManager::GetInstance().GetValue("AchieveInfo_007");
    loseInADay(7, 2);
    ASSERT_TRUE(active("Main Camera/Canvas/gameLoseLayer"));
    EXPECT_TRUE(windowNewMark());
    EXPECT_EQ(windowText(), info7);
    EXPECT_EQ(state(7), "ul");
    // Moves the state off "ul", so that the check after the second loss proves that the loss wrote
    // it again.
    dm().setAchieveStateByAchieveIndex(7, "r");  // looked at in the menu
    loseInADay(7, 2);
    EXPECT_FALSE(windowNewMark());
    EXPECT_EQ(state(7), "ul");  // new again on the achievement screen
    // Another story of the same achievement (2-1 and 3-4 both lead to achievement 1).
    loseInADay(2, 1);
    EXPECT_TRUE(windowNewMark());
    loseInADay(3, 4);
    // This time the achievement was still "ul" before the loss, where 7 was "r". Neither brings
    // the mark back: it belongs to the first unlock of the achievement, not to each new story.
    EXPECT_FALSE(windowNewMark());
    EXPECT_EQ(state(1), "ul");
}

TEST_F(AchievementTest, AStoryWithoutALineStillEndsTheDayWithItsOverlayAndALogLine) {
    // Taken before the loss, so that only lines logged from here on can satisfy the check below.
    const std::size_t mark = eng::Log::nextIndex();
    const std::string before = dm().getValueFromLocal("k_a");
    loseInADay(1, 1);  // day 1 has no lose story
    EXPECT_TRUE(active("Main Camera/Canvas/gameLoseLayer"));
    EXPECT_TRUE(logged(mark, "no achievement for lose story 1-1"));
    // A story without a table line must leave the value saved under this key exactly as it was.
    EXPECT_EQ(dm().getValueFromLocal("k_a"), before);
}

TEST_F(AchievementTest, TheGridShowsLockedNewAndSeenAchievementsAndTheDetailViewMarksThemSeen) {
    // Sets up one cell of each kind before the menu opens: 1 stays locked as on a fresh save, 2 is
    // new and 3 is seen.
    dm().setAchieveStateByAchieveIndex(2, "ul");
    dm().setAchieveStateByAchieveIndex(3, "r");
    openAchievements();
    EXPECT_EQ(text(cell(2) + "/ImageShow/textNum"), "2");
    EXPECT_TRUE(cellLocked(1));
    EXPECT_TRUE(cellGrey(1));
    EXPECT_FALSE(cellNew(1));
    EXPECT_FALSE(cellLocked(2));
    EXPECT_FALSE(cellGrey(2));
    EXPECT_TRUE(cellNew(2));
    EXPECT_FALSE(cellLocked(3));
    EXPECT_FALSE(cellNew(3));
    EXPECT_EQ(find(cell(2) + "/ImageShow/ImageContent")->getComponent<eng::Image>()->sprite, "achieve/achieve_002.svg");
    // The label counts unlocked achievements whether seen or not, here 2 and 3. The red dot needs
    // a new one, here only 2.
    EXPECT_EQ(text(kMenu + "MainLayer/btnAchievement/TextAchievementNum"), "2");
    EXPECT_FLOAT_EQ(redDotAlpha(), 1);

    tap(cell(2));
    const std::string detail = kMenu + "DetailAchievementLayer";
    ASSERT_TRUE(active(detail));
    EXPECT_EQ(text(detail + "/Panel/Text"), LocalizationManager::GetInstance().GetValue("AchieveInfo_002"));
    // The view still shows the new-mark although opening it has already saved the state as "r", so
    // the mark must follow the state from before the tap.
    EXPECT_TRUE(active(detail + "/Panel/New"));
    EXPECT_FALSE(active(detail + "/Panel/Picture/Lock"));
    EXPECT_EQ(state(2), "r");
    tap(detail + "/Panel/btnClose");
    EXPECT_FALSE(active(detail));
    EXPECT_FALSE(cellNew(2));
    EXPECT_FLOAT_EQ(redDotAlpha(), 1);  // refreshed when the player leaves the screen
    tap("btnAchieveTop");
    // Checked before the slide has finished: the dot is refreshed as the player leaves, not on
    // arrival at the front layer.
    EXPECT_FLOAT_EQ(redDotAlpha(), 0);
    advance(1.05);
    // Seen ones open without a new-mark.
    tap("btnAchievement");
    advance(1.05);
    tap(cell(3));
    EXPECT_FALSE(active(detail + "/Panel/New"));
}

// Tries both answers on two different locked cells: No on 5 closes the offer and opens nothing,
// Yes on 9 opens the detail view.
TEST_F(AchievementTest, ALockedAchievementOffersItsHintAndYesShowsItGreyWithoutUnlockingIt) {
    openAchievements();
    const std::string yn = kMenu + "tipsYNLayer";
    tap(cell(5));
    ASSERT_TRUE(active(yn));
    EXPECT_EQ(text(yn + "/scene/imgWindow/Text"), LocalizationManager::GetInstance().GetValue("GetHelpTipsOfAchieve"));
    tap(yn + "/scene/btnNo");
    EXPECT_FALSE(active(yn));
    EXPECT_FALSE(active(kMenu + "DetailAchievementLayer"));

    tap(cell(9));
    tap(yn + "/scene/btnOk");
    EXPECT_FALSE(active(yn));
    const std::string detail = kMenu + "DetailAchievementLayer";
    ASSERT_TRUE(active(detail));
    EXPECT_EQ(text(detail + "/Panel/Text"), LocalizationManager::GetInstance().GetValue("AchieveInfo_009"));
    EXPECT_TRUE(find(detail + "/Panel/Picture")->getComponent<eng::Image>()->grey);
    EXPECT_TRUE(active(detail + "/Panel/Picture/Lock"));
    EXPECT_FALSE(active(detail + "/Panel/New"));
    // Taking the hint shows the text but saves nothing, so the cell stays locked and the count
    // below stays at 0.
    EXPECT_EQ(state(9), "l");
    tap(detail + "/Panel/btnClose");
    EXPECT_TRUE(cellLocked(9));
    EXPECT_EQ(text(kMenu + "MainLayer/btnAchievement/TextAchievementNum"), "0");
}

}  // namespace
}  // namespace menus_test
