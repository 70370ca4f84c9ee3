#include "engine/core/log.h"

#include <cstdio>
#include <vector>

namespace eng {
namespace {
constexpr std::size_t kKeep = 20000;
std::deque<std::string> g_lines;
std::size_t g_first = 0;
bool g_stderr = true;
std::FILE* g_file = nullptr;
std::vector<std::pair<int, std::function<void(std::string_view)>>> g_observers;
int g_nextObserver = 1;
}  // namespace

void Log::write(std::string_view line) {
    if (g_stderr) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    if (g_file) {
        std::fprintf(g_file, "%.*s\n", static_cast<int>(line.size()), line.data());
        std::fflush(g_file);
    }
    g_lines.emplace_back(line);
    if (g_lines.size() > kKeep) {
        g_lines.pop_front();
        ++g_first;
    }
    for (std::size_t i = 0; i < g_observers.size(); ++i) g_observers[i].second(line);
}

bool Log::toFile(const std::string& path) {
    if (g_file) std::fclose(g_file);
    g_file = std::fopen(path.c_str(), "a");
    if (g_file) g_stderr = false;
    return g_file != nullptr;
}
void Log::toStderr(bool on) { g_stderr = on; }
std::size_t Log::nextIndex() { return g_first + g_lines.size(); }
std::size_t Log::firstIndex() { return g_first; }
const std::deque<std::string>& Log::lines() { return g_lines; }
bool Log::containsSince(std::size_t index, std::string_view text) {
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
