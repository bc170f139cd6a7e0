/*
 * Turns a game into a text of button names and back. Writing sends out a header, the presses in
 * order and, for a saved game, a closing count. Reading accepts bytes cut at any point: read()
 * splits them at line ends, gather() builds one trimmed line, and takeLine() passes it on as
 * header, press or end line, each press being played at once on a new game. The first failure goes
 * through refuse() and ends the reading. finish() comes last, since some faults show only when no
 * more bytes follow.
 */
#include "saved_game.hpp"

#include "fill.hpp"
#include "texts.hpp"

#include <charconv>
#include <cstring>
#include <string>
#include <utility>

namespace game {
namespace {

// The part of the header that says the file is a saved game of this game at
// all, whatever its format number or version.
constexpr std::string_view headerStart = "brindlecove saved game ";
// Shared by the writer, the parser and the check for a damaged end line, so the three agree on the
// wording.
constexpr std::string_view endStart = "end of file, presses: ";
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

// No "\n" here, as read() has already split there; "\r" is included, so a CR LF ending leaves
// nothing behind.
constexpr std::string_view blanks = " \t\r\v\f";
constexpr std::size_t lineKept = 256;   // bytes of a line looked at: far more than any line holds
constexpr std::size_t headerShown = 60; // bytes of a foreign header said back

bool isBlank(char c) {
    return blanks.find(c) != std::string_view::npos;
}

std::string headerOf(std::string_view format) {
    return std::string(headerStart) + std::string(format) + ", version " + BRINDLECOVE_VERSION;
}

const std::string& header() {
    // Built once and kept for the whole run, so the views handed out by savedGameHeader() stay
    // valid.
    static const std::string line = headerOf("2");
    return line;
}

const std::string& formerHeader() {
    // Differs from header() in the format number alone, so a file of the former format must still
    // carry the present version.
    static const std::string line = headerOf("1");
    return line;
}

// A foreign header short enough to be said in one line, never cut inside a letter.
std::string shortened(std::string_view line) {
    if (line.size() <= headerShown)
        return std::string(line);
    // line[end] is the first byte dropped. While it is a continuation byte the cut would split a
    // letter, so it moves back: with a three-byte letter at 59 to 61, end goes from 60 to 59 and
    // the letter is left out whole.
    std::size_t end = headerShown;
    while (end > 0 && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80)
        --end;
    return std::string(line.substr(0, end)) + "...";
}

// The length of the UTF-8 letter at the start of `bytes` that may be shown as
// it is: 0 for a control, a C1 control or a byte that starts no whole letter.
std::size_t letterAt(std::string_view bytes) {
    // The cast matters where char is signed: bytes from 0x80 up would be negative and fail the
    // range tests. `bytes` must not be empty.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x20 || lead == 0x7F)
        return 0;
    if (lead < 0x80)
        return 1;
    // 0x80 to 0xBF only continue a letter, 0xC0 and 0xC1 could only start overlong forms, and
    // leads above 0xF4 lie past the end of Unicode.
    std::size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                         : lead >= 0xE0 && lead <= 0xEF ? 3
                         : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                        : 0;
    if (length == 0 || bytes.size() < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i)
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
    // Some leads narrow the range of the second byte: E0 80 would be an overlong form, ED A0
    // starts the surrogates, and F4 90 would be U+110000, beyond the last code point.
    const unsigned char second = byte(1);
    const bool overlong = (lead == 0xE0 && second < 0xA0) || (lead == 0xF0 && second < 0x90);
    const bool outOfRange = (lead == 0xED && second > 0x9F) || (lead == 0xF4 && second > 0x8F);
    const bool c1Control = lead == 0xC2 && second < 0xA0;
    return overlong || outOfRange || c1Control ? 0 : length;
}

// The start of an end line, or one with its count cut off or spoilt.
bool isCutEndLine(std::string_view line) {
    // The first test catches "end of fi", the second "end of file, presses: 5x". takePress() asks
    // this before looking up a button, so no button's name may be a beginning of the end line or
    // start with "end of file".
    return endStart.starts_with(line) || line.starts_with(endStart.substr(0, endStart.find(',')));
}

} // namespace

std::string_view savedGameHeader() {
    return header();
}

std::string_view formerSavedGameHeader() {
    return formerHeader();
}

std::string_view gameVersion() {
    return BRINDLECOVE_VERSION;
}

std::string savedGameEndLine(std::size_t presses) {
    return std::string(endStart) + std::to_string(presses);
}

std::optional<std::size_t> pressesInEndLine(std::string_view line) {
    if (!line.starts_with(endStart))
        return std::nullopt;
    line.remove_prefix(endStart.size());
    std::size_t count = 0;
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), count);
    // Only the form savedGameEndLine() writes is accepted: "0" and "12" pass, while "05", "+5",
    // "5x", no digits at all or a number too large for size_t do not.
    if (error != std::errc{} || end != line.data() + line.size() || line.empty() ||
        (line.size() > 1 && line.front() == '0'))
        return std::nullopt;
    return count;
}

