#include "line_editor.hpp"

#include <cerrno>
#include <cstdio>
#include <cwchar>
#include <histedit.h>

namespace tty {
namespace {

constexpr int historySize = 500;

// libedit reads its prompt through a function; the one to show is kept here.
std::string currentPrompt;

const char* promptOf(EditLine*) {
    return currentPrompt.c_str();
}

// Ctrl-D: on an empty line the end of input, quietly (libedit's own binding
// writes a "^D" that stays on the screen); elsewhere it deletes the letter
// under the cursor, as it does in every shell.
unsigned char endOrDelete(EditLine* editor, int) {
    const LineInfo* line = el_line(editor);
    if (line->buffer == line->lastchar)
        return CC_EOF;
    if (line->cursor == line->lastchar)
        return CC_ERROR;
    el_cursor(editor, 1);
    el_deletestr(editor, 1);
    return CC_REFRESH;
}

// A NUL (Ctrl-@, Ctrl-Space) is no command and no letter.
unsigned char ignore(EditLine*, int) {
    return CC_NORM;
}

// What libedit reads from, and why its last read stopped short.
struct Source {
    Input& input;
    Read woken = Read::End;
};

// libedit's letters read from the game's input, which a Ctrl-C wakes: the read
// fails as interrupted, and el_gets returns with nothing. A letter is decoded
// by the locale, which is UTF-8 here; a byte that begins no letter is dropped.
int readLetter(EditLine* editor, wchar_t* letter) {
    void* data = nullptr;
    el_get(editor, EL_CLIENTDATA, &data);
    Source& source = *static_cast<Source*>(data);
    *letter = L'\0';
    constexpr auto moreBytes = static_cast<std::size_t>(-2);
    constexpr auto noLetter = static_cast<std::size_t>(-1);
    std::mbstate_t state{};
    bool begun = false; // some bytes of a letter read
    for (char byte = 0;;) {
        source.woken = source.input.next(byte);
        if (source.woken == Read::End)
            return 0;
        if (source.woken != Read::Got) {
            if (source.woken != Read::Failed)
                errno = EINTR;
            return -1;
        }
        std::size_t used = std::mbrtowc(letter, &byte, 1, &state);
        if (used == noLetter && begun) { // a letter cut short: this byte may begin the next
            state = {};
            used = std::mbrtowc(letter, &byte, 1, &state);
        }
        begun = used == moreBytes;
        if (used == noLetter)
            state = {};
        else if (!begun)
            return 1;
    }
}

} // namespace

struct LineEditor::Parts {
    explicit Parts(Input& input) : source{input} {}
    Source source;
    EditLine* editor = nullptr;
    History* history = nullptr;
};

LineEditor::LineEditor(Input& input) : parts_(std::make_unique<Parts>(input)) {
    parts_->editor = el_init("brindlecove-tty", stdin, stdout, stderr);
    parts_->history = history_init();
    HistEvent event;
    history(parts_->history, &event, H_SETSIZE, historySize);
    history(parts_->history, &event, H_SETUNIQUE, 1);
    el_set(parts_->editor, EL_EDITOR, "emacs");
    el_set(parts_->editor, EL_PROMPT, promptOf);
    el_set(parts_->editor, EL_HIST, history, parts_->history);
    el_set(parts_->editor, EL_CLIENTDATA, &parts_->source);
    el_set(parts_->editor, EL_GETCFN, readLetter);
    // The wide calls: the narrow one copies the name and the help and never frees them.
    el_wset(parts_->editor, EL_ADDFN, L"end-or-delete", L"end of input or delete", endOrDelete);
    el_wset(parts_->editor, EL_ADDFN, L"ignore", L"nothing at all", ignore);
    el_set(parts_->editor, EL_BIND, "^D", "end-or-delete", nullptr);
    el_set(parts_->editor, EL_BIND, "^@", "ignore", nullptr);
    el_source(parts_->editor, nullptr); // the player's own ~/.editrc, if any
}

LineEditor::~LineEditor() {
    history_end(parts_->history);
    el_end(parts_->editor);
}

Read LineEditor::read(std::string_view prompt, std::string& line, std::size_t limit) {
    currentPrompt = prompt;
    parts_->source.woken = Read::End;
    // Out of line mode before the prompt shows, so that a key pressed as soon
    // as it is seen reaches libedit as itself: in line mode the terminal would
    // keep a Ctrl-D for it as a NUL.
    el_set(parts_->editor, EL_PREP_TERM, 1);
    int count = 0;
    const char* typed = el_gets(parts_->editor, &count);
    if (typed == nullptr || count <= 0) {
        const Read woken = parts_->source.woken;
        if (woken != Read::Interrupt && woken != Read::Stop)
            return Read::End;     // Ctrl-D, or a terminal gone
        el_reset(parts_->editor); // the line typed so far dropped, as a shell drops it
        return woken;
    }
    std::string_view text(typed, static_cast<std::size_t>(count));
    if (text.ends_with('\n'))
        text.remove_suffix(1);
    if (text.find_first_not_of(' ') != std::string_view::npos) {
        HistEvent event;
        history(parts_->history, &event, H_ENTER, std::string(text).c_str());
    }
    line.assign(text.substr(0, limit));
    return Read::Got;
}

} // namespace tty
