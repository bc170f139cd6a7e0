// Prints, as one JSON object, the game's words that the screen-reader checks
// look for: the texts they name, and each button's caption by its name. The
// Python checks take them from here rather than reading the C++ sources.

#include "game/buttons.hpp"
#include "game/text.hpp"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <string_view>

namespace text = game::text;

namespace {

struct NamedText {
    const char* name;
    game::Text text;
};

// The texts by the names the checks use.
constexpr NamedText namedTexts[] = {
    {"help", text::help},
    {"author", text::author},
    {"exit", text::exit},
    {"movesCaption", text::movesCaption},
    {"roomCaption", text::roomCaption},
    {"stateCaption", text::stateCaption},
    {"storyName", text::storyName},
    {"aboutTitle", text::aboutTitle},
    {"helpTitle", text::helpTitle},
    {"ok", text::ok},
    {"blurb", text::blurb},
    {"helpText", text::helpText},
};

} // namespace

int main() {
    nlohmann::ordered_json words;
    for (const NamedText& named : namedTexts)
        words["texts"][named.name] = named.text;
    for (const game::ButtonRow& row : game::buttonTable)
        words["captions"][std::string(row.name)] = row.caption;
    const std::string out = words.dump() + "\n";
    return std::fwrite(out.data(), 1, out.size(), stdout) == out.size() && std::fflush(stdout) == 0
               ? 0
               : 1;
}
