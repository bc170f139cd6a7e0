#pragma once
// The picture and the icon are pixel art: on a screen that scales by a whole
// factor each of their pixels becomes a square of pixels, not a blur. Other
// factors (1.5, say) leave no square to fill, and get Qt's smooth scaling.

#include <QIcon>
#include <QLabel>

bool isWholeFactor(qreal ratio);

// A stretched picture, as a QLabel with scaled contents shows one.
class SharpPicture final : public QLabel {
    Q_OBJECT

  public:
    explicit SharpPicture(QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

// The icon in `file`, its images scaled pixel for pixel to any whole multiple of their size.
QIcon sharpIcon(const QString& file);
