// The game's core as the web page sees it: games pressed by the names of the window's buttons,
// and everything the page shows, from the captions to what a press announces. The page itself
// holds no rule and no text of the game; it only draws what these calls hand it (the answer of
// brindlecove_page in each language asked once as the page is built, by page/page_tables.js).
//
// A handful of plain C functions, each answer a JSON text that page/core.js turns back into the
// objects page.js uses: a binding library's glue would weigh more than the page's own script.

#include "game/buttons.hpp"
#include "game/saved_game.hpp"
#include "game/state.hpp"
#include "game/telling.hpp"
#include "game/text.hpp"
#include "layout/page_blocks.hpp"
#include "layout/window_boxes.hpp"
#include "layout/window_layout.hpp"
#include "layout/window_words.hpp"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace text = game::text;

namespace {

bool escaped(char c) {
    return c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20;
}

// A JSON string: the text quoted, with what JSON forbids in a string escaped. The runs between
// escapes go in whole: a long story is megabytes of them.
void appendQuoted(std::string& out, std::string_view text) {
    out += '"';
    for (auto from = text.begin(); from != text.end();) {
        const auto to = std::find_if(from, text.end(), escaped);
        out.append(from, to);
        if (to == text.end())
            break;
        if (*to == '"' || *to == '\\') {
            out += '\\';
            out += *to;
        } else { // by hand: printf would bring its formatting machinery into the page
            const char* hex = "0123456789abcdef";
            out += "\\u00";
            out += hex[*to >> 4];
            out += hex[*to & 0xf];
        }
        from = to + 1;
    }
    out += '"';
}

std::string quoted(std::string_view text) {
    std::string out;
    appendQuoted(out, text);
    return out;
}

// A JSON object written member by member, each value already JSON.
class JsonObject {
  public:
    JsonObject& add(std::string_view name, std::string_view json) {
        text_ += text_.empty() ? '{' : ',';
        appendQuoted(text_, name);
        text_ += ':';
        text_ += json;
        return *this;
    }
    JsonObject& text(std::string_view name, std::string_view value) {
        return add(name, quoted(value));
    }
    JsonObject& number(std::string_view name, int value) {
        return add(name, std::to_string(value));
    }
    JsonObject& flag(std::string_view name, bool value) {
        return add(name, value ? "true" : "false");
    }
    std::string done() const { return text_.empty() ? "{}" : text_ + '}'; }

