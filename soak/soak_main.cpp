// escape_soak [--seconds S] [--seed N] [--lines N] [--content DIR]: random play from the
// splash of a first run, seed after seed, until the time is up. Each seed starts on an
// empty data folder; the first failure stops with its seed and the lines that led to it.
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string>

#include "soak/soak_run.h"

namespace {
bool number(const char* text, long& out) {
    char* end = nullptr;
    out = std::strtol(text, &end, 10);
    return end && *end == 0 && out >= 0;
}
}  // namespace

int main(int argc, char** argv) {
    long seconds = 60, seed = 1, lines = 3000;
    std::string content = ESCAPE_CONTENT_DIR;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string option = argv[i];
        bool ok = option == "--content"   ? (content = argv[i + 1], true)
                  : option == "--seconds" ? number(argv[i + 1], seconds)
                  : option == "--seed"    ? number(argv[i + 1], seed)
                  : option == "--lines"   ? number(argv[i + 1], lines)
                                          : false;
        if (!ok) {
            std::cerr
                << "usage: escape_soak [--seconds S] [--seed N] [--lines N] [--content DIR]\n";
            return 2;
        }
    }
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    long played = 0;
    do {
        auto data = std::filesystem::temp_directory_path() /
                    ("escape-soak-" + std::to_string(seed) + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(data);
        soak::Result result = soak::play(content, data, static_cast<unsigned>(seed), lines);
        std::filesystem::remove_all(data);
        played += static_cast<long>(result.lines.size());
        if (!result.problem.empty()) {
            std::cerr << "soak: seed " << seed << " failed: " << result.problem << "\n";
            size_t from = result.lines.size() > 40 ? result.lines.size() - 40 : 0;
            for (size_t i = from; i < result.lines.size(); i++)
                std::cerr << "  " << result.lines[i] << "\n";
            return 1;
        }
        std::cout << "soak: seed " << seed << ": " << lines << " lines, " << result.launches
                  << " launches, held; scenes:";
        for (const std::string& scene : result.scenes) std::cout << " " << scene;
        std::cout << std::endl;
        seed++;
    } while (std::chrono::steady_clock::now() < until);
    std::cout << "soak: " << played << " lines played, no fault" << std::endl;
    return 0;
}
