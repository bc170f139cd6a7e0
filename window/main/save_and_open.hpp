#pragma once
// Ctrl+S saves the game to a file the player names, Ctrl+O plays on from one;
// the story's context menu offers both above its own Copy and Select All. The
// file dialogs are Qt's own or the desktop's, opened without blocking the
// window's events; a file that does not save or open is told in the window.

#include <QAction>
#include <QObject>
#include <QPointer>
#include <QString>

class MainWindow;
class QFileDialog;
class QPlainTextEdit;
class MoveLimitNote;

class SaveAndOpen final : public QObject {
    Q_OBJECT

  public:
    SaveAndOpen(MainWindow& window, QPlainTextEdit& story);

    void askWhereToSave();
    void askWhatToOpen();

  private:
    void save(const QString& path);
    void open(const QString& path);
    QFileDialog* makeDialog(std::string_view title);
    void showMenu(QPoint at);

    MainWindow& window_;
    QPlainTextEdit& story_;
    QAction save_;
    QAction open_;
    MoveLimitNote* savedNote_;
    QString folder_; // where the last file was saved or opened
    QPointer<QFileDialog> dialog_;
};
