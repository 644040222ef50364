// `escape --check` on a room, timed whole: the game's own room1 and the copy of the room as
// it stood before its drawn content (the test rooms are too small to time). The counters give
// the states met and the states whose moves were played on the engine.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "app/check.h"
#include "app/game_kinds.h"

namespace {

long countAfter(const std::string& report, const std::string& word) {
    size_t at = report.find("\n" + word + " ");
    return at == std::string::npos ? -1 : std::stol(report.substr(at + word.size() + 2));
}

void CheckRoom(benchmark::State& state, const char* content, const char* scene) {
    std::string report;
    for (auto _ : state) {
        std::ostringstream out, errors;
        runRoomCheck(content, scene, 3000000, out, errors);
        report = out.str();
        if (!errors.str().empty()) state.SkipWithError(errors.str().c_str());
    }
    state.counters["states"] = static_cast<double>(countAfter(report, "states"));
    state.counters["played"] = static_cast<double>(countAfter(report, "played"));
}

BENCHMARK_CAPTURE(CheckRoom, game_room1, GAME_CONTENT_DIR, "room1")
    ->Unit(benchmark::kSecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(CheckRoom, room_before_drawing, CHECK_CONTENT_DIR, "room1")
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    registerGameKinds();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
