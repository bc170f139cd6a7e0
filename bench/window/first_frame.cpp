// Starts a window and ends the process as soon as its first frame is painted:
// "game" starts the game's main window, "bare" a plain window with one button,
// and "plain" the main window's widgets as straightforward Qt code would make
// them from the game's texts and tables, none of the window's own code: what
// those widgets cost at the least. With a file name after the kind, the first
// frame is saved there as an image, to compare the kinds' pixels.

#include "window/main/look.hpp"
#include "window/main/main_window.hpp"

#include "game/buttons.hpp"
#include "game/state.hpp"
#include "layout/window_boxes.hpp"
#include "layout/window_layout.hpp"
#include "layout/window_words.hpp"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyleFactory>
#include <QTimer>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

namespace {

// A window covered by an opaque child gets no paint event of its own, so the
// first paint of any of its widgets marks the frame; the whole frame is painted
// in that one pass, and the process ends once it is done.
class FirstFrame final : public QObject {
  public:
    FirstFrame(QWidget& window, QString image) : window_(window), image_(std::move(image)) {
        qApp->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Paint && widget != nullptr && widget->window() == &window_)
            QTimer::singleShot(0, this, &FirstFrame::end);
        return false;
    }

  private:
    void end() {
        const bool saved = image_.isEmpty() || window_.grab().save(image_);
        std::_Exit(saved ? 0 : 1);
    }

    QWidget& window_;
    QString image_;
};

QString utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QRect placeOf(layout::Control control) {
    for (const layout::ControlPlace& place : layout::mainWindow)
        if (place.control == control)
            return {place.rect.left, place.rect.top, place.rect.width, place.rect.height};
    return {};
}

QColor colour(layout::Rgb rgb) {
    return {rgb.red, rgb.green, rgb.blue};
}

void setColour(QWidget& widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget.palette();
    palette.setColor(role, colour);
    widget.setPalette(palette);
}

QLabel* plainLabel(QWidget& window, layout::Part part, std::string_view text) {
    auto* label = new QLabel(utf8(text), &window);
    label->setGeometry(placeOf(part));
    label->setTextFormat(Qt::PlainText);
    return label;
}

// The main window's widgets in the order it makes them, each with its text,
// place and colours, the story's opening shown and the story focused.
std::unique_ptr<QWidget> plainWindow(QApplication& app) {
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QFont font(QStringLiteral("DejaVu Sans Condensed"));
    font.setPixelSize(11);
    font.setHintingPreference(QFont::PreferFullHinting);
    app.setFont(font);

    game::GameState state;
    game::startGame(state);
    auto window = std::make_unique<QWidget>();
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint);
    window->setFixedSize(layout::mainClient.width, layout::mainClient.height);
    window->setWindowTitle(utf8(game::text::windowTitle));

    auto* backdrop = new QWidget(window.get());
    backdrop->setGeometry(placeOf(layout::Part::Backdrop));
    setColour(*backdrop, QPalette::Window, colour(layout::panelGrey));
    backdrop->setAutoFillBackground(true);

    auto* story = new QPlainTextEdit(window.get());
    story->setGeometry(placeOf(layout::Part::StoryBox));
    story->setReadOnly(true);
    story->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    story->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    story->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QString opening;
    for (std::string_view paragraph : state.storyLog.paragraphs())
        opening += (opening.isEmpty() ? QString() : QStringLiteral("\n")) + utf8(paragraph);
    story->setPlainText(opening);

    for (const layout::FieldBox& field : layout::fieldBoxes) {
        auto* box = new QLineEdit(utf8(field.text(state)), window.get());
        box->setGeometry(placeOf(field.box));
        box->setReadOnly(true);
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        setColour(*box, QPalette::Base, colour(layout::boxWhite));
        setColour(*box, QPalette::Text, colour(layout::boxBlack));
    }
    for (int i = 0; i < game::buttonCount; ++i) {
        const auto id = static_cast<game::Button>(i);
        auto* button = new QPushButton(utf8(game::buttonCaption(id)), window.get());
        button->setGeometry(placeOf(id));
        button->setVisible(!game::neverVisible(id));
        button->setEnabled(game::isEnabled(state, id));
    }
    for (const words::Caption& row : words::menu)
        (new QPushButton(utf8(row.text), window.get()))->setGeometry(placeOf(row.part));

    QLabel* heading = plainLabel(*window, words::heading.part, words::heading.text);
    heading->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setColour(*heading, QPalette::Window, window->palette().color(QPalette::Button));
    setColour(*heading, QPalette::WindowText, window->palette().color(QPalette::ButtonText));
    heading->setAutoFillBackground(true);
    for (const words::CaptionLabel& row : words::labels) {
        QLabel* label = plainLabel(*window, row.part, row.text);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        setColour(*label, QPalette::WindowText, colour(layout::captionRed));
    }

    story->setFocus(Qt::OtherFocusReason);
    return window;
}

} // namespace

int main(int argc, char* argv[]) {
    const std::string_view kind = argc > 1 ? argv[1] : "bare";
    QApplication app(argc, argv);
    std::unique_ptr<QWidget> window;
    if (kind == "game") {
        look::applyTo(app);
        window = std::make_unique<MainWindow>();
    } else if (kind == "plain") {
        window = plainWindow(app);
    } else {
        window = std::make_unique<QWidget>();
        new QPushButton(QStringLiteral("OK"), window.get());
    }
    FirstFrame watch(*window, argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString());
    window->show();
    return QApplication::exec();
}
