/*
 * Turns the argument list into an Options record in one pass from left to right, and holds the
 * help text. Plain flags set a field at once; an option with a value takes the next argument, and
 * numbers, sizes, scene and renderer names are checked before the pass goes on. The first argument
 * that fails ends the pass with one line in the error string. Options read before it stay set, so
 * the record is only meaningful after a true return.
 */
#include "app/options.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/decimal.h"
#include "engine/io/assets.h"

namespace catdays {

// The default size and the seed's upper limit are typed out here, so a change to the defaults in
// Options or to the seed's type needs the same change in this text.
const char* const kHelp =
    "Cat Days — a touch puzzle game of forty days with a girl and her cat.\n"
    "\n"
    "usage: catdays [options]\n"
    "  (no options)          open the game window at the logo scene\n"
    "  --headless            run without a window on the virtual clock (as fast as the machine allows)\n"
    "  --script FILE         headless: play a play script; exit 0 when every expectation held, 1 otherwise (2 when\n"
    "                        the script cannot be read)\n"
    "  --scene NAME          start at the named scene instead of the logo scene\n"
    "  --frames N            quit after the N-th presented (window) or simulated (headless) frame\n"
    "  --save-dir DIR        keep the save (prefs.json) in DIR; headless runs without it keep the save in memory\n"
    "  --seed N              seed the random numbers (a seed replays a run; 0 to 18446744073709551615)\n"
    "  --log FILE            write the whole log to FILE (by default it goes to catdays.log beside the save)\n"
    "  --verbose             show the whole log on the terminal too, not only warnings and errors\n"
    "  --record FILE         window: write the player's taps, drags, pans, slider drags and waits as a play script\n"
    "  --renderer NAME       window: SDL render driver (software, opengl, opengles2, …)\n"
    "  --size WxH            window: initial size in points (default: as it was last time, at first 450x800);\n"
    "                        headless: the screen it plays on (default 450x800; 450x1050 is 9:21)\n"
    "  --unpaced             window: no vsync and no frame pacing (for measuring)\n"
    "  --screenshot FILE     on exit, save the last frame as a PNG (window, or headless off-screen); one that cannot\n"
    "                        be written is one line and exit status 1\n"
    "  --stats               on exit, print frames and first/last present times on standard output (and, for the\n"
    "                        window, a line on where the start-up went)\n"
    "  --monkey SECONDS      headless: random play for SECONDS of game time, of the whole game from the logo scene\n"
    "                        (or of --scene); exit 1 on an engine error, a missing clip, a day result for another\n"
    "                        day or a soft-lock, writing the play script that reproduces it (--reproduce FILE,\n"
    "                        default monkey-game-SEED.txt or monkey-SCENE-SEED.txt)\n"
    "  --help                this text\n"
    "\n"
    "In the window: Escape closes what is open (in a day it pauses, in the menu it asks before quitting), the arrow\n"
    "keys pan, M mutes, F11 toggles full screen. The whole log is in catdays.log beside the save.\n"
    "\n"
    "Exit status: 0 done, 1 a script or the monkey found a fault (or a screenshot could not be written), 2 the game\n"
    "could not start (a bad command line, a script that cannot be read, no display, no assets, a first scene that\n"
    "cannot be loaded).\n";

namespace {

// Digits only: no sign, no blanks, no base prefix, nothing after.
template <class T>
bool whole(const std::string& s, T& out) {
    // from_chars accepts a minus for signed types, so "-5" has to be turned away here. The empty
    // test comes first because front() needs a character.
    if (s.empty() || s.front() < '0' || s.front() > '9') return false;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // from_chars stops at the first character that is no digit: "12x" ends early and fails, though
    // out already holds 12. A number too large for T fails through ec.
    return ec == std::errc() && end == s.data() + s.size();
}

bool seconds(const std::string& s, double& out) {
    // The sign test runs only after a successful read, so out is not judged on a failed one.
    return eng::readDecimal(s, out, true) && out > 0;
}

bool size(const std::string& s, int& w, int& h) {
    // The split is at the first small x: "450x800" gives 450 and 800, while "450x800x2" leaves
    // "800x2", which whole refuses.
    const auto x = s.find('x');
    if (x == std::string::npos) return false;
    // Both limits are inclusive: 100x16384 passes, 99x800 does not. A missing side, as in "450x",
    // becomes an empty string and fails in whole.
    return whole(s.substr(0, x), w) && whole(s.substr(x + 1), h) && w >= kMinWindowSide && w <= kMaxWindowSide &&
           h >= kMinWindowSide && h <= kMaxWindowSide;
}

std::string joined(const std::vector<std::string>& names) {
    std::string s;
    for (const auto& n : names) s += (s.empty() ? "" : ", ") + n;
    return s;
}

}  // namespace

// Fields are written as their options are met, so a repeated option keeps its last value and one
// not given keeps what o held on entry.
bool parseOptions(const std::vector<std::string>& args, const std::vector<std::string>& renderers, Options& o,
                  std::string& error) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        std::string v;
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            // An empty value is most often an unset variable ("--script $SCRIPT"): never read as "none".
            if (args[i + 1].empty()) {
                error = a + " needs a value, not an empty one";
                return false;
            }
            // Moving i here makes the loop step over the value: an option at 3 takes argument 4
            // and the loop goes on at 5. The name a stays bound to the option, so later errors
            // still name it.
            out = args[++i];
            return true;
        };
        // Quotes v, so it suits only options whose value was read into v first. It returns false
        // so that a branch can return it directly.
        auto bad = [&](const std::string& takes) {
            error = a + " " + v + ": " + takes;
            return false;
        };
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--stats") {
            o.stats = true;
        } else if (a == "--unpaced") {
            o.unpaced = true;
        } else if (a == "--verbose") {
            o.verbose = true;
        } else if (a == "--script") {
            if (!value(o.script)) return false;
        } else if (a == "--scene") {
            if (!value(v)) return false;
            if (!eng::Assets::safeName(v)) return bad("not a scene name (letters, digits, \"_\", \"-\")");
            o.scene = v;
            // The scene field has a default, so this flag is what tells a named logo scene from no
            // --scene at all.
            o.sceneGiven = true;
        } else if (a == "--reproduce") {
            if (!value(o.reproduce)) return false;
        } else if (a == "--monkey") {
            if (!value(v)) return false;
            if (!seconds(v, o.monkey)) return bad("needs a number of seconds above 0");
            o.headless = true;
        } else if (a == "--save-dir") {
            if (!value(o.saveDir)) return false;
        } else if (a == "--log") {
            if (!value(o.logFile)) return false;
        } else if (a == "--record") {
            if (!value(o.record)) return false;
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return false;
        } else if (a == "--renderer") {
            if (!value(v)) return false;
            // The match is exact, including case, and an empty list refuses every name.
            bool known = false;
            for (const auto& r : renderers) known = known || r == v;
            if (!known) return bad("no such renderer here (" + joined(renderers) + ")");
            o.renderer = v;
        } else if (a == "--seed") {
            if (!value(v)) return false;
            // Read into a plain number first because o.seed is an optional; it stays empty without
            // --seed, which keeps a given 0 distinct.
            unsigned long long seed = 0;
            if (!whole(v, seed)) return bad("needs a whole number from 0 to 18446744073709551615");
            o.seed = seed;
        } else if (a == "--frames") {
            if (!value(v)) return false;
            // whole lets 0 through, so the lower limit needs its own test.
            if (!whole(v, o.frames) || o.frames < 1)
                return bad("needs a whole number of frames from 1 to " +
                           std::to_string(std::numeric_limits<long>::max()));
        } else if (a == "--size") {
            if (!value(v)) return false;
            if (!size(v, o.width, o.height))
                return bad("needs WxH in points, each from " + std::to_string(kMinWindowSide) + " to " +
                           std::to_string(kMaxWindowSide) + ", e.g. 450x800");
            o.sizeGiven = true;
        } else {
            // Bare words end here too, as does a value joined with an equals sign: "--seed=5"
            // matches no name.
            error = "unknown option " + a + " (see --help)";
            return false;
        }
    }
    // A script implies a headless run wherever it stands among the arguments, since no option sets
    // headless back to false.
    if (!o.script.empty()) o.headless = true;
    return true;
}

}  // namespace catdays
