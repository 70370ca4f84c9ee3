// How items are named. An item keeps its prefix ("Imageitem06Jiandao") through every round trip between the bar and
// the scene; each copy gets a fresh full name: the prefix, "_", the current UTC second and a random number.
#pragma once
#include <string>

// The part of a name before its first "_" (the whole name when it has none).
std::string itemPrefix(const std::string& name);
// prefix + "_" + whole UTC seconds + a random number from [0, 100) in decimal, up to 7 significant digits.
std::string freshItemName(const std::string& prefix);
