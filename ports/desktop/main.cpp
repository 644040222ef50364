/*
 * Runs the game from a command line in one of four modes, tried in order: room check, headless
 * run, screenshot, window; main itself returns 2 for unusable options or a build without a window,
 * 1 for an exception.
 */
#include <iostream>

#include "app/check.h"
#include "app/game_kinds.h"
#include "app/headless_entry.h"
#include "app/options.h"
#ifdef ESCAPE_HAS_WINDOW
#include "ports/window/window_entry.h"
#endif

int main(int argc, char** argv) {
    auto options = parseOptions(argc, argv);
    if (!options) return 2;
    try {
        // Tested first, so options asking for both a check and a headless run get the check.
        if (options->check) {
            registerGameKinds();
            return runRoomCheck(options->contentDir, options->scene, options->maxStates, std::cout,
                                std::cerr, static_cast<int>(options->threads));
        }
        if (options->headless) return runHeadless(*options);
#ifdef ESCAPE_HAS_WINDOW
        if (!options->screenshot.empty()) return runScreenshot(*options);
        return runWindow(*options);
#else
        std::cerr << "escape: this build has no window frontend; run with --headless\n";
        return 2;
#endif
    } catch (const std::exception& e) {
        std::cerr << "escape: " << e.what() << "\n";
        return 1;
    }
}
