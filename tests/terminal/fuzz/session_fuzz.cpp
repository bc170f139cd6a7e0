// Lines for AFL++ to throw at the terminal's reader and its session: every
// line of the input is read and answered as the player's, in one game. Lines
// that would save, load or write a transcript are only read, never answered,
// so that a fuzzer never writes files where it pleases (neither a slip asked
// about nor «ой» ever turns a line into one of those).
//
// tests/terminal/fuzz/run.sh builds it with AFL++ and fuzzes it; the test command
// builds it plainly and plays each seed once.

#include "terminal/choices.hpp"
#include "terminal/session.hpp"

#include <iostream>
#include <string>

namespace {

bool touchesFiles(const tty::Reading& reading) {
    using Kind = tty::ChoiceKind;
    return reading.first &&
           (reading.first->kind == Kind::Save || reading.first->kind == Kind::Load ||
            reading.first->kind == Kind::Script);
}

} // namespace

int main() {
    // The word tables are built on the first line read: built once here, before
    // AFL++ starts forking, every run begins with them.
    tty::readLine("открыть холодильник");
#ifdef __AFL_HAVE_MANUAL_CONTROL
    __AFL_INIT();
#endif
    tty::Session session;
    std::size_t printed = session.opening().size();
    for (std::string line; std::getline(std::cin, line);) {
        if (touchesFiles(tty::readLine(line)))
            continue;
        tty::Reply reply = session.answer(line);
        printed += reply.lines.size();
        if (reply.finished)
            break;
    }
    return printed == 0; // never: the opening alone has lines
}
