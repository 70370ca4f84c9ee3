// The main menu and the level selection: the sliding layers, the day buttons on a fresh and on a played save, the
// cursor and the two-tap start, the stamina cost and the add-stamina offer, the skipped-day marks.
#include <gtest/gtest.h>

#include "game/core/prefs.h"
#include "game/core/project_page.h"
#include "game/menus/host_requests.h"
#include "game/menus/menu_scene_controller.h"
#include "game/menus/tip_image_controller.h"
#include "tests/game/menus/menus_fixture.h"

namespace menus_test {
namespace {

const std::string kMenu = "Canvas/MenuScene/";
const std::string kSelect = kMenu + "SelectLayer/";

// Drives the menu through taps and judges it by world positions, active objects, saved stamina and
// the scenes asked for.
class MenuTest : public MenusTest {
  protected:
    void openMenu() {
        load("01_MenuScene");
        // Drops the menu's own load, so that a test can compare the list with just the scenes its
        // taps ask for.
        loads.clear();
    }
    float x(const std::string& path) { return find(path)->transform()->position().x; }
    // Day numbers have two digits in the object names: 3 gives LevelBtn03 and 21 gives LevelBtn21.
    std::string button(int day) { return "LevelBtn" + std::string(day < 10 ? "0" : "") + std::to_string(day); }
    bool blue(int day) { return active(button(day) + "/Text_blue"); }
    bool grey(int day) { return active(button(day) + "/Text_gray"); }
    // Each chapter panel has a cursor of its own, so chapter 1 and chapter 2 can be checked
    // separately, even while their panels are off to the side.
    eng::Vec3 cursor(int chapter) {
        return find(kSelect + "PanelButtonChapter0" + std::to_string(chapter) + "/Grid/Cursor")
            ->transform()
            ->position();
    }
    eng::Vec3 posOf(int day) { return find(button(day))->transform()->position(); }
    // Front layer → level selection → a chapter panel.
    void openChapter(int chapter) {
        tap("btnStart");
        // Both waits must outlast a slide of about a second, since the blocker is up until the
        // layers stop.
        advance(1.05);
        tap("btnChapter" + std::to_string(chapter));
        advance(1.05);
    }
};

TEST_F(MenuTest, LayersSlideEightUnitsBehindABlockerThatLiftsWhenTheyStop) {
    openMenu();
    EXPECT_NEAR(x(kMenu + "MainLayer"), 0, 1e-3);
    EXPECT_NEAR(x(kMenu + "SelectLayer"), 8, 1e-3);
    EXPECT_NEAR(x(kMenu + "AchievementLayer"), -8, 1e-3);
    tap("btnStart");
    EXPECT_TRUE(active(kMenu + "blockLayer"));
    // 0.9 and then 0.15 seconds bracket the end of the slide: the blocker must still be there
    // before it and be gone after it.
    advance(0.9);
    EXPECT_TRUE(active(kMenu + "blockLayer"));
    advance(0.15);
    EXPECT_FALSE(active(kMenu + "blockLayer"));
    EXPECT_NEAR(x(kMenu + "SelectLayer"), 0, 1e-3);
    // Both layers move the same way by 8 units: the selection goes from 8 to 0 while the front
    // layer goes from 0 to -8.
    EXPECT_NEAR(x(kMenu + "MainLayer"), -8, 1e-3);

    // Into chapter 1 and all the way back out, then in again: the chooser is where it was.
    tap("btnChapter1");
    advance(1.05);
    EXPECT_NEAR(x(kSelect + "PanelButtonChapter01"), 0, 1e-3);
    // Despite its name this panel is the chapter chooser: it stands at 0 when the selection opens
    // and makes way for the chapter that is picked.
    EXPECT_NEAR(x(kSelect + "PanelButtonChapter03"), -8, 1e-3);
    EXPECT_NEAR(x("m_ActorChongwu"), 2.6, 1e-3);
    // The same button goes back one step at a time, first from the chapter to the chooser and then
    // from the chooser to the front layer.
    tap("btnTop");
    advance(1.05);
    EXPECT_NEAR(x(kSelect + "PanelButtonChapter03"), 0, 1e-3);
    EXPECT_NEAR(x(kSelect + "PanelButtonChapter01"), 8, 1e-3);
    tap("btnTop");
    advance(1.05);
    EXPECT_NEAR(x(kMenu + "MainLayer"), 0, 1e-3);
    tap("btnStart");
    advance(1.05);
    EXPECT_NEAR(x(kSelect + "PanelButtonChapter03"), 0, 1e-3);

    // The achievement screen lies on the other side.
    tap("btnTop");
    advance(1.05);
    tap("btnAchievement");
    advance(1.05);
    EXPECT_NEAR(x(kMenu + "AchievementLayer"), 0, 1e-3);
    tap("btnAchieveTop");
    advance(1.05);
    EXPECT_NEAR(x(kMenu + "MainLayer"), 0, 1e-3);
}

// Where the centre of a UI element is on the screen, as a share of the screen's width.
TEST_F(MenuTest, EveryLayerLandsInTheMiddleWhicheverShapeTheScreenHasOrTakesOnTheWay) {
    auto across = [&](const std::string& path) {
        eng::GameObject* g = find(path);
        eng::Canvas* canvas = world().find("Main Camera/Canvas")->getComponent<eng::Canvas>();
        canvas->layout();
        eng::Vec3 c[4];
        static_cast<eng::RectTransform*>(g->transform())->worldCorners(c);
        return canvas->worldToScreen((c[0] + c[2]) * 0.5f).x / backend().screenSize().x;
    };
    const eng::Vec2 shapes[] = {{450, 800}, {450, 1050}, {600, 800}};
    for (const eng::Vec2 first : shapes)
        for (const eng::Vec2 then : shapes) {
            SCOPED_TRACE(std::to_string(first.x) + "x" + std::to_string(first.y) + " then " + std::to_string(then.x) +
                         "x" + std::to_string(then.y));
            backend().setScreenSize(first);
            openMenu();
            tap("btnStart");
            advance(0.5);
            backend().setScreenSize(then);  // half way
            advance(0.55);
            EXPECT_NEAR(across(kSelect + "PanelButtonChapter03"), 0.5, 1e-3);
            EXPECT_FLOAT_EQ(eng::Camera::main()->orthographicSize, then.x / then.y < 0.5f ? 7.2f : 6.4f);
            tap("btnChapter1");
            advance(1.05);
            EXPECT_NEAR(across(kSelect + "PanelButtonChapter01"), 0.5, 1e-3);
            backend().setScreenSize(first);
            tap("btnTop");
            advance(1.05);
            tap("btnTop");
            advance(1.05);
            EXPECT_NEAR(across(kMenu + "MainLayer"), 0.5, 1e-3);
            // The right-hand column is on the screen, whole.
            for (const char* b : {"btnFeatured", "btnEnding", "btnAbout"})
                EXPECT_LT(across(kMenu + "MainLayer/" + b), 0.95) << b;
            tap("btnAchievement");
            advance(1.05);
            EXPECT_NEAR(across(kMenu + "AchievementLayer"), 0.5, 1e-3);
        }
    backend().setScreenSize({450, 800});
}

TEST_F(MenuTest, ComingBackFromADayOpensOnItsChapterWithoutStartingTheMusic) {
    struct Case {
        int day;
        const char* inView;  // under the level selection
    };
    for (const Case c :
         {Case{7, "PanelButtonChapter01"}, Case{25, "PanelButtonChapter02"}, Case{0, "PanelButtonChapter03"}}) {
        SCOPED_TRACE(c.day);
        gm().m_selectedLevel = c.day;
        gm().m_sceneType = GameManager::SceneType::scenetype02;
        openMenu();
        advance(1.05);
        EXPECT_NEAR(x(kMenu + "SelectLayer"), 0, 1e-3);
        EXPECT_NEAR(x(kSelect + c.inView), 0, 1e-3);
        EXPECT_FALSE(world().find("SoundManager/bmgSource")->getComponent<eng::AudioSource>()->isPlaying());
        if (c.day == 0) continue;
        // Its back button leads to the chapter chooser.
        tap("btnTop");
        advance(1.05);
        EXPECT_NEAR(x(kSelect + "PanelButtonChapter03"), 0, 1e-3);
        EXPECT_NEAR(x("m_ActorChongwu"), 10.6, 1e-3);  // the pet has walked back out
    }
    gm().m_sceneType = GameManager::SceneType::scenetype01;
    openMenu();
    EXPECT_TRUE(world().find("SoundManager/bmgSource")->getComponent<eng::AudioSource>()->isPlaying());
}

TEST_F(MenuTest, EachChapterPreviewsItsNextDayAndItsCardCountsTheDaysCleared) {
    for (int day : {1, 2, 21}) dm().ClearLevel(day);  // days 3 and 22 come next
    openMenu();
    const auto preview = [&](int chapter) {
        return find(kSelect + "PanelButtonChapter0" + std::to_string(chapter) + "/Preview/Picture")
            ->getComponent<eng::Image>()
            ->sprite;
    };
    const auto& pictures =
        find(kSelect + "PanelButtonChapter01/Preview/Picture")->getComponent<TipImageController>()->mListSprite;
    ASSERT_GE(pictures.size(), 22u);
    EXPECT_EQ(preview(1), pictures[2]);
    EXPECT_EQ(preview(2), pictures[21]);
    EXPECT_EQ(text(kSelect + "PanelButtonChapter03/btnChapter1/Progress"), "2 / 20");
    EXPECT_EQ(text(kSelect + "PanelButtonChapter03/btnChapter2/Progress"), "1 / 20");
}

TEST_F(MenuTest, AFreshSaveOpensDays1And21AndPutsTheCursorOnDay21) {
    openMenu();
    for (int day = 1; day <= 40; ++day) {
        const bool open = day == 1 || day == 21;
        EXPECT_EQ(blue(day), open) << day;
        EXPECT_EQ(grey(day), !open) << day;
    }
    EXPECT_LT(eng::distance(cursor(2), posOf(21)), 1e-3f);
    // No day of chapter 1 is preselected on a fresh save: its cursor rests more than a unit away
    // from each of the 20 buttons.
    for (int day = 1; day <= 20; ++day) EXPECT_GT(eng::distance(cursor(1), posOf(day)), 1) << day;
}

TEST_F(MenuTest, Day21StartsWithOneTapThroughItsComicAndCostsFiveStamina) {
    // The list counts from 0, so day 21 is entry 20.
    gm().m_list_sSceneName[20] = "Day01";  // a day 21 to start, whichever days are built
    openMenu();
    openChapter(2);
    const std::size_t mark = eng::Log::nextIndex();
    // One tap is enough because the cursor already stands on day 21; elsewhere the first tap only
    // moves it there.
    tap(button(21));
    EXPECT_TRUE(logged(mark, "clicked level is :21"));
    EXPECT_EQ(Prefs::TiLiNum(), 95);
    EXPECT_EQ(gm().m_selectedLevel, 21);
    // Tells the comic where to go when it ends: on to the day-start scene instead of back to the
    // menu.
    EXPECT_EQ(gm().mSceneOfLast, GameManager::SceneOfLast::BackToWhichDayScene);
    EXPECT_EQ(loads, std::vector<std::string>{"00_OpenSceneSpine02"});
}

TEST_F(MenuTest, AnyOtherOpenDayNeedsASecondTapAndItsComicPlaysOnlyOnce) {
    dm().ClearLevel(1);  // day 2 open
    // Clearing a day opens the next one, so day 22 becomes the highest open day and takes the
    // cursor of chapter 2 from day 21.
    dm().ClearLevel(21);
    openMenu();
    EXPECT_LT(eng::distance(cursor(2), posOf(22)), 1e-3f);  // the highest open day
    openChapter(1);
    tap(button(3));  // locked: nothing at all
    EXPECT_GT(eng::distance(cursor(1), posOf(3)), 1);
    tap(button(1));
    EXPECT_LT(eng::distance(cursor(1), posOf(1)), 1e-3f);
    // The first tap on an open day only moves the cursor; the stamina is taken and a scene asked
    // for on the second.
    EXPECT_EQ(Prefs::TiLiNum(), 100);
    EXPECT_TRUE(loads.empty());
    tap(button(1));
    EXPECT_EQ(Prefs::TiLiNum(), 95);
    EXPECT_EQ(loads, std::vector<std::string>{"00_OpenSceneSpine01"});
    // A comic counts as played once its scene has started, so it gets another frame before the
    // menu is loaded again.
    frames(1);

    // Comic 1 has been seen: the next start of day 1 goes straight to the day-start scene.
    openMenu();
    openChapter(1);
    // Two taps are needed again, because the cursor's move to day 1 is not kept when the menu is
    // reloaded.
    tap(button(1));
    tap(button(1));
    EXPECT_EQ(loads, std::vector<std::string>{"01_WhichDayStartScene"});
    EXPECT_EQ(gm().m_selectedLevel, 1);
}

TEST_F(MenuTest, WithTooLittleStaminaTheSecondTapOffersStaminaAndLoadsNothing) {
    gm().m_list_sSceneName[20] = "Day01";
    Prefs::TiLiNum(4);
    openMenu();
    openChapter(2);
    EXPECT_FALSE(active(kMenu + "AddTiLiYNLayer"));
    tap(button(21));
    EXPECT_TRUE(active(kMenu + "AddTiLiYNLayer"));
    EXPECT_EQ(text(kMenu + "AddTiLiYNLayer/panel/TipsText"), "体力不够了。要领取 20 点体力吗？");  // as in a day
    EXPECT_EQ(Prefs::TiLiNum(), 4);
    EXPECT_TRUE(loads.empty());
    // Accepted: 20 stamina, the offer closes, and the day starts with the cursor still on it.
    tap(kMenu + "AddTiLiYNLayer/panel/btnYes");
    EXPECT_FALSE(active(kMenu + "AddTiLiYNLayer"));
    EXPECT_EQ(Prefs::TiLiNum(), 24);
    tap(button(21));
    EXPECT_EQ(Prefs::TiLiNum(), 19);
    EXPECT_EQ(loads, std::vector<std::string>{"00_OpenSceneSpine02"});
}

TEST_F(MenuTest, ADayWithoutASceneIsNotStartedAndCostsNothing) {
    // Entry 0 is day 1. The name matches no scene, so the day is open but cannot be started.
    gm().m_list_sSceneName[0] = "no_such_day";
    openMenu();
    openChapter(1);
    const std::size_t mark = eng::Log::nextIndex();
    tap(button(1));
    tap(button(1));
    EXPECT_TRUE(logged(mark, "day 1 cannot be started yet: it has no scene"));
    // The scene must be checked before the stamina is taken and before the day's comic is asked
    // for, or the player would pay for nothing.
    EXPECT_EQ(Prefs::TiLiNum(), 100);
    EXPECT_TRUE(loads.empty());
}

TEST_F(MenuTest, SkippedDaysCarryTheirMarkOnTheirChapterPanel) {
    // A tips state of -1 stands for a skipped day. One is set in each chapter, and the untouched
    // days 1, 21 and 40 must stay unmarked.
    dm().setTipsState(3, -1);
    dm().setTipsState(25, -1);
    dm().setTipsState(4, 0);  // every hint seen, not skipped
    openMenu();
    for (int day : {1, 3, 4, 21, 25, 40}) EXPECT_EQ(active(button(day) + "/Skipped"), day == 3 || day == 25) << day;
}

TEST_F(MenuTest, TheDayStartSceneShowsTheDayAndLoadsItAfterThreeSeconds) {
    // Day 7 is entry 6; it borrows the scene of day 1, so the test does not depend on day 7 having
    // one.
    gm().m_list_sSceneName[6] = "Day01";
    gm().m_selectedLevel = 7;
    load("01_WhichDayStartScene");
    loads.clear();
    EXPECT_EQ(text("m_whichday"), "7");
    const auto* picture = find("Board/Picture")->getComponent<eng::Image>();
    EXPECT_EQ(picture->sprite, "daytips/day_07.svg");
    advance(2.9);
    EXPECT_TRUE(loads.empty());
    // Brings the total to 3.05 seconds, just past the limit, after 2.9 seconds have shown that
    // nothing loads early.
    advance(0.15);
    EXPECT_EQ(loads, std::vector<std::string>{"Day01"});
}

// A replay of the ending day comes to the day card with no day to open: day 0 from the menu, day 41 once the last
// day's next has played the last comic. Either goes back to the level selection, never waits on the card for good.
TEST_F(MenuTest, ADayCardWithoutADayGoesBackToTheLevelSelection) {
    for (int day : {0, 41}) {
        SCOPED_TRACE(day);
        gm().m_selectedLevel = day;
        load("01_WhichDayStartScene");
        loads.clear();
        advance(3.2);
        EXPECT_EQ(loads, std::vector<std::string>{"01_MenuScene"});
    }
}

TEST_F(MenuTest, TheSettingsAndPanelsOpenAndCloseAndTheMusicSliderSetsTheVolume) {
    openMenu();
    tap("btnSetting");
    ASSERT_TRUE(active(kMenu + "SettingLayer"));
    auto* slider = find(kMenu + "SettingLayer/Panel/MusicSlider")->getComponent<eng::Slider>();
    slider->setValue(0.25f);
    EXPECT_FLOAT_EQ(world().find("SoundManager/bmgSource")->getComponent<eng::AudioSource>()->volume, 0.25f);
    tap(kMenu + "SettingLayer/Panel/btnYinsi");
    EXPECT_TRUE(active(kMenu + "YinSiPanel"));
    tap(kMenu + "YinSiPanel/Panel/btnClose");
    EXPECT_FALSE(active(kMenu + "YinSiPanel"));
    tap(kMenu + "SettingLayer/Panel/btnBack");
    EXPECT_FALSE(active(kMenu + "SettingLayer"));

    ProjectPage::address() = "https://catdays.test/";
    openMenu();
    auto* cat = world().find("catobj")->getComponent<eng::SpriteRenderer>();
    tap("btnFeatured");
    EXPECT_TRUE(active(kMenu + "moregamepanel"));
    EXPECT_EQ(cat->sortingOrder, 0);
    tap(kMenu + "moregamepanel/Panel/btnClose");
    EXPECT_FALSE(active(kMenu + "moregamepanel"));
    EXPECT_EQ(cat->sortingOrder, 1);
    ProjectPage::address().clear();
}

// Every button that leads to the project's page opens it and says so on the screen; a build without a page hides
// them (and the featured panel, which would hold nothing else), and "More apps" asks a phone's host, so the desktop
// does not show it.
TEST_F(MenuTest, ThePageButtonsOpenTheProjectsPageAndSaySoOrAreHiddenWithoutOne) {
    struct Case {
        const char* scene;
        const char* button;
        const char* before;  // a button that opens the panel it is on, or null
    };
    const Case cases[] = {{"01_MenuScene", "btnFeatured", nullptr},
                          {"01_MenuScene", "moregamepanel/Panel/btnSite", "btnFeatured"},
                          {"00_TheManhuaScene", "btnRate", nullptr},
                          {"00_TheManhuaScene", "btnFeedback", nullptr},
                          {"00_TheAboutUsScene", "btnPage", nullptr}};
    for (const std::string page : {"", "https://catdays.test/"}) {
        ProjectPage::address() = page;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.button) + " with the page \"" + page + "\"");
            load(c.scene);
            if (c.before && !page.empty()) tap(c.before);
            ASSERT_NE(world().findAny(c.button), nullptr);
            EXPECT_EQ(active(c.button), !page.empty());
            if (page.empty()) continue;
            const std::size_t mark = eng::Log::nextIndex();
            tap(c.button);
            if (std::string(c.button) == "btnFeatured") {
                EXPECT_TRUE(active("moregamepanel"));
                EXPECT_FALSE(active("moregamepanel/Panel/btnTuvo")) << "More apps, on the desktop";
                continue;
            }
            EXPECT_TRUE(logged(mark, "open url: " + page));
            EXPECT_EQ(text("NoticeBanner/NoticeCanvas/Panel"), "已在浏览器中打开：" + page);
        }
        // A rating is the phone's host's to ask for; without one, it is the project's page too.
        const std::size_t mark = eng::Log::nextIndex();
        rateController rate;
        rate.rateme();
        EXPECT_TRUE(logged(mark, page.empty() ? "project page: this build names none" : "open url: " + page));
        EXPECT_FALSE(logged(mark, "host request"));
    }
    ProjectPage::address().clear();
}

TEST_F(MenuTest, TheStoryButtonsOpenTheirScenes) {
    const std::pair<const char*, const char*> buttons[] = {{"btnHelp", "00_TheHelpSceneSpine"},
                                                           {"btnComic", "00_TheManhuaScene"},
                                                           {"btnEnding", "03_EndScene"},
                                                           {"btnAbout", "00_TheAboutUsScene"},
                                                           {"btnIntro", "Day00"}};
    for (auto [button, to] : buttons) {
        // The tap of the previous round has left the menu, so each round loads it again and starts
        // with an empty list of scenes.
        openMenu();
        tap(button);
        EXPECT_EQ(loads, std::vector<std::string>{to}) << button;
    }
}

}  // namespace
}  // namespace menus_test
