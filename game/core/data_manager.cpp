/*
 * Keeps the player's progress (day states, hint counts, achievements, comics, hint tokens, stamina
 * and play time) as text in the key-value store and in Prefs. The three lists are JSON under one
 * key each; a getter hands out a copy of the parsed list, and a setter changes one entry of such a
 * copy and stores the whole list again. Days and achievements count from 1, list positions from 0.
 * start() first creates or repairs the save, then applies the language, then starts a one-second
 * clock that adds up play time and awards stamina.
 */
#include "game/core/data_manager.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/timers.h"
#include "engine/io/kv_store.h"
#include "engine/reflect/registry.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "game/core/cleared_days.h"
#include "game/core/game_manager.h"
#include "game/core/language_choice.h"
#include "game/core/persistent.h"
#include "game/core/prefs.h"
#include "game/core/save_numbers.h"

eng::Ref<DataManager> DataManager::instance;
// Given a key such as "3-2" (level, then story), returns the achievement's number as text. It may
// be empty, and then lose stories unlock nothing.
std::function<std::string(const std::string&)> DataManager::achieveIndexOfLoseStory;

using save_numbers::clampToInt;
using save_numbers::parseDecimal;

namespace {

eng::KeyValueStore& store() {
    return eng::KeyValueStore::current();
}

}  // namespace

// The outcome of the claim is kept because start() runs later and must know whether this manager
// may touch the save.
void DataManager::awake() {
    duplicate_ = !claimInstance(instance, this);
}

// InitGame() has to come before the clock: on a first run it writes the play time that
// updateTimeAsync() reads back.
void DataManager::start() {
    if (duplicate_) return;  // it goes at the end of this frame; the first manager keeps the save and the clock
    InitGame();
    LanguageChoice::applyAtStart();
    updateTimeAsync();
}

// ---- first run ----

dataLevel DataManager::freshLevel(int position) {
    // Position 0 gives day 1 and position 20 gives day 21, the two days that start open; position
    // 1 gives day 2, which starts closed.
    const int day = position + 1;
    return {std::to_string(day), day == 1 || day == 21 ? "p" : "np"};
}

dataTips DataManager::freshTips(int position) {
    return {std::to_string(position + 1), 3};
}

dataAchievement DataManager::freshAchievement(int position) {
    return {std::to_string(position + 1), "l"};
}

// Settings are repaired on every start, but the starting values below are written only when the
// save holds no progress, so a returning player keeps theirs.
void DataManager::InitGame() {
    repairSettings();
    if (holdsProgress()) {
        repairSave();
        return;
    }
    store().setString(key_gameInit, "true");
    InitLevelList();
    InitAchievementList();
    InitTipsList();
    initManHuaState();
    store().setString(key_noticeleft, "0");
    // Must follow InitLevelList(), which writes the whole list anew and would close day 21 again.
    setLevelState(21, strPass);
    Prefs::TiLiNum(100);
    Prefs::LifeTime("0");
}

void DataManager::InitLevelList() {
    std::vector<dataLevel> list;
    for (int day = 1; day <= allLevel; ++day) list.push_back({std::to_string(day), strNeedpass});
    store().setString(key_leveldata, toJson(list));
    setLevelState(1, strPass);
    eng::log(getLevelData());
}

void DataManager::InitAchievementList() {
    std::vector<dataAchievement> list;
    for (int i = 1; i <= kAchievements; ++i) list.push_back({std::to_string(i), m_sAchievementLocked});
    store().setString(key_achievementdata, toJson(list));
    eng::log("Achievement Data is: " + store().getString(key_achievementdata));
}

void DataManager::InitTipsList() {
    std::vector<dataTips> list;
    for (int day = 1; day <= allLevel; ++day) list.push_back({std::to_string(day), 3});
    store().setString(key_helpTipsTimes, toJson(list));
    eng::log(store().getString(key_helpTipsTimes));
}

// ---- level list ----

