// Hints: the question layer's four buttons from a fresh day to a skipped one, with and without hint tokens, the
// skip offer on days 7 and 20, the pulses, and the reward dispatcher's grants.
#include <gtest/gtest.h>

#include "engine/reflect/registry.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "game/core/notification_center.h"
#include "game/level/ad_controller.h"
#include "game/level/hint_layers.h"
#include "tests/game/level/level_fixture.h"

namespace level_test {

// Stands in for an achievement button of the menu whose hint was asked for.
class AchieveButtonProbe : public eng::Component {
    ENG_COMPONENT(AchieveButtonProbe)
public:
    int granted = 0, shellGrants = 0;
    void OnAchieveAdCallBack() { ++granted; }
    void OnAdShowSuccessCallBack(const Notification&) { ++shellGrants; }
};
ENG_REGISTER(AchieveButtonProbe, Component, t) {
    t.handler("OnAchieveAdCallBack", &AchieveButtonProbe::OnAchieveAdCallBack)
        .handler("OnAdShowSuccessCallBack", &AchieveButtonProbe::OnAdShowSuccessCallBack);
}

namespace {

const std::string kCanvas = "Main Camera/Canvas/";
const std::string kQuestion = kCanvas + "questionLayer";
const std::string kButtons[4] = {kQuestion + "/panel/btnHint1", kQuestion + "/panel/btnHint2",
                                 kQuestion + "/panel/btnHint3", kQuestion + "/panel/btnSkip"};

class HintTest : public LevelTest {
protected:
    int count() const { return data->getTipsState(gm->m_selectedLevel); }
    std::string text(const std::string& path) const {
        return find(path)->getComponentInChildren<eng::Text>(true)->text;
    }
    eng::Button* button(int i) const { return find(kButtons[i])->getComponent<eng::Button>(); }
    void pressQuestion() { tapUI(kCanvas + "TopBar/btnQuestion"); }
    void closeTips() { tapUI(kCanvas + "tipsLayer/panel/btnBack"); }
    std::vector<bool> usable() const {
        std::vector<bool> out;
        for (int i = 0; i < 4; ++i) out.push_back(button(i)->interactable);
        return out;
    }
    // Which button pulses: its scale leaves 1 while the others stay.
    int pulsing() {
        int which = -1;
        for (int step = 0; step < 20; ++step) {
            frames(1);
            for (int i = 0; i < 4; ++i)
                if (std::abs(find(kButtons[i])->transform()->localScale().x - 1) > 1e-3f) which = i;
        }
        return which;
    }
};

TEST_F(HintTest, WithoutTokensTheQuestionLayerWalksFromThreeHintsToTheSkip) {
    gm->m_selectedLevel = 2;
    ASSERT_EQ(count(), 3);
    pressQuestion();
    ASSERT_TRUE(shown(kQuestion));
    EXPECT_EQ(usable(), (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(pulsing(), 0);

    // Hint 1 is granted at once and shown; the layer closes and remembers it.
    tapUI(kButtons[0]);
    EXPECT_FALSE(shown(kQuestion));
    EXPECT_EQ(count(), 2);
    EXPECT_EQ(text(kCanvas + "tipsLayer/panel/TipsText"),
              "小猫一开始躲了起来，稍等一会儿它就会出现。它待在高处不肯下来，得想办法把它逗下来。");
    closeTips();
    pressQuestion();
    EXPECT_EQ(usable(), (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(text(kButtons[0] + "/Text"), "提示一 ✓");
    EXPECT_EQ(text(kButtons[1] + "/Text"), "提示二");
    EXPECT_EQ(pulsing(), 1);

    // An old hint shows again for free.
    tapUI(kButtons[0]);
    EXPECT_EQ(count(), 2);
    EXPECT_EQ(text(kCanvas + "tipsLayer/panel/TipsText"),
              "小猫一开始躲了起来，稍等一会儿它就会出现。它待在高处不肯下来，得想办法把它逗下来。");
    closeTips();

    for (int next = 1; next <= 2; ++next) {
        pressQuestion();
        tapUI(kButtons[next]);
        closeTips();
    }
    EXPECT_EQ(count(), 0);
    EXPECT_EQ(text(kCanvas + "tipsLayer/panel/TipsText"),
              "把逗猫棒拖到小猫身上，小猫跳下来以后，再点一下小猫就过关了。");
    pressQuestion();
    EXPECT_EQ(usable(), (std::vector<bool>{true, true, true, true}));
    EXPECT_EQ(pulsing(), 3);
    // Each used hint keeps its number, so the three can be told apart.
    EXPECT_EQ(text(kButtons[1] + "/Text"), "提示二 ✓");
    EXPECT_EQ(text(kButtons[2] + "/Text"), "提示三 ✓");
    tapUI(kButtons[3]);
    ASSERT_TRUE(shown(kCanvas + "skipLayer"));
    EXPECT_EQ(text(kCanvas + "skipLayer/panel/TipsText"), "三条提示都已经用完了。要跳过这一天，直接去下一天吗？");
    EXPECT_EQ(count(), 0);
    tapUI(kCanvas + "skipLayer/panel/btnNo");
    EXPECT_FALSE(shown(kCanvas + "skipLayer"));
    EXPECT_TRUE(loads.empty());
    EXPECT_EQ(data->getNoticeLeftNum(), 0);
}

TEST_F(HintTest, APressedHintButtonRestsForASecond) {
    pressQuestion();
    tapUI(kButtons[0]);
    EXPECT_FALSE(button(0)->enabled());
    advance(1.05);
    EXPECT_TRUE(button(0)->enabled());
}

TEST_F(HintTest, TokensBuyTheNextHintDirectlyUntilTheSkipOffer) {
    gm->m_selectedLevel = 1;
    data->setNoticeLeftNum(5);
    frames(1);
    for (int expected = 2; expected >= 0; --expected) {
        pressQuestion();
        EXPECT_FALSE(shown(kQuestion));
        EXPECT_EQ(count(), expected);
        EXPECT_TRUE(shown(kCanvas + "tipsLayer"));
        closeTips();
    }
    EXPECT_EQ(data->getNoticeLeftNum(), 2);
    EXPECT_EQ(text(kCanvas + "TopBar/HintTokens/NoticeLeftNum"), "2");
    // With every hint shown a token opens the skip offer, and is still spent.
    pressQuestion();
    EXPECT_TRUE(shown(kCanvas + "skipLayer"));
    EXPECT_EQ(count(), 0);
    EXPECT_EQ(data->getNoticeLeftNum(), 1);
    EXPECT_EQ(text(kCanvas + "TopBar/HintTokens/NoticeLeftNum"), "1");
    tapUI(kCanvas + "skipLayer/panel/btnNo");
    // On a skipped day a token buys nothing.
    data->setTipsState(1, -1);
    pressQuestion();
    EXPECT_EQ(data->getNoticeLeftNum(), 0);
    EXPECT_FALSE(shown(kCanvas + "skipLayer"));
    EXPECT_FALSE(shown(kCanvas + "tipsLayer"));
    EXPECT_EQ(count(), -1);
    // Out of tokens, the question layer opens again.
    pressQuestion();
    EXPECT_TRUE(shown(kQuestion));
}

TEST_F(HintTest, SkippingClearsTheDayAndGoesOnOrBackToTheStageList) {
    struct Case {
        int day;
        const char* scene;
        int selected;
    };
    for (const Case& c : {Case{7, "01_WhichDayStartScene", 8}, Case{20, "01_MenuScene", 20}}) {
        SCOPED_TRACE(c.day);
        openDay();
        gm->m_selectedLevel = c.day;
        gm->m_sceneType = GameManager::SceneType::scenetype01;
        data->setTipsState(c.day, 0);
        const int stamina = data->getTiLi();
        pressQuestion();
        tapUI(kButtons[3]);
        ASSERT_TRUE(shown(kCanvas + "skipLayer"));
        const std::size_t since = mark();
        tapUI(kCanvas + "skipLayer/panel/btnOK");
        frames(1);
        EXPECT_EQ(loads, std::vector<std::string>{c.scene});
        EXPECT_EQ(gm->m_selectedLevel, c.selected);
        EXPECT_EQ(data->getTipsState(c.day), -1);
        EXPECT_EQ(data->getLevelState(c.day + 1), "p");
        EXPECT_EQ(data->getTiLi(), stamina);  // a skip neither costs nor grants stamina
        EXPECT_EQ(countLog(since, "result: clear"), 0);
        EXPECT_EQ(gm->m_sceneType == GameManager::SceneType::scenetype02, c.day == 20);
    }
}

TEST_F(HintTest, ASkippedDayShowsItsOldHintsAndTheSkipOfferForFree) {
    gm->m_selectedLevel = 2;
    data->setTipsState(2, -1);
    pressQuestion();
    EXPECT_EQ(usable(), (std::vector<bool>{true, true, true, true}));
    EXPECT_EQ(pulsing(), -1);
    tapUI(kButtons[2]);
    EXPECT_EQ(text(kCanvas + "tipsLayer/panel/TipsText"),
              "把逗猫棒拖到小猫身上，小猫跳下来以后，再点一下小猫就过关了。");
    closeTips();
    pressQuestion();
    tapUI(kButtons[3]);
    EXPECT_TRUE(shown(kCanvas + "skipLayer"));
    EXPECT_EQ(count(), -1);
}

TEST_F(HintTest, TheDispatcherGrantsStaminaHintsAndAchievementHintsByScene) {
    adController* ad = adController::instance.get();
    ASSERT_NE(ad, nullptr);
    EXPECT_EQ(findRewardDispatch(), ad);
    // Stamina: the offer closes and 20 are added.
    data->setTiLi(-data->getTiLi() + 10);
    tapUI(kCanvas + "TopBar/BtnAddTiLi");
    findRewardDispatch()->requestReward(true);
    EXPECT_EQ(data->getTiLi(), 30);
    EXPECT_FALSE(shown(kCanvas + "AddTiLiYNLayer"));

    // In the menu the pending achievement button gets the hint; nothing is posted to a day.
    engine->world.requestSceneLoad("01_MenuScene");
    frames(1);
    auto* probe = engine->world.create("achieveButton")->addComponent<AchieveButtonProbe>();
    NotificationCenter::DefaultCenter()->AddObserver(probe, "OnAdShowSuccessCallBack");
    ad->mAchieveButtonStateController = probe;
    ad->requestReward(false);
    EXPECT_EQ(probe->granted, 1);
    EXPECT_EQ(probe->shellGrants, 0);
    EXPECT_TRUE(ad->gameObject()->persistent());
}

}  // namespace
}  // namespace level_test
