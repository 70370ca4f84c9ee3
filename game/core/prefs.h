// The two stamina values of the save store: the stamina ("TiLiNum", an integer) and the total play time in whole
// seconds ("LifeTime", decimal text).
#pragma once
#include <string>

class Prefs {
  public:
    static int TiLiNum();  // 0 when missing; within 0 … 200
    static void TiLiNum(int value);
    static std::string LifeTime();
    static void LifeTime(const std::string& value);
};