template <class R, class Parse>
std::vector<R> DataManager::read(LastRead<R>& last, const std::string& key, Parse&& parse) {
    // The stored text is the cache's key: the list is parsed again only when the text differs from
    // the one last parsed. Code that writes the store directly, as setLevelData() and
    // setTipsState() do, therefore needs no extra step to make the next read see its change.
    const std::string text = store().getString(key);
    if (!last.valid || last.text != text) last = {text, parse(text), true};
    return last.list;
}

// Stores the list and remembers it beside its text, so the next read() finds the same text and
// skips parsing. The text has to be made before the list is moved into the cache.
template <class R>
void DataManager::write(LastRead<R>& last, const std::string& key, std::vector<R> list) {
    std::string text = toJson(list);
    store().setString(key, text);
    last = {std::move(text), std::move(list), true};
}

std::vector<dataLevel> DataManager::getLevelList() {
    return read(levels_, key_leveldata,
                [&](const std::string& text) { return parseLevelList(text, key_leveldata, allLevel, &freshLevel); });
}

std::string DataManager::getLevelState(int c_iLevel) {
    const auto list = getLevelList();
    if (c_iLevel < 1 || c_iLevel > static_cast<int>(list.size())) {
        eng::log("getLevelState: no day " + std::to_string(c_iLevel));
        return strNeedpass;
    }
    return list[static_cast<std::size_t>(c_iLevel - 1)].v_ste;
}

void DataManager::setLevelState(int c_iLevel, const std::string& c_sState) {
    auto list = getLevelList();
    if (c_iLevel < 1 || c_iLevel > static_cast<int>(list.size())) {
        eng::log("setLevelState: no day " + std::to_string(c_iLevel));
        return;
    }
    list[static_cast<std::size_t>(c_iLevel - 1)].v_ste = c_sState;
    write(levels_, key_leveldata, std::move(list));
}

// Clearing a day opens the next one: clearing day 5 marks 5 and opens 6. The last day is only
// marked, as no day follows it.
void DataManager::ClearLevel(int c_iNowlevel) {
    ClearedDays::markCleared(c_iNowlevel);
    if (c_iNowlevel + 1 <= allLevel) setLevelState(c_iNowlevel + 1, strPass);
}

// The highest open day, found by searching down from the end; closed days below it don't matter.
// On a new save this is 21 rather than 1, because day 21 starts open. With no open day at all it
// answers 1.
int DataManager::getLevelMax() {
    const auto list = getLevelList();
    for (int day = std::min(allLevel, static_cast<int>(list.size())); day >= 1; --day)
        if (list[static_cast<std::size_t>(day - 1)].v_ste == strPass) return day;
    return 1;
}

std::string DataManager::getLevelData() {
    return store().getString(key_leveldata);
}
void DataManager::setLevelData(const std::string& c_leveldata) {
    store().setString(key_leveldata, c_leveldata);
}

// ---- tips list ----

std::vector<dataTips> DataManager::getTipsList() {
    return read(tips_, key_helpTipsTimes,
                [&](const std::string& text) { return parseTipsList(text, key_helpTipsTimes, allLevel, &freshTips); });
}

int DataManager::getTipsState(int c_iLevel) {
    const auto list = getTipsList();
    if (c_iLevel < 1 || c_iLevel > static_cast<int>(list.size())) {
        eng::log("getTipsState: no day " + std::to_string(c_iLevel));
        return -1;  // like a skipped day: no hint and no skip offer
    }
    return list[static_cast<std::size_t>(c_iLevel - 1)].v_tips;
}

void DataManager::setTipsState(int c_iLevel, int c_times) {
    auto list = getTipsList();
    if (c_iLevel < 1 || c_iLevel > static_cast<int>(list.size())) {
        eng::log("setTipsState: no day " + std::to_string(c_iLevel));
        return;
    }
    list[static_cast<std::size_t>(c_iLevel - 1)].v_tips = c_times;
    store().setString(key_helpTipsTimes, toJson(list));
}

// Nothing stops the count at zero: from the initial 3, the third use leaves 0 and the fourth -1. A
// day below 1 changes nothing, since setTipsState() turns it down.
void DataManager::UseATip(int c_iNowLevel) {
    if (c_iNowLevel <= allLevel) setTipsState(c_iNowLevel, getTipsState(c_iNowLevel) - 1);
}

