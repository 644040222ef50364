// What one redrawn frame costs in the window (no vsync), each figure against a yardstick
// measured in the same run, medians over many frames:
//   - a frame of the game's room as a returning player sees it, against a frame that draws
//     one full-window picture;
//   - a frame of the title while only its loading mark turns, against a frame that draws
//     one small picture on an otherwise still screen;
//   - the CPU time of the same frames (the drawing happens on the CPU under software GL).
//   window_room_frame_bench GAME_CONTENT WORK_DIR [FRAMES]
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <vector>

#include "bench_room.h"
#include "game/state/flag_manager.h"

namespace {

using Clock = std::chrono::steady_clock;

double cpuUs() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto us = [](const timeval& t) { return t.tv_sec * 1e6 + t.tv_usec; };
    return us(usage.ru_utime) + us(usage.ru_stime);
}

struct Figure {
    double wallUs, cpuUs;
};

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

Figure measure(int frames, const std::function<void()>& frame) {
    std::vector<double> wall, cpu;
    for (int i = 0; i < frames; i++) {
        double c = cpuUs();
        auto a = Clock::now();
        frame();
        wall.push_back(std::chrono::duration<double, std::micro>(Clock::now() - a).count());
        cpu.push_back(cpuUs() - c);
    }
    return {median(wall), median(cpu)};
}

// A redrawn and presented frame of whatever the run shows now.
Figure redrawn(bench::WindowRun& run, int frames) {
    return measure(frames, [&] {
        run.backend->redrawNext();
        run.backend->present(*run.engine);
    });
}

void settle(bench::WindowRun& run, int frames) {
    for (int i = 0; i < frames; i++) run.engine->frame(1.0f / 60);
}

// One picture of the given size at the centre of an otherwise empty canvas.
void writeOnePictureRoom(const std::string& dir, const std::string& strip, int w, int h) {
    std::filesystem::create_directories(dir + "/scenes");
    std::filesystem::copy(
        strip + "/pictures", dir + "/pictures",
        std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing);
    std::ofstream(dir + "/settings.json") << "{}\n";
    std::ofstream(dir + "/scenes/one.json")
        << R"({"objects": [{"name": "Canvas", "size": [1080, 1920], "children": [
             {"name": "Picture", "size": [)"
        << w << ", " << h
        << R"(], "components": [{"kind": "Image", "picture": "strip/view1.png"}]}]}]})"
        << "\n";
}

void print(const char* what, Figure f, Figure yardstick, const char* target) {
    std::printf("%s: %.0f us (cpu %.0f us) against %.0f us (cpu %.0f us): %.2fx, cpu %.2fx %s\n",
                what, f.wallUs, f.cpuUs, yardstick.wallUs, yardstick.cpuUs,
                f.wallUs / yardstick.wallUs, f.cpuUs / yardstick.cpuUs, target);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: window_room_frame_bench GAME_CONTENT WORK_DIR [FRAMES]\n");
        return 2;
    }
    std::string game = argv[1], work = argv[2];
    int frames = argc > 3 ? std::max(10, std::atoi(argv[3])) : 200;
    bench::writeStripRoom(work + "/one_strip", 1);
    writeOnePictureRoom(work + "/full", work + "/one_strip", 1080, 1920);
    writeOnePictureRoom(work + "/small", work + "/one_strip", 120, 120);

    Figure full, room, small, mark;
    {
        bench::WindowRun run(work + "/full", "one");
        settle(run, 10);
        full = redrawn(run, frames);
    }
    {
        // A returning player: the windows a first visit opens are closed.
        bench::WindowRun run(game, "room1");
        settle(run, 2);
        setGameFlag(147, true);
        setGameFlag(148, true);
        run.engine->loadSceneNow("room1");
        settle(run, 180);
        room = redrawn(run, frames);
    }
    {
        bench::WindowRun run(work + "/small", "one");
        settle(run, 10);
        small = redrawn(run, frames);
    }
    {
        // The title's cover while its mark turns: every frame changes the mark alone.
        bench::WindowRun run(game, "titel");
        settle(run, 30);
        mark = measure(std::min(frames, 400), [&] { run.engine->frame(1.0f / 60); });
    }
    print("room frame vs one full-window picture", room, full, "(target <= 1.5)");
    print("loading mark turning vs one small picture", mark, small, "(target <= 1.2)");
    return 0;
}
