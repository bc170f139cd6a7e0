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
    explicit SharpIconEngine(QIcon icon) : icon_(std::move(icon)) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QList<QSize> own = icon_.availableSizes(mode, state);
        std::sort(own.begin(), own.end(),
                  [](QSize a, QSize b) { return a.width() > b.width(); }); // the largest first
        for (const QSize image : own) {
            const bool times = image.width() > 0 && size.width() % image.width() == 0 &&
                               size == image * (size.width() / image.width());
            if (times)
                return icon_.pixmap(image, 1.0, mode, state)
                    .scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        }
        return icon_.pixmap(size, 1.0, mode, state);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal ratio = painter->device()->devicePixelRatioF();
        painter->drawPixmap(rect, pixmap((QSizeF(rect.size()) * ratio).toSize(), mode, state));
    }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return pixmap(size, mode, state).size();
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon_.availableSizes(mode, state);
    }

    QIconEngine* clone() const override { return new SharpIconEngine(icon_); }
    QString key() const override { return QStringLiteral("SharpIconEngine"); }

  private:
    QIcon icon_;
};

} // namespace

QIcon sharpIcon(const QIcon& icon) {
    return QIcon(new SharpIconEngine(icon));
}
