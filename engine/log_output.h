#pragma once

#include <functional>
#include <string>

namespace engine {

// Where the engine's log lines go: standard error ("error: " before an error line) unless a
// port has somewhere better (Android drops standard error; its log is logcat). Set once,
// before the engine starts.
struct LogOutput {
    std::function<void(const std::string& line)> error;
    std::function<void(const std::string& line)> info;
};
void setLogOutput(LogOutput output);

void writeErrorLine(const std::string& line);
void writeInfoLine(const std::string& line);

}  // namespace engine
