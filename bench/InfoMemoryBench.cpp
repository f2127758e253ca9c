// SPDX-License-Identifier: MIT
// momiao-info's memory whatever its input: a 50 MB line (refused once it is
// past the 1 MB limit, the rest read through and dropped), 50 MB in short
// lines with --json, and the longest line it reads, 1 MB, with --json. The
// counter peak_MB is the child's high-water mark (its maximum resident set);
// the aim is under 100 MB in every case.
#include <benchmark/benchmark.h>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

struct ChildRun {
    int status = -1;
    double peakMegabytes = 0;
};

// What the child reads: `piece` repeated to `bytes`, then `end`, made as it
// is written so that this process stays small (a child spawned from it
// starts its count of resident memory from this process's own).
struct Input {
    std::string piece;
    size_t bytes;
    std::string end;
};

// Runs momiao-info with `arguments`, writing `input` to its standard input
// (as far as it reads) and throwing its output away.
ChildRun runInfo(std::initializer_list<const char*> arguments, const Input& input) {
    int toChild[2];
    if (::pipe(toChild) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
    posix_spawn_file_actions_addclose(&actions, toChild[1]);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv{const_cast<char*>(MOMIAO_INFO_PATH)};
    for (const char* argument : arguments)
        argv.push_back(const_cast<char*>(argument));
    argv.push_back(nullptr);
    pid_t child = 0;
    const int spawned =
        ::posix_spawn(&child, MOMIAO_INFO_PATH, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(toChild[0]);
    if (spawned != 0) {
        ::close(toChild[1]);
        return {};
    }
    // The child stops reading when it refuses a line: the write then fails.
    std::thread writer([&] {
        std::string chunk;
        while (chunk.size() < 65536)
            chunk += input.piece;
        const auto writeAll = [&](const std::string& bytes) {
            for (size_t done = 0; done < bytes.size();) {
                const ssize_t wrote = ::write(toChild[1], bytes.data() + done, bytes.size() - done);
                if (wrote <= 0)
                    return false;
                done += size_t(wrote);
            }
            return true;
        };
        size_t sent = 0;
        while (sent < input.bytes && writeAll(chunk))
            sent += chunk.size();
        if (sent >= input.bytes)
            writeAll(input.end);
        ::close(toChild[1]);
    });
    ChildRun run;
    struct rusage usage {};
    ::wait4(child, &run.status, 0, &usage);
    writer.join();
    run.peakMegabytes = double(usage.ru_maxrss) / 1024;
    return run;
}

const std::string kSentence = "长大以后我要去银行。"; // 30 bytes

void runCase(benchmark::State& state, std::initializer_list<const char*> arguments,
             const Input& input) {
    ChildRun run;
    for (auto _ : state)
        run = runInfo(arguments, input);
    state.counters["peak_MB"] = run.peakMegabytes;
    state.counters["input_MB"] = double(input.bytes) / (1024 * 1024);
    state.counters["exit_status"] = WIFEXITED(run.status) ? WEXITSTATUS(run.status) : -1;
}

void FiftyMegabytesInOneLine(benchmark::State& state) {
    runCase(state, {"--json"}, {kSentence, 50u << 20, "\n"});
}

void FiftyMegabytesInShortLinesAsJson(benchmark::State& state) {
    runCase(state, {"--json"}, {kSentence + "\n", 50u << 20, ""});
}

void TheLongestLineAsJson(benchmark::State& state) {
    // 65,536 bytes a chunk: 15 chunks and a line break are just under 1 MB.
    runCase(state, {"--json"}, {kSentence, 15u << 16, "\n"});
}

} // namespace

BENCHMARK(FiftyMegabytesInOneLine)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(FiftyMegabytesInShortLinesAsJson)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(TheLongestLineAsJson)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    std::signal(SIGPIPE, SIG_IGN); // a refused line ends the child's reading
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
