// Reads the window icon and the dialogs' picture through Qt's own image readers, the way the
// game's windows load them.
#include <QCoreApplication>
#include <QImage>
#include <QImageReader>
#include <cstdio>

namespace {

int failures = 0;

void check(bool condition, const char* message) {
    if (!condition) {
        std::printf("FAIL: %s\n", message);
        ++failures;
    }
}

QImage iconImage(const QString& path, int index) {
    QImageReader reader(path);
    reader.jumpToImage(index);
    return reader.read();
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::printf("usage: check_icon IMAGES_DIR\n");
        return 2;
    }
    const QString images = QString::fromLocal8Bit(argv[1]);
    const QString icon = images + "/brindlecove.ico";

    check(QImageReader(icon).imageCount() == 2, "the icon does not hold two images");
    const QImage small = iconImage(icon, 0);
    check(small.size() == QSize(16, 16), "the first icon image is not 16 x 16");
    // The transparency mask of the 16-colour image is honoured: corners clear, middle solid.
    check(qAlpha(small.pixel(0, 0)) == 0, "the 16 x 16 icon has no transparent corner");
    check(qAlpha(small.pixel(8, 8)) == 255, "the middle of the 16 x 16 icon is not solid");
    const QImage large = iconImage(icon, 1);
    check(large.size() == QSize(32, 32), "the second icon image is not 32 x 32");
    // Qt ignores the mask of a true-colour image, so the 32 x 32 one is drawn as a whole square.
    check(qAlpha(large.pixel(0, 0)) == 255, "the 32 x 32 icon has a corner Qt would show black");

    const QImage picture(images + "/picture.bmp");
    check(picture.size() == QSize(53, 77), "picture.bmp does not read as 53 x 77");
    if (failures == 0)
        std::printf("OK: icon and picture read by Qt\n");
    return failures == 0 ? 0 : 1;
}
