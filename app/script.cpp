/*
 * Turns the text of a play script into ScriptLine records and refuses a malformed one before
 * anything is played. loadScript() reads the file and parseScript() splits it into lines; each
 * line is looked up in a table of commands, which gives the number of words allowed and a check
 * function. The check tests the words and leaves what it read in the line's path, value, numbers
 * or results, where the runner finds it. The small readers for numbers, days and keys write their
 * output only on success.
 */
#include "app/script.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <sstream>
#include <utility>

#include "engine/core/decimal.h"
#include "engine/io/assets.h"
#include "engine/io/files.h"

namespace catdays {

namespace {

// The "\r" matters for scripts with Windows line ends, where std::getline leaves it at the end of
// each line.
std::string trim(const std::string& s) {
    const auto a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return {};
    const auto b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

// Joins the words from `from` up to but not including `to` with single spaces, so a path written
// with two spaces in a row comes out with one.
std::string join(const std::vector<std::string>& words, std::size_t from, std::size_t to) {
    std::string s;
    for (std::size_t i = from; i < to; ++i) s += (i > from ? " " : "") + words[i];
    return s;
}

// Takes whole numbers from 0 to 999; 2.5 is refused because it differs from its floor.
bool readStory(const std::string& word, int& out) {
    double d;
    if (!readNumber(word, 0, 999, d) || d != std::floor(d)) return false;
    out = static_cast<int>(d);
    return true;
}

using Check = bool (*)(ScriptLine&, std::string& why);

// Returns false so that a check can set the reason and leave in one statement.
bool fail(std::string& why, const char* text) {
    why = text;
    return false;
}

// Reads the two words from `at` on, but stores them as numbers 0 and 1, so the runner finds the
// point in the same place for `tapat` (at = 0) and `dragto` (at = 1, after the item).
bool worldPoint(ScriptLine& l, std::size_t at, std::string& why) {
    double x, y;
    if (!readNumber(l.args[at], -kWorldLimit, kWorldLimit, x) ||
        !readNumber(l.args[at + 1], -kWorldLimit, kWorldLimit, y))
        return fail(why, "not a world point");
    l.numbers = {x, y};
    return true;
}

// For commands whose number of words is all that can be tested without a running game; whether an
// object or a scene exists shows only when the line is played.
bool checkNothing(ScriptLine&, std::string&) {
    return true;
}

bool checkWait(ScriptLine& l, std::string& why) {
    double s;
    if (!readNumber(l.args[0], 0, kLongestWait, s)) return fail(why, "not a time in seconds");
    l.numbers = {s};
    return true;
}

bool checkSeed(ScriptLine& l, std::string& why) {
    int seed;
    // readInt() caps the seed at the largest int, which a double holds exactly, so it passes
    // through l.numbers unchanged.
    if (!readInt(l.args[0], seed) || seed < 0 || l.args[0][0] == '+') return fail(why, "not a seed (0 or more)");
    l.numbers = {static_cast<double>(seed)};
    return true;
}

bool checkDay(ScriptLine& l, std::string& why) {
    int day;
    if (!readDay(l.args[0], day)) return fail(why, "not a day number 0..40");
    // The scene file is looked for while parsing, so a script that names a missing day is refused
    // at once and not halfway through a replay.
    if (!dayHasScene(day)) {
        why = "no scene for day " + std::to_string(day) + " (scenes/" + daySceneName(day) + ".json)";
        return false;
    }
    l.numbers = {static_cast<double>(day)};
    return true;
}

bool checkTapAt(ScriptLine& l, std::string& why) {
    return worldPoint(l, 0, why);
}

bool checkTapScreen(ScriptLine& l, std::string& why) {
    double x, y;
    if (!readNumber(l.args[0], 0, 720, x) || !readNumber(l.args[1], 0, 1280, y))
        return fail(why, "not a point of the 720 x 1280 screen");
    l.numbers = {x, y};
    return true;
}

bool checkDragTo(ScriptLine& l, std::string& why) {
    return worldPoint(l, 1, why);
}

bool checkSlide(ScriptLine& l, std::string& why) {
    double k;
    if (!readNumber(l.args.back(), 0, 1, k)) return fail(why, "not a slider position 0..1");
    // The last word is the position and everything before it the path: `slide Canvas/Sound Bar
    // 0.5` gives "Canvas/Sound Bar" and 0.5. The table's minimum of two words ensures that a path
    // is left.
    l.path = join(l.args, 0, l.args.size() - 1);
    l.numbers = {k};
    return true;
}

bool checkPan(ScriptLine& l, std::string& why) {
    if (l.args[0] != "left" && l.args[0] != "right") return fail(why, "pan left or pan right");
    return true;
}

bool checkKey(ScriptLine& l, std::string& why) {
    eng::Key k;
    // The key itself is dropped; the runner reads the word again when it plays the line.
    if (!readKey(l.args[0], k)) return fail(why, "key escape, key left, key right or key m");
    return true;
}

// "pref KEY VALUE", as `set pref` and `expect pref` write it: the key into path, the value into value, read as
// an integer when it is one, else as a string; "…" makes a string of anything (quoted says so).
void readPref(ScriptLine& l, const std::string& afterWhat) {
    const std::string& key = l.args[1];
    l.path = key;
    // The value is cut from the line's text and not joined from the words, so several spaces
    // inside a quoted string survive.
    l.value = trim(trim(afterWhat).substr(key.size()));
    int n;
    // Quotes are looked at before numbers, so `"7"` stays a string. The length test keeps a single
    // quote mark from serving as both ends.
    if (l.value.size() >= 2 && l.value.front() == '"' && l.value.back() == '"') {
        l.value = l.value.substr(1, l.value.size() - 2);  // a string, even one that reads as a number
        l.quoted = true;
    } else if (readInt(l.value, n)) {
        l.valueIsInt = true;
        // Writes the integer in its plain form, so `+7` and `007` both become "7" and compare
        // equal to a stored 7.
        l.value = std::to_string(n);
    }
}

bool checkSet(ScriptLine& l, std::string& why) {
    if (l.args[0] != "pref") return fail(why, "set pref KEY VALUE");
    // Skips the four letters of "pref"; the table's minimum of three words ensures that a key and
    // a value follow.
    readPref(l, l.rest.substr(4));
    return true;
}

// expect result clear [N] / lose D S / none: the last result. expect results R…: all of them, in order.
bool readResults(const std::vector<std::string>& w, std::size_t from, std::vector<std::string>& out) {
    // `none` leaves the list empty, which equals the results of a scene that has had none yet.
    if (w.size() == from + 1 && w[from] == "none") return true;
    // Each entry takes two or three words, so the index moves on by what was used. `clear 03 lose
    // 4 12` gives "clear 3" and "lose 4-12", with leading zeros gone, since the runner compares
    // these texts exactly.
    for (std::size_t i = from; i < w.size();) {
        int day, story;
        if (w[i] == "clear" && i + 1 < w.size() && readDay(w[i + 1], day)) {
            out.push_back("clear " + std::to_string(day));
            i += 2;
        } else if (w[i] == "lose" && i + 2 < w.size() && readDay(w[i + 1], day) && readStory(w[i + 2], story)) {
            out.push_back("lose " + std::to_string(day) + "-" + std::to_string(story));
            i += 3;
        } else {
            return false;
        }
    }
    return true;
}

// Tests the form of an expectation, so that expect() in the runner can index words and numbers
// freely. A new kind must be added in both places: the runner treats one it does not recognise as
// `inventory`.
bool checkExpect(ScriptLine& l, std::string& why) {
    const std::string& what = l.args[0];
    const std::vector<std::string>& w = l.args;
    const std::size_t extra = w.size() - 1;
    if (what == "result") {
        int day, story;
        // `clear` without a day leaves l.numbers empty, which the runner takes to mean any day.
        if (extra == 1 && (w[1] == "clear" || w[1] == "none")) return true;
        if (extra == 2 && w[1] == "clear" && readDay(w[2], day)) {
            l.numbers = {static_cast<double>(day)};
            return true;
        }
        if (extra == 3 && w[1] == "lose" && readDay(w[2], day) && readStory(w[3], story)) {
            l.numbers = {static_cast<double>(day), static_cast<double>(story)};
            return true;
        }
        return fail(why, "malformed expectation (expect result clear [N], lose D S or none)");
    }
    if (what == "results") {
        if (!readResults(w, 1, l.results))
            return fail(why, "malformed expectation (expect results followed by clear N and lose D S, or none)");
        return true;
    }
    if (what == "inventory") return true;
    if (what == "pref") {
        if (extra < 2) return fail(why, "malformed expectation (expect pref KEY VALUE)");
        readPref(l, l.rest.substr(what.size()));
        return true;
    }
    if (what == "scene" || what == "active" || what == "inactive" || what == "text" || what == "log" ||
        what == "nolog" || what == "sound") {
        if (extra < 1) return fail(why, "malformed expectation (it needs what to look for)");
        return true;
    }
    if (what == "clip") {
        if (extra < 2) return fail(why, "malformed expectation (expect clip PATH CLIP)");
        // The clip is the last word alone, so the path may hold spaces but the clip's name may
        // not.
        l.path = join(w, 1, w.size() - 1);
        l.value = w.back();
        return true;
    }
    if (what == "position") {
        // The path may hold spaces, so the numbers are read from the end: X Y, or X Y TOLERANCE.
        auto num = [&](std::size_t i, double lo, double hi, double& out) { return readNumber(w[i], lo, hi, out); };
        double x, y, tol = 0.01;
        const std::size_t n = w.size();
        // The form with a tolerance is tried first, so three numbers at the end are read as X Y
        // TOLERANCE. An object whose name ends in a number therefore needs the tolerance written
        // out: `position Room 2 1 3 0.01` gives the path "Room 2", the point (1, 3) and 0.01,
        // while without the last word the 2 would be taken for X.
        if (extra >= 4 && num(n - 3, -kWorldLimit, kWorldLimit, x) && num(n - 2, -kWorldLimit, kWorldLimit, y) &&
            num(n - 1, 0, kWorldLimit, tol)) {
            l.path = join(w, 1, n - 3);
        } else if (extra >= 3 && num(n - 2, -kWorldLimit, kWorldLimit, x) && num(n - 1, -kWorldLimit, kWorldLimit, y)) {
            tol = 0.01;
            l.path = join(w, 1, n - 2);
        } else {
            return fail(why, "malformed expectation (expect position PATH X Y [TOLERANCE], a world point)");
        }
        l.numbers = {x, y, tol};
        return true;
    }
    return fail(why, "unknown expectation");
}

// One row of the command table. The counts leave out the command word itself, and `check` runs
// only once they hold, so it may index the first minArgs words without testing.
struct Shape {
    const char* command;
    int minArgs, maxArgs;  // -1: any number
    Check check;
};
// A command added here also needs a branch in the runner's exec(), which otherwise takes it for an
// expectation.
const Shape kShapes[] = {
    {"wait", 1, 1, checkWait},
    {"load", 1, 1, checkNothing},
    {"day", 1, 1, checkDay},
    {"seed", 1, 1, checkSeed},
    {"tap", 1, -1, checkNothing},
    {"tapui", 1, -1, checkNothing},
    {"tapat", 2, 2, checkTapAt},
    {"tapscreen", 2, 2, checkTapScreen},
    {"drag", 2, 2, checkNothing},
    {"dragto", 3, 3, checkDragTo},
    {"slide", 2, -1, checkSlide},
    {"pan", 1, 1, checkPan},
    {"key", 1, 1, checkKey},
    {"set", 3, -1, checkSet},
    {"expect", 1, -1, checkExpect},
    {"screenshot", 1, 1, checkNothing},
};

}  // namespace

std::string shown(const std::string& text) {
    if (text.size() <= kShownLength) return text;
    // The loop steps back while the first byte to be dropped is a UTF-8 continuation byte
    // (10xxxxxx). If the limit falls between the two bytes of "é", C3 A9, it moves back one and
    // the whole letter is left out.
    std::size_t cut = kShownLength;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // not inside a character
    return text.substr(0, cut) + "… (" + std::to_string(text.size()) + " bytes in all)";
}

// The sign is taken off here and only the rest goes to readDecimal(). Both limits are included,
// and `out` keeps its old value on failure, so callers can set a default beforehand.
bool readNumber(const std::string& word, double lo, double hi, double& out) {
    std::size_t start = 0;
    const bool negative = !word.empty() && word[0] == '-';
    if (!word.empty() && (word[0] == '-' || word[0] == '+')) start = 1;
    double v = 0;
    if (!eng::readDecimal(std::string_view(word).substr(start), v)) return false;
    if (negative) v = -v;
    if (v < lo || v > hi) return false;
    out = v;
    return true;
}

// A number with a point is not an integer, so `1.0` in a pref stays a string. The range is tested
// as a double, which holds each int exactly, so 2147483648 is refused and does not wrap.
bool readInt(const std::string& word, int& out) {
    double d;
    if (word.find('.') != std::string::npos ||
        !readNumber(word, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), d))
        return false;
    out = static_cast<int>(d);
    return true;
}

// Takes one or two digits and nothing else, so `7` and `07` are the same day, while `+7`, `007`
// and `41` are refused. The length limit also keeps std::stoi within range.
bool readDay(const std::string& word, int& out) {
    if (word.empty() || word.size() > 2) return false;
    for (char c : word)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    const int d = std::stoi(word);
    if (d > 40) return false;
    out = d;
    return true;
}

namespace {
// Both directions use this one table, so a name that keyName() gives for a listed key is read back
// as that key.
constexpr std::pair<const char*, eng::Key> kKeyNames[] = {
    {"escape", eng::Key::Escape}, {"left", eng::Key::Left}, {"right", eng::Key::Right}, {"m", eng::Key::Mute}};
}  // namespace

bool readKey(const std::string& word, eng::Key& out) {
    for (const auto& [name, key] : kKeyNames)
        if (word == name) {
            out = key;
            return true;
        }
    return false;
}

// A key missing from the table gives "?", which readKey() does not accept.
const char* keyName(eng::Key k) {
    for (const auto& [name, key] : kKeyNames)
        if (k == key) return name;
    return "?";
}

// Pads to two digits: 3 gives "Day03" and 12 gives "Day12". Scene files and the runner's check of
// the active scene both go by this form.
std::string daySceneName(int day) {
    char name[16];
    std::snprintf(name, sizeof name, "Day%02d", day);
    return name;
}

// With the error code passed in, a file system error counts as no scene and does not throw.
bool dayHasScene(int day) {
    std::error_code ec;
    return std::filesystem::is_regular_file(eng::Assets::path("scenes/" + daySceneName(day) + ".json"), ec);
}

// Stops at the first bad line and puts its number in `error`. Lines are appended to `out`, which
// is not cleared, so after a failure it still holds the good lines before the bad one.
bool parseScript(const std::string& text, std::vector<ScriptLine>& out, std::string& error) {
    std::istringstream in(text);
    std::string raw;
    int n = 0;
    while (std::getline(in, raw)) {
        // Blank lines and comments are counted too, so the number matches what an editor shows.
        ++n;
        std::string s = trim(raw);
        // A "#" opens a comment only at the start of a line; further on it is part of the
        // command's words.
        if (s.empty() || s[0] == '#') continue;
        ScriptLine l;
        l.number = n;
        l.text = s;
        std::istringstream words(s);
        words >> l.command;
        for (std::string w; words >> w;) l.args.push_back(w);
        // The same text is kept twice: l.args as words split at any white space, and l.rest as
        // written, for names and texts whose spacing matters.
        l.rest = trim(s.substr(l.command.size()));
        const Shape* shape = nullptr;
        for (const Shape& sh : kShapes)
            if (l.command == sh.command) shape = &sh;
        auto bad = [&](const std::string& why) {
            error = "line " + std::to_string(n) + ": " + why + ": " + shown(s);
            return false;
        };
        if (!shape) return bad("unknown command");
        const int count = static_cast<int>(l.args.size());
        // This has to come before the check below, which indexes the words without looking at
        // their number.
        if (count < shape->minArgs || (shape->maxArgs >= 0 && count > shape->maxArgs))
            return bad("wrong number of words");
        std::string why;
        if (!shape->check(l, why)) return bad(why);
        out.push_back(std::move(l));
    }
    return true;
}

// Keeps a file that cannot be read apart from one that reads but does not parse, so the caller can
// treat them differently. A parse error comes out as the path, then "line N", the reason and the
// line itself.
ScriptLoad loadScript(const std::string& path, std::vector<ScriptLine>& out, std::string& error) {
    std::string text;
    if (const int err = eng::files::readWhole(path, eng::files::kTextLimit, text); err != 0) {
        error = "catdays: cannot read the script " + path + " (" + eng::files::why(err, eng::files::kTextLimit) + ")";
        return ScriptLoad::Unreadable;
    }
    std::string why;
    if (!parseScript(text, out, why)) {
        error = path + ": " + why;
        return ScriptLoad::Malformed;
    }
    return ScriptLoad::Ok;
}

}  // namespace catdays
