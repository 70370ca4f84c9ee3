// The three JSON lists of the save: any stored text reads as a full list, and a list written back reads the same.
#include <cstdlib>

#include "engine/core/log.h"
#include "game/core/save_lists.h"
#include "tests/fuzz/fuzz.h"

namespace {
dataLevel level(int i) {
    return {std::to_string(i + 1), i == 0 || i == 20 ? "p" : "np"};
}
dataTips tips(int i) {
    return {std::to_string(i + 1), 3};
}
dataAchievement ach(int i) {
    return {std::to_string(i + 1), "l"};
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > kFuzzMax) return 0;
    eng::Log::toStderr(false);
    const std::string text = fuzzText(data, size);
    // Each input is read as the list whose member names it holds (levels when it names none): the text is read
    // once, and its writing read again once.
    if (text.find("v_tips") != std::string::npos) {
        auto t = parseTipsList(text, "key_helpTipsTimes", 40, tips);
        if (t.size() < 40 || toJson(parseTipsList(toJson(t), "key_helpTipsTimes", 40, tips)) != toJson(t)) std::abort();
        for (const auto& r : t)
            if (r.v_tips < -1 || r.v_tips > 3) std::abort();
    } else if (text.find("k_at") != std::string::npos) {
        auto a = parseAchievementList(text, "k_a", 50, ach);
        if (a.size() < 50 || toJson(parseAchievementList(toJson(a), "k_a", 50, ach)) != toJson(a)) std::abort();
    } else {
        auto l = parseLevelList(text, "k_ld", 40, level);
        if (l.size() < 40 || toJson(parseLevelList(toJson(l), "k_ld", 40, level)) != toJson(l)) std::abort();
    }
    eng::Log::clear();  // a log growing by every input would be scanned for leaks each time
    return 0;
}
