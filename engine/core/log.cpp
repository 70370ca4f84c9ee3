/*
 * Passes each message, in this order, to the terminal if its level is high enough, to the log file
 * if one is open, to a bounded list in memory, and last to the observers. Sequence numbers outlive
 * the lines they name: a caller takes one before an action and later searches the lines from there
 * on. The file side counts the bytes it has written, so that it can set a full file aside before
 * the next line goes in.
 */
#include "engine/core/log.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/io/files.h"

namespace eng {
namespace {
constexpr std::size_t kKeep = 20000;
std::deque<std::string> g_lines;
// The sequence number of the front of g_lines: after 20,003 lines it is 3, and the list holds
// numbers 3 to 20,002.
std::size_t g_first = 0;
bool g_stderr = true;
LogLevel g_terminal = LogLevel::Info;
std::FILE* g_file = nullptr;
std::string g_path;
std::size_t g_limit = 0, g_written = 0;
std::vector<std::pair<int, std::function<void(std::string_view)>>> g_observers;
int g_nextObserver = 1;

const char* terminalPrefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning:
            return "catdays: warning: ";
        case LogLevel::Error:
            return "catdays: error: ";
        default:
            return "catdays: ";
    }
}

// A regular file only, and never through a link: a link planted in the log's place would have the game append to
// whatever it names.
std::FILE* openAppending(const std::string& path, std::size_t& size) {
    const int fd = files::openForWriting(path, true, false);
    if (fd < 0) return nullptr;
    struct stat st {};
    // Bytes left by earlier runs count towards the limit too.
    size = ::fstat(fd, &st) == 0 ? static_cast<std::size_t>(st.st_size) : 0;
    std::FILE* f = ::fdopen(fd, "a");
    // Once fdopen succeeds, the stream owns the descriptor; until then it has to be closed here.
    if (!f) ::close(fd);
    return f;
}

// Sets the full file aside and begins another, so that a flood of lines cannot fill the disk.
void renew() {
    std::fclose(g_file);
    g_file = nullptr;
    std::error_code ec;
    // Replaces an earlier .old file. If the rename fails, the same file is opened again and
    // g_written takes its real size.
    std::filesystem::rename(g_path, g_path + ".old", ec);
    g_file = openAppending(g_path, g_written);
}

void toFileNow(std::string_view line) {
    if (!g_file) return;
    // The 1 is the newline: with a limit of 100 and 95 bytes written, a line of 5 makes 101 and
    // starts a new file. An empty file takes even a line longer than the limit, since renewing
    // would gain nothing.
    if (g_limit && g_written + line.size() + 1 > g_limit && g_written > 0) renew();
    // Renewing may have failed to open the new file.
    if (!g_file) return;
    std::fprintf(g_file, "%.*s\n", static_cast<int>(line.size()), line.data());
    std::fflush(g_file);
    g_written += line.size() + 1;
}
}  // namespace

void Log::write(LogLevel level, std::string_view line) {
    if (g_stderr && level >= g_terminal)
        std::fprintf(stderr, "%s%.*s\n", terminalPrefix(level), static_cast<int>(line.size()), line.data());
    toFileNow(line);
    g_lines.emplace_back(line);
    if (g_lines.size() > kKeep) {
        g_lines.pop_front();
        ++g_first;
    }
    // The line is already in memory here, so an observer finds it at nextIndex() - 1.
    for (std::size_t i = 0; i < g_observers.size(); ++i) g_observers[i].second(line);
}

bool Log::toFile(const std::string& path, std::size_t limit, bool backlog) {
    closeFile();
    g_limit = limit;
    g_path = path;
    g_file = openAppending(path, g_written);
    if (!g_file) {
        g_path.clear();
        return false;
    }
    // A file already near its limit is set aside at once: the new run starts on a fresh one.
    if (g_limit && g_written > g_limit / 2) renew();
    if (backlog)
        for (const std::string& l : g_lines) toFileNow(l);
    // Checked again because renewing, above or during the backlog, can lose the file.
    return g_file != nullptr;
}

void Log::closeFile() {
    if (g_file) std::fclose(g_file);
    g_file = nullptr;
    g_path.clear();
}

const std::string& Log::filePath() {
    return g_path;
}
void Log::setTerminalLevel(LogLevel level) {
    g_terminal = level;
}
void Log::toStderr(bool on) { g_stderr = on; }
std::size_t Log::nextIndex() { return g_first + g_lines.size(); }
std::size_t Log::firstIndex() { return g_first; }
const std::deque<std::string>& Log::lines() { return g_lines; }
bool Log::containsSince(std::size_t index, std::string_view text) {
    // With g_first at 3, index 10 starts at position 7; an index already dropped starts at the
    // oldest line kept.
    std::size_t start = index > g_first ? index - g_first : 0;
    for (std::size_t i = start; i < g_lines.size(); ++i)
        if (g_lines[i].find(text) != std::string::npos) return true;
    return false;
}
int Log::countSince(std::size_t index, std::string_view text) {
    int n = 0;
    for (std::size_t i = index > g_first ? index - g_first : 0; i < g_lines.size(); ++i)
        n += g_lines[i].find(text) != std::string::npos;
    return n;
}
void Log::clear() {
    // Moves on by the lines removed, so nextIndex() stays the same and numbers taken earlier
    // remain valid.
    g_first += g_lines.size();
    g_lines.clear();
}
int Log::addObserver(std::function<void(std::string_view)> fn) {
    g_observers.push_back({g_nextObserver, std::move(fn)});
    return g_nextObserver++;
}
void Log::removeObserver(int id) {
    std::erase_if(g_observers, [id](const auto& o) { return o.first == id; });
}

}  // namespace eng
