#!/usr/bin/env python3
"""Stitches the days' own play scripts into two scripts of the whole game, and plays them.

  whole_game.py --out DIR [--run CATDAYS]

DIR/whole_game_clears.txt: a first launch on an empty save (the help comic, the intro day from the menu), the level
selection into day 1, then every day cleared by the moves of its own tests/scripts/dayNN_clear.txt and left through
the clear overlay's "next" (the chapter comics after days 20 and 40 included), and the ending day from the menu.

DIR/whole_game_loses.txt: every lose script tests/scripts/dayNN*_lose_*.txt one after the other on one save, then the
achievement screen with every achievement unlocked.

A day's part is its script from its first line after "day N" (its clear part ends with the clear); what holds only
on the fresh save of its own run (stored values, the achievement window's new-mark, screenshots) is left out. Before
each day the random numbers start again from seed 1, as the day's own run starts them (tests/run_script.sh).

With --run, both scripts are played (tests/run_script.sh on a fresh save folder each). While days lack their
scripts, the clears are played up to the first such day and the loses that exist; the exit status is then 77
(skipped: not the whole game yet) unless something failed.
"""
import argparse
import glob
import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SCRIPTS = os.path.join(ROOT, "tests", "scripts")
SKIPPED = 77
DAYS = 40
STATES = 50

CLEAR_OVERLAY = "Main Camera/Canvas/gameClearLayer/scene/btnNext"
CARD = "01_WhichDayStartScene"
# The day card shows its day's number from its first frame and loads the day after 3 s: 0.1 + 2.9 s after the card
# was entered the day has just loaded, as after the runner's "day N".
CARD_WAIT = "2.9"

# Lines that hold only on the fresh save of the day's own run, or that write files.
FRESH_SAVE_ONLY = (
    re.compile(r"^expect pref "),
    re.compile(r"imgWindow/New$"),
    re.compile(r"^expect text TextAchievementNum "),
    re.compile(r"^screenshot "),
)


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read().splitlines()


def day_scene(day):
    return "Day%02d" % day


def part_of(lines, path, clear_day=None):
    """A clear's lines after its first `day N` up to and including its clear; a lose script's lines from its first
    `day N` on (and any stored values it sets before it)."""
    start = next((i for i, l in enumerate(lines) if re.match(r"^day \d+\s*$", l.strip())), None)
    if start is None:
        raise SystemExit("%s: no `day N` line to start from" % path)
    out = ["# --- %s" % os.path.relpath(path, ROOT)]
    if clear_day is None:
        out += [l.strip() for l in lines[:start] if l.strip().startswith("set pref ")]
        out.append(lines[start].strip())
    for l in lines[start + 1:]:
        s = l.strip()
        if not s or s.startswith("#"):
            continue
        if any(p.search(s) for p in FRESH_SAVE_ONLY):
            continue
        if clear_day is not None and re.match(r"^(day|load) ", s):
            raise SystemExit("%s: leaves its day before the clear" % path)
        out.append(s)
        if clear_day is not None and re.match(r"^expect (result clear( %d)?|results( \S+)* clear %d)\s*$"
                                              % (clear_day, clear_day), s):
            return out
    if clear_day is not None:
        raise SystemExit("%s: no `expect result clear` line" % path)
    return out


def clear_script(day):
    name = "day%02d_clear.txt" % day
    path = os.path.join(SCRIPTS, name)
    return path if os.path.exists(path) else None


def enter_day_from_card(day):
    """From the moment the day card was entered to the moment the day has loaded."""
    return ["expect scene " + CARD, "wait 0.1", "expect text m_whichday %d" % day, "seed 1", "wait " + CARD_WAIT,
            "expect scene " + day_scene(day)]


def clears(days, first=1):
    """The clears script for days first .. days (all 40, or as far as days have their scripts). From a first day
    other than 1 it starts on that day's scene (a part of the game, to try the stitching on)."""
    if first > 1:
        s = ["# Days %d to %d, made by tools/whole_game.py from the days' own clear scripts." % (first, days),
             "seed 1", "day %d" % first]
    else:
        s = ["# The whole game from a first launch on an empty save, made by tools/whole_game.py from the days'",
             "# own clear scripts. Run it with an empty --save-dir and --seed 1.",
             "load 00_LogoScene", "wait 3.1", "expect scene 00_TheHelpSceneSpine", "wait 12.1",
             "expect scene 01_MenuScene",
             "# The intro day, from the menu, to its end.",
             "tapui btnIntro", "expect scene Day00", "wait 24.2", "expect scene 01_MenuScene",
             "tapui btnStart", "wait 1.1", "tapui btnChapter1", "wait 1.1",
             "# The cursor sits on day 21 (the highest open day): two taps start day 1, through its comic.",
             "tapui LevelBtn01", "tapui LevelBtn01", "expect scene 00_OpenSceneSpine01", "wait 15.5"]
        s += enter_day_from_card(1)
    for day in range(first, days + 1):
        path = clear_script(day)
        s.append("")
        s += part_of(read(path), path, clear_day=day)
        s += ["wait 1", "tapui " + CLEAR_OVERLAY]
        if day == 20:
            # The chapter-2 comic, then the level selection on the second chapter; day 21 carries the cursor and
            # its comic was played.
            s += ["expect scene 00_OpenSceneSpine02", "wait 15.6", "expect scene 01_MenuScene", "wait 1.1",
                  "tapui LevelBtn21"]
            s += enter_day_from_card(21)
        elif day == DAYS:
            s += ["expect scene 00_OpenSceneSpine03", "wait 14.1", "expect scene 00_TheAboutUsScene",
                  "tapui btnTop", "expect scene 01_MenuScene",
                  "# The ending day, from the menu: the count of days, the last message and the way out.",
                  "tapui btnEnding", "expect scene 03_EndScene", "wait 10.2",
                  "expect text Main Camera/Canvas/tipsLayer/panel/TipsText 这就是我和小猫的四十天。谢谢你一直陪着我们！—— 完 ——",
                  "tapui Main Camera/Canvas/tipsLayer/panel/btnBack", "expect scene 01_MenuScene"]
            if first == 1:
                s.append("expect pref k_ld [" + ",".join('{"k_lel":"%d","v_ste":"p"}' % d for d in range(1, DAYS + 1))
                         + "]")
        elif day + 1 <= days:
            s += enter_day_from_card(day + 1)
        else:
            # The first day without its script: its card is where this part of the game ends.
            s += ["expect scene " + CARD, "wait 0.1", "expect text m_whichday %d" % (day + 1)]
    return s


