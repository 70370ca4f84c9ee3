// The records of the three saved lists and their JSON text. A list is a JSON array of records in index order
// (entry i holds day or achievement i + 1), written without white space, members in the order declared here.
#pragma once
#include <string>
#include <vector>

struct dataLevel {
    std::string k_lel;  // the day number as decimal text
    std::string v_ste;  // "p" open, "np" locked
};

struct dataTips {
    std::string k_lel;  // the day number as decimal text
    int v_tips = 3;     // hints left: 3, 2, 1, 0; -1 once the day was skipped
};

struct dataAchievement {
    std::string k_at;   // the achievement index as decimal text
    std::string v_ste;  // "l" locked, "ul" unlocked and new, "r" unlocked and looked at
};

std::string toJson(const std::vector<dataLevel>& list);
std::string toJson(const std::vector<dataTips>& list);
std::string toJson(const std::vector<dataAchievement>& list);

// Reading a stored list never fails. `defaults(i)` gives the record a fresh save has at position i. Text that is
// not a JSON array reads as the fresh list of `count` records; inside an array, an entry that is not a record of
// the right shape reads as the fresh record of its position, and a short list is filled up to `count`. Each repair
// writes one log line naming `key`; the stored text is left alone until the next write of the list. A tips count
// outside -1 … 3 is read at the nearest bound.
std::vector<dataLevel> parseLevelList(const std::string& text, const std::string& key, int count,
                                      dataLevel (*defaults)(int));
std::vector<dataTips> parseTipsList(const std::string& text, const std::string& key, int count,
                                    dataTips (*defaults)(int));
std::vector<dataAchievement> parseAchievementList(const std::string& text, const std::string& key, int count,
                                                  dataAchievement (*defaults)(int));
