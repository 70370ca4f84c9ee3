// The command line: what a run asks for, checked before anything starts. A value an option cannot take is an
// error, never a guess.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace catdays {

struct Options {
    bool help = false;
    bool headless = false;
    std::string script, scene = "00_LogoScene", saveDir, logFile, record, renderer, screenshot;
    std::optional<unsigned long long> seed;
    long frames = -1;
    double monkey = -1;
    std::string reproduce;
    bool sceneGiven = false;
    bool stats = false;
    bool unpaced = false;
    bool verbose = false;
    int width = 450, height = 800;
    bool sizeGiven = false;
};

extern const char* const kHelp;
constexpr int kMinWindowSide = 100, kMaxWindowSide = 16384;

// Reads the arguments after the program's name. `renderers` are the names --renderer takes. Returns false with
// `error` (one line, naming the option and what it takes) for an unknown option, a missing value or a bad one.
bool parseOptions(const std::vector<std::string>& args, const std::vector<std::string>& renderers, Options& o,
                  std::string& error);

}  // namespace catdays
