// The play-script language: plain text, one command a line, "#" comments. The parser checks every line in full
// (its command, its words, every number it holds), so that running a script that parsed never meets a value it
// cannot use.
#pragma once
#include <string>
#include <vector>

#include "engine/platform/input.h"

namespace catdays {

struct ScriptLine {
    int number = 0;
    std::string text;  // the line as written
    std::string command;
    std::vector<std::string> args;  // whitespace-separated words after the command
    std::string rest;               // everything after the command, trimmed

    // What the parser read out of the words, for the runner to use as it is.
    std::vector<double> numbers;       // the line's numbers, in order
    std::string path;                  // an object path that may hold spaces (expect clip / position, slide)
    std::string value;                 // expect clip: the clip; set / expect pref: the value (without its quotes)
    bool valueIsInt = false;           // set / expect pref: the value is written as an integer
    bool quoted = false;               // set / expect pref: the value is written as "…", a string
    std::vector<std::string> results;  // expect results: "clear 12", "lose 2-1", in order
};

// Parses a script. Returns false with `error` ("line N: why: the line") for an unknown command or a malformed line.
bool parseScript(const std::string& text, std::vector<ScriptLine>& out, std::string& error);
// Reads and parses a script file (a regular file of at most eng::files::kTextLimit bytes, read without blocking).
enum class ScriptLoad { Ok, Unreadable, Malformed };
ScriptLoad loadScript(const std::string& path, std::vector<ScriptLine>& out, std::string& error);

// A line or a value as a report shows it: cut to kShownLength bytes (a line of a hundred megabytes is one line of
// the script, not of the report), with its length in all.
constexpr std::size_t kShownLength = 200;
std::string shown(const std::string& text);

// A number as scripts write it: plain decimal ("3", "-2.25", "0.5"), within [lo, hi]. No exponent, no hex, no
// "inf" or "nan": what the parser accepts is exactly what the runner can use.
bool readNumber(const std::string& word, double lo, double hi, double& out);
// An integer as scripts write it: plain decimal digits with an optional sign, within the range of int.
bool readInt(const std::string& word, int& out);
// A day number: plain decimal digits, 0 to 40.
bool readDay(const std::string& word, int& out);
// A desktop key as `key` writes it: "escape", "left", "right" or "m"; and the other way round.
bool readKey(const std::string& word, eng::Key& out);
const char* keyName(eng::Key k);
// The scene of day N ("Day07").
std::string daySceneName(int day);
// Whether the assets hold that day's scene.
bool dayHasScene(int day);

// How far world points and times may go in a script: far beyond any scene, short of what breaks the arithmetic.
constexpr double kWorldLimit = 1000;
constexpr double kLongestWait = 100000;

}  // namespace catdays