// ---- achievement list ----

std::vector<dataAchievement> DataManager::getachievementList() {
    return read(achievements_, key_achievementdata, [&](const std::string& text) {
        return parseAchievementList(text, key_achievementdata, kAchievements, &freshAchievement);
    });
}

std::string DataManager::getAchievementStateByIndex(int index) {
    const auto list = getachievementList();
    if (index < 1 || index > static_cast<int>(list.size())) {
        eng::log("getAchievementStateByIndex: no achievement " + std::to_string(index));
        return m_sAchievementLocked;
    }
    return list[static_cast<std::size_t>(index - 1)].v_ste;
}

void DataManager::setAchieveStateByAchieveIndex(int index, const std::string& c_state) {
    auto list = getachievementList();
    if (index < 1 || index > static_cast<int>(list.size())) {
        eng::log("setAchieveStateByAchieveIndex: no achievement " + std::to_string(index));
        return;
    }
    list[static_cast<std::size_t>(index - 1)].v_ste = c_state;
    write(achievements_, key_achievementdata, std::move(list));
}

void DataManager::AchievementUnlockByLevelAndStory(int level, int story) {
    const std::string key = std::to_string(level) + "-" + std::to_string(story);
    if (!achieveIndexOfLoseStory) {
        eng::log("AchievementUnlockByLevelAndStory: no lose-story table; " + key + " unlocks nothing");
        return;
    }
    // The range is checked on the 64-bit number before it is narrowed to int, so a huge value
    // can't wrap round into a valid index.
    const auto index = parseDecimal(achieveIndexOfLoseStory(key));
    if (!index || *index < 1 || *index > static_cast<std::int64_t>(getachievementList().size())) {
        eng::log("AchievementUnlockByLevelAndStory: no achievement for lose story " + key);
        return;
    }
    const int i = static_cast<int>(*index);
    // The window first: its new-mark shows only while the achievement is still locked.
    if (GameManager::instance) GameManager::instance->configImgWindow(i);
    setAchieveStateByAchieveIndex(i, m_sAchievementUnLockedNew);
}

// ---- hint tokens ----

int DataManager::readCount(const std::string& key) {
    const std::string text = store().getString(key);
    const auto v = parseDecimal(text);
    if (!v) {
        eng::log("save: \"" + key + "\" is not a number (\"" + text + "\"); read as 0");
        return 0;
    }
    return clampToInt(*v);
}

int DataManager::getNoticeLeftNum() {
    return std::max(readCount(key_noticeleft), 0);  // a count below nothing is a damaged one
}
void DataManager::setNoticeLeftNum(int c_Num) {
    store().setString(key_noticeleft, std::to_string(c_Num));
}
// Using a token at 0 stores -1, which reads back as 0. No debt builds up: adding 5 afterwards
// gives 5, not 4.
void DataManager::NoticeLeft_used() {
    setNoticeLeftNum(getNoticeLeftNum() - 1);
}
void DataManager::NoticeLeft_add(int c_Num) {
    // Added in 64 bits and then clamped, because an int sum could overflow near the top of its
    // range.
    setNoticeLeftNum(clampToInt(std::int64_t{getNoticeLeftNum()} + c_Num));
}

// ---- comics ----

const std::string* DataManager::manhuaKey(int index) const {
    switch (index) {
        case 0:
            return &m_ManHuaspine00;
        case 1:
            return &m_ManHuaspine01;
        case 2:
            return &m_ManHuaspine02;
        case 3:
            return &m_ManHuaspine03;
        default:
            return nullptr;
    }
}

void DataManager::setManHua(int index, ManhuaState state) {
    if (const std::string* key = manhuaKey(index)) store().setString(*key, state == ManhuaState::r ? "r" : "l");
}

std::string DataManager::getManhuaState(int index) {
    const std::string* key = manhuaKey(index);
    return key ? store().getString(*key) : std::string();
}

