#pragma once
// The story view: read-only, wrapping, and fed only what the story gained.

#include <QPlainTextEdit>

#include <string>

class StoryBox final : public QPlainTextEdit {
    Q_OBJECT

  public:
    explicit StoryBox(QWidget* parent);

    // Makes the view show exactly `story`, a CR LF separated UTF-8 text.
    void showStory(const std::string& story);

    void caretToEnd();

  protected:
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    bool stillShows(const std::string& story) const;
    void replaceAll(const std::string& story);
    void append(const std::string& story);
    void remember(const std::string& story);
    QString lines(const char* utf8, std::size_t bytes);

    bool clickedIn_ = false;
    std::size_t shownBytes_ = 0;
    int paragraphsInBlock_ = 0; // in the last block of the view
    std::string shownTail_;     // the last bytes shown, to notice a story that was replaced
};
