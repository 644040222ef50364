/*
 * The returned sink looks for a current engine at each call, so it may outlive one.
 */
#include "backends/sdl/log_sink.h"

#include "engine/engine.h"
#include "engine/log_output.h"

namespace sdl {

LogSink engineErrorLog() {
    return [](const std::string& line) {
        if (engine::Engine::hasCurrent())
            engine::Engine::current().logError(line);
        else
            engine::writeErrorLine(line);
    };
}

}  // namespace sdl
