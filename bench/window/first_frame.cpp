// Starts a window and ends the process as soon as its first frame is painted:
// "game" starts the game's main window, "bare" a plain window with one button.

#include "window/main/look.hpp"
#include "window/main/main_window.hpp"

#include <QApplication>
#include <QEvent>
#include <QPushButton>
#include <QTimer>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// A window covered by an opaque child gets no paint event of its own, so the
// first paint of any of its widgets marks the frame; the whole frame is painted
// in that one pass, and the process ends once it is done.
class FirstFrame final : public QObject {
  public:
    explicit FirstFrame(QWidget& window) : window_(window) { qApp->installEventFilter(this); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Paint && widget != nullptr && widget->window() == &window_)
            QTimer::singleShot(0, [] { std::_Exit(0); });
        return false;
    }

  private:
    QWidget& window_;
};

} // namespace

int main(int argc, char* argv[]) {
    const bool game = argc > 1 && std::strcmp(argv[1], "game") == 0;
    QApplication app(argc, argv);
    std::unique_ptr<QWidget> window;
    if (game) {
        look::applyTo(app);
        window = std::make_unique<MainWindow>();
    } else {
        window = std::make_unique<QWidget>();
        new QPushButton(QStringLiteral("OK"), window.get());
    }
    FirstFrame watch(*window);
    window->show();
    return QApplication::exec();
}
