// Peak resident memory of the window frontend: showing one view of a 120-view room against
// touring all of them. Each run is its own process, since the peak only ever grows.
//   window_memory_bench generate DIR | one DIR [SCENE] | tour DIR [SCENE]
// (SCENE defaults to the generated strip room; "room1" with the game's content tours the room)
#include <cstdio>
#include <cstring>

#include "bench_room.h"
#include "platform/object.h"

namespace {
constexpr int kViews = 120;
constexpr int kFramesPerView = 3;

void show(bench::WindowRun& run, int view) {
    run.engine->findObject("Canvas/Frame/PanelRooms")->setLocalPosition({-1500.0f * (view - 1), 0});
    for (int f = 0; f < kFramesPerView; f++) run.engine->frame(1.0f / 60);
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: window_memory_bench generate|one|tour DIR [SCENE]\n");
        return 2;
    }
    std::string mode = argv[1], dir = argv[2];
    if (mode == "generate") {
        bench::writeStripRoom(dir, kViews);
        return 0;
    }
    bench::WindowRun run(dir, argc == 4 ? argv[3] : "strip");
    size_t mostResident = 0;
    int last = mode == "tour" ? kViews : 1;
    for (int view = 1; view <= last; view++) {
        show(run, view);
        mostResident = std::max(mostResident, run.backend->pictures().residentCount());
    }
    std::printf("%s: peak RSS %ld kB, at most %zu pictures decoded at once, %ld decoded in all\n",
                mode.c_str(), bench::peakRssKb(), mostResident,
                run.backend->pictures().decodeCount());
    return 0;
}
