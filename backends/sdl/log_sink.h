#pragma once

#include <functional>
#include <string>

namespace sdl {

// Where the window frontend reports a problem with a content file: the running engine's
// error log, so that tests and the console see it.
using LogSink = std::function<void(const std::string&)>;
LogSink engineErrorLog();

}  // namespace sdl
