#include "input.hpp"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace tty {
namespace {

volatile std::sig_atomic_t interrupts = 0; // every Ctrl-C counts: a second one means leave
volatile std::sig_atomic_t stopAsked = 0;

void countInterrupt(int) {
    interrupts = interrupts + 1;
}

void askToStop(int) {
    stopAsked = 1;
}

void take(int signal, void (*handler)(int), struct sigaction& old) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART; // a write or a read under way goes on; only the wait is woken
    sigaction(signal, &action, &old);
}

sigset_t wakers() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    return signals;
}

// A terminal opened anew, to be read without waiting: Ctrl-C throws away what
// was typed, so what a wait saw may be gone by the read, which would then wait
// on with the signal already counted. Its own opening keeps the flag from the
// shell that shares standard input. A pipe loses nothing, and is read as it is.
int readableWithoutWaiting(int fd) {
    if (!isatty(fd))
        return -1;
    const std::string path = "/proc/self/fd/" + std::to_string(fd);
    for (const char* name : {path.c_str(), static_cast<const char*>(ttyname(fd))})
        if (name)
            if (const int opened = ::open(name, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
                opened >= 0)
                return opened;
    return -1;
}

} // namespace

Input::Input(int fd) : reopened_(readableWithoutWaiting(fd)), fd_(reopened_ >= 0 ? reopened_ : fd) {
    interruptsSeen_ = interrupts;
    stopAsked = 0; // none could come before: the signal's own action would have ended the program
    take(SIGINT, countInterrupt, oldInterrupt_);
    take(SIGTERM, askToStop, oldStop_);
}

Input::~Input() {
    sigaction(SIGINT, &oldInterrupt_, nullptr);
    sigaction(SIGTERM, &oldStop_, nullptr);
    if (reopened_ >= 0)
        ::close(reopened_);
}

Read Input::signalled() {
    if (stopAsked)
        return Read::Stop;
    if (interruptsSeen_ == interrupts)
        return Read::Got;
    interruptsSeen_ = interruptsSeen_ + 1;
    begin_ = end_;
    return Read::Interrupt;
}

// Until there is something to read or a signal has come. The signals are held
// from each look at the counts to the wait, and let in only by the wait
// itself, so that one coming in between wakes the wait rather than being lost.
Read Input::wait() {
    const sigset_t held = wakers();
    sigset_t before;
    sigprocmask(SIG_BLOCK, &held, &before);
    sigset_t during = before;
    sigdelset(&during, SIGINT);
    sigdelset(&during, SIGTERM);
    Read woken;
    pollfd polled{fd_, POLLIN, 0};
    while ((woken = signalled()) == Read::Got && ppoll(&polled, 1, nullptr, &during) < 0 &&
           errno == EINTR) {
        // another signal: wait on
    }
    sigprocmask(SIG_SETMASK, &before, nullptr);
    return woken;
}

Read Input::refill() {
    for (;;) {
        if (const Read woken = wait(); woken != Read::Got)
            return woken;
        const ssize_t count = ::read(fd_, buffer_.data(), buffer_.size());
        if (count > 0) {
            begin_ = 0;
            end_ = static_cast<std::size_t>(count);
            return Read::Got;
        }
        if (count == 0)
            return Read::End;
        if (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK)
            return Read::Failed; // else gone before the read, or not there yet: wait again
    }
}

Read Input::next(char& byte) {
    if (const Read woken = signalled(); woken != Read::Got)
        return woken;
    if (begin_ == end_)
        if (const Read got = refill(); got != Read::Got)
            return got;
    byte = buffer_[begin_++];
    return Read::Got;
}

Read readLine(Input& input, std::string& line, std::size_t limit) {
    line.clear();
    bool any = false;
    for (char byte = 0;;) {
        const Read got = input.next(byte);
        if (got == Read::End && any)
            return Read::Got;
        if (got != Read::Got)
            return got;
        any = true;
        if (byte == '\n')
            return Read::Got;
        if (line.size() < limit)
            line.push_back(byte);
    }
}

} // namespace tty
