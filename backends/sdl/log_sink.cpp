/*
 * Makes a sink that chooses for each line, when it is called, between the current engine's log and
 * standard error.
 */
#include "backends/sdl/log_sink.h"

#include <iostream>

#include "engine/engine.h"

namespace sdl {

LogSink engineErrorLog() {
    return [](const std::string& line) {
        if (engine::Engine::hasCurrent())
            engine::Engine::current().logError(line);
        else
            std::cerr << "error: " << line << std::endl;
    };
}

}  // namespace sdl
