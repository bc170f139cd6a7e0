#pragma once
// Helpers the window tests share: finding controls by name and clicking them.

#include "game/story.hpp"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <string>

class QPlainTextEdit;
class QPushButton;

namespace support {

// Style, font and icon as the game sets them up.
void setUpApplication();

// What the story view shows for a story log: CR LF is one line break.
QString shown(const std::string& storyLog);
QString shown(const game::Story& story);
// What the view shows of the paragraphs added since the story was `bytes` long,
// each after its line break.
QString shownSince(const game::Story& story, std::size_t bytes);

QWidget* control(QWidget& window, const QString& name);
QPushButton* button(QWidget& window, const QString& name);
QString boxText(QWidget& window, const QString& name);
QPlainTextEdit* storyView(QWidget& window);

// A real mouse click in the middle of the button.
void click(QWidget& window, const QString& name);
void clickAll(QWidget& window, const QStringList& names);

// Shows the window and waits until it has the keyboard.
bool showActive(QWidget& window);

// Button presses of whole games, from the start.
extern const QStringList shortestWin;
extern const QStringList screwdriverThrown;

} // namespace support
