#pragma once
// Lines typed on a terminal, edited and kept in a history by libedit.

#include "input.hpp"

#include <memory>
#include <string>
#include <string_view>

namespace tty {

class LineEditor {
  public:
    // On standard output, which must be a terminal, reading from `input`.
    explicit LineEditor(Input& input);
    ~LineEditor();
    LineEditor(const LineEditor&) = delete;
    LineEditor& operator=(const LineEditor&) = delete;

    // The next line without its newline, at most `limit` bytes of it; the end
    // when the player ends the input (Ctrl-D on an empty line) or the terminal
    // fails; on Ctrl-C or a polite kill the line typed so far is dropped.
    Read read(std::string_view prompt, std::string& line, std::size_t limit);

  private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace tty
