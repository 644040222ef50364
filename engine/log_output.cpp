/*
 * Sends each log line to the function set for its kind, or to standard error while that function
 * is empty.
 */
#include "engine/log_output.h"

#include <iostream>

namespace engine {

namespace {
// Built on first use, so it is ready whenever the first line comes.
LogOutput& output() {
    static LogOutput current;
    return current;
}
}  // namespace

void setLogOutput(LogOutput o) {
    output() = std::move(o);
}

void writeErrorLine(const std::string& line) {
    if (output().error)
        output().error(line);
    else
        std::cerr << "error: " << line << std::endl;
}

void writeInfoLine(const std::string& line) {
    if (output().info)
        output().info(line);
    else
        std::cerr << line << std::endl;
}

}  // namespace engine
