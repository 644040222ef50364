// CPU time the window takes on a still screen: `escape` is started, left to settle, and its
// CPU time (user and system) over the next SECONDS of wall time is read from /proc. Run
// once as it ships and once drawing every frame (the way the window drew before it learnt
// to skip frames that change nothing), for the ratio.
//   window_still_bench SECONDS -- ESCAPE ARGS...
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kSettleSeconds = 3;

// User plus system time of a process so far, in seconds; -1 when it is gone.
double cpuSeconds(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(in, line)) return -1;
    // The command name, in parentheses, may hold spaces: fields are counted after it.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    unsigned long long utime = 0, stime = 0;
    for (int n = 3; fields >> field; n++) {
        if (n == 14) utime = std::stoull(field);
        if (n == 15) {
            stime = std::stoull(field);
            break;
        }
    }
    return static_cast<double>(utime + stime) / sysconf(_SC_CLK_TCK);
}

// How often the main thread has gone to sleep and woken so far (its voluntary context
// switches); -1 when the process is gone.
long wakesOf(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind("voluntary_ctxt_switches:", 0) == 0) return std::stol(line.substr(24));
    return -1;
}

double wakesPerSecond = 0;  // of the last run of coreShare

// Share of one core over `seconds`, or -1 when the program ended early.
double coreShare(std::vector<std::string> command, double seconds, bool redrawAlways) {
    if (redrawAlways)
        setenv("ESCAPE_BENCH_REDRAW_ALWAYS", "1", 1);
    else
        unsetenv("ESCAPE_BENCH_REDRAW_ALWAYS");
    std::vector<char*> argv;
    for (auto& a : command) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    std::this_thread::sleep_for(std::chrono::duration<double>(kSettleSeconds));
    double before = cpuSeconds(pid);
    long wakesBefore = wakesOf(pid);
    auto start = Clock::now();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    double after = cpuSeconds(pid);
    long wakesAfter = wakesOf(pid);
    double wall = std::chrono::duration<double>(Clock::now() - start).count();
    wakesPerSecond = (wakesAfter - wakesBefore) / wall;
    kill(pid, SIGTERM);
    int status;
    waitpid(pid, &status, 0);
    if (before < 0 || after < 0) return -1;
    return (after - before) / wall;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4 || std::strcmp(argv[2], "--") != 0) {
        std::fprintf(stderr, "usage: window_still_bench SECONDS -- ESCAPE ARGS...\n");
        return 2;
    }
    double seconds = std::max(1.0, std::atof(argv[1]));
    std::vector<std::string> command(argv + 3, argv + argc);
    double still = coreShare(command, seconds, false);
    double stillWakes = wakesPerSecond;
    double always = coreShare(command, seconds, true);
    if (still < 0 || always < 0) {
        std::fprintf(stderr, "the game ended before the measurement did\n");
        return 1;
    }
    std::printf(
        "still screen over %.0f s: %.2f %% of a core (target <= 0.5 %%), %.1f wakes a second "
        "(target <= 10); drawing every frame: %.1f %%; ratio %.3f\n",
        seconds, 100 * still, stillWakes, 100 * always, still / always);
    return 0;
}
