// The comic scenes and the gallery: where each comic goes when it ends or is skipped, the played marks, and the
// gallery's refusal of a comic not yet played.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/level/tips_layers.h"
#include "game/menus/comic_scene_controllers.h"
#include "tests/game/menus/menus_fixture.h"

namespace menus_test {
namespace {

using SceneOfLast = GameManager::SceneOfLast;
using SceneType = GameManager::SceneType;

struct Route {
    const char* comic;  // the comic's scene
    SceneOfLast from;
    bool skip;  // left by the skip button rather than its timer
    const char* to;
    SceneType menuOpensOn;
};
void PrintTo(const Route& r, std::ostream* os) { *os << r.comic << (r.skip ? " skipped" : "") << " to " << r.to; }

class ComicRoutingTest : public MenusTest, public ::testing::WithParamInterface<Route> {};

TEST_P(ComicRoutingTest, RoutesByWhereThePlayerCameFrom) {
    const Route r = GetParam();
    gm().mSceneOfLast = r.from;
    gm().m_sceneType = SceneType::scenetype01;
    load(r.comic);
    loads.clear();
    const float length = world().find("Comic")->getComponent<SpineSceneController>()
                             ? world().find("Comic")->getComponent<SpineSceneController>()->waittime
                             : world().find("Comic")->getComponent<SpineEnd2SceneController>()->waittime;
    if (r.skip) {
        advance(1);
        tap("btnSkip");
    } else {
        advance(length - 0.1);
        EXPECT_TRUE(loads.empty()) << "left before the comic's end";
        advance(0.2);
    }
    ASSERT_EQ(loads, std::vector<std::string>{r.to});
    EXPECT_EQ(gm().m_sceneType, r.menuOpensOn);
    // Nothing of the comic fires later: its timer died with the skip or the scene (the scene it went to may go on).
    advance(length + 1);
    EXPECT_EQ(std::count(loads.begin(), loads.end(), r.to), 1);
}

constexpr const char* kChapterComic = "00_OpenSceneSpine01";  // SpineSceneController
constexpr const char* kLastComic = "00_OpenSceneSpine03";     // SpineEnd2SceneController

INSTANTIATE_TEST_SUITE_P(
    BothControllers, ComicRoutingTest,
    ::testing::Values(
        Route{kChapterComic, SceneOfLast::BackToWhichDayScene, false, "01_WhichDayStartScene", SceneType::scenetype01},
        Route{kChapterComic, SceneOfLast::BackToManhuaScene, false, "00_TheManhuaScene", SceneType::scenetype01},
        Route{kChapterComic, SceneOfLast::BackToMainScene, false, "01_MenuScene", SceneType::scenetype02},
        Route{kChapterComic, SceneOfLast::BackToWhichDayScene, true, "01_WhichDayStartScene", SceneType::scenetype01},
        Route{kChapterComic, SceneOfLast::BackToManhuaScene, true, "00_TheManhuaScene", SceneType::scenetype01},
        Route{kChapterComic, SceneOfLast::BackToMainScene, true, "01_MenuScene", SceneType::scenetype02},
        Route{"00_OpenSceneSpine02", SceneOfLast::BackToMainScene, false, "01_MenuScene", SceneType::scenetype02},
        Route{kLastComic, SceneOfLast::BackToWhichDayScene, false, "01_WhichDayStartScene", SceneType::scenetype01},
        Route{kLastComic, SceneOfLast::BackToManhuaScene, false, "00_TheManhuaScene", SceneType::scenetype01},
        Route{kLastComic, SceneOfLast::BackToMainScene, false, "00_TheAboutUsScene", SceneType::scenetype01},
        Route{kLastComic, SceneOfLast::BackToWhichDayScene, true, "01_WhichDayStartScene", SceneType::scenetype01},
        Route{kLastComic, SceneOfLast::BackToManhuaScene, true, "00_TheManhuaScene", SceneType::scenetype01},
        Route{kLastComic, SceneOfLast::BackToMainScene, true, "00_TheAboutUsScene", SceneType::scenetype01}));

using ComicTest = MenusTest;

// A panel fades in with its background; each prop on it shows on its own cue, not with the panel: none shows early,
// as the standing girl did beside the girl still crawling under the sofa.
TEST_F(ComicTest, PropsShowOnTheirOwnCuesNotWithTheirPanel) {
    struct Prop {
        const char* comic;
        const char* path;
        float hidden, shown;  // seconds into the comic: still invisible, then fully there
    };
    for (const Prop& p : {Prop{"00_OpenSceneSpine01", "Panel1/GirlWake", 1.5f, 2.8f},
                          Prop{"00_OpenSceneSpine01", "Panel2/Question", 4.5f, 5.6f},
                          Prop{"00_OpenSceneSpine01", "Panel4/GirlWorried", 12.5f, 13.0f},
                          Prop{"00_OpenSceneSpine01", "Panel4/Bubble", 12.9f, 13.5f},
                          Prop{"00_OpenSceneSpine02", "Panel4/GirlLost", 11.1f, 11.7f}}) {
        load(p.comic);
        const eng::SpriteRenderer* sprite = find(p.path)->getComponent<eng::SpriteRenderer>();
        ASSERT_NE(sprite, nullptr) << p.path;
        advance(p.hidden);
        EXPECT_FLOAT_EQ(sprite->color.a, 0) << p.comic << " " << p.path << " at " << p.hidden << " s";
        advance(p.shown - p.hidden);
        EXPECT_FLOAT_EQ(sprite->color.a, 1) << p.comic << " " << p.path << " at " << p.shown << " s";
        // The girl who gets up is never there together with the girl under the sofa.
        if (std::string(p.path) == "Panel4/GirlWorried") {
            EXPECT_FLOAT_EQ(find("Panel4/GirlCrawl")->getComponent<eng::SpriteRenderer>()->color.a, 0);
        }
    }
}

// The help comic's drag step: the item waits in the slot that glows, and the dotted path to the cat shows only
// while the item is on its way along it.
TEST_F(ComicTest, TheHelpComicsPathIsShownOnlyWithTheItemOnIt) {
    load("00_TheHelpSceneSpine");
    auto alpha = [&](const char* name) { return find(name)->getComponent<eng::SpriteRenderer>()->color.a; };
    // The glowing slot of the first panel, in world units (50 picture pixels to the unit, centred).
    const eng::Vec3 slot{(150 - 360) / 50.0f, (640 - 1174) / 50.0f, 0};
    advance(0.9);
    const eng::Vec3 at = find("Item")->transform()->position();
    EXPECT_NEAR(at.x, slot.x, 0.1);
    EXPECT_NEAR(at.y, slot.y, 0.1);
    EXPECT_FLOAT_EQ(alpha("Item"), 1);
    int pathShown = 0;
    for (int i = 0; i < 60; ++i) {
        advance(0.1);
        const bool path = alpha("Room2") > 0.5f && alpha("Room3") < 0.5f;
        pathShown += path;
        if (path) {
            EXPECT_GT(alpha("Item"), 0.5f) << "the path without its item at " << 1.0 + i * 0.1 << " s";
        }
    }
    EXPECT_GT(pathShown, 10);
}

TEST_F(ComicTest, EachComicCountsAsPlayedOnceItsSceneStarts) {
    const char* scenes[] = {"00_TheHelpSceneSpine", "00_OpenSceneSpine01", "00_OpenSceneSpine02",
                            "00_OpenSceneSpine03"};
    for (int i = 0; i < 4; ++i) {
        ASSERT_EQ(dm().getManhuaState(i), "l");
        load(scenes[i]);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(dm().getManhuaState(k), k <= i ? "r" : "l") << scenes[i] << " comic " << k;
    }
}

TEST_F(ComicTest, TheHelpComicStartsTheMusicAndEndsInTheMenuWhetherWatchedOrSkipped) {
    load("00_TheHelpSceneSpine");
    EXPECT_TRUE(world().find("SoundManager/bmgSource")->getComponent<eng::AudioSource>()->isPlaying());
    advance(12.1);
    EXPECT_EQ(scene(), "01_MenuScene");
    load("00_TheHelpSceneSpine");
    tap("btnSkip");
    EXPECT_EQ(scene(), "01_MenuScene");
}

TEST_F(ComicTest, FirstLaunchOpensTheHelpComicAndLaterLaunchesTheMenu) {
    advance(2.9);
    EXPECT_EQ(text("LogoCamera/Canvas/m_Version"), "0.1.0");
    EXPECT_EQ(scene(), "00_LogoScene");
    advance(0.2);
    EXPECT_EQ(scene(), "00_TheHelpSceneSpine");
    tap("btnSkip");  // skipped: it still counts as seen
    load("00_LogoScene");
    advance(3.1);
    EXPECT_EQ(scene(), "01_MenuScene");
}

// ---- the gallery ----

class GalleryTest : public MenusTest {
  protected:
    void openGallery() {
        load("00_TheManhuaScene");
        loads.clear();
    }
    bool locked(int comic) { return active(std::to_string(comic) + "/Picture/Lock"); }
};

TEST_F(GalleryTest, RefusesAComicNotPlayedWithAMessageAndPlaysAPlayedOneAgain) {
    dm().setManHua(1, DataManager::ManhuaState::r);
    dm().saveValueToLocal("m_ManHuaspine03", "x");  // neither "l" nor "r"
    openGallery();
    EXPECT_FALSE(locked(1));
    EXPECT_TRUE(locked(2));
    EXPECT_TRUE(locked(3));

    for (const char* refused : {"2", "3"}) {
        tap(refused);
        frames(1);
        EXPECT_TRUE(loads.empty()) << refused;
        ASSERT_TRUE(active("TipsLayer")) << refused;
        EXPECT_EQ(text("TipsLayer/panel/TipsText"), "这段漫画还没有看过哦，继续游戏就能解锁它。");
        tap("TipsLayer/panel/btnBack");
        EXPECT_FALSE(active("TipsLayer"));
    }
    gm().m_selectedLevel = 7;
    tap("1");
    EXPECT_EQ(loads, std::vector<std::string>{"00_OpenSceneSpine01"});
    EXPECT_EQ(gm().mSceneOfLast, SceneOfLast::BackToManhuaScene);
    EXPECT_EQ(gm().m_selectedLevel, 7);
    // The replayed comic comes back here, and the gallery's back button opens the menu on its front layer.
    tap("btnSkip");
    EXPECT_EQ(scene(), "00_TheManhuaScene");
    gm().m_sceneType = GameManager::SceneType::scenetype02;
    tap("btnTop");
    EXPECT_EQ(scene(), "01_MenuScene");
    EXPECT_EQ(gm().m_sceneType, GameManager::SceneType::scenetype01);
}

// Captions that share a place take turns: one fades out before the next fades in, so no two are ever read over
// each other (captions of panels side by side may show together).
TEST_F(MenusTest, CaptionsInOnePlaceShowOneAtATime) {
    for (const char* comic :
         {"00_TheHelpSceneSpine", "00_OpenSceneSpine01", "00_OpenSceneSpine02", "00_OpenSceneSpine03"}) {
        SCOPED_TRACE(comic);
        load(comic);
        std::vector<eng::Image*> captions;
        for (eng::Transform* t : find("Main Camera/Canvas")->transform()->children())
            if (t->gameObject()->name.rfind("Caption", 0) == 0)
                captions.push_back(t->gameObject()->getComponent<eng::Image>());
        ASSERT_GE(captions.size(), 2u);
        int overlaps = 0;
        for (int frame = 0; frame < 60 * 16 && scene() == comic; ++frame) {
            for (std::size_t i = 0; i < captions.size(); ++i)
                for (std::size_t j = i + 1; j < captions.size(); ++j) {
                    const eng::Vec3 a = captions[i]->transform()->position(), b = captions[j]->transform()->position();
                    overlaps +=
                        captions[i]->color.a > 0.02f && captions[j]->color.a > 0.02f && eng::distance(a, b) < 1e-3f;
                }
            frames(1);
        }
        EXPECT_EQ(overlaps, 0) << "frames with two captions in one place";
    }
}

}  // namespace
}  // namespace menus_test