  private:
    std::string text_;
};

template <typename Items, typename Json> std::string jsonArray(const Items& items, Json json) {
    std::string out = "[";
    for (const auto& item : items) {
        if (out.size() > 1)
            out += ',';
        out += json(item);
    }
    return out + ']';
}

// The texts the page shows beyond the controls' captions, by the names the page asks for.
struct CaptionRow {
    const char* name;
    game::Text caption; // read in the language chosen when the page asks
};
constexpr CaptionRow pageTexts[] = {
    {"windowTitle", text::windowTitle},
    {"outOfMoves", text::outOfMoves},
    {"aboutTitle", text::aboutTitle},
    {"helpTitle", text::helpTitle},
    {"ok", text::ok},
    {"banner", text::banner},
    {"authorLine", text::authorLine},
    {"webAddress", text::webAddress},
    {"mailAddress", text::mailAddress},
    {"blurb", text::blurb},
    {"helpHeading", text::helpHeading},
    {"helpText", text::helpText},
    {"ended", text::webEnded},
    {"newGame", text::webNewGame},
    {"larger", text::webLarger},
    {"smaller", text::webSmaller},
    {"largeOn", text::webLargeOn},
    {"largeOff", text::webLargeOff},
    {"saveFile", text::webSaveFile},
    {"openFile", text::webOpenFile},
    {"transcript", text::webTranscript},
    {"savedFileName", text::webSavedFileName},
    {"transcriptFileName", text::webTranscriptFileName},
    {"close", text::webClose},
    {"closeNotice", text::webCloseNotice},
    {"setAside", text::webSetAside},
    {"cannotKeep", text::webCannotKeep},
    {"cannotSetAside", text::webCannotSetAside},
    {"keptEarlier", text::webKeptEarlier},
    {"goesOnElsewhere", text::webGoesOnElsewhere},
    {"goesOnUnkept", text::webGoesOnUnkept},
    {"fileTooLarge", text::webFileTooLarge},
    {"setAsideList", text::webSetAsideList},
    {"setAsideDownload", text::webSetAsideDownload},
    {"setAsideForget", text::webSetAsideForget},
    {"setAsideFileName", text::webSetAsideFileName},
};

// The largest file the page reads, as the terminal's: far beyond the longest game there can be,
// and far below what the core's memory could not hold.
constexpr int largestSavedGame = 64 << 20;

std::string rect(const layout::Rect& r) {
    return JsonObject()
        .number("left", r.left)
        .number("top", r.top)
        .number("width", r.width)
        .number("height", r.height)
        .done();
}

template <std::size_t N> std::string places(const std::array<layout::Place, N>& table) {
    JsonObject out;
    for (const layout::Place& place : table)
        out.add(place.name, rect(place.rect));
    return out.done();
}

std::string controlPlaces() {
    JsonObject out;
    for (const layout::ControlPlace& place : layout::mainWindow)
        out.add(place.control.name(), rect(place.rect));
    return out.done();
}

std::string size(layout::Size s) {
    return JsonObject().number("width", s.width).number("height", s.height).done();
}

std::string colour(layout::Rgb c) {
    return quoted("rgb(" + std::to_string(c.red) + ", " + std::to_string(c.green) + ", " +
                  std::to_string(c.blue) + ")");
}

// Texts as a JSON array, written straight into one string.
std::string textArray(std::span<const std::string_view> texts) {
    std::string out = "[";
    for (std::string_view text : texts) {
        if (out.size() > 1)
            out += ',';
        appendQuoted(out, text);
    }
    return out + ']';
}

const char* outcomeName(game::Outcome outcome) {
    switch (outcome) {
    case game::Outcome::Ignored:
        return "ignored";
    case game::Outcome::ChoseAction:
        return "choseAction";
    case game::Outcome::ChoseObject:
        return "choseObject";
    case game::Outcome::Cleared:
        return "cleared";
    case game::Outcome::Moved:
    case game::Outcome::ActionApplied:
        return "storyGrew";
    case game::Outcome::Restarted:
        return "restarted";
    case game::Outcome::OutOfMoves:
        return "outOfMoves";
    }
    return "ignored";
}

// One game, pressed by button names.
class Game {
  public:
    Game() { game::startGame(state_); }

    // One press: what became of it, the paragraphs it put before the player, and what a
    // screen reader is told.
    std::string press(std::string_view name) {
        const auto button = game::buttonNamed(name);
        if (!button)
            return JsonObject().text("outcome", "ignored").done();
        const game::PressResult result = game::press(state_, *button);
        return JsonObject()
            .text("outcome", outcomeName(result.outcome))
            .flag("endedGame", result.endedGame)
            .add("paragraphs", textArray(game::newParagraphs(state_, result)))
            .text("announcement", game::announcement(state_, result))
            .done();
    }

    // Plays a stored game, button names one a line, in one call, and draws nothing. Every
    // press must have counted as the page stores it: the first that is no button, or that the
    // game would not take now, stops it. The answer is the number of presses played, all of
    // them when the whole game played back.
    int replay(std::string_view presses) {
        int played = 0;
        std::string_view rest = presses;
        while (!rest.empty()) {
            const std::size_t end = rest.find('\n');
            const std::string_view name = rest.substr(0, end);
            rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
            const auto button = game::buttonNamed(name);
            if (!button)
                return played;
            const game::Outcome outcome = game::press(state_, *button).outcome;
            if (outcome == game::Outcome::Ignored || outcome == game::Outcome::OutOfMoves)
                return played;
            ++played;
        }
        return played;
    }

    // What every box shows and which buttons can be pressed, by object name.
    std::string controls() const {
        JsonObject out;
        for (const layout::FieldBox& box : layout::fieldBoxes)
            out.text(layout::nameOf(box.box), box.text(state_));
        JsonObject enabled;
        for (const game::ButtonRow& row : game::buttonTable)
            enabled.flag(row.name, game::isEnabled(state_, row.button));
        return out.add("enabled", enabled.done()).done();
    }

