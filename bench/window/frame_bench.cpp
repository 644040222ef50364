// Time to draw one frame of the fixture room in the window (no vsync), median over many.
//   window_frame_bench CONTENT_DIR [FRAMES]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench_room.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: window_frame_bench CONTENT_DIR [FRAMES]\n");
        return 2;
    }
    int frames = argc > 2 ? std::max(10, std::atoi(argv[2])) : 600;
    bench::WindowRun run(argv[1], "testroom");
    for (int i = 0; i < 30; i++) run.engine->frame(1.0f / 60);  // pictures and text decoded
    using Clock = std::chrono::steady_clock;
    std::vector<double> drawUs, frameUs;
    for (int i = 0; i < frames; i++) {
        auto a = Clock::now();
        run.backend->present(*run.engine);
        auto b = Clock::now();
        run.engine->frame(1.0f / 60);
        auto c = Clock::now();
        drawUs.push_back(std::chrono::duration<double, std::micro>(b - a).count());
        frameUs.push_back(std::chrono::duration<double, std::micro>(c - b).count());
    }
    std::sort(drawUs.begin(), drawUs.end());
    std::sort(frameUs.begin(), frameUs.end());
    std::printf("fixture room (%s renderer), median of %d: drawing and presenting %.0f us, "
                "whole engine frame %.0f us (p90 %.0f us)\n",
                run.backend->rendererName().c_str(), frames, drawUs[frames / 2],
                frameUs[frames / 2], frameUs[frames * 9 / 10]);
    return 0;
}
