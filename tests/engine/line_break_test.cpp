#include "engine/ui/line_break.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace eng::test {
namespace {

// A font of fixed widths: ASCII one unit, everything from U+2000 on (ideographs, full-width marks, “”…—) two.
float units(std::string_view s) {
    float w = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80)
            w += 1;
        else if ((c & 0xC0) == 0xC0)
            w += c >= 0xE2 ? 2 : 1;  // lead bytes from E2 start at U+2000
    }
    return w;
}

struct Case {
    const char* what;
    const char* lang;
    std::string text;
    float width;
    std::vector<std::string> lines;
};

std::string show(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += "[" + l + "]";
    return out;
}

TEST(LineBreak, LinesFollowTheRulesOfTheirLanguage) {
    std::vector<Case> cases;
    // Four ideographs fill a line of 8; a closing mark that would start the next line takes a character along.
    for (const char* mark : {"，", "。", "、", "；", "：", "？", "！", "」", "』", "）"})
        cases.push_back({mark,
                         "zh",
                         std::string("一二三四") + mark + "五六七八",
                         8,
                         {"一二三", std::string("四") + mark + "五六", "七八"}});
    const std::vector<Case> more = {
        // An opening mark never ends a line; the lone last character then takes one along.
        {"opening mark", "zh", "一二三（四五六七", 8, {"一二三", "（四五", "六七"}},
        {"opening quote", "zh", "门外传来一声熟悉的“喵——”", 20, {"门外传来一声熟悉的", "“喵——”"}},
        // The help comic's caption: "上。" alone on its line.
        {"orphan",
         "zh",
         "拖动道具栏里的东西，放到场景里的人或物上。",
         38,
         {"拖动道具栏里的东西，放到场景里的人或", "物上。"}},
        {"orphan ellipsis",
         "zh",
         "可是一到新家，小猫就一溜烟钻进了纸箱堆……",
         36,
         {"可是一到新家，小猫就一溜烟钻进了纸", "箱堆……"}},
        {"lone word", "en", "Drag the feather wand onto the cat.", 30, {"Drag the feather wand onto", "the cat."}},
        {"long word", "en", "Supercalifragilistic is long", 10, {"Supercalif", "ragilistic", "is long"}},
        {"hyphen", "en", "a feather-stick", 10, {"a feather-", "stick"}},
        {"spaces at the end", "en", "one two   three", 8, {"one two", "three"}},
        {"mixed", "zh", "点一下 OK 按钮就好。", 10, {"点一下 OK", "按钮就好。"}},
        {"mixed English", "en", "Tap 确定 to go on", 9, {"Tap 确定", "to go on"}},
        {"line feeds", "zh", "第一行\n\n第二行", 100, {"第一行", "", "第二行"}},
        {"fits", "en", "Cat Days", 100, {"Cat Days"}},
        {"narrower than a character", "zh", "猫咪", 1, {"猫", "咪"}},
    };
    cases.insert(cases.end(), more.begin(), more.end());
    for (const Case& c : cases) {
        const std::vector<std::string> got = wrapLines(c.text, c.width, units, c.lang);
        EXPECT_EQ(got, c.lines) << c.what << ": " << show(got);
        for (const std::string& l : got) EXPECT_LE(units(l), std::max(c.width, 2.0f)) << c.what << ": " << l;
    }
}

TEST(LineBreak, OnlyABrokenWordIsReportedAsSplit) {
    bool split = true;
    wrapLines("a feather-stick", 10, units, "en", &split);
    EXPECT_FALSE(split);
    wrapLines("Supercalifragilistic", 10, units, "en", &split);
    EXPECT_TRUE(split);
}

TEST(LineBreak, OpportunitiesEndAtTheTextsEnd) {
    EXPECT_TRUE(lineBreakOpportunities("", "zh").empty());
    const std::vector<std::size_t> b = lineBreakOpportunities("好的，走吧", "zh");
    ASSERT_FALSE(b.empty());
    EXPECT_EQ(b.back(), std::string("好的，走吧").size());
    // Never right before the comma: "的，" stays together.
    const std::size_t comma = std::string("好的").size();
    for (std::size_t p : b) EXPECT_NE(p, comma);
}

}  // namespace
}  // namespace eng::test