void DataManager::initManHuaState() {
    for (int i = 0; i <= 3; ++i) setManHua(i, ManhuaState::l);
    for (int i = 0; i <= 3; ++i) eng::log("manhua0" + std::to_string(i) + ":" + getManhuaState(i));
}

// ---- other values ----

std::string DataManager::getGameInit() {
    return store().getString(key_gameInit);
}
void DataManager::setGameInit(const std::string& c_GameInit) {
    store().setString(key_gameInit, c_GameInit);
}
std::string DataManager::getResetLevelFlag() {
    return store().getString(key_resetLevel);
}
void DataManager::setResetLevelFlag(const std::string& c_levelflag) {
    store().setString(key_resetLevel, c_levelflag);
}
void DataManager::level_set(int c_level) {
    store().setString(key_levelnow, std::to_string(c_level));
}
int DataManager::level_get() {
    return readCount(key_levelnow);
}
void DataManager::level_add() {
    level_set(clampToInt(std::int64_t{level_get()} + 1));
}

// True while no music choice is stored, that is, when the flag is neither "true" nor "false"; it
// doesn't tell whether music is on.
bool DataManager::checkMusic() {
    const std::string flag = store().getString(key_music_flag);
    return !(flag == "true" || flag == "false");
}

void DataManager::saveValueToLocal(const std::string& c_key, const std::string& c_value) {
    store().setString(c_key, c_value);
}
std::string DataManager::getValueFromLocal(const std::string& c_key) {
    return store().getString(c_key);
}

// ---- stamina ----

int DataManager::getTiLi() {
    return Prefs::TiLiNum();
}

// Adds or, with a negative value, spends stamina. Spending more than there is fails and changes
// nothing: with 3 left, -5 would give -2, so the answer is false. A gain stops at the maximum but
// still returns true.
bool DataManager::setTiLi(int changedValue) {
    if (changedValue == 0) return false;
    const std::int64_t next = std::int64_t{Prefs::TiLiNum()} + changedValue;  // the reading is within 0 … 200
    if (next < 0) return false;
    Prefs::TiLiNum(static_cast<int>(std::min<std::int64_t>(next, save_numbers::kStaminaMax)));
    // Listeners get the change asked for, not the part that fitted under the maximum. A copy is
    // called, so a listener may replace the member while it runs.
    if (auto announce = ActionTiLiChanged) announce(changedValue);
    return true;
}

void DataManager::updateTimeAsync() {
    // A second call would start a second chain of timers, and play time would run at double speed.
    if (clockRunning_) return;
    clockRunning_ = true;
    const std::string stored = Prefs::LifeTime();
    const auto played = parseDecimal(stored);
    if (!played || *played < 0 || *played > save_numbers::kPlayTimeMax)
        eng::log("save: \"LifeTime\" is not a number of seconds (\"" + stored + "\"); read as 0");
    lifeTime = played && *played >= 0 && *played <= save_numbers::kPlayTimeMax ? *played : 0;
    awardTime = TheAwardTime;
    // The first tick comes at once, not after a second: a stored 120 becomes 121 here.
    TimeTick();
    waitOneSecond();
}

// Each timer sets the next one, as its last step. Listeners run before the tick, so they still see
// the play time and countdown of the second before.
void DataManager::waitOneSecond() {
    eng::Timers::current().after(1.0, this, [this] {
        if (auto second = ActionOneSecondPassed) second();
        TimeTick();
        waitOneSecond();
    });
}

void DataManager::TimeTick() {
    ++lifeTime;
    --awardTime;
    // Saved once per full minute of play, so leaving at 119 seconds resumes from 60.
    if (lifeTime % 60 == 0) Prefs::LifeTime(std::to_string(lifeTime));
    // The award falls on multiples of the total play time, which carries over between runs. The
    // first test also keeps the remainder from dividing by zero.
    if (TheAwardTime > 0 && lifeTime % TheAwardTime == 0) {
        awardTime = TheAwardTime;
        setTiLi(5);
    }
}

ENG_REGISTER(DataManager, Component, t) {}
