#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/assets.h"
#include "engine/ui/graphics.h"
#include "game/core/data_manager.h"
#include "game/core/localization.h"
#include "tests/game/core/core_fixture.h"

namespace core_test {
namespace {

class LocalizationTest : public CoreTest {};

TEST_F(LocalizationTest, LinesAreCutAtEachEqualsSignAndMalformedOnesAreSkipped) {
    const auto mark = eng::Log::nextIndex();
    LocalizationManager table("a=b=c\nk=v\nno sign here\n\nk=again\ncr=x\r\nempty=\n=nokey\nlast=1");
    EXPECT_EQ(table.GetValue("a"), "b");
    EXPECT_EQ(table.GetValue("k"), "v");  // the first of a repeated key stands
    EXPECT_EQ(table.GetValue("cr"), "x\r");
    EXPECT_EQ(table.GetValue("empty"), "");
    EXPECT_EQ(table.GetValue(""), "nokey");
    EXPECT_EQ(table.GetValue("last"), "1");
    EXPECT_EQ(table.GetValue("no sign here"), "key is null");
    EXPECT_EQ(table.GetValue("missing"), "key is null");
    EXPECT_EQ(table.dic.size(), 6u);
    EXPECT_TRUE(logged(mark, "textChinese: line 3 has no \"=\"; skipped"));
    EXPECT_TRUE(logged(mark, "textChinese: line 4 has no \"=\"; skipped"));
    EXPECT_TRUE(logged(mark, "textChinese: line 5 repeats the key \"k\"; skipped"));
    EXPECT_EQ(LocalizationManager("").GetValue(""), "key is null");
}

TEST_F(LocalizationTest, TheGameTableHoldsEveryKeyTheCodeAsksForAndReadsCleanly) {
    const auto text = eng::TextResource::load("textChinese");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->find('\r'), std::string::npos);
    const auto mark = eng::Log::nextIndex();
    LocalizationManager table(*text);
    EXPECT_FALSE(logged(mark, "textChinese:"));
    std::vector<std::string> keys = {
        "skipLevel",          "AreYouSureToRemoveItem", "notCarryMore", "GetHelpTipsOfAchieve",
        "ManhuaNotPlayed",    "dayendthe_end",          "day09Battery", "Day18HuaPengCount",
        "day16PasswordWrong", "day36NumWrong",          "day40NumWrong"};
    for (int day = 1; day <= 2; ++day)
        for (int n = 1; n <= 3; ++n) keys.push_back(LocalizationManager::tipsKey(day, n));
    for (int i = 1; i <= 50; ++i) {
        char k[32];
        std::snprintf(k, sizeof k, "AchieveInfo_%03d", i);
        keys.push_back(k);
    }
    for (const auto& k : keys) {
        const std::string v = table.GetValue(k);
        EXPECT_NE(v, "key is null") << k;
        EXPECT_FALSE(v.empty()) << k;
    }
    EXPECT_EQ(&LocalizationManager::GetInstance(), &LocalizationManager::GetInstance());
    EXPECT_EQ(LocalizationManager::GetInstance().GetValue("skipLevel"), table.GetValue("skipLevel"));
}

TEST_F(LocalizationTest, HintTextsFollowTheStoredTipsCount) {
    loadLogo();
    const LocalizationManager& lm = LocalizationManager::GetInstance();
    EXPECT_EQ(LocalizationManager::tipsKey(5, 2), "Day05Tips02");
    EXPECT_EQ(LocalizationManager::tipsKey(40, 1), "Day40Tips01");
    // A fresh day shows its hint numbered 03 first, then 02 and 01.
    EXPECT_EQ(lm.getTipsValueByLevel(1), lm.GetValue("Day01Tips03"));
    DataManager::instance->UseATip(1);
    EXPECT_EQ(lm.getTipsValueByLevel(1), lm.GetValue("Day01Tips02"));
    EXPECT_NE(lm.GetValue("Day01Tips02"), lm.GetValue("Day01Tips03"));
    DataManager::instance->setTipsState(2, 0);
    EXPECT_EQ(lm.getTipsValueByLevel(2), "error getTipsValueByLevel");
    DataManager::instance->setTipsState(2, -1);
    EXPECT_EQ(lm.getTipsValueByLevel(2), "error getTipsValueByLevel");
    EXPECT_EQ(lm.getTipsValueByLevelAndTimes(2, 1), lm.GetValue("Day02Tips01"));
    EXPECT_EQ(lm.getTipsValueByLevelAndTimes(2, 0), "error getTipsValueByLevel");
}

TEST_F(LocalizationTest, ALocalizedTextShowsItsKeyOnceWhenItStarts) {
    struct Case {
        const char* key;  // nullptr: never set
        std::string shown;
    };
    const LocalizationManager& lm = LocalizationManager::GetInstance();
    for (const Case& c : {Case{nullptr, "key is null"}, Case{"skipLevel", lm.GetValue("skipLevel")},
                          Case{"noSuchKey", "key is null"}}) {
        eng::GameObject* go = engine->world.create("label");
        auto* text = go->addComponent<eng::Text>();
        auto* loc = go->addComponent<LocalizationText>();
        if (c.key) loc->key = c.key;
        frames(1);
        EXPECT_EQ(text->text, c.shown) << (c.key ? c.key : "(unset)");
    }
    eng::GameObject* noText = engine->world.create("noText");
    noText->addComponent<LocalizationText>()->key = "skipLevel";
    const auto mark = eng::Log::nextIndex();
    frames(1);
    EXPECT_TRUE(logged(mark, "LocalizationText: no text on noText"));
}

}  // namespace
}  // namespace core_test