    // The story in parts, from its first paragraph on, each asked for after the one before:
    // the whole of a long story in one answer would leave the core's memory megabytes larger
    // for the rest of the page's life. A part is plain text, its paragraphs CR LF apart as in
    // the story's own text, for a part of a long story is megabytes. The answer is how many
    // paragraphs the part holds, none once the story has been read.
    int storyPart(std::size_t from, std::string& text) {
        if (from == 0)
            told_ = state_.storyLog.paragraphs();
        text.clear();
        if (from >= told_.size()) {
            told_ = {};
            return 0;
        }
        const std::size_t count = std::min(storyPartSize, told_.size() - from);
        const auto part = std::span(told_).subspan(from, count);
        for (std::size_t i = 0; i < part.size(); ++i) {
            if (i > 0)
                text += game::crlf;
            text += part[i];
        }
        return static_cast<int>(count);
    }

    // The story as a plain text file: its paragraphs, each on a line of its own.
    std::string transcript() const { return state_.storyLog.text() + std::string(game::crlf); }

    // What a game just begun tells a screen reader, as the window says it at start.
    std::string announcementAtStart() const { return game::announcementAtStart(state_); }

  private:
    static constexpr std::size_t storyPartSize = 256;
    game::GameState state_;
    std::vector<std::string_view> told_; // the story being read in parts
};

std::string buttonList() {
    return jsonArray(game::buttonTable, [](const game::ButtonRow& row) {
        return JsonObject()
            .text("name", row.name)
            .text("caption", row.caption)
            .flag("visible", !game::neverVisible(row.button))
            .done();
    });
}

// The window's own words for the controls that are no game button; beside them, the box each
// caption label names.
std::string captionList() {
    JsonObject captions;
    for (const words::Caption& box : words::boxes)
        captions.text(layout::nameOf(box.part), box.text);
    for (const words::Caption& button : words::menu)
        captions.text(layout::nameOf(button.part), button.text);
    captions.text(layout::nameOf(words::heading.part), words::heading.text);
    for (const words::CaptionLabel& label : words::labels)
        captions.text(layout::nameOf(label.part), label.text);
    return captions.done();
}

std::string labelList() {
    JsonObject labelFor;
    for (const words::CaptionLabel& label : words::labels)
        if (label.names)
            labelFor.text(layout::nameOf(label.part), layout::nameOf(*label.names));
    return labelFor.done();
}

// The large layout's blocks, each with its controls in order and the caption before each.
std::string largeBlockList() {
    return jsonArray(layout::largeLayout, [](const layout::PageBlock& block) {
        std::vector<std::string_view> names;
        const auto add = [&names](layout::Control control) {
            if (const std::optional<layout::Part> label = layout::labelBefore(control))
                names.push_back(layout::nameOf(*label));
            names.push_back(control.name());
        };
        for (const std::optional<layout::Part>& part : block.controls)
            if (part)
                add(*part);
        for (const layout::Control& control : layout::tabOrder)
            if (const auto button = control.button();
                button && layout::holdsKind(block, game::kindOf(*button)))
                add(control);
        return "[" + quoted(block.style) + "," + jsonArray(names, quoted) + "]";
    });
}

// The caption just before each control that has one, for the exact layout's order.
std::string labelBeforeList() {
    JsonObject labels;
    for (const layout::Control& control : layout::tabOrder)
        if (const std::optional<layout::Part> label = layout::labelBefore(control))
            labels.text(control.name(), layout::nameOf(*label));
    return labels.done();
}

std::string textList() {
    JsonObject texts;
    for (const CaptionRow& row : pageTexts)
        texts.text(row.name, row.caption);
    return texts.done();
}

std::string colourList() {
    return JsonObject()
        .add("panelGrey", colour(layout::panelGrey))
        .add("labelGrey", colour(layout::labelGrey))
        .add("captionRed", colour(layout::captionRed))
        .add("boxWhite", colour(layout::boxWhite))
        .add("boxBlack", colour(layout::boxBlack))
        .done();
}

// The game of the page's presses, one button name a line, as a saved-game file. A name that is
// no button (the page's mark of a game ended by «выход») is no press of the game.
std::string savedGame(std::string_view presses) {
    std::vector<game::Button> buttons;
    std::string_view rest = presses;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        if (const auto button = game::buttonNamed(rest.substr(0, end)))
            buttons.push_back(*button);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    }
    return game::savedGameText(buttons);
}

