#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/runner.h"
#include "game/sound/audio_manager.h"
#include "game/state/flag_manager.h"
#include "tests/puzzles/fixture_engine.h"

// A fixture scene driven the way a player drives it: through the headless runner's taps.
struct PuzzleRoom : FixtureEngine {
    std::ostringstream printed;
    ScenarioRunner runner{engine, printed};

    explicit PuzzleRoom(const std::string& scene) : FixtureEngine(scene) {
        addGameCommands(runner);
        AudioManager::journal().clear();
    }

    void run(const std::string& line) { ASSERT_EQ(runner.runLine(line), "") << line; }
    void tap(const std::string& handler, int times = 1) {
        for (int i = 0; i < times; i++) run("tap " + handler);
    }
    // The sound effects played since the last call.
    std::vector<int> sounds() {
        std::vector<int> played = AudioManager::journal();
        AudioManager::journal().clear();
        return played;
    }
    std::vector<bool>& flags() { return FlagManager::Instance()->flags; }
    float panelX() { return object("Canvas/Frame/PanelRooms").localPosition().x; }
};
