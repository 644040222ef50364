// Time to draw one frame in the window (no vsync), median over many: the fixture room drawn
// and presented every frame, then the engine frame on that still screen (which draws
// nothing), and the same for strip rooms of 120 and 480 views (a frame should cost what can
// be seen, not what the strip holds).
//   window_frame_bench CONTENT_DIR WORK_DIR [FRAMES]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench_room.h"
#include "platform/object.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Figures {
    double drawUs, stillFrameUs, stillP90Us, movedFrameUs;
};

double median(std::vector<double>& v, int percent = 50) {
    std::sort(v.begin(), v.end());
    return v[v.size() * percent / 100];
}

Figures measure(const std::string& contentDir, const std::string& scene, int frames,
                std::string* renderer = nullptr) {
    bench::WindowRun run(contentDir, scene);
    for (int i = 0; i < 30; i++) run.engine->frame(1.0f / 60);  // pictures and text decoded
    if (renderer) *renderer = run.backend->rendererName();
    std::vector<double> drawUs, frameUs;
    for (int i = 0; i < frames; i++) {
        auto a = Clock::now();
        run.backend->redrawNext();
        run.backend->present(*run.engine);
        auto b = Clock::now();
        drawUs.push_back(std::chrono::duration<double, std::micro>(b - a).count());
    }
    for (int i = 0; i < frames; i++) {
        auto a = Clock::now();
        run.engine->frame(1.0f / 60);
        frameUs.push_back(std::chrono::duration<double, std::micro>(Clock::now() - a).count());
    }
    // The strip nudged by a unit each frame and nudged back: every frame walks the trees
    // again and paints whole, as a slide does.
    std::vector<double> movedUs;
    platform::Object* strip = run.engine->findObject("PanelRooms");
    for (int i = 0; strip && i < frames; i++) {
        platform::Vec2 p = strip->localPosition();
        strip->setLocalPosition({p.x + (i % 2 ? -1.0f : 1.0f), p.y});
        auto a = Clock::now();
        run.engine->frame(1.0f / 60);
        movedUs.push_back(std::chrono::duration<double, std::micro>(Clock::now() - a).count());
    }
    double moved = movedUs.empty() ? 0 : median(movedUs);
    return {median(drawUs), median(frameUs), median(frameUs, 90), moved};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: window_frame_bench CONTENT_DIR WORK_DIR [FRAMES]\n");
        return 2;
    }
    int frames = argc > 3 ? std::max(10, std::atoi(argv[3])) : 600;
    std::string renderer;
    Figures room = measure(argv[1], "testroom", frames, &renderer);
    std::printf(
        "fixture room (%s renderer), median of %d: drawing and presenting %.0f us; "
        "whole engine frame on the still screen %.0f us (p90 %.0f us)\n",
        renderer.c_str(), frames, room.drawUs, room.stillFrameUs, room.stillP90Us);
    std::string work = argv[2];
    bench::writeStripRoom(work + "/strip120", 120, 4);
    bench::writeStripRoom(work + "/strip480", 480, 4);
    Figures few = measure(work + "/strip120", "strip", frames);
    Figures many = measure(work + "/strip480", "strip", frames);
    std::printf(
        "strip room, 120 views: drawing %.0f us, still frame %.1f us; 480 views: drawing "
        "%.0f us, still frame %.1f us; ratio 480/120 drawing %.2f, still frame %.2f "
        "(target <= 1.2)\n",
        few.drawUs, few.stillFrameUs, many.drawUs, many.stillFrameUs, many.drawUs / few.drawUs,
        many.stillFrameUs / few.stillFrameUs);
    std::printf(
        "strip room, a frame after the strip moved: 120 views %.0f us, 480 views %.0f us, "
        "ratio 480/120 %.2f\n",
        few.movedFrameUs, many.movedFrameUs, many.movedFrameUs / few.movedFrameUs);
    return 0;
}
