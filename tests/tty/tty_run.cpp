#include "tty_run.hpp"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Pipe {
    int read = -1, write = -1;
    Pipe() {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) == 0) {
            read = fds[0];
            write = fds[1];
        }
    }
};

[[noreturn]] void startChild(const Pipe& in, const Pipe& out, const Pipe& err,
                             const std::string& columns, const char* stdoutPath) {
    ::dup2(in.read, STDIN_FILENO);
    if (stdoutPath)
        ::dup2(::open(stdoutPath, O_WRONLY), STDOUT_FILENO);
    else
        ::dup2(out.write, STDOUT_FILENO);
    ::dup2(err.write, STDERR_FILENO);
    if (columns.empty())
        ::unsetenv("COLUMNS");
    else
        ::setenv("COLUMNS", columns.c_str(), 1);
    ::execl(TTY_PATH, TTY_PATH, static_cast<char*>(nullptr));
    ::_exit(127);
}

// Feeds `input` and collects both outputs at once, so that neither side
// waits on a full pipe.
void exchange(int in, int out, int err, const std::string& input, TtyRun& run) {
    std::size_t sent = 0;
    if (input.empty()) {
        ::close(in);
        in = -1;
    }
    while (out >= 0 || err >= 0) {
        pollfd fds[3] = {{in, POLLOUT, 0}, {out, POLLIN, 0}, {err, POLLIN, 0}};
        if (::poll(fds, 3, -1) < 0 && errno != EINTR)
            return;
        if (in >= 0 && (fds[0].revents & (POLLOUT | POLLERR))) {
            ssize_t n = ::write(in, input.data() + sent, input.size() - sent);
            if (n > 0)
                sent += static_cast<std::size_t>(n);
            if (n < 0 || sent == input.size()) {
                ::close(in);
                in = -1;
            }
        }
        for (int i = 1; i < 3; ++i) {
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            char buffer[4096];
            ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                (i == 1 ? run.out : run.errors).append(buffer, static_cast<std::size_t>(n));
            } else {
                ::close(fds[i].fd);
                (i == 1 ? out : err) = -1;
            }
        }
    }
    if (in >= 0)
        ::close(in);
}

} // namespace

std::vector<std::string> TtyRun::lines() const {
    std::vector<std::string> result;
    std::istringstream stream(out);
    for (std::string line; std::getline(stream, line);)
        result.push_back(line);
    return result;
}

TtyRun runTty(const std::string& input, const std::string& columns, const char* stdoutPath) {
    std::signal(SIGPIPE, SIG_IGN); // a program that stops reading early must not kill the test
    Pipe in, out, err;
    TtyRun run;
    pid_t child = ::fork();
    if (child == 0)
        startChild(in, out, err, columns, stdoutPath);
    ::close(in.read);
    ::close(out.write);
    ::close(err.write);
    exchange(in.write, out.read, err.read, input, run);
    int status = 0;
    ::waitpid(child, &status, 0);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return run;
}
