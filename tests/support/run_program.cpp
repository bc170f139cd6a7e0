/*
 * Runs a program as a child process, feeds it the given input and returns its two output streams
 * and its exit code. Three pipes are made before the fork; the child puts its ends on the standard
 * descriptors and executes the program, while the parent keeps the opposite ends. The parent then
 * moves data in one poll loop until both outputs have ended, and only after that waits for the
 * child.
 */
#include "run_program.hpp"

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

[[noreturn]] void becomeProgram(const char* path, const int in[2], const int out[2],
                                const int err[2], const RunOptions& options) {
    std::signal(SIGPIPE, SIG_DFL); // as a shell starts it, whatever the test does with it
    dup2(in[0], STDIN_FILENO);
    if (options.stdoutPath)
        dup2(open(options.stdoutPath, O_WRONLY), STDOUT_FILENO);
    else
        dup2(out[1], STDOUT_FILENO);
    dup2(err[1], STDERR_FILENO);
    for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]})
        close(fd);
    // An entry without a value removes the variable from the inherited environment, which differs
    // from setting it to an empty string.
    for (const auto& [name, value] : options.environment) {
        if (value)
            setenv(name.c_str(), value->c_str(), 1);
        else
            unsetenv(name.c_str());
    }
    std::vector<char*> argv{const_cast<char*>(path)};
    for (const std::string& argument : options.arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execv(path, argv.data());
    // Reached only when execv fails; the caller then sees exit code 127. _exit skips the exit
    // handlers and stream buffers copied from the parent.
    _exit(127);
}

// Both outputs are read while the input is written, so that neither side can
// stall the other on a full pipe.
void exchange(int in, int out, int err, const std::string& input, ProgramRun& run) {
    std::size_t written = 0;
    // Without this, a write larger than the pipe's free space would block, and the outputs would
    // go unread meanwhile.
    fcntl(in, F_SETFL, O_NONBLOCK);
    std::array<pollfd, 3> fds{{{out, POLLIN, 0}, {err, POLLIN, 0}, {in, POLLOUT, 0}}};
    if (input.empty()) {
        close(in);
        // poll skips negative descriptors, so -1 marks a finished stream throughout the loop.
        fds[2].fd = -1;
    }
    while (fds[0].fd >= 0 || fds[1].fd >= 0) {
        if (poll(fds.data(), fds.size(), -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        for (std::size_t i = 0; i < 2; ++i) {
            // A hang-up can arrive with data still in the pipe, so reading goes on until read
            // returns 0.
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            char buffer[65536];
            const ssize_t got = read(fds[i].fd, buffer, sizeof buffer);
            if (got > 0) {
                (i == 0 ? run.out : run.errors).append(buffer, static_cast<std::size_t>(got));
            } else if (got == 0 || errno != EINTR) {
                close(fds[i].fd);
                fds[i].fd = -1;
            }
        }
        if (fds[2].fd >= 0 && (fds[2].revents & (POLLOUT | POLLERR | POLLHUP))) {
            const ssize_t put = write(fds[2].fd, input.data() + written, input.size() - written);
            if (put > 0)
                written += static_cast<std::size_t>(put);
            // A full pipe or an interrupted call is retried on a later round; another error, such
            // as EPIPE, drops the remaining input while the outputs are still read.
            if ((put < 0 && errno != EAGAIN && errno != EINTR) || written == input.size()) {
                close(fds[2].fd);
                fds[2].fd = -1;
            }
        }
    }
    if (fds[2].fd >= 0)
        close(fds[2].fd);
    for (std::size_t i = 0; i < 2; ++i)
        if (fds[i].fd >= 0)
            close(fds[i].fd);
}

} // namespace

ProgramRun runProgram(const char* path, const std::string& input, const RunOptions& options) {
    int in[2], out[2], err[2];
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0)
        return {};
    // A program that stops reading early must not kill the test with SIGPIPE.
    std::signal(SIGPIPE, SIG_IGN);
    const pid_t child = fork();
    if (child == 0)
        becomeProgram(path, in, out, err, options);
    // If the parent kept the write ends of the outputs, their end would never be seen and the loop
    // would not finish.
    for (int fd : {in[0], out[1], err[1]})
        close(fd);

    ProgramRun run;
    exchange(in[1], out[0], err[0], input, run);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // A child ended by a signal gives 128 plus its number, as in shells: SIGKILL, 9, gives 137.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return run;
}
