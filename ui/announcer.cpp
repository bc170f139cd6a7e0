#include "announcer.hpp"

#include "game/texts.hpp"

namespace text = game::text;
using game::Button;

namespace {

// Paragraphs one to a line, the way the story view shows them.
std::string joinedLines(const std::vector<std::string_view>& paragraphs) {
    std::string joined;
    for (std::string_view paragraph : paragraphs) {
        if (!joined.empty())
            joined += '\n';
        joined += paragraph;
    }
    return joined;
}

} // namespace

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("announcer"));
    setGeometry(0, 0, 0, 0);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void Announcer::announce(const QString& text) {
    if (text.isEmpty())
        return;
    // Screen readers notice the showing, and read the text then.
    hide();
    text_ = text;
    show();
}

std::string pressAnnouncement(Button button, game::PressResult result, const game::GameState& after,
                              std::size_t storyBefore) {
    if (result == game::PressResult::Ignored)
        return {};
    if (result == game::PressResult::Overflow)
        return std::string(text::outOfMoves);
    switch (game::kindOf(button)) {
    case game::ButtonKind::Action:
        return std::string(text::saidAction) + after.selectedAction;
    case game::ButtonKind::Object:
        return std::string(text::saidObject) + after.selectedObject;
    case game::ButtonKind::Clear:
        return std::string(text::saidChoiceEmpty);
    case game::ButtonKind::Restart:
        return joinedLines(game::paragraphsOf(after.storyLog));
    case game::ButtonKind::Direction:
    case game::ButtonKind::Enter:
        break;
    }
    return joinedLines(game::paragraphsSince(after.storyLog, storyBefore));
}
