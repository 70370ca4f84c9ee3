// The engine log: one line per message, to standard error or a file, and kept in memory so that tests and the
// automation runner can read what was written.
#pragma once
#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

namespace eng {

class Log {
public:
    static void write(std::string_view line);
    // Where lines go besides memory: standard error (the default), a file, or nowhere.
    static bool toFile(const std::string& path);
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

inline void log(std::string_view line) { Log::write(line); }

}  // namespace eng
