// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

// A command-line tool run with its standard output where a script may leave
// it: on a full disk, closed, or a pipe nobody reads; its arguments as bytes,
// so that they need not be text.
enum class StandardOutputTo {
    Pipe,                    // read by the test, as standardOutput
    FullDisk,                // /dev/full
    Closed,                  // no descriptor 1 at all
    ClosedPipe,              // a pipe whose reader is gone, SIGPIPE at its default
    ClosedPipeSigpipeIgnored // the same, SIGPIPE ignored as some shells and services leave it
};

struct SpawnedRun {
    int exitCode = -1; // -1 when ended by a signal
    int endSignal = 0; // the signal that ended it, 0 when it exited
    QByteArray standardError;
    QByteArray standardOutput;
};

inline QByteArray readAllOf(int descriptor) {
    QByteArray bytes;
    char chunk[65536];
    while (true) {
        const ssize_t got = ::read(descriptor, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return bytes;
        bytes.append(chunk, got);
    }
}

inline SpawnedRun spawnTool(const QString& program, const QList<QByteArray>& arguments,
                            StandardOutputTo output = StandardOutputTo::Pipe) {
    SpawnedRun run;
    int errors[2];
    int out[2] = {-1, -1};
    if (::pipe2(errors, O_CLOEXEC) != 0)
        return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, errors[1], STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    switch (output) {
    case StandardOutputTo::Pipe:
    case StandardOutputTo::ClosedPipe:
    case StandardOutputTo::ClosedPipeSigpipeIgnored:
        if (::pipe2(out, O_CLOEXEC) != 0)
            return run;
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        if (output != StandardOutputTo::Pipe) {
            ::close(out[0]); // nobody reads
            out[0] = -1;
        }
        break;
    case StandardOutputTo::FullDisk:
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/full", O_WRONLY, 0);
        break;
    case StandardOutputTo::Closed:
        posix_spawn_file_actions_addclose(&actions, STDOUT_FILENO);
        break;
    }
    // An ignored signal stays ignored in the program started; a default one
    // is set to its default.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    struct sigaction previous {};
    if (output == StandardOutputTo::ClosedPipeSigpipeIgnored) {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        ::sigaction(SIGPIPE, &ignore, &previous);
    } else {
        sigaddset(&defaults, SIGPIPE);
    }
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

    const QByteArray path = program.toLocal8Bit();
    QList<QByteArray> words{path};
    words += arguments;
    QList<char*> argv;
    for (QByteArray& word : words)
        argv.append(word.data());
    argv.append(nullptr);
    pid_t child = -1;
    const int started =
        ::posix_spawn(&child, path.constData(), &actions, &attributes, argv.data(), environ);
    if (output == StandardOutputTo::ClosedPipeSigpipeIgnored)
        ::sigaction(SIGPIPE, &previous, nullptr);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    ::close(errors[1]);
    if (out[1] >= 0)
        ::close(out[1]);
    if (started == 0) {
        if (out[0] >= 0)
            run.standardOutput = readAllOf(out[0]);
        run.standardError = readAllOf(errors[0]);
        int status = 0;
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        if (WIFEXITED(status))
            run.exitCode = WEXITSTATUS(status);
        else if (WIFSIGNALED(status))
            run.endSignal = WTERMSIG(status);
    }
    ::close(errors[0]);
    if (out[0] >= 0)
        ::close(out[0]);
    return run;
}
