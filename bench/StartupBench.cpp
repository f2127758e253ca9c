// SPDX-License-Identifier: MIT
// Start-up time: from starting the process to its first window painted, for
// momiao (main window shown with the welcome motto) and for an empty Qt window
// measured the same way. Both children print the monotonic clock when they
// have painted; the parent reads the clock just before it starts them.
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

// Seconds from starting `program` to the time it prints, or a negative value.
double secondsToFirstPaint(const char* program, const char* argument) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    char* argv[] = {const_cast<char*>(program), const_cast<char*>(argument), nullptr};

    const auto started = std::chrono::steady_clock::now().time_since_epoch();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (spawned != 0) {
        close(pipeFds[0]);
        return -1;
    }
    std::string output;
    char buffer[256];
    ssize_t got = 0;
    while ((got = read(pipeFds[0], buffer, sizeof buffer)) > 0)
        output.append(buffer, static_cast<size_t>(got));
    close(pipeFds[0]);
    int status = 0;
    waitpid(child, &status, 0);

    const size_t space = output.find(' ');
    if (space == std::string::npos || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    const long long paintedNs = std::atoll(output.c_str() + space + 1);
    const long long startedNs =
        std::chrono::duration_cast<std::chrono::nanoseconds>(started).count();
    return static_cast<double>(paintedNs - startedNs) / 1e9;
}

void measureStartup(benchmark::State& state, const char* program, const char* argument = nullptr) {
    for (auto _ : state) {
        const double seconds = secondsToFirstPaint(program, argument);
        if (seconds < 0) {
            state.SkipWithError("the program did not report its first paint");
            return;
        }
        state.SetIterationTime(seconds);
    }
}

void BM_EmptyQtWindowStartup(benchmark::State& state) {
    measureStartup(state, EMPTY_WINDOW_PATH);
}
// How much of the difference is the first text any window shows: loading the
// font database and a Chinese face.
void BM_CaptionedQtWindowStartup(benchmark::State& state) {
    measureStartup(state, EMPTY_WINDOW_PATH, "caption");
}
void BM_MomiaoStartup(benchmark::State& state) {
    measureStartup(state, MOMIAO_PATH);
}

void configure(benchmark::internal::Benchmark* benchmark) {
    benchmark->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->Repetitions(15)
        ->ReportAggregatesOnly(true);
}

BENCHMARK(BM_EmptyQtWindowStartup)->Apply(configure);
BENCHMARK(BM_CaptionedQtWindowStartup)->Apply(configure);
BENCHMARK(BM_MomiaoStartup)->Apply(configure);

} // namespace

int main(int argc, char** argv) {
    // Headless unless the caller chose a platform (for example xcb under xvfb-run).
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("MOMIAO_EXIT_AFTER_MOTTO", "1", 1);
    // Alternate the two programs so a change in the machine's load hits both alike.
    std::vector<char*> args(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