def lose_scripts():
    return sorted(glob.glob(os.path.join(SCRIPTS, "day[0-9][0-9]_lose_*.txt")) +
                  glob.glob(os.path.join(SCRIPTS, "day[0-9][0-9][a-z]_lose_*.txt")))


def stories_of(lines):
    found = set()
    for l in lines:
        m = re.match(r"^expect results? lose (\d+) (\d+)", l.strip())
        if m:
            found.add("%s-%s" % m.groups())
        m = re.match(r"^expect results ((?:clear \d+ |lose \d+ \d+ ?)+)$", l.strip() + " ")
        if m:
            found.update("%s-%s" % x for x in re.findall(r"lose (\d+) (\d+)", m.group(1)))
    return found


def story_table():
    """Lose story ("7-2") to its achievement, from the lose-story table."""
    with open(os.path.join(ROOT, "assets", "text", "AchieveAndLose.txt"), encoding="utf-8") as f:
        return {l.split(",")[0].strip(): int(l.split(",")[1]) for l in f if "," in l}


def loses(complete):
    s = ["# Every lose story of the game on one save, made by tools/whole_game.py from the days' own lose scripts.",
         "# Run it with an empty --save-dir and --seed 1.", "load 00_LogoScene", "wait 3.1",
         "tapui btnSkip", "expect scene 01_MenuScene"]
    for path in lose_scripts():
        s.append("")
        s.append("seed 1")
        s += part_of(read(path), path)
    s += ["", "# Out of a day through its pause overlay (it asks first) to its chapter, back to the front layer, and",
          "# the achievement screen.", "day 1", "wait 0.5", "tapui Main Camera/Canvas/TopBar/btnPause", "wait 0.3",
          "tapui Main Camera/Canvas/pauseLayer/panel/btnStage", "tapui Main Camera/Canvas/pauseLayer/confirm/panel/btnYes",
          "expect scene 01_MenuScene", "wait 1.2", "tapui btnTop", "wait 1.1", "tapui btnTop", "wait 1.1",
          "tapui btnAchievement", "wait 1.2"]
    if complete:
        s += ["expect pref k_a [" + ",".join('{"k_at":"%d","v_ste":"ul"}' % i for i in range(1, STATES + 1)) + "]",
              "expect text TextAchievementNum %d" % STATES]
    s.append("screenshot @SHOTS@/whole_game_achievements.png")
    return s


def write(path, lines, shots):
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(l.replace("@SHOTS@", shots) for l in lines) + "\n")


def play(binary, script):
    runner = os.path.join(ROOT, "tests", "run_script.sh")
    print("== " + os.path.relpath(script, os.getcwd()), flush=True)
    return subprocess.call(["bash", runner, binary, script])


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--out", required=True, help="folder for the two scripts (and the achievements screenshot)")
    ap.add_argument("--run", metavar="CATDAYS", help="play them with this binary")
    ap.add_argument("--from", dest="first", type=int, default=1, metavar="N",
                    help="the clears from day N's scene on, as far as the days have scripts (to try a part)")
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)
    out = os.path.abspath(args.out)

    missing = [d for d in range(1, DAYS + 1) if not clear_script(d)]
    after = [d for d in missing if d >= args.first]
    days = (after[0] - 1) if after else DAYS
    table = story_table()
    clears_lines = clears(days, args.first)
    by_loses = set()
    for path in lose_scripts():
        by_loses |= stories_of(read(path))
    # A story a day's clear passes through (day 19's) is reached by the clears script.
    reached = by_loses | stories_of(clears_lines)
    unreached = sorted(set(table) - reached, key=lambda k: [int(x) for x in k.split("-")])
    every_achievement = {table[k] for k in by_loses if k in table} == set(range(1, STATES + 1))
    complete = not missing and not unreached and every_achievement

    clears_path = os.path.join(out, "whole_game_clears.txt")
    loses_path = os.path.join(out, "whole_game_loses.txt")
    write(clears_path, clears_lines, out)
    write(loses_path, loses(every_achievement), out)
    if missing:
        print("days without a clear script: " + " ".join(str(d) for d in missing) +
              ("; the clears script stops at day %d's card" % (days + 1) if after else ""))
    if unreached:
        print("lose stories no script reaches (%d): %s" % (len(unreached), " ".join(unreached)))
    if not every_achievement:
        print("the lose scripts do not unlock every achievement")
    if not args.run:
        return 0
    rc = 0
    if days >= args.first:
        rc |= play(args.run, clears_path)
    rc |= play(args.run, loses_path)
    if rc:
        return 1
    return 0 if complete and args.first == 1 else SKIPPED


if __name__ == "__main__":
    sys.exit(main())
