// The player's progress. Everything lives in the engine's key-value store: every read parses the stored text again
// and every write stores a whole list, so the store is the only copy. Runs the first-run set-up and the stamina
// clock when it starts. A persistent singleton: the first one serves the whole run, a later copy removes itself.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/core/save_lists.h"

class DataManager : public eng::Component {
    ENG_COMPONENT(DataManager)
  public:
    enum class ManhuaState : int { l = 0, r = 1 };

    static eng::Ref<DataManager> instance;

    std::string key_levelnow = "k_ln";
    std::string key_noticeleft = "k_n";
    std::string key_leveldata = "k_ld";
    std::string key_achievementdata = "k_a";
    std::string key_music_flag = "key_music_flag";
    std::string key_resetLevel = "key_resetLevel";
    std::string key_gameInit = "key_gameInit";
    std::string strNeedpass = "np";
    std::string strPass = "p";
    std::string m_sAchievementLocked = "l";
    std::string m_sAchievementUnLockedNew = "ul";
    std::string m_sAchievementUnLockedReaded = "r";
    int allLevel = 40;
    int AllAchievementNum = 50;  // overwritten by the achievement-count label with the unlocked count
    std::string key_helpTipsTimes = "key_helpTipsTimes";
    std::string key_magicSticks = "key_magicSticks";
    std::string m_ManHuaspine00 = "m_ManHuaspine00";
    std::string m_ManHuaspine01 = "m_ManHuaspine01";
    std::string m_ManHuaspine02 = "m_ManHuaspine02";
    std::string m_ManHuaspine03 = "m_ManHuaspine03";

    // The stamina clock.
    std::int64_t lifeTime = 0;                    // seconds of play time, loaded from "LifeTime"
    std::int64_t TheAwardTime = 300;              // seconds of play time per timed grant
    std::int64_t awardTime = 300;                 // seconds to the next timed grant, as the stamina panel shows it
    std::function<void()> ActionOneSecondPassed;  // one receiver: the stamina panel of the current scene
    std::function<void(int)> ActionTiLiChanged;

    // Finds the achievement index text of a lose-story key ("7-2"); the lose-story table installs it.
    static std::function<std::string(const std::string& key)> achieveIndexOfLoseStory;

    void awake() override;
    void start() override;

    // Level list ("k_ld").
    std::vector<dataLevel> getLevelList();
    std::string getLevelState(int c_iLevel);
    void setLevelState(int c_iLevel, const std::string& c_sState);
    void ClearLevel(int c_iNowlevel);
    int getLevelMax();
    std::string getLevelData();
    void setLevelData(const std::string& c_leveldata);

    // Tips list ("key_helpTipsTimes").
    std::vector<dataTips> getTipsList();
    int getTipsState(int c_iLevel);
    void setTipsState(int c_iLevel, int c_times);
    void UseATip(int c_iNowLevel);

    // Achievement list ("k_a").
    std::vector<dataAchievement> getachievementList();
    std::string getAchievementStateByIndex(int index);
    void setAchieveStateByAchieveIndex(int index, const std::string& c_state);
    void AchievementUnlockByLevelAndStory(int level, int story);

    // Hint tokens ("k_n").
    int getNoticeLeftNum();
    void setNoticeLeftNum(int c_Num);
    void NoticeLeft_used();
    void NoticeLeft_add(int c_Num);

    // Comic states, "l" unseen or "r" seen, comics 0 … 3.
    void setManHua(int index, ManhuaState state);
    std::string getManhuaState(int index);
    void initManHuaState();

    std::string getGameInit();
    void setGameInit(const std::string& c_GameInit);
    std::string getResetLevelFlag();
    void setResetLevelFlag(const std::string& c_levelflag);
    void level_set(int c_level);
    int level_get();
    void level_add();
    bool checkMusic();
    void saveValueToLocal(const std::string& c_key, const std::string& c_value);
    std::string getValueFromLocal(const std::string& c_key);

    // Stamina.
    int getTiLi();
    bool setTiLi(int changedValue);
    std::int64_t getLifeTime() const { return lifeTime; }
    std::int64_t getAwardTime() const { return awardTime; }
    void updateTimeAsync();

    // First-run initialization of a save without progress. A save with progress is repaired instead, one key at a
    // time (a value the game cannot read, a key that is missing), and keeps everything else.
    void InitGame();

    // What a fresh save holds at each position of the lists.
    static dataLevel freshLevel(int position);
    static dataTips freshTips(int position);
    static dataAchievement freshAchievement(int position);
    static constexpr int kAchievements = 50;  // the achievement pictures of the lose-data component

  private:
    void InitLevelList();
    void InitAchievementList();
    void InitTipsList();
    bool holdsProgress() const;
    void repairSave();
    void repairSettings();
    void TimeTick();
    void waitOneSecond();
    int readCount(const std::string& key);
    const std::string* manhuaKey(int index) const;

    // The last reading of each list, by the text it was read from: every read goes to the store, but the menu asks
    // for the lists once per button, and a text read before reads the same (and is not logged again).
    template <class R>
    struct LastRead {
        std::string text;
        std::vector<R> list;
        bool valid = false;
    };
    template <class R, class Parse>
    std::vector<R> read(LastRead<R>& last, const std::string& key, Parse&& parse);
    // Writes a list of texts (days, achievements), which reads back exactly as written.
    template <class R>
    void write(LastRead<R>& last, const std::string& key, std::vector<R> list);
    LastRead<dataLevel> levels_;
    LastRead<dataTips> tips_;
    LastRead<dataAchievement> achievements_;

    bool duplicate_ = false;
    bool clockRunning_ = false;
};
