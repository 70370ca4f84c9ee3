// The engine log: one line per message, kept in memory so that tests and the automation runner can read what was
// written, and sent on to a file and to the terminal.
//
// Every line has a level. The game's own diagnostic lines are debug lines (`eng::log`); they go to the log file
// only. The terminal shows the few lines a player needs (info), warnings and errors, unless told otherwise.
#pragma once
#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

namespace eng {

enum class LogLevel { Debug, Info, Warning, Error };

class Log {
  public:
    static void write(std::string_view line) { write(LogLevel::Debug, line); }
    static void write(LogLevel level, std::string_view line);
    // Every line also goes to a file, appended. With a limit, a file that would grow past it is set aside as
    // FILE.old and begun afresh, so the two together stay near twice the limit. With `backlog`, the lines written
    // before the file was known go in first. False (and no file) when it cannot be opened.
    static bool toFile(const std::string& path, std::size_t limit = 0, bool backlog = false);
    static void closeFile();
    static const std::string& filePath();
    // Lines at `level` and above go to standard error (info by default); off: none at all.
    static void setTerminalLevel(LogLevel level);
    static void toStderr(bool on);
    // Lines kept in memory, oldest first. Sequence numbers keep counting when old lines are dropped.
    static std::size_t nextIndex();  // the number the next line will get
    static bool containsSince(std::size_t index, std::string_view text);
    static int countSince(std::size_t index, std::string_view text);  // lines since index that contain text
    static const std::deque<std::string>& lines();
    static std::size_t firstIndex();  // number of lines().front()
    static void clear();
    // Observers of every line (the runner reads day results from it, the monkey watches for errors).
    static int addObserver(std::function<void(std::string_view)> fn);
    static void removeObserver(int id);
};

inline void log(std::string_view line) {
    Log::write(LogLevel::Debug, line);
}
// A line the player needs to read (the game runs silent, where the log is).
inline void logInfo(std::string_view line) {
    Log::write(LogLevel::Info, line);
}
// Something is wrong, and the game does without (a missing picture, a save that cannot be written).
inline void logWarning(std::string_view line) {
    Log::write(LogLevel::Warning, line);
}
inline void logError(std::string_view line) {
    Log::write(LogLevel::Error, line);
}

}  // namespace eng
