// Time from starting a process to its first presented frame: `escape` against the minimal
// SDL2 program, run alternately so both see the same machine.
//   window_startup_bench RUNS -- ESCAPE ARGS... -- MINIMAL
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// Milliseconds until the child prints "first frame presented", or -1.
double timeToFirstFrame(std::vector<std::string> command) {
    int out[2];
    if (pipe(out) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    // These pointers lead into the strings of `command`, a copy owned by this call, so it must not
    // change before the spawn.
    std::vector<char*> argv;
    for (auto& a : command) argv.push_back(a.data());
    argv.push_back(nullptr);
    // Started before the spawn, so creating the process and loading its libraries count too.
    auto start = Clock::now();
    pid_t pid;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) return -1;
    // The parent's write end must go: while it is open, read never reports the end, and a child
    // that exits without the line would leave the loop waiting forever.
    close(out[1]);
    std::string seen;
    char buffer[256];
    double ms = -1;
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) {
        // Output is gathered across reads because the line may arrive in two pieces, which a
        // search of each buffer alone would miss.
        seen.append(buffer, n);
        if (seen.find("first frame presented") != std::string::npos) {
            ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            break;
        }
    }
    close(out[0]);
    int status;
    // Waiting for the child to exit keeps it from running on into the next program's timing.
    waitpid(pid, &status, 0);
    posix_spawn_file_actions_destroy(&actions);
    return ms;
}

// Sorts its own copy. An even count takes the upper of the middle two: 10, 12, 14, 20 gives 14.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5 || std::strcmp(argv[2], "--") != 0) {
        std::fprintf(stderr, "usage: window_startup_bench RUNS -- ESCAPE ARGS... -- MINIMAL\n");
        return 2;
    }
    int runs = std::max(1, std::atoi(argv[1]));
    std::vector<std::string> game, minimal;
    int i = 3;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; i++) game.push_back(argv[i]);
    // The first i++ steps over the second "--"; what follows is the minimal program's command.
    for (i++; i < argc; i++) minimal.push_back(argv[i]);
    // Children inherit this through `environ`, so it is set before the first spawn. It makes the
    // game print the awaited line and quit.
    setenv("ESCAPE_BENCH_FIRST_FRAME", "1", 1);
    std::vector<double> gameMs, minimalMs;
    for (int r = 0; r < runs; r++) {
        double g = timeToFirstFrame(game), m = timeToFirstFrame(minimal);
        // One failed run ends the benchmark, so both medians rest on the same number of runs.
        if (g < 0 || m < 0) {
            std::fprintf(stderr, "a program ended without presenting a frame\n");
            return 1;
        }
        gameMs.push_back(g);
        minimalMs.push_back(m);
    }
    double g = median(gameMs), m = median(minimalMs);
    std::printf(
        "start-up to first frame, median of %d: escape %.1f ms, minimal SDL2 %.1f ms, "
        "ratio %.2f (target <= 1.2)\n",
        runs, g, m, g / m);
    return 0;
}
