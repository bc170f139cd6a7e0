#include "look.hpp"

#include "sharp_scaling.hpp"

#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QLabel>
#include <QPalette>
#include <QStyleFactory>
#include <QTimer>

// Q_INIT_RESOURCE must be used outside any namespace, which is why this function stands apart from
// look.
static void loadResources() {
    Q_INIT_RESOURCE(brindlecove);
}

namespace {

// The first of `families` that is installed, alone. A font of several families looks up
// the fallbacks of its face for every script it draws, at once, at nearly the cost of
// loading a face; a font of one family looks them up only for a letter its face lacks.
// With none of them installed, all of them, for the toolkit to find what comes nearest.
QStringList firstInstalled(const QStringList& families) {
    const QStringList installed = QFontDatabase::families();
    for (const QString& family : families)
        if (installed.contains(family, Qt::CaseInsensitive))
            return {family};
    return families;
}

// The window system is handed every size of the icon as it makes a window, which under X
// costs about a fifth of what painting the first frame does; nothing of it is in that
// frame, so the program's windows take it once the first of them has been painted.
class IconAfterFirstPaint final : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            qApp->removeEventFilter(this);
            QTimer::singleShot(0, qApp, [] { QApplication::setWindowIcon(look::programIcon()); });
            deleteLater();
        }
        return false;
    }
};

} // namespace

namespace look {

QStringList textFamilies() {
    return {QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans")};
}

void applyTo(QApplication& app) {
    loadResources();
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QFont font;
    font.setFamilies(firstInstalled(textFamilies()));
    font.setPixelSize(11);
    // The font's own hints: crisp at this small size, and cheaper to apply than
    // the automatic ones.
    font.setHintingPreference(QFont::PreferFullHinting);
    app.setFont(font);
    app.installEventFilter(new IconAfterFirstPaint(&app)); // every window of the game shows it
}

QFont boldFont() {
    QFont font;
    font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(13); // 9.75 pt at 96 dpi
    font.setWeight(QFont::Bold);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

QIcon programIcon() {
    return sharpIcon(QStringLiteral(":/brindlecove.ico"));
}

void makeFixedWindow(QWidget& window, QSize size, std::string_view caption) {
    // CustomizeWindowHint drops the default title-bar hints, leaving those listed here.
    // setWindowFlags hides a window that is already showing, so this belongs before show().
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint);
    window.setFixedSize(size);
    window.setWindowTitle(qs(caption));
}

void fillBackground(QWidget& widget, const QColor& colour) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, colour);
    widget.setPalette(palette);
    // Without this a child widget does not paint its Window colour, and the parent shows through.
    widget.setAutoFillBackground(true);
}

QLabel* addLabel(QWidget* parent, std::string_view name, QRect rect, std::string_view text,
                 Qt::Alignment alignment, Fill fill, const QColor& background) {
    auto* label = new QLabel(qs(text), parent);
    label->setObjectName(qs(name));
    label->setGeometry(rect);
    label->setAlignment(alignment);
    // Keeps Qt from guessing that a caption with markup characters is rich text.
    label->setTextFormat(Qt::PlainText);
    if (fill == Fill::Opaque)
        fillBackground(*label, background);
    return label;
}

} // namespace look
