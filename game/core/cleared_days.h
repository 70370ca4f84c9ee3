// Which days the player has cleared (won, or skipped through the hints), so that the chapter panels can show them
// apart from days that are only open. Kept in the save under "k_cleared", the day numbers as a JSON list.
//
// A save from before the list was kept counts a day as cleared when the day after it is open (days 20 and 40
// cannot be told that way: day 21 is open from the start, and nothing follows day 40).
#pragma once
#include <set>

namespace ClearedDays {
inline constexpr const char* kKey = "k_cleared";
bool isCleared(int day);
void markCleared(int day);
std::set<int> all();
}  // namespace ClearedDays
