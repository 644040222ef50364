#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "backends/sdl/log_sink.h"
#include "engine/content.h"

namespace sdl {

// The font files to draw text with, first choice first: those the content's "font" setting
// names (comma-separated files below fonts/), then the first of the well-known files that
// cover Latin, Japanese and Korean found in the standard font folders. A named file that is
// not there is reported; an empty list means no text can be drawn.
std::vector<std::filesystem::path> findFontFiles(const engine::Content& content, const LogSink& log,
                                                 const std::vector<std::filesystem::path>& folders);
// /usr/share/fonts, /usr/local/share/fonts and the user's own font folders.
std::vector<std::filesystem::path> standardFontFolders();

}  // namespace sdl
