// Runner commands about sound.
#include "app/runner.h"
#include "ui/audio_manager.h"

void addSoundCommands(ScenarioRunner& runner) {
    std::ostream& out = runner.out();
    // "sounds" and the effect numbers played since the previous "print sounds".
    runner.addCommand("print sounds", [&out](const ScenarioRunner::Args&) {
        auto& journal = AudioManager::journal();
        out << "sounds";
        for (int n : journal) out << " " << n;
        out << "\n";
        journal.clear();
        return std::string();
    });
}
