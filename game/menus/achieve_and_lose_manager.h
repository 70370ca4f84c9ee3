// Which achievement each lose story unlocks: the text resource "AchieveAndLose", one "day-story,index" line per
// lose story ("7-2,7"), loaded once on first use.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

class AchieveAndLoseManager {
  public:
    static AchieveAndLoseManager& GetInstance();

    // A table read from the text of a resource. A line without a comma and a repeated key are skipped with a log
    // line; blank lines are skipped quietly.
    explicit AchieveAndLoseManager(std::string_view table);

    // The achievement index text of a lose-story key, or "key is null" for a key the table lacks.
    std::string GetValue(const std::string& key) const;

    std::string AchieveAndLose;  // kept for the other tables the game never had
    std::unordered_map<std::string, std::string> dic;

  private:
    static std::unique_ptr<AchieveAndLoseManager> _instance;
};
