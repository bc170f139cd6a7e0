// The game's core as the web page sees it: one game, pressed by the names of the window's
// buttons, and everything the page shows, from the captions to what a press announces. The page
// itself holds no rule and no text of the game; it only draws what these calls hand it.

#include "game/buttons.hpp"
#include "game/state.hpp"
#include "game/telling.hpp"
#include "game/texts.hpp"
#include "ui/window_layout.hpp"
#include "ui/window_words.hpp"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>
#include <string_view>
#include <vector>

namespace text = game::text;
using emscripten::val;

namespace {

std::string str(std::string_view s) {
    return std::string(s);
}

// The box that shows each field of the game, by the window's object names.
struct BoxRow {
    const char* name;
    std::string (*field)(const game::GameState&);
};
const BoxRow boxes[] = {
    {"txtDeist", [](const game::GameState& s) { return s.selectedAction; }},
    {"txtPred", [](const game::GameState& s) { return s.selectedObject; }},
    {"txtHod", [](const game::GameState& s) { return std::to_string(s.moveCount); }},
    {"txtRoom", [](const game::GameState& s) { return s.roomLabel; }},
    {"txtBuh", [](const game::GameState& s) { return s.stateLabel; }},
};

// The texts the page shows beyond the controls' captions, by the names the page asks for.
struct CaptionRow {
    const char* name;
    std::string_view caption;
};
const CaptionRow pageTexts[] = {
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
    {"close", text::webClose},
    {"setAside", text::webSetAside},
    {"cannotKeep", text::webCannotKeep},
};

val rect(const layout::Rect& r) {
    val out = val::object();
    out.set("left", r.left);
    out.set("top", r.top);
    out.set("width", r.width);
    out.set("height", r.height);
    return out;
}

template <std::size_t N> val places(const std::array<layout::Place, N>& table) {
    val out = val::object();
    for (const layout::Place& place : table)
        out.set(str(place.name), rect(place.rect));
    return out;
}

val size(layout::Size s) {
    val out = val::object();
    out.set("width", s.width);
    out.set("height", s.height);
    return out;
}

val colour(layout::Rgb c) {
    return val("rgb(" + std::to_string(c.red) + ", " + std::to_string(c.green) + ", " +
               std::to_string(c.blue) + ")");
}

val paragraphArray(const std::vector<std::string_view>& paragraphs) {
    val out = val::array();
    for (std::string_view paragraph : paragraphs)
        out.call<void>("push", str(paragraph));
    return out;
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
    case game::Outcome::StoryGrew:
        return "storyGrew";
    case game::Outcome::Restarted:
        return "restarted";
    case game::Outcome::OutOfMoves:
        return "outOfMoves";
    }
    return "ignored";
}

} // namespace

// One game, pressed by button names.
class Game {
  public:
    Game() { game::startGame(state_); }

    // One press: what became of it, the paragraphs it put before the player, and what a
    // screen reader is told.
    val press(const std::string& name) {
        const auto button = game::buttonNamed(name);
        val out = val::object();
        if (!button) {
            out.set("outcome", "ignored");
            return out;
        }
        const game::PressResult result = game::press(state_, *button);
        out.set("outcome", outcomeName(result.outcome));
        out.set("endedGame", result.endedGame);
        out.set("paragraphs", paragraphArray(game::newParagraphs(state_, result)));
        out.set("announcement", game::announcement(state_, result));
        return out;
    }

    // Plays a stored game, button names one a line, in one call, and draws nothing. Every
    // press must have counted as the page stores it: the first that is no button, or that the
    // game would not take now, stops it. The answer is the number of presses played, all of
    // them when the whole game played back.
    int replay(const std::string& presses) {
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
    val controls() const {
        val out = val::object();
        for (const BoxRow& row : boxes)
            out.set(row.name, row.field(state_));
        val enabled = val::object();
        for (const game::ButtonRow& row : game::buttonTable)
            enabled.set(str(row.name), game::isEnabled(state_, row.button));
        out.set("enabled", enabled);
        return out;
    }

    val story() const { return paragraphArray(state_.storyLog.paragraphs()); }

    // What a game just begun tells a screen reader, as the window says it at start.
    std::string announcementAtStart() const { return game::announcementAtStart(state_); }

  private:
    game::GameState state_;
};

// Everything about the page that never changes: its controls in the window's order, their
// captions and places, the dialogs, the texts and the colours.
val page() {
    val out = val::object();
    out.set("version", BRINDLECOVE_VERSION);

    val buttons = val::array();
    for (const game::ButtonRow& row : game::buttonTable) {
        val button = val::object();
        button.set("name", str(row.name));
        button.set("caption", str(row.caption));
        button.set("visible", !game::neverVisible(row.button));
        buttons.call<void>("push", button);
    }
    out.set("buttons", buttons);

    // The window's own words for the controls that are no game button, and the box each
    // caption label names.
    val captions = val::object();
    val labelFor = val::object();
    for (const words::Caption& box : words::boxes)
        captions.set(str(box.name), str(box.text));
    for (const words::Caption& button : words::menu)
        captions.set(str(button.name), str(button.text));
    captions.set(str(words::heading.name), str(words::heading.text));
    for (const words::CaptionLabel& label : words::labels) {
        captions.set(str(label.name), str(label.text));
        if (!label.names.empty())
            labelFor.set(str(label.name), str(label.names));
    }
    out.set("captions", captions);
    out.set("labelFor", labelFor);
    val texts = val::object();
    for (const CaptionRow& row : pageTexts)
        texts.set(row.name, str(row.caption));
    out.set("texts", texts);

    val tabOrder = val::array();
    for (std::string_view name : layout::tabOrder)
        tabOrder.call<void>("push", str(name));
    out.set("tabOrder", tabOrder);
    out.set("main", places(layout::mainWindow));
    out.set("mainClient", size(layout::mainClient));
    out.set("about", places(layout::aboutDialog));
    out.set("aboutClient", size(layout::aboutClient));
    out.set("help", places(layout::helpDialog));
    out.set("helpClient", size(layout::helpClient));

    val colours = val::object();
    colours.set("panelGrey", colour(layout::panelGrey));
    colours.set("labelGrey", colour(layout::labelGrey));
    colours.set("captionRed", colour(layout::captionRed));
    colours.set("boxWhite", colour(layout::boxWhite));
    colours.set("boxBlack", colour(layout::boxBlack));
    out.set("colours", colours);
    return out;
}

EMSCRIPTEN_BINDINGS(brindlecove) {
    emscripten::class_<Game>("Game")
        .constructor<>()
        .function("press", &Game::press)
        .function("replay", &Game::replay)
        .function("controls", &Game::controls)
        .function("story", &Game::story)
        .function("announcementAtStart", &Game::announcementAtStart);
    emscripten::function("page", &page);
}
