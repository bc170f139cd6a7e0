/*
 * Enlarges pictures and icons without smoothing where the scale is a whole number, and leaves
 * other scales to Qt. The label decides by the screen's pixel ratio, the icon engine by whether
 * one of the file's images fits the wanted size a whole number of times.
 */
#include "sharp_scaling.hpp"

#include <QIconEngine>
#include <QPainter>

#include <algorithm>
#include <cmath>

bool isWholeFactor(qreal ratio) {
    return ratio == std::floor(ratio);
}

SharpPicture::SharpPicture(QWidget* parent) : QLabel(parent) {
    setScaledContents(true);
}

void SharpPicture::paintEvent(QPaintEvent* event) {
    if (!isWholeFactor(devicePixelRatioF())) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this); // no smoothing: each pixel of the picture a square
    painter.drawPixmap(contentsRect(), pixmap());
}

namespace {

class SharpIconEngine final : public QIconEngine {
  public:
    explicit SharpIconEngine(QString file) : file_(std::move(file)) {}

    // Tries the largest image first, so the most detailed one that fits is used. For 96x96 from
    // images of 48 and 32, the 48 is doubled; for 40x40 neither divides evenly and QIcon chooses.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QList<QSize> own = images().availableSizes(mode, state);
        std::sort(own.begin(), own.end(),
                  [](QSize a, QSize b) { return a.width() > b.width(); }); // the largest first
        for (const QSize image : own) {
            // The width test guards the division; comparing whole sizes also demands the same
            // factor in height.
            const bool times = image.width() > 0 && size.width() % image.width() == 0 &&
                               size == image * (size.width() / image.width());
            if (times)
                return images()
                    .pixmap(image, 1.0, mode, state)
                    .scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        }
        return images().pixmap(size, 1.0, mode, state);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        // The rectangle is in logical units: 16x16 at a ratio of 2 asks for 32x32 device pixels.
        const qreal ratio = painter->device()->devicePixelRatioF();
        painter->drawPixmap(rect, pixmap((QSizeF(rect.size()) * ratio).toSize(), mode, state));
    }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return pixmap(size, mode, state).size();
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return images().availableSizes(mode, state);
    }

    QIconEngine* clone() const override { return new SharpIconEngine(*this); }
    QString key() const override { return QStringLiteral("SharpIconEngine"); }

  private:
    // The file is read when an image is first asked for: a window that is not yet drawn,
    // or whose platform shows no icon, costs no decoding.
    const QIcon& images() {
        if (images_.isNull())
            images_ = QIcon(file_);
        return images_;
    }

    QString file_;
    QIcon images_;
};

} // namespace

QIcon sharpIcon(const QString& file) {
    // QIcon takes ownership of the engine.
    return QIcon(new SharpIconEngine(file));
}
