/*
 * Turns an SVG file into PNG bytes by running rsvg-convert as a child process and collecting its
 * standard output through a pipe.
 */
#include "bake/images/ImageStep.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>

namespace Corvantis::Bake {

namespace {

/// What the program writes to its standard output. No shell is involved, so any file name is safe.
std::string OutputOf(std::string program, std::string argument) {
    std::array<int, 2> ends{};
    // Other threads may start children at the same moment; closing on exec keeps them from
    // inheriting these ends and holding the pipe open.
    if (pipe2(ends.data(), O_CLOEXEC) != 0) throw std::runtime_error("cannot open a pipe");

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    const std::array<char*, 3> arguments{program.data(), argument.data(), nullptr};
    pid_t child = 0;
    const bool started = posix_spawnp(&child, program.c_str(), &actions, nullptr, arguments.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    // While this process keeps its own writing end open, the loop below would wait forever for the
    // output to end.
    close(ends[1]);

    std::string output;
    std::array<char, 16384> buffer{};
    for (ssize_t count = 0; (count = read(ends[0], buffer.data(), buffer.size())) > 0;)
        output.append(buffer.data(), count);
    close(ends[0]);

    if (!started) throw std::runtime_error("cannot start " + program);
    int status = 0;
    // A non-zero status covers both a failing exit code and death by a signal.
    if (waitpid(child, &status, 0) != child || status != 0) throw std::runtime_error(program + " failed");
    return output;
}

}

std::string DrawSvg(const FilePath& file) {
    return OutputOf("rsvg-convert", absolute(file).string());
}

std::string BakeImage(Job& job) {
    return DrawSvg(job.Source());
}

}
