// Repairs of single saved values, shared by the managers that own them: each repair is one warning naming the key,
// what it held and what it holds now.
#pragma once
#include <string>

namespace save_repair {

// What the key holds, as a log line shows it (cut to 60 characters).
std::string shown(const std::string& key);
void repaired(const std::string& key, const std::string& was, const std::string& now);
// An integer setting in lo … hi: a number in any form (text, a fraction, beyond its range) is cut into the range,
// anything else gets `fresh`. A key that is missing is left missing.
void repairInt(const std::string& key, int lo, int hi, int fresh);

}  // namespace save_repair
