#pragma once
// Lines typed on a terminal, edited and kept in a history by libedit.

#include <memory>
#include <string>
#include <string_view>

namespace tty {

class LineEditor {
  public:
    LineEditor(); // on standard input and output, which must be a terminal
    ~LineEditor();
    LineEditor(const LineEditor&) = delete;
    LineEditor& operator=(const LineEditor&) = delete;

    // The next line without its newline, at most `limit` bytes of it; false
    // when the player ends the input (Ctrl-D on an empty line).
    bool read(std::string_view prompt, std::string& line, std::size_t limit);

  private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace tty
