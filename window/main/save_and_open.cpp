/*
 * Puts saving and opening behind two actions that serve both as window shortcuts and as entries of
 * the story's context menu. Each action opens a file dialog and returns; the chosen path arrives
 * later by signal in save() or open(), which call the file functions and report back through the
 * main window. folder_ carries the last folder used from one dialog to the next, and dialog_ lets
 * a new dialog replace one still there.
 */
#include "save_and_open.hpp"

#include "look.hpp"
#include "main_window.hpp"
#include "move_limit_note.hpp"

#include "files/game_files.hpp"
#include "game/fill.hpp"
#include "game/texts.hpp"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStandardPaths>

#include <algorithm>
#include <string>

namespace text = game::text;
using look::qs;

namespace {

// The terminal's own name for a saved game, in the folder it saves to, if the
// player has one: the same file whichever front end saved it.
constexpr auto fileNameAtFirst = "saved-game.txt";

// The data folder is only looked for, not created; without it the dialogs start in the home
// folder.
QString firstFolder() {
    const QString data =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/brindlecove";
    return QFileInfo(data).isDir() ? data : QDir::homePath();
}

// The path as bytes in the encoding Qt uses for file names, which is the form the file functions
// are given.
std::string local(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

} // namespace

SaveAndOpen::SaveAndOpen(MainWindow& window, QPlainTextEdit& story)
    : QObject(&window), window_(window), story_(story), save_(qs(text::windowSaveItem)),
      open_(qs(text::windowOpenItem)), savedNote_(new MoveLimitNote(&story)),
      folder_(firstFolder()) {
    save_.setObjectName(QStringLiteral("saveGame"));
    open_.setObjectName(QStringLiteral("openGame"));
    save_.setShortcut(QKeySequence::Save);
    open_.setShortcut(QKeySequence::Open);
    for (QAction* action : {&save_, &open_}) {
        action->setShortcutContext(Qt::WindowShortcut);
        // A shortcut works only while its action belongs to a widget, so both are added to the
        // window besides appearing in the menu.
        window.addAction(action);
    }
    connect(&save_, &QAction::triggered, this, &SaveAndOpen::askWhereToSave);
    connect(&open_, &QAction::triggered, this, &SaveAndOpen::askWhatToOpen);
    savedNote_->setObjectName(QStringLiteral("savedNote"));
    savedNote_->setWordWrap(true);            // a long path wraps within the window's width
    savedNote_->setTextFormat(Qt::PlainText); // and is no markup
    story.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&story, &QWidget::customContextMenuRequested, this, &SaveAndOpen::showMenu);
}

// The story view's own menu for a text that cannot be edited, with ours on top.
void SaveAndOpen::showMenu(QPoint at) {
    // The caller owns this menu, hence the deletion on close; the two actions are members and
    // outlive it.
    QMenu* menu = story_.createStandardContextMenu(at);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* first = menu->actions().value(0);
    // Both inserts go before the same old first entry, which gives Save, Open, separator, Copy.
    // For an empty menu `first` is null and Qt appends instead.
    menu->insertActions(first, {&save_, &open_});
    menu->insertSeparator(first);
    // The story is a scroll area, so `at` counts from its viewport and not from its frame.
    menu->popup(story_.viewport()->mapToGlobal(at));
}

QFileDialog* SaveAndOpen::makeDialog(std::string_view title) {
    delete dialog_.data(); // one at a time; a shortcut cannot reach past a modal one anyway
    auto* dialog = new QFileDialog(&window_, qs(title), folder_);
    dialog->setNameFilters({qs(text::windowGamesFilter), qs(text::windowAllFilesFilter)});
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    dialog_ = dialog;
    return dialog;
}

void SaveAndOpen::askWhereToSave() {
    QFileDialog* dialog = makeDialog(text::windowSaveTitle);
    dialog->setObjectName(QStringLiteral("saveDialog"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    // A name typed without an ending gets this one: "game" becomes "game.txt".
    dialog->setDefaultSuffix(QStringLiteral("txt"));
    dialog->selectFile(QString::fromLatin1(fileNameAtFirst));
    connect(dialog, &QFileDialog::fileSelected, this, &SaveAndOpen::save);
    dialog->open();
}

void SaveAndOpen::askWhatToOpen() {
    QFileDialog* dialog = makeDialog(text::windowOpenTitle);
    dialog->setObjectName(QStringLiteral("openDialog"));
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    connect(dialog, &QFileDialog::fileSelected, this, &SaveAndOpen::open);
    dialog->open();
}

void SaveAndOpen::save(const QString& path) {
    // Remembered before the outcome is known, so after a failure the next dialog still starts in
    // the folder just chosen.
    folder_ = QFileInfo(path).absolutePath();
    const std::string failure = files::saveGame(local(path), window_.presses());
    if (!failure.empty()) {
        window_.tellFailure(text::windowNotSavedTitle,
                            failure + " " + std::string(text::windowPlayOn));
        return;
    }
    const QString told =
        qs(game::fill(text::windowSaved, {QDir::toNativeSeparators(path).toStdString()}));
    savedNote_->setText(told);
    // The width the text needs on one line, with margin and frame on both sides. With a margin of
    // 2 and a frame of 1, a text of 200 px gives 200 + 2 * 3 + 1 = 207. A text wider than the
    // window is held to the window's width and wraps. The width must be fixed before
    // showBesideAnchor(), which works out the height from it.
    const int oneLine = savedNote_->fontMetrics().horizontalAdvance(told) +
                        2 * (savedNote_->margin() + savedNote_->frameWidth()) + 1;
    savedNote_->setFixedWidth(std::min(oneLine, window_.width()));
    savedNote_->showBesideAnchor();
    window_.announce(told);
}

void SaveAndOpen::open(const QString& path) {
    folder_ = QFileInfo(path).absolutePath();
    files::OpenedGame opened = files::openSavedGame(local(path));
    // A refusal returns before the window is touched, so the game in play goes on unchanged.
    if (!opened.refusal.empty()) {
        window_.tellFailure(text::windowNotOpenedTitle,
                            opened.refusal + " " + std::string(text::windowPlayOn));
        return;
    }
    window_.openGame(std::move(opened.loaded));
}
