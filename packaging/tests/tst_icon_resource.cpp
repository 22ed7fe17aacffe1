// The window icon's pictures are compiled into the program: every size must
// be there, decode, and be the orange tile (not some other picture).
#include "resources/ResourcePaths.h"

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QString>

#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    int failures = 0;
    const QList<int> sizes = ResourcePaths::windowIconSizes();
    if (!sizes.contains(16) || !sizes.contains(32) || !sizes.contains(48)) {
        std::printf("FAIL: window icon sizes lack 16, 32 or 48\n");
        ++failures;
    }
    for (const int size : sizes) {
        const QString path = ResourcePaths::windowIcon(size);
        const QImage image(path);
        if (image.isNull() || image.width() != size || image.height() != size) {
            std::printf("FAIL: %s missing or %dx%d\n", qPrintable(path), image.width(),
                        image.height());
            ++failures;
            continue;
        }
        const QColor corner = image.pixelColor(0, 0);
        const QColor tile = image.pixelColor(size / 2, size / 8);
        if (corner.alpha() != 0 || tile.red() < 200 || tile.green() > 200 || tile.blue() > 100) {
            std::printf("FAIL: %s: corner alpha %d, tile %s\n", qPrintable(path), corner.alpha(),
                        qPrintable(tile.name()));
            ++failures;
        }
    }
    std::printf("%d failure(s)\n", failures);
    return failures == 0 ? 0 : 1;
}