// A saved-game file, checked press by press by the core: either why it cannot be opened, in
// one line for the player, or its presses as the page keeps them. A press at the move limit
// changes nothing and is left out, as the page keeps only presses that counted.
std::string openSavedGame(std::string_view text) {
    const game::LoadedGame loaded = game::loadSavedGame(text);
    JsonObject out;
    out.text("failure", game::loadFailureText(loaded));
    if (loaded.outcome != game::LoadOutcome::Loaded)
        return out.done();
    game::GameState state;
    game::startGame(state);
    std::string presses;
    for (game::Button button : loaded.presses) {
        if (game::press(state, button).outcome == game::Outcome::OutOfMoves)
            continue;
        if (!presses.empty())
            presses += '\n';
        presses += game::buttonName(button);
    }
    return out.text("presses", presses).done();
}

// Everything about the page that never changes: its controls in the window's order, their
// captions and places, the dialogs, the texts and the colours.
// Every language the page can switch to, each by its code and its own name, the game's first.
std::string languageList() {
    return jsonArray(game::languages(), [](game::Language language) {
        return JsonObject()
            .text("code", game::codeOf(language))
            .text("name", game::text::webLanguageName.in(language))
            .done();
    });
}

std::string pageJson() {
    return JsonObject()
        .text("version", BRINDLECOVE_VERSION)
        .text("language", game::codeOf(game::language()))
        .add("languages", languageList())
        .number("largestSavedGame", largestSavedGame)
        .add("buttons", buttonList())
        .add("captions", captionList())
        .add("labelFor", labelList())
        .add("labelsBefore", labelBeforeList())
        .add("largeBlocks", largeBlockList())
        .add("fieldBoxes",
             jsonArray(layout::fieldBoxes,
                       [](const layout::FieldBox& box) { return quoted(layout::nameOf(box.box)); }))
        .add("texts", textList())
        .add("tabOrder",
             jsonArray(layout::tabOrder,
                       [](const layout::Control& control) { return quoted(control.name()); }))
        .add("main", controlPlaces())
        .add("mainClient", size(layout::mainClient))
        .add("about", places(layout::aboutDialog))
        .add("aboutClient", size(layout::aboutClient))
        .add("help", places(layout::helpDialog))
        .add("helpClient", size(layout::helpClient))
        .add("colours", colourList())
        .done();
}

// The last answer, kept until the next call: the page reads it at once.
std::string answer;

const char* answerWith(std::string json) {
    answer = std::move(json);
    return answer.c_str();
}

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* brindlecove_page() {
    return answerWith(pageJson());
}

// Every text from now on in the language of that code ("en"); 0 for a code the game lacks.
// The page asks for its page and its story again then: both are read in the language chosen.
EMSCRIPTEN_KEEPALIVE int brindlecove_choose_language(const char* code) {
    const auto language = game::languageOfCode(code);
    if (language)
        game::chooseLanguage(*language);
    return language ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE Game* brindlecove_new_game() {
    return new Game();
}

EMSCRIPTEN_KEEPALIVE void brindlecove_delete_game(Game* game) {
    delete game;
}

EMSCRIPTEN_KEEPALIVE const char* brindlecove_press(Game* game, const char* name) {
    return answerWith(game->press(name));
}

EMSCRIPTEN_KEEPALIVE int brindlecove_replay(Game* game, const char* presses) {
    return game->replay(presses);
}

EMSCRIPTEN_KEEPALIVE const char* brindlecove_controls(const Game* game) {
    return answerWith(game->controls());
}

EMSCRIPTEN_KEEPALIVE int brindlecove_story_part(Game* game, std::size_t from) {
    return game->storyPart(from, answer);
}

// The last answer, and its length in bytes.
EMSCRIPTEN_KEEPALIVE const char* brindlecove_answer() {
    return answer.c_str();
}

EMSCRIPTEN_KEEPALIVE std::size_t brindlecove_answer_size() {
    return answer.size();
}

// Files to download answer their plain text, as the story's parts do.
EMSCRIPTEN_KEEPALIVE const char* brindlecove_transcript(const Game* game) {
    return answerWith(game->transcript());
}

EMSCRIPTEN_KEEPALIVE const char* brindlecove_announcement_at_start(const Game* game) {
    return answerWith(quoted(game->announcementAtStart()));
}

EMSCRIPTEN_KEEPALIVE const char* brindlecove_saved_game(const char* presses) {
    return answerWith(savedGame(presses));
}

// The file's bytes as they are, a NUL among them included, so that the core judges them all.
EMSCRIPTEN_KEEPALIVE const char* brindlecove_open_saved_game(const char* bytes, std::size_t size) {
    return answerWith(openSavedGame(std::string_view(bytes, size)));
}

} // extern "C"
