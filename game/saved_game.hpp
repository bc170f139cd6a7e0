#pragma once
// The saved-game file, the one format every front end writes and reads: a
// header line naming the format and the game's version, the presses of the
// game from its start, one button name a line, and an end line that counts
// them, so that a file cut short shows it. The replay driver plays such a file
// as it stands.
//
// The game in play is kept in the same form as it goes, one press appended at
// a time and so without the end line (see SavedGameReader's KeptGame).

#include "buttons.hpp"
#include "state.hpp"

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// "brindlecove saved game 2, version 1.0.0": the first line of every file written.
std::string_view savedGameHeader();
// "brindlecove saved game 1, version 1.0.0": files of the format before, without the end
// line, which are still read as they are.
std::string_view formerSavedGameHeader();

// The game's own version, "1.0.0".
std::string_view gameVersion();

// "end of file, presses: 5": the last line of a file holding five presses.
std::string savedGameEndLine(std::size_t presses);
// The count an end line gives, if the line is one.
std::optional<std::size_t> pressesInEndLine(std::string_view line);

enum class LoadOutcome {
    Loaded,
    NotASavedGame,   // the first line is not a saved game's header at all
    OtherVersion,    // another format or another version of the game
    UnknownLine,     // a line that is no button's name
    DoesNotPlayBack, // a press the game, replayed so far, would not take
    Torn,            // the end line is missing or counts other presses: the file was cut short
    NotText,         // a NUL byte: this is no text file
};

struct LoadedGame {
    LoadOutcome outcome = LoadOutcome::Loaded;
    GameState state;                     // the game after every press; only for Loaded
    std::vector<Button> presses;         // only for Loaded
    std::size_t lineNumber = 0;          // the line that failed, counted from 1
    std::string header;                  // the file's first line, shortened if long
    std::optional<std::size_t> endCount; // for Torn: what the end line said, if there was one
    std::size_t pressesRead = 0;         // for a miscounting end line: the presses before it
};

// Which file is read: a saved game must end in its end line; the kept game in
// play has none, and its last line, if not ended by "\n", was cut by a crash
// and is left out.
enum class FileKind { SavedGame, KeptGame };

// The whole file for the presses, each line ended by "\n".
std::string savedGameText(std::span<const Button> presses);
// The kept game's file as it starts: the header and the presses, no end line.
std::string keptGameText(std::span<const Button> presses);
// What one more press adds to a kept game's file.
std::string keptGameLine(Button press);
// The same file handed to `write` in pieces of some kilobytes, so that a long
// game is never held as text; it stops at the first piece `write` refuses.
void writeGameFile(std::span<const Button> presses, FileKind kind,
                   const std::function<bool(std::string_view)>& write);

// Reads a file as it comes, in pieces of any size, playing each press on a new
// game through press() as soon as its line is whole. It holds the presses and
// one short line, never the file. Blank lines and lines starting with "#" are
// skipped, as the replay driver skips them; a line may end in CR LF; a UTF-8
// byte-order mark before the header is allowed.
class SavedGameReader {
  public:
    explicit SavedGameReader(FileKind kind = FileKind::SavedGame);

    // The next bytes of the file. False once the file is refused: the rest
    // need not be read.
    bool read(std::string_view bytes);
    // The game, once the whole file has been read.
    LoadedGame finish();

  private:
    void gather(std::string_view piece);
    void takeLine();
    void takeHeader(std::string_view line);
    void takePress(std::string_view line);
    void takeEndLine(std::size_t count);
    void refuse(LoadOutcome outcome);

    FileKind kind_;
    LoadedGame loaded_;
    bool refused_ = false;
    bool hasEndLine_ = false; // the format of this file ends in an end line
    bool ended_ = false;      // its end line has been read
    std::size_t lines_ = 0;   // lines read whole
    // The line being read, without the blanks around it, and only its first
    // bytes: no longer line means anything.
    std::string line_;
    std::string blanksHeld_;      // blanks read after line_, kept out until something follows
    bool blanksOverflow_ = false; // more of them than a line keeps
    bool lineTooLong_ = false;
    bool lineStarted_ = false; // a byte of a line not yet ended has been read
};

// Plays a whole file at once (SavedGameReader, given every byte in one piece).
LoadedGame loadSavedGame(std::string_view text);

// One line for the player saying why the file was not loaded; empty for Loaded.
std::string loadFailureText(const LoadedGame& loaded);

// Bytes as they may be shown to the player: every control byte and every byte
// that is not part of a UTF-8 letter written as \xNN, so that a file's name or
// header cannot move the cursor, retitle the terminal or clear the screen.
std::string printableBytes(std::string_view bytes);

} // namespace game