void writeGameFile(std::span<const Button> presses, FileKind kind,
                   const std::function<bool(std::string_view)>& write) {
    constexpr std::size_t pieceBytes = 64 << 10;
    std::string piece = header() + "\n";
    for (Button button : presses) {
        piece.append(buttonName(button)).push_back('\n');
        // The exchange leaves `piece` empty for the next lines, while the full text lives only
        // until the call returns; `write` must copy what it wants to keep.
        if (piece.size() >= pieceBytes && !write(std::exchange(piece, {})))
            return;
    }
    if (kind == FileKind::SavedGame)
        piece.append(savedGameEndLine(presses.size())).push_back('\n');
    // This last piece may be empty, when a kept game's last press has just filled one. Its answer
    // is not needed, as nothing follows.
    write(piece);
}

std::string keptGameText(std::span<const Button> presses) {
    std::string text;
    writeGameFile(presses, FileKind::KeptGame, [&](std::string_view piece) {
        text.append(piece);
        return true;
    });
    return text;
}

// Must give the same line as writeGameFile(), so that a file grown press by press equals
// keptGameText() of all its presses.
std::string keptGameLine(Button press) {
    return std::string(buttonName(press)) + "\n";
}

std::string savedGameText(std::span<const Button> presses) {
    std::string text;
    writeGameFile(presses, FileKind::SavedGame, [&](std::string_view piece) {
        text.append(piece);
        return true;
    });
    return text;
}

SavedGameReader::SavedGameReader(FileKind kind) : kind_(kind) {
    startGame(loaded_.state);
}

bool SavedGameReader::read(std::string_view bytes) {
    while (!refused_ && !bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        const std::string_view piece = bytes.substr(0, end);
        // The NUL is looked for only up to the line's end, so that earlier lines are judged first.
        // lines_ counts finished lines, hence the step up before refusing.
        if (std::memchr(piece.data(), '\0', piece.size())) {
            ++lines_;
            refuse(LoadOutcome::NotText);
            break;
        }
        // A piece without "\n" is gathered too and stays in line_ until a later read() brings the
        // rest.
        gather(piece);
        if (end == std::string_view::npos)
            break;
        // The first line takes the long way even when blank, because it must be the header. With
        // line_ empty no blanks are held and no limit was met, so lineStarted_ is all there is to
        // reset.
        if (line_.empty() && lines_ > 0) { // a blank line, the commonest of all, says nothing
            ++lines_;
            lineStarted_ = false;
        } else {
            takeLine();
        }
        bytes.remove_prefix(end + 1);
    }
    return !refused_;
}

// Adds part of a line: its blanks at either end left out, and only so much of
// it kept as tells a button, an end line or a header.
void SavedGameReader::gather(std::string_view piece) {
    lineStarted_ = lineStarted_ || !piece.empty();
    if (line_.starts_with('#') || lineTooLong_)
        return; // a comment, or a line no button's name: the rest does not matter
    for (char c : piece) {
        // Held blanks count as well, so line_ never grows past lineKept: with 255 bytes kept and
        // one blank held, the next letter makes the line too long.
        const bool room = line_.size() + blanksHeld_.size() < lineKept;
        if (isBlank(c)) {
            if (line_.empty())
                continue;
            if (room)
                blanksHeld_.push_back(c);
            else
                blanksOverflow_ = true;
            continue;
        }
        if (!room || blanksOverflow_) {
            lineTooLong_ = true;
            return;
        }
        // Blanks join the line only once something follows them, which keeps those inside a name
        // and drops those at the end, however many.
        line_.append(blanksHeld_).push_back(c);
        blanksHeld_.clear();
    }
}

void SavedGameReader::takeLine() {
    ++lines_;
    std::string_view line = line_;
    if (lines_ == 1) {
        if (line.starts_with(byteOrderMark))
            line.remove_prefix(byteOrderMark.size());
        // gather() saw the byte-order mark as the line's first letter and so kept the blanks after
        // it. The min turns npos into the line's size, as substr would throw on npos.
        takeHeader(line.substr(std::min(line.find_first_not_of(blanks), line.size())));
    } else if (!line.empty() && line.front() != '#') {
        takePress(line);
    }
    line_.clear();
    blanksHeld_.clear();
    blanksOverflow_ = false;
    lineTooLong_ = false;
    lineStarted_ = false;
}

void SavedGameReader::takeHeader(std::string_view line) {
    // Stored before the tests, since loadFailureText() quotes it for another version and refuse()
    // leaves it in place.
    loaded_.header = shortened(line);
    if (lineTooLong_ || !line.starts_with(headerStart))
        refuse(LoadOutcome::NotASavedGame);
    else if (line == header())
        hasEndLine_ = true;
    else if (line != formerHeader())
        refuse(LoadOutcome::OtherVersion);
}

