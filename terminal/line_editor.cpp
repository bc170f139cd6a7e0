#include "line_editor.hpp"

#include <cstdio>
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

} // namespace

struct LineEditor::Parts {
    EditLine* editor = nullptr;
    History* history = nullptr;
};

LineEditor::LineEditor() : parts_(std::make_unique<Parts>()) {
    parts_->editor = el_init("brindlecove-tty", stdin, stdout, stderr);
    parts_->history = history_init();
    HistEvent event;
    history(parts_->history, &event, H_SETSIZE, historySize);
    history(parts_->history, &event, H_SETUNIQUE, 1);
    el_set(parts_->editor, EL_EDITOR, "emacs");
    el_set(parts_->editor, EL_PROMPT, promptOf);
    el_set(parts_->editor, EL_HIST, history, parts_->history);
    // The wide call: the narrow one copies the name and the help and never frees them.
    el_wset(parts_->editor, EL_ADDFN, L"end-or-delete", L"end of input or delete", endOrDelete);
    el_set(parts_->editor, EL_BIND, "^D", "end-or-delete", nullptr);
    // libedit shows the prompt before it takes the terminal out of line mode; a
    // Ctrl-D typed in that moment reaches it as a NUL, and means the same.
    el_set(parts_->editor, EL_BIND, "^@", "end-or-delete", nullptr);
    el_source(parts_->editor, nullptr); // the player's own ~/.editrc, if any
}

LineEditor::~LineEditor() {
    history_end(parts_->history);
    el_end(parts_->editor);
}

bool LineEditor::read(std::string_view prompt, std::string& line, std::size_t limit) {
    currentPrompt = prompt;
    int count = 0;
    const char* typed = el_gets(parts_->editor, &count);
    if (typed == nullptr || count <= 0)
        return false;
    std::string_view text(typed, static_cast<std::size_t>(count));
    if (text.ends_with('\n'))
        text.remove_suffix(1);
    if (text.find_first_not_of(' ') != std::string_view::npos) {
        HistEvent event;
        history(parts_->history, &event, H_ENTER, std::string(text).c_str());
    }
    line.assign(text.substr(0, limit));
    return true;
}

} // namespace tty