void SavedGameReader::takePress(std::string_view line) {
    if (ended_)
        return refuse(LoadOutcome::UnknownLine); // nothing but blanks and comments after the end
    // Only the present format sets hasEndLine_; in a former file an end line is just an unknown
    // line. A line too long was kept in part and cannot be judged by its beginning.
    if (hasEndLine_ && !lineTooLong_) {
        if (std::optional<std::size_t> count = pressesInEndLine(line))
            return takeEndLine(*count);
        if (isCutEndLine(line))
            return refuse(LoadOutcome::Torn);
    }
    std::optional<Button> button = lineTooLong_ ? std::nullopt : buttonNamed(line);
    if (!button)
        return refuse(LoadOutcome::UnknownLine);
    // Playing the press changes the state, so it is recorded only once the game has taken it; the
    // list and the state stay in step.
    if (press(loaded_.state, *button).outcome == Outcome::Ignored)
        return refuse(LoadOutcome::DoesNotPlayBack);
    loaded_.presses.push_back(*button);
}

void SavedGameReader::takeEndLine(std::size_t count) {
    ended_ = true;
    // With three presses read and an end line saying 5, endCount becomes 5 and refuse() sets
    // pressesRead to 3, the two numbers the player is told.
    if (count != loaded_.presses.size()) {
        loaded_.endCount = count;
        refuse(LoadOutcome::Torn);
    }
}

void SavedGameReader::refuse(LoadOutcome outcome) {
    refused_ = true;
    loaded_.outcome = outcome;
    loaded_.lineNumber = lines_;
    // Must come before the presses are cleared, or the count would be 0.
    loaded_.pressesRead = loaded_.presses.size();
    loaded_.state = GameState{};
    loaded_.presses.clear();
    loaded_.presses.shrink_to_fit();
}

LoadedGame SavedGameReader::finish() {
    // A kept game's last line without its "\n" is a press cut short by a crash.
    if (!refused_ && lineStarted_ && !(kind_ == FileKind::KeptGame && lines_ > 0))
        takeLine();
    if (!refused_ && lines_ == 0) {
        ++lines_;
        refuse(LoadOutcome::NotASavedGame);
    }
    // A kept game has the present header too but no end line, and a former file never sets
    // hasEndLine_.
    const bool endLineWanted = hasEndLine_ && kind_ == FileKind::SavedGame;
    if (!refused_ && endLineWanted && !ended_) {
        // The missing end line is reported as the line after the last one read.
        ++lines_;
        refuse(LoadOutcome::Torn);
    }
    // Moves the game out, so finish() is called once and the reader is not used again.
    return std::move(loaded_);
}

LoadedGame loadSavedGame(std::string_view text) {
    SavedGameReader reader;
    // The answer can be ignored: after a refusal finish() returns the reason unchanged.
    reader.read(text);
    return reader.finish();
}

std::string loadFailureText(const LoadedGame& loaded) {
    const std::string line = std::to_string(loaded.lineNumber);
    switch (loaded.outcome) {
    case LoadOutcome::Loaded:
        return {};
    case LoadOutcome::NotASavedGame:
        return std::string(text::savedNotAGame);
    case LoadOutcome::OtherVersion:
        // The header comes from the file and may hold any bytes but NUL, so it is made printable
        // first.
        return fill(text::savedOtherVersion, {printableBytes(loaded.header), header()});
    case LoadOutcome::UnknownLine:
        return fill(text::savedUnknownLine, {line});
    case LoadOutcome::DoesNotPlayBack:
        return fill(text::savedDoesNotPlayBack, {line});
    case LoadOutcome::Torn:
        if (loaded.endCount)
            return fill(text::savedEndMiscounts,
                        {std::to_string(*loaded.endCount), std::to_string(loaded.pressesRead)});
        return std::string(text::savedTorn);
    case LoadOutcome::NotText:
        return fill(text::savedNotText, {line});
    }
    return {};
}

std::string printableBytes(std::string_view bytes) {
    static constexpr std::string_view hex = "0123456789abcdef";
    std::string shown;
    while (!bytes.empty()) {
        std::size_t letter = letterAt(bytes);
        if (letter > 0) {
            shown.append(bytes.substr(0, letter));
        } else {
            const auto byte = static_cast<unsigned char>(bytes.front());
            // An escape byte, 0x1B, is shown as \x1b. Only one byte is passed over, so the cut
            // letter E2 82 becomes \xe2\x82. A backslash in the input stays as it is, so the
            // result cannot be turned back without doubt.
            shown.append("\\x").append(1, hex[byte >> 4]).append(1, hex[byte & 15]);
            letter = 1;
        }
        bytes.remove_prefix(letter);
    }
    return shown;
}

} // namespace game
